// The capybara bath, played to its win with the finger, and the rules that matter.
#include "Scripts/GamePlay/Pet/lv1/Cambipara.h"
#include "../repair/repair_fixture.h"
#include "drawn.h"

using namespace engine;

namespace {
std::vector<Image*> DirtAndItsSpots(const Cambipara* lv) { return lv->banDen->gameObject()->GetComponentsInChildren<Image>(true); }
} // namespace

class PetBath : public RepairTest {
protected:
    // Holds the shower on its rail and moves it up and down near the capybara.
    void Shower(Cambipara* lv, double time) {
        Vec2 c = Centre(lv->posXaNuocVoiSen);
        finger.press(lv->voiSen);
        for (double t = 0; t < time; t += 0.4) {
            finger.moveTo(harness::Target::At(c + Vec2{0, 80}), 0.2);
            finger.moveTo(harness::Target::At(c + Vec2{0, -80}), 0.2);
        }
        finger.release();
    }
    Cambipara* ToShower() {
        auto* lv = Show<Cambipara>(CambiparaTemplate());
        if (!lv) return nullptr;
        seconds(1.1);
        finger.tap(lv->trash->napThung);
        seconds(0.6);
        for (ItemSortInfo& r : lv->rac) {
            DropAt(r.rectPosIncorrect, Centre(r.rectPosCorrect));
            seconds(0.3);
        }
        seconds(1.2);
        return lv;
    }
};

TEST_F(PetBath, ShowerSlidesOnlyUpAndDownItsRail) {
    Cambipara* lv = ToShower();
    ASSERT_NE(lv, nullptr);
    ASSERT_EQ(lv->step(), 2);
    struct Case { Vec2 to; float y; };
    const Case cases[] = {{{400, 1200}, 300}, {{-300, -400}, 0}, {{500, 900}, 300}};
    for (const Case& c : cases) {
        finger.press(lv->voiSen).moveTo(harness::Target::At(c.to), 0.3);
        EXPECT_FLOAT_EQ(lv->voiSen->AnchorPos().x, 200);
        EXPECT_NEAR(lv->voiSen->AnchorPos().y, c.y, 1) << c.to.x << "," << c.to.y;
        finger.release();
        seconds(0.6);
    }
}

TEST_F(PetBath, SoapNeedsRoomFromTheLastBlobAndSixBlobsMoveOn) {
    Cambipara* lv = ToShower();
    ASSERT_NE(lv, nullptr);
    Shower(lv, 3.6);
    seconds(1.8);
    ASSERT_EQ(lv->step(), 3);
    Vec2 off = Centre(lv->liBoy->dauTool) - Centre(lv->liBoy->gameObject());
    Vec2 spot = Centre(lv->bots[0]->gameObject());
    DropAt(lv->liBoy->gameObject(), spot - off);
    EXPECT_EQ(lv->_bots.size(), 1u);
    DropAt(lv->liBoy->gameObject(), spot - off + Vec2{0.15f * 192, 0});   // by the spot, too near the blob
    EXPECT_EQ(lv->_bots.size(), 1u);
    for (size_t i = 1; i < 6; ++i) DropAt(lv->liBoy->gameObject(), Centre(lv->bots[i]->gameObject()) - off);
    EXPECT_EQ(lv->_bots.size(), 6u);
    EXPECT_EQ(lv->step(), 4);
    EXPECT_EQ(lv->_typeToolCampy(), TypeToolCampy::banChaiLong);
}

