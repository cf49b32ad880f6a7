// The rag wipes only the swirls its head is near: the shipped scooter level, played with the
// finger up to its rag step, then one swirl wiped while the others are watched.
#include "game/shipped_game_fixture.h"

#include "Scripts/GamePlay/SuaChua/lv1/Lv1Repair.h"

#include <algorithm>
#include <limits>
#include <map>

using namespace engine;
using harness::Finger;
using harness::Target;

namespace {
Vec2 Centre(const Object* o) { return Finger::CanvasCentre(o); }

// Holds the tool and passes its tip back and forth over a canvas rectangle.
void Sweep(Finger& f, Object* tool, Object* tip, Rect area, float step = 40, double rowTime = 0.25) {
    Vec2 off = (tip ? tip->canvasPosition() : Centre(tool)) - Centre(tool);
    f.press(tool);
    bool right = true;
    for (float y = area.y + area.h; y >= area.y - 0.1f; y -= step) {
        Vec2 a{right ? area.x : area.x + area.w, y}, b{right ? area.x + area.w : area.x, y};
        f.moveTo(Target::At(a - off), 0.05);
        f.moveTo(Target::At(b - off), rowTime);
        right = !right;
    }
    f.release();
}

// Holds the tool and rests its tip on each point in turn.
void Visit(Finger& f, Object* tool, Object* tip, const std::vector<Vec2>& points, double dwell) {
    Vec2 off = (tip ? tip->canvasPosition() : Centre(tool)) - Centre(tool);
    f.press(tool);
    for (Vec2 p : points) {
        f.moveTo(Target::At(p - off + Vec2{6, 0}), 0.12);
        f.moveTo(Target::At(p - off), 0.05);
        f.wait(dwell);
    }
    f.release();
}
} // namespace

class RagNearness : public ShippedGameTest {
protected:
    static constexpr int kScooter = 8;   // its place in the shipped list

    // Plays the scooter from the list up to the rag step: wheel off, mud, foam, swirls.
    Lv1Repair* ToTheRag() {
        load();
        enterAndShow(kScooter);
        auto* lv = dynamic_cast<Lv1Repair*>(level());
        if (!lv) return nullptr;
        seconds(1.5);
        XeTruot* x = lv->xeTruot;
        Object* wheel = x->banhXeTruot->gameObject();
        finger.press(wheel).moveTo(Target::At(Centre(wheel) + Vec2{-300, -260}), 0.3).release();
        seconds(1.2);
        Rect mud = x->banXe->gameObject()->canvasBounds();
        for (int i = 0; i < 4 && x->banXe->gameObject()->activeSelf(); ++i) Sweep(finger, lv->reLauXe->gameObject(), lv->reLauXe->dauChui, mud);
        seconds(1.2);
        std::vector<Vec2> spots;
        for (Image* s : x->bot) spots.push_back(Centre(s->gameObject()));
        Visit(finger, lv->binhXit->gameObject(), lv->binhXit->botXit, spots, 0.02);
        seconds(1.2);
        std::vector<Vec2> marks;
        for (Image* m : x->xoayBotPos) marks.push_back(Centre(m->gameObject()));
        Visit(finger, lv->banChaiXe->gameObject(), nullptr, marks, 0.05);
        seconds(1.2);
        return lv;
    }
};

TEST_F(RagNearness, ARagPassLeavesTheFarSwirlsWhole) {
    writeAds(R"({"load_delay": 0.2})");
    Lv1Repair* lv = ToTheRag();
    ASSERT_NE(lv, nullptr);
    XeTruot* x = lv->xeTruot;
    ASSERT_GE(x->_xoays.size(), 3u) << "the scrub left swirls to wipe";
    ASSERT_TRUE(x->frameProgress->activeSelf()) << "the rag step is on";

    // Wipe the first swirl only, frame by frame, noting how near the rag's head came to each.
    RubfoilManager* target = x->_xoays.front();
    Object* rag = lv->reLauXe->gameObject();
    Object* head = lv->reLauXe->dauChui;
    std::map<RubfoilManager*, float> nearest;
    for (RubfoilManager* s : x->_xoays) nearest[s] = std::numeric_limits<float>::infinity();
    auto note = [&] {
        for (RubfoilManager* s : x->_xoays)
            nearest[s] = std::min(nearest[s], Vec3::Distance2D(head->position(), s->gameObject()->position()));
    };
    const Vec2 c = Centre(target->gameObject());
    const Vec2 off = head->canvasPosition() - Centre(rag);
    finger.press(rag);
    note();
    for (int pass = 0; pass < 2; ++pass)
        for (float y = 40; y >= -40; y -= 20)
            for (float t = 0; t <= 1.0f; t += 0.1f) {
                const float dx = (pass % 2 == 0 ? -40.0f + 80.0f * t : 40.0f - 80.0f * t);
                finger.moveTo(Target::At(c + Vec2{dx, y} - off), Finger::kFrame, 1);
                note();
            }
    finger.release();
    note();

    EXPECT_GT(target->Progress->currentProgress(), 0.0f) << "the swirl under the rag was wiped";
    int far = 0;
    for (RubfoilManager* s : x->_xoays) {
        if (nearest[s] <= 0.35f + 0.1f) continue;   // near enough at some frame to take erasing
        ++far;
        AlphaImage mask = s->Card->GetScratchTexture();
        const bool untouched = std::all_of(mask.pixels.begin(), mask.pixels.end(), [](uint8_t v) { return v == 0; });
        EXPECT_TRUE(untouched) << s->gameObject()->name << " at " << nearest[s] << " from the rag's head was wiped";
    }
    EXPECT_GT(far, 0) << "some swirl stayed out of the rag's reach";
}
