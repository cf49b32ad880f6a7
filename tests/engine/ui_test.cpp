/*
 * Exercises the UI components from both ends: a simulated finger or wheel goes in, and component
 * state, the draw list or rendered pixels are checked. The first tests build small object trees by
 * hand. The scroll list tests share a fixture whose delegate supplies rows of alternating height
 * and counts the cells it builds. The last test renders the same text in two ways and compares
 * where the ink falls.
 */
#include "engine/platform/offscreen.h"
#include "engine/platform/sdl_text.h"
#include "engine/render/draw.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/ui.h"
#include "harness/finger.h"
#include "harness/fixture.h"

using namespace engine;
using harness::Finger;

namespace {

// A null parent makes a root object. The Image is what gives the box a quad in the draw list.
Object* imageBox(const std::string& name, Object* parent, Vec2 pos, Vec2 size = {200, 200}) {
    Object* o = Object::Create(name, parent);
    o->anchoredPosition = pos;
    o->sizeDelta = size;
    o->AddComponent<Image>();
    return o;
}

// Builds a fresh list from the scene as it stands, so a changed property can be checked without
// running a frame.
DrawList draw() {
    DrawList l;
    BuildDrawList(l);
    return l;
}

using UiTest = EngineTest;

} // namespace

TEST_F(UiTest, ButtonPressScalesClicksAndDimsWhenOff) {
    Object* o = imageBox("Btn", nullptr, {0, 0});
    auto* b = o->AddComponent<Button>();
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    Finger f;
    f.press(o);
    EXPECT_FLOAT_EQ(o->localScale.x, Button::kPressedScale);
    f.release();
    EXPECT_FLOAT_EQ(o->localScale.x, 1);
    EXPECT_EQ(clicks, 1);

    b->interactable = false;
    f.tap(o);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(o->localScale.x, 1);
    o->GetComponent<Image>()->color = Color(1, 0.5f, 1, 0.8f);
    auto q = draw().quads().at(0);
    // Dimming multiplies the colour channels on top of the image's own colour, so green becomes
    // 0.5 times the factor.
    EXPECT_FLOAT_EQ(q.color.g, 0.5f * Graphic::kDimmed);
    EXPECT_FLOAT_EQ(q.color.a, 0.8f);   // alpha kept

    // Hidden while held: back to full size when it shows again.
    b->interactable = true;
    f.press(o);
    o->SetActive(false);
    // The finger lifts while the object is inactive, so restoring the scale cannot depend on the
    // button seeing this release.
    f.release();
    o->SetActive(true);
    EXPECT_FLOAT_EQ(o->localScale.x, 1);
}

TEST_F(UiTest, CanvasGroupMultipliesAlphaAndGatesClicks) {
    Object* panel = Object::Create("Panel");
    panel->sizeDelta = {600, 600};
    auto* group = panel->AddComponent<CanvasGroup>();
    Object* o = imageBox("Btn", panel, {0, 0});
    o->GetComponent<Image>()->color.a = 0.5f;
    auto* b = o->AddComponent<Button>();
    // The toggle spans y 200 to 300, inside the panel's top edge at 300 and clear of the button's
    // -100 to 100, so each tap has one target.
    auto* t = imageBox("Tgl", panel, {0, 250}, {100, 100})->AddComponent<Toggle>();
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });

    group->alpha = 0.5f;
    auto quads = draw().quads();
    ASSERT_EQ(quads.size(), 2u);
    // Image alpha 0.5 times group alpha 0.5.
    EXPECT_FLOAT_EQ(quads[0].color.a, 0.25f);

    group->interactable = false;
    Finger f;
    f.tap(o).tap(t);
    EXPECT_EQ(clicks, 0);
    // The toggle starts on, so staying on shows that the tap was ignored.
    EXPECT_TRUE(t->isOn());
    EXPECT_LT(draw().quads()[0].color.r, 1);   // dimmed like the button's own flag

    group->interactable = true;
    group->blocksRaycasts = false;   // the finger goes through to what lies behind
    f.tap(o);
    EXPECT_EQ(clicks, 0);
    group->blocksRaycasts = true;
    // With both flags back, one tap each gives the first click and turns the toggle off.
    f.tap(o).tap(t);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(t->isOn());
}

TEST_F(UiTest, ToggleNotifiesOnChangeOnlyAndShowsItsMark) {
    Object* o = imageBox("Tgl", nullptr, {0, 0});
    auto* check = imageBox("Check", o, {0, 0}, {50, 50})->GetComponent<Image>();
    auto* t = o->AddComponent<Toggle>();
    t->graphic = check;
    std::vector<bool> seen;
    t->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    // Setting the value it already has must not notify, or seen would start with true.
    t->setIsOn(true);   // already on
    Finger f;
    f.tap(o);
    EXPECT_FALSE(check->enabled());
    // Silent for listeners, yet the mark must still follow the value. The next tap then turns it
    // off again, which gives the second false.
    t->setIsOnWithoutNotify(true);
    EXPECT_TRUE(check->enabled());
    f.tap(o);
    EXPECT_EQ(seen, (std::vector<bool>{false, false}));
}

