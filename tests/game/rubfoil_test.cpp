#include "harness/finger.h"
#include "harness/fixture.h"

#include "Rubfoil/Scripts/EraseProgress.h"
#include "Rubfoil/Scripts/Rubfoil.h"
#include "Rubfoil/Scripts/SurfaceArt.h"

using namespace engine;
using harness::Finger;

namespace {
struct Layer {
    RubfoilManager* manager = nullptr;
    Rubfoil* card = nullptr;
    EraseProgress* progress = nullptr;
    Object* image = nullptr;
    int progressEvents = 0, completed = 0, pauses = 0;
    float lastPause = -1;
};

// A 400 x 400 layer of mud at the centre of the screen, erased by a hard 128 px brush.
Layer MakeLayer() {
    Layer l;
    Template tpl{"Mud", [&l](Object& root) {
        Object* card = Object::Create("Card", &root);
        l.card = card->AddComponent<Rubfoil>();
        l.image = Object::Create("ImageCard", &root);
        l.image->setSize({400, 400});
        Object* meter = Object::Create("Progress", &root);
        l.progress = meter->AddComponent<EraseProgress>();
        l.manager = root.AddComponent<RubfoilManager>();
        l.manager->Card = l.card;
        l.manager->Progress = l.progress;
        l.manager->ImageCard = l.image;
        l.manager->ScratchSurfaceSprite = SurfaceArt::Solid(400, 400, Color::rgb(0x6b4a2b));
        l.manager->EraseTexture = std::make_shared<EraseBrush>(EraseBrush::SoftRound(128, 1.0f));
    }};
    Instantiate(tpl);
    l.progress->OnProgress.AddListener([&l](float) { ++l.progressEvents; });
    l.progress->OnCompleted.AddListener([&l](float) { ++l.completed; });
    l.progress->OnPause.AddListener([&l](float p) { ++l.pauses; l.lastPause = p; });
    return l;
}

// Back and forth over the whole layer and a little past its edges.
void Scrub(Finger& f, float spacing = 50) {
    f.press(Finger::At({-260, 260}));
    bool right = true;
    for (float y = 260; y >= -260; y -= spacing) {
        f.moveTo(Finger::At({right ? 260.0f : -260.0f, y}), 0.2);
        f.moveTo(Finger::At({right ? 260.0f : -260.0f, y - spacing}), 0.05);
        right = !right;
    }
    f.release();
}
} // namespace

class RubfoilTest : public EngineTest {};

TEST_F(RubfoilTest, ScrubbingTheWholeLayerCompletesOnce) {
    Layer l = MakeLayer();
    frames(1);
    EXPECT_EQ(l.progressEvents, 0) << "nothing is reported before the first stamp";
    Finger f;
    Scrub(f);
    EXPECT_EQ(l.completed, 1);
    EXPECT_FLOAT_EQ(l.progress->currentProgress(), 1.0f);
    EXPECT_GT(l.progressEvents, 10);
    EXPECT_EQ(l.pauses, 1);
    EXPECT_FLOAT_EQ(l.lastPause, 1.0f);
    // The display shows nothing left of the mud.
    const RgbaImage& v = l.card->visible();
    ASSERT_TRUE(v.Valid());
    for (size_t i = 3; i < v.pixels.size(); i += 4) ASSERT_EQ(v.pixels[i], 0) << "pixel " << i / 4;
    Scrub(f);
    EXPECT_EQ(l.completed, 1) << "completion is reported once";
}

TEST_F(RubfoilTest, InputOffLeavesTheMaskAloneButReleasesStillPause) {
    Layer l = MakeLayer();
    l.card->InputEnabled = false;
    Finger f;
    f.drag(Finger::At({-150, 0}), Finger::At({150, 0}), 0.3);
    EXPECT_FLOAT_EQ(l.card->progress(), 0.0f);
    EXPECT_EQ(l.progressEvents, 0);
    EXPECT_EQ(l.pauses, 1);
    EXPECT_FLOAT_EQ(l.lastPause, 0.0f);
    // A release far off the layer pauses too.
    f.tap(Finger::At({0, 800}));
    EXPECT_EQ(l.pauses, 2);
}

TEST_F(RubfoilTest, ToolTipErasesUnderTheToolNotTheFinger) {
    Layer l = MakeLayer();
    Object* tool = Object::Create("Sponge");
    tool->anchoredPosition = {120, 120};
    l.card->toolScratch = Weak<Object>(tool);
    Finger f;
    f.press(Finger::At({0, 700})).wait(0.2).release();   // the finger is far off the layer
    AlphaImage mask = l.card->GetScratchTexture();
    // Mask rows run from the top: the tool at (+120, +120) from the centre is near (320, 80).
    EXPECT_EQ(mask.At(320, 80), 255);
    EXPECT_EQ(mask.At(80, 320), 0);
    EXPECT_GT(l.progressEvents, 0);
}

TEST_F(RubfoilTest, RestoreModeBringsTheSurfaceBack) {
    Layer l = MakeLayer();
    frames(1);
    l.card->FillInstantly();
    frames(1);
    EXPECT_FLOAT_EQ(l.progress->currentProgress(), 1.0f);
    l.card->SetMode(ScratchMode::Restore);
    Finger f;
    Scrub(f);
    EXPECT_FLOAT_EQ(l.progress->currentProgress(), 0.0f);
    EXPECT_EQ(l.completed, 2) << "once per mode: erase (the fill) and restore";
}

TEST_F(RubfoilTest, AHiddenSurfaceNeitherErasesNorJoinsTheWayItMissed) {
    Layer l = MakeLayer();
    Object* tool = Object::Create("Rag");
    tool->anchoredPosition = {-150, 0};
    l.card->toolScratch = Weak<Object>(tool);
    Finger f;
    f.press(Finger::At({0, 700})).wait(0.1);
    AlphaImage mask = l.card->GetScratchTexture();
    ASSERT_EQ(mask.At(50, 200), 255) << "the tool erases where it rests";

    // Hidden, the surface takes nothing while the tool crosses it with the finger still down.
    l.card->gameObject()->SetActive(false);
    for (int i = 1; i <= 10; ++i) {
        tool->anchoredPosition = {-150.0f + 30.0f * static_cast<float>(i), 0};
        f.frames(1);
    }
    mask = l.card->GetScratchTexture();
    EXPECT_EQ(mask.At(200, 200), 0);
    EXPECT_EQ(mask.At(350, 200), 0);

    // Shown again, it erases from where the tool is now, not along the way it didn't see.
    l.card->gameObject()->SetActive(true);
    f.wait(0.1).release();
    mask = l.card->GetScratchTexture();
    EXPECT_EQ(mask.At(350, 200), 255);
    EXPECT_EQ(mask.At(200, 200), 0) << "no line across the middle";
    EXPECT_EQ(mask.At(50, 200), 255) << "the mask keeps what was erased before";
}