TEST_F(PetBath, PlaysFromShowViewToOneWin) {
    auto* lv = Show<Cambipara>(CambiparaTemplate());
    ASSERT_NE(lv, nullptr);
    seconds(1.1);
    Shot("Cambipara_start", Loose(lv->rac, {lv->trash->gameObject()}));
    ASSERT_GT(DrawnAlpha(DirtAndItsSpots(lv)), 0.3f) << "the capybara comes in muddy";
    EXPECT_FALSE(lv->voiSen->gameObject()->activeSelf()) << "no tray before the litter is gone";
    // 1. Litter.
    finger.tap(lv->trash->napThung);
    seconds(0.6);
    for (ItemSortInfo& r : lv->rac) {
        DropAt(r.rectPosIncorrect, Centre(r.rectPosCorrect));
        seconds(0.3);
    }
    ASSERT_EQ(lv->step(), 2);
    seconds(1.2);
    // A wrong tool: the broken heart, and home it goes.
    DropAt(lv->maySay->gameObject(), {0, 0});
    EXPECT_EQ(rec->soundCount("sound_ui/Button_sai"), 1);
    seconds(1.2);
    // 2. Wet.
    Shower(lv, 3.6);
    EXPECT_EQ(lv->_indexXa, 5);
    seconds(0.6);
    ASSERT_EQ(lv->step(), 3);
    seconds(1.2);
    // 3. Soap, one spot per release.
    for (Image* s : lv->bots) {
        if (lv->step() != 3) break;
        Vec2 off = Centre(lv->liBoy->dauTool) - Centre(lv->liBoy->gameObject());
        DropAt(lv->liBoy->gameObject(), Centre(s->gameObject()) - off);
    }
    ASSERT_EQ(lv->step(), 4);
    seconds(1.2);
    Shot("Cambipara_mid", {lv->cambi->gameObject(), lv->banChaiLong->gameObject(), lv->_bots.front()->gameObject()});
    // 4. Scrub: end on a bubble.
    DropAt(lv->banChaiLong->gameObject(), Centre(lv->bongBong[2]->gameObject()));
    ASSERT_EQ(lv->step(), 5);
    for (Image* blob : lv->_bots) EXPECT_FALSE(blob->gameObject()->activeInHierarchy()) << "the soap became the bubbles";
    seconds(1.2);
    // 5. Rinse from the top of the rail.
    finger.press(lv->voiSen).moveTo(harness::Target::At(Centre(lv->posXaNuocVoiSen) + Vec2{0, 150}), 0.3);
    finger.moveTo(harness::Target::At(Centre(lv->posXaNuocVoiSen) + Vec2{0, 160}), 0.1).wait(4.0);
    finger.moveTo(harness::Target::At(Centre(lv->posXaNuocVoiSen) + Vec2{0, 150}), 0.1).release();
    ASSERT_EQ(lv->step(), 6);
    seconds(1.2);
    // 6. Dry: an early pause doesn't win.
    finger.press(lv->maySay).moveTo(harness::Target::At({100, 0}), 0.2).release();
    seconds(3);
    EXPECT_EQ(wins(), 0);
    finger.press(lv->maySay);
    for (int i = 0; i < 12 && lv->_indexSay < 5; ++i) finger.moveTo(harness::Target::At({i % 2 ? 120.0f : -120.0f, 0}), 0.3);
    finger.release();
    EXPECT_EQ(lv->_indexSay, 5);
    seconds(0.6);
    EXPECT_EQ(rec->soundCount("sound_ui/hoan_thanh"), 1);
    seconds(2.1);
    ExpectOneWinThatStays();
    // The dirt went with the shower, the spots on it too: nothing of it is left on the fur.
    EXPECT_EQ(DrawnAlpha(DirtAndItsSpots(lv)), 0);
    // Nor of the soap: not its marks, blobs or film, not a bubble, not the wet look.
    struct Left { const char* what; std::vector<Image*> images; };
    const Left leftovers[] = {{"soap marks", lv->bots}, {"soap blobs", lv->_bots}, {"bubbles", lv->bongBong},
                              {"soap film", {lv->banXam}}, {"wet look", {lv->nuoc}}};
    for (const Left& l : leftovers) EXPECT_EQ(DrawnAlpha(l.images), 0) << l.what << " left on the clean capybara";
    Shot("Cambipara_win", {lv->cambi->gameObject()});
}