TEST_F(UiTest, ImageTextAndLineEmitTheirCommands) {
    Object* o = imageBox("Img", nullptr, {100, 0}, {400, 200});
    auto* img = o->GetComponent<Image>();
    img->sprite = sprites::Emoji("🍕", 128);
    img->preserveAspect = true;
    img->fillMethod = FillMethod::Radial360;
    img->fillAmount = 0.25f;
    Object* label = Object::Create("Label");
    label->sizeDelta = {500, 100};
    auto* txt = label->AddComponent<Text>();
    txt->text = "Bạn không đủ khóa";
    auto* line = Object::Create("Line")->AddComponent<LineGraphic>();
    line->points = {{0, 0}, {100, 50}};

    auto l = draw();
    ASSERT_EQ(l.quads().size(), 1u);
    const DrawQuad& q = l.quads()[0];
    EXPECT_FLOAT_EQ(q.rect.w, 200);   // letterboxed square inside 400 x 200
    // The rect is relative to the object's own centre: a 200 wide square starts at -100, although
    // the object sits at x = 100.
    EXPECT_FLOAT_EQ(q.rect.x, -100);
    EXPECT_EQ(q.fill, FillMethod::Radial360);
    EXPECT_FLOAT_EQ(q.fillAmount, 0.25f);
    ASSERT_EQ(l.texts().size(), 1u);
    EXPECT_EQ(l.texts()[0].text, "Bạn không đủ khóa");
    EXPECT_EQ(l.lines().size(), 1u);
    // 500 is the label's width, so the preferred size must match a direct measurement at that
    // width.
    EXPECT_EQ(txt->preferredSize(), MeasureText(txt->text, txt->fontSize, 500, false));

    img->fillAmount = 0;   // nothing left to show
    EXPECT_EQ(draw().quads().size(), 0u);
}

TEST_F(UiTest, VerticalLayoutStacksActiveChildrenFromTheTop) {
    Object* col = Object::Create("Col");
    // The height of 100 is only a start; fitHeight replaces it with the height of the content.
    col->sizeDelta = {400, 100};
    auto* lay = col->AddComponent<VerticalLayout>();
    lay->spacing = 10;
    lay->paddingTop = 20;
    lay->paddingBottom = 5;
    lay->fitHeight = true;
    lay->controlChildWidth = true;
    Object* a = Object::Create("A", col);
    a->sizeDelta = {50, 100};
    Object* hidden = Object::Create("H", col);
    // An inactive child must take neither height nor spacing; otherwise the sum below would gain
    // at least another 10.
    hidden->SetActive(false);
    Object* b = Object::Create("B", col);
    b->sizeDelta = {50, 60};
    lay->Rebuild();
    EXPECT_FLOAT_EQ(col->size().y, 20 + 100 + 10 + 60 + 5);
    // Read after Rebuild, because the new height moves the top edge. Canvas y grows upwards.
    float top = col->canvasPosition().y + col->size().y / 2;
    // Positions are centres: A lies 20 + 50 = 70 below the top, B 20 + 100 + 10 + 30 = 160.
    EXPECT_FLOAT_EQ(a->canvasPosition().y, top - 20 - 50);
    EXPECT_FLOAT_EQ(b->canvasPosition().y, top - 20 - 100 - 10 - 30);
    // controlChildWidth widens B from its own 50 to the column's 400.
    EXPECT_FLOAT_EQ(b->size().x, 400);
}

TEST_F(UiTest, DimTakesThePointerAndOverlayDrawsLast) {
    Object* under = imageBox("Under", nullptr, {0, 0});
    auto* b = under->AddComponent<Button>();
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    Object* popup = Object::Create("Popup");
    // As first sibling the popup comes before the button in the tree, so only its Overlay layer
    // can put it on top.
    popup->SetAsFirstSibling();
    popup->stretchToParent();
    popup->AddComponent<Overlay>()->layer = 2;
    Image* dim = AddDim(popup, 0.5f);
    Finger f;
    f.tap(under);
    EXPECT_EQ(clicks, 0);
    auto l = draw();
    ASSERT_EQ(l.quads().size(), 2u);
    EXPECT_FLOAT_EQ(l.quads()[1].color.a, 0.5f);   // the dim, drawn over what came after it in the tree
    EXPECT_EQ(dim->gameObject()->size(), Vec2(kCanvasWidth, kCanvasHeight));
}

