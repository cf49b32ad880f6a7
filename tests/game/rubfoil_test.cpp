#include "harness/finger.h"
#include "harness/fixture.h"

#include "Rubfoil/Scripts/EraseProgress.h"
#include "Rubfoil/Scripts/Rubfoil.h"
#include "Scripts/GamePlay/SceneKit/SurfaceArt.h"

#include "engine/log/log.h"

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

// The manager of a layer of mud of w x h px, erased by a hard brush of the given size.
RubfoilManager* AddMudManager(Object& root, Rubfoil* card, Object* image, int w, int h, int brushPx) {
    RubfoilManager* m = root.AddComponent<RubfoilManager>();
    m->Card = card;
    m->ImageCard = image;
    m->ScratchSurfaceSprite = SurfaceArt::Solid(w, h, Color::rgb(0x6b4a2b));
    m->EraseTexture = std::make_shared<EraseBrush>(EraseBrush::SoftRound(brushPx, 1.0f));
    return m;
}

// A 400 x 400 layer of mud at the centre of the screen, erased by a hard 128 px brush.
Layer MakeLayer() {
    Layer l;
    Template tpl{"Mud", [&l](Object& root) {
        Object* card = Object::Create("Card", &root);
        l.card = card->AddComponent<Rubfoil>();
        l.image = Object::Create("ImageCard", &root);
        l.image->setSize({400, 400});
        l.image->AddComponent<RubfoilImage>();
        Object* meter = Object::Create("Progress", &root);
        l.progress = meter->AddComponent<EraseProgress>();
        l.manager = AddMudManager(root, l.card, l.image, 400, 400, 128);
        l.manager->Progress = l.progress;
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

namespace {
// A layer with all three display objects, each with or without the component that draws it.
struct Displays {
    RubfoilManager* manager = nullptr;
    Rubfoil* card = nullptr;
    Object* mesh = nullptr;
    Object* sprite = nullptr;
    Object* image = nullptr;
};
struct DisplaySet {
    bool mesh = true, sprite = true, spriteView = true, image = true, imageView = true;
};
Displays MakeDisplays(RubfoilRenderType type, DisplaySet set = {}) {
    Displays d;
    Template tpl{"Stain", [&](Object& root) {
        d.card = Object::Create("Card", &root)->AddComponent<Rubfoil>();
        if (set.mesh) d.mesh = Object::Create("Mesh", &root);
        if (set.sprite) {
            d.sprite = Object::Create("Sprite", &root);
            if (set.spriteView) d.sprite->AddComponent<RubfoilSprite>()->pixelsPerUnit = 100;
        }
        if (set.image) {
            d.image = Object::Create("Image", &root);
            d.image->setSize({400, 400});
            if (set.imageView) d.image->AddComponent<RubfoilImage>();
        }
        d.manager = AddMudManager(root, d.card, d.image, 200, 100, 64);
        d.manager->RenderType = type;
        d.manager->MeshCard = d.mesh;
        d.manager->SpriteCard = d.sprite;
    }};
    Instantiate(tpl);
    return d;
}
} // namespace

TEST_F(RubfoilTest, RenderTypeShowsItsDisplayAndErasesUnderTheToolThere) {
    struct Case { RubfoilRenderType type; const char* shown; Vec2 drawn; int maskWidth; };
    const Case cases[] = {
        // A 200 x 100 px image at 100 px a world unit is 2 x 1 world units: 384 x 192 canvas units.
        {RubfoilRenderType::SpriteRenderer, "Sprite", {384, 192}, 200},
        // A canvas image covers its rectangle; its image units are the rectangle's.
        {RubfoilRenderType::CanvasRenderer, "Image", {400, 400}, 400},
    };
    for (const Case& c : cases) {
        Displays d = MakeDisplays(c.type);
        Object* shown = d.card->Surface;
        ASSERT_NE(shown, nullptr) << c.shown;
        EXPECT_EQ(shown->name, c.shown);
        for (Object* o : {d.mesh, d.sprite, d.image}) EXPECT_EQ(o->activeSelf(), o == shown) << c.shown << ": " << o->name;
        frames(1);
        EXPECT_EQ(d.card->layer().Mask().Width(), c.maskWidth) << c.shown;
        DrawList list;
        BuildDrawList(list);
        ASSERT_EQ(list.rgbas().size(), 1u) << c.shown;
        EXPECT_FLOAT_EQ(list.rgbas()[0].rect.w, c.drawn.x) << c.shown;
        EXPECT_FLOAT_EQ(list.rgbas()[0].rect.h, c.drawn.y) << c.shown;

        // The tool a quarter of the drawn size up and right of the centre erases there.
        Object* tool = Object::Create("Sponge");
        tool->anchoredPosition = Finger::CanvasCentre(shown) + Vec2{c.drawn.x / 4, c.drawn.y / 4};
        d.card->toolScratch = Weak<Object>(tool);
        Finger f;
        f.press(Finger::At({0, 700})).wait(0.1).release();
        AlphaImage mask = d.card->GetScratchTexture();
        const int w = mask.width, h = mask.height;
        EXPECT_EQ(mask.At(w * 3 / 4, h / 4), 255) << c.shown << ": under the tool";
        EXPECT_EQ(mask.At(w / 8, h * 7 / 8), 0) << c.shown << ": far from it";
        Object::Destroy(d.manager->gameObject());
        Object::Destroy(tool);
        frames(1);
    }
}

TEST_F(RubfoilTest, AMissingDisplayIsNamedInTheError) {
    struct Case { const char* what; RubfoilRenderType type; DisplaySet set; const char* error; bool surfaceSet; };
    const Case cases[] = {
        {"no sprite object", RubfoilRenderType::SpriteRenderer, {.sprite = false}, "SpriteCard, which is not set", false},
        {"a sprite object that draws nothing", RubfoilRenderType::SpriteRenderer, {.spriteView = false},
         "the SpriteCard 'Sprite' has no RubfoilSprite", true},
        {"no canvas image object", RubfoilRenderType::CanvasRenderer, {.image = false}, "ImageCard, which is not set", false},
        {"a canvas image object that draws nothing", RubfoilRenderType::CanvasRenderer, {.imageView = false},
         "the ImageCard 'Image' has no RubfoilImage", true},
        {"no mesh object", RubfoilRenderType::MeshRenderer, {.mesh = false}, "MeshCard, which is not set", false},
        {"a mesh object: no mesh display here", RubfoilRenderType::MeshRenderer, {}, "the MeshCard 'Mesh' can't show the surface", true},
    };
    for (const Case& c : cases) {
        LogCapture logs;
        Displays d = MakeDisplays(c.type, c.set);
        EXPECT_TRUE(logs.contains(c.error)) << c.what << "\n" << logs.all();
        EXPECT_EQ(d.card->Surface != nullptr, c.surfaceSet) << c.what;
        frames(2);   // the level goes on
        Object::Destroy(d.manager->gameObject());
        frames(1);
    }
}