// The release that finishes a step brings the whole tray in again; the tool in the hand must
// land in its place like the others, not stay parked at the screen's edge.
TEST_F(PetBath, ToolThatFinishesAStepFliesBackToTheTray) {
    Cambipara* lv = ToShower();
    ASSERT_NE(lv, nullptr);
    auto expectHome = [&](DragItem* tool, int index, const char* what) {
        seconds(1.3);
        Vec3 at = tool->gameObject()->position(), home = lv->PosInit(index);
        EXPECT_NEAR(at.x, home.x, 0.02) << what;
        EXPECT_NEAR(at.y, home.y, 0.02) << what;
        EXPECT_TRUE(tool->gameObject()->activeInHierarchy()) << what;
    };
    Shower(lv, 3.6);
    seconds(0.6);
    ASSERT_EQ(lv->step(), 3);
    expectHome(lv->voiSen, 0, "the shower after wetting");
    for (Image* s : lv->bots) {
        if (lv->step() != 3) break;
        Vec2 off = Centre(lv->liBoy->dauTool) - Centre(lv->liBoy->gameObject());
        DropAt(lv->liBoy->gameObject(), Centre(s->gameObject()) - off);
    }
    ASSERT_EQ(lv->step(), 4);
    expectHome(lv->liBoy, 4, "the soap bottle after the last blob");
    DropAt(lv->banChaiLong->gameObject(), Centre(lv->bongBong[2]->gameObject()));
    ASSERT_EQ(lv->step(), 5);
    expectHome(lv->banChaiLong, 1, "the fur brush after scrubbing");
    finger.press(lv->voiSen).moveTo(harness::Target::At(Centre(lv->posXaNuocVoiSen) + Vec2{0, 150}), 0.3);
    finger.moveTo(harness::Target::At(Centre(lv->posXaNuocVoiSen) + Vec2{0, 160}), 0.1).wait(4.0);
    finger.moveTo(harness::Target::At(Centre(lv->posXaNuocVoiSen) + Vec2{0, 150}), 0.1).release();
    ASSERT_EQ(lv->step(), 6);
    expectHome(lv->voiSen, 0, "the shower after rinsing");
}

#include "Scripts/GamePlay/Clean/CleanLevels.h"

TEST(CleanCatalogue, ListsTheThreeLevelsInOrderFreeAndWithThumbnails) {
    std::vector<ItemLevelData> list = CleanLevelCatalogue();
    ASSERT_EQ(list.size(), 3u);
    const char* names[] = {"CleanRoom", "CleanTable", "Cambipara"};
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].level, static_cast<int>(i));
        EXPECT_EQ(list[i].baseLevel.name, names[i]);
        EXPECT_EQ(list[i].keyUnlock, 0);
        EXPECT_TRUE(list[i].sprLevel);
    }
}

// The dirt with its spots, the soap film and the wet look lie on the capybara, not on the tiles
// beside it: drawn at full strength, every pixel a coat adds is on its body or its head.
TEST_F(PetBath, CoatsLieOnTheCapybaraNotOnTheWallBesideIt) {
    auto* lv = Show<Cambipara>(CambiparaTemplate());
    ASSERT_NE(lv, nullptr);
    seconds(1.1);
    const Object* head = lv->gameObject()->FindDeep("Dau");
    ASSERT_NE(head, nullptr);
    auto onFur = [&](Vec2 p) {   // inside the oval the body or the head is drawn in, to a few units
        for (const Object* o : {static_cast<const Object*>(lv->cambi->gameObject()), head}) {
            const Rect b = o->canvasBounds();
            const float dx = (p.x - b.x - b.w / 2) / (b.w / 2 + 8), dy = (p.y - b.y - b.h / 2) / (b.h / 2 + 8);
            if (dx * dx + dy * dy <= 1) return true;
        }
        return false;
    };
    harness::Screen s;   // half the canvas: a pixel is two canvas units
    for (Image* coat : {lv->banDen, lv->banXam, lv->nuoc}) {
        coat->color.a = 1;
        const harness::Frame whole = s.draw(), without = s.draw(coat->gameObject());
        int shows = 0, off = 0;
        for (int py = 0; py < whole.height; ++py)
            for (int px = 0; px < whole.width; ++px) {
                const size_t i = (static_cast<size_t>(py) * whole.width + px) * 4;
                bool differs = false;
                for (size_t c = 0; c < 3; ++c) differs = differs || std::abs(int(whole.rgba[i + c]) - int(without.rgba[i + c])) > 8;
                if (!differs) continue;
                ++shows;
                off += !onFur({(px + 0.5f) * 2 - kCanvasWidth / 2, kCanvasHeight / 2 - (py + 0.5f) * 2});
            }
        EXPECT_GT(shows, 10000) << coat->gameObject()->name << " shows";
        EXPECT_LT(off, shows / 100) << coat->gameObject()->name << ": " << off << " of its " << shows << " pixels lie off the capybara";
    }
}