TEST_F(UiTest, UiTweensReachTheirValues) {
    auto* img = imageBox("Img", nullptr, {0, 0})->GetComponent<Image>();
    auto* group = img->gameObject()->AddComponent<CanvasGroup>();
    tw::Fade(img, 0.2f, 0.5f);
    tw::Fade(group, 0, 0.5f);
    tw::Fill(img, 0.5f, 0.5f);
    tw::ColorTo(img->gameObject()->AddComponent<Text>(), Color::white(), 0.5f);
    // 0.6 s outlasts the 0.5 s tweens, so the end values must be met exactly. Two of the tweens
    // share one Image and must not disturb each other.
    seconds(0.6);
    EXPECT_FLOAT_EQ(img->color.a, 0.2f);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(img->fillAmount, 0.5f);
    EXPECT_EQ(img->gameObject()->GetComponent<Text>()->color, Color::white());
}

// ---- scroll list -------------------------------------------------------------------------------

namespace {

// Remembers which row the cell was last filled for; -1 means not filled yet.
struct Row : Component {
    int shown = -1;
};

struct Rows : IScrollListDelegate {
    int n = 100;
    int created = 0;
    // Runs only when a new cell has to be built, so created counts objects, not rows shown. It
    // captures this, so a copy of Rows would still count into the original.
    Template tpl{"Row", [this](Object& root) {
                     ++created;
                     root.AddComponent<Image>();
                     root.AddComponent<Row>();
                     Object* btn = Object::Create("Btn", &root);
                     btn->sizeDelta = {200, 100};
                     btn->AddComponent<Image>();
                     btn->AddComponent<Button>();
                 }};
    int GetNumberOfCells(ScrollList&) override { return n; }
    float GetCellSize(ScrollList&, int i) override { return i % 2 ? 300.0f : 200.0f; }
    // A dequeued cell may have shown another row before, so everything that depends on the row
    // must be set again on each call.
    Object* GetCellView(ScrollList& list, int i) override {
        Object* cell = list.DequeueCell(tpl);
        cell->GetComponent<Row>()->shown = i;
        return cell;
    }
};

class ScrollListTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Object* o = Object::Create("List");
        o->sizeDelta = {800, 1000};
        list = o->AddComponent<ScrollList>();
        // The delegate has to be in place before ReloadData, which needs it for the row count,
        // sizes and cells.
        list->delegate = &rows;
        list->ReloadData();
    }
    Rows rows;
    ScrollList* list = nullptr;
};

} // namespace

TEST_F(ScrollListTest, OnlyVisibleCellsExistAndAreReused) {
    // Rows alternate 200 and 300 high: the first 1000 units hold rows 0..3; row 4 starts at 1000.
    EXPECT_EQ(list->firstVisibleIndex(), 0);
    EXPECT_EQ(list->lastVisibleIndex(), 3);
    EXPECT_FLOAT_EQ(list->contentHeight(), 50 * 200 + 50 * 300);
    size_t most = 0;
    // 200 steps of 137 make 27400, more than the 25000 - 1000 = 24000 that can be scrolled, so the
    // last steps also test the clamp at the end.
    for (int step = 0; step < 200; ++step) {
        list->setScrollPosition(list->scrollPosition() + 137);
        most = std::max(most, list->cellObjectCount());
        int first = list->firstVisibleIndex();
        ASSERT_GE(first, 0);
        EXPECT_EQ(list->cellAt(first)->GetComponent<Row>()->shown, first);
    }
    EXPECT_FLOAT_EQ(list->scrollPosition(), list->maxScroll());
    EXPECT_EQ(list->lastVisibleIndex(), 99);
    // A 1000 high view spans two 500 high pairs and so touches at most 5 rows; the bound leaves
    // room for two spare cells.
    EXPECT_LE(most, 7u);
    // Every cell ever built is still counted, so scrolling reused cells instead of dropping and
    // rebuilding them.
    EXPECT_EQ(rows.created, static_cast<int>(list->cellObjectCount()));

    // Cell i sits at its offset from the top of the view.
    list->setScrollPosition(450);
    Object* c2 = list->cellAt(2);   // offset 500: 50 below the view's top
    ASSERT_NE(c2, nullptr);
    // Half the list's height of 1000 takes its centre to its top edge. A cell's canvas position is
    // that of its own top.
    float viewTop = list->gameObject()->canvasPosition().y + 500;
    EXPECT_FLOAT_EQ(c2->canvasPosition().y, viewTop - 50);

    // Three rows are 200 + 300 + 200 = 700 high, less than the view, so the reload must bring the
    // position from 450 back to 0.
    rows.n = 3;
    list->ReloadData();
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0);
    EXPECT_EQ(list->lastVisibleIndex(), 2);
    EXPECT_EQ(list->cellAt(3), nullptr);
}

TEST_F(ScrollListTest, DragFromAButtonScrollsAndCancelsItsClick) {
    Object* btn = list->cellAt(0)->Find("Btn");
    int clicks = 0;
    btn->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Vec2 at = Finger::CanvasCentre(btn);
    Finger f;
    // Content follows the finger: 300 units up scrolls 300 units on, which is far enough for the
    // list to take the press from the button.
    f.press(btn).moveTo(Finger::At(at + Vec2(0, 300)), 0.3);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 300);
    EXPECT_FLOAT_EQ(btn->localScale.x, 1);   // the press let go when the list took over
    f.release();
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(list->velocity(), 0);
    seconds(5);   // coasts a little, then rests
    EXPECT_GT(list->scrollPosition(), 300);
    EXPECT_FLOAT_EQ(list->velocity(), 0);

    list->ReloadData();
    // The reload may hand row 0 a different cell object, so the button is looked up again.
    btn = list->cellAt(0)->Find("Btn");
    // A reused cell can still carry the listener added above, and one tap would then count twice.
    btn->GetComponent<Button>()->onClick.RemoveAllListeners();
    btn->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    f.tap(btn);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollListTest, DragAndWheelClampAtTheEnds) {
    Finger f;
    f.drag(Finger::At({0, 0}), Finger::At({0, -400}), 0.2);   // pulling down at the top
    frames(30);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0);
    // Negative notches scroll down the list, one wheelStep each. The pointer is placed at the
    // canvas centre, over the list.
    input::FeedWheel(-2, Screen::CanvasToScreen({0, 0}));
    frames(1);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 2 * list->wheelStep);
    // Five notches back against two forward would end above the top, so the position must stop at
    // 0.
    input::FeedWheel(5, Screen::CanvasToScreen({0, 0}));
    frames(1);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0);
}

// A text drawn one character at a time, none of them moved, shows what the whole text shows:
// same lines, same alignment, same place.
TEST_F(UiTest, TextDrawnByCharacterLandsWhereTheWholeTextDraws) {
    sdl::InstallTextMeasurer();
    std::filesystem::create_directories(dataDir_);
    struct { TextAlign align; TextVAlign valign; } rows[] = {
        {TextAlign::Left, TextVAlign::Top}, {TextAlign::Center, TextVAlign::Middle}, {TextAlign::Right, TextVAlign::Bottom}};
    for (auto row : rows) {
        Object* o = Object::Create("Label");
        o->anchoredPosition = {40, -100};
        o->sizeDelta = {900, 600};
        auto* t = o->AddComponent<Text>();
        t->text = "Wide lines,\nand a short";
        t->fontSize = 90;
        t->align = row.align;
        t->valign = row.valign;
        // Ink bounds of one frame, in pixels of a half-size picture.
        auto ink = [&](const char* name) {
            std::string path = (dataDir_ / name).string();
            EXPECT_TRUE(RenderSceneToPng(path, 540, 960));
            std::vector<uint8_t> px;
            int w = 0, h = 0;
            EXPECT_TRUE(LoadPngRgba(path, px, w, h));
            // The bounds start inside out, so the first dark pixel replaces all four. Here w and h
            // hold the largest x and y, not a size.
            Rect r{1e9f, 1e9f, -1e9f, -1e9f};   // min x, min y, max x, max y
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if (px[(static_cast<size_t>(y) * w + x) * 4] < 100) {
                        r.x = std::min(r.x, float(x)), r.y = std::min(r.y, float(y));
                        r.w = std::max(r.w, float(x)), r.h = std::max(r.h, float(y));
                    }
            return r;
        };
        Rect whole = ink("whole.png");
        // An empty listener is enough to switch the text to one draw command per character, and it
        // moves none of them.
        int id = t->onPreRender.AddListener([] {});
        // 10 in "Wide lines," and 9 in "and a short"; the spaces and the line break get no
        // command.
        ASSERT_EQ(draw().texts().size(), 19u) << "one per visible character";
        Rect chars = ink("chars.png");
        t->onPreRender.RemoveListener(id);
        EXPECT_NEAR(chars.x, whole.x, 2) << static_cast<int>(row.align);
        EXPECT_NEAR(chars.y, whole.y, 2) << static_cast<int>(row.align);
        EXPECT_NEAR(chars.w, whole.w, 2) << static_cast<int>(row.align);
        EXPECT_NEAR(chars.h, whole.h, 2) << static_cast<int>(row.align);
        // The label must be gone before the next alignment is drawn, or its ink would widen the
        // measured bounds.
        Object::Destroy(o);
        frames(1);
    }
    // Takes away the measurer installed at the start, so it does not carry over into later tests.
    SetTextMeasurer(nullptr);
}
