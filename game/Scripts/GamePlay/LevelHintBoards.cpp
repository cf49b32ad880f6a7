/*
 * Builds the picture boards of the hint popup from one table, boards(), which holds the numbered
 * steps of each level and its caption in two languages. AddLevelHintBoards drives it:
 * BuildLevelHintBoards lays out an inactive board per table entry through buildBoard, buildCard
 * and addPics, and LevelHintCaption reads the same table for the lines. Boards and captions are
 * both indexed by level number, so the two lists stay parallel. The pictures come from E, Place,
 * Box, Oval and the small named shapes made with them. Nothing is cached between calls.
 */
#include "Scripts/GamePlay/LevelHintBoards.h"

#include "Scripts/GamePlay/MucBang/CookingArt.h"
#include "Scripts/GamePlay/MucBang/Level2/ShrimpArt.h"
#include "Scripts/Popup/HintPopup.h"
#include "Scripts/Popup/PopupLayer.h"

#include "engine/ui/ui.h"

#include <algorithm>

using engine::Color;
using engine::Object;
using engine::SpriteRef;
using engine::Vec2;
namespace sprites = engine::sprites;

namespace {

constexpr Color kCardEdge = Color::rgb(0xF2C98F);
// The faint look of an empty place, as the sorting levels draw it.
constexpr Color kSilhouette{0.18f, 0.12f, 0.22f, 0.30f};

// Cards stand in two columns centred at x = -210 and 210, so they cover -410 to 410 and leave 10
// units of the board free at either side. A wider card has to pass this sum again.
constexpr Vec2 kBoardSize{840, 800};
constexpr Vec2 kCardSize{400, 124};   // a board of many rows makes its cards lower
constexpr float kRowGap = 16;
constexpr float kPic = 84;
// 230 / 5 gives 46 a line for the type size of 38 used in buildBoard. A taller caption leaves less
// room for the rows of cards.
constexpr float kCaptionHeight = 230;   // five lines of the caption's type
constexpr float kCaptionGap = 20;       // between the last row of cards and the caption

// One picture of a step: an emoji or a small shape standing for a level object.
struct Pic {
    SpriteRef sprite;
    Vec2 size{kPic, kPic};
    // White keeps the sprite's own colours; kSilhouette makes the same sprite a faint outline, as
    // Place and caseDrop do.
    Color tint = Color::white();
};

// Size and tint come from Pic's defaults: 84 by 84 and untinted.
Pic E(const char* emoji) { return {sprites::Emoji(emoji, 128)}; }
// The outlined place an object goes to.
Pic Place(const char* emoji) { return {sprites::Emoji(emoji, 128), {kPic, kPic}, kSilhouette}; }
// The corner radius is 0.3 of the shorter side, so a 96 by 74 box gets 22.2 and a thin 110 by 32
// one gets 9.6. An empty label leaves the shape plain; a null one is not allowed, because its
// first character is read.
Pic Box(unsigned fill, Vec2 size, unsigned edge, const char* label = "", unsigned labelColor = 0xFFFFFF) {
    const float r = std::min(size.x, size.y) * 0.3f;
    SpriteRef s = sprites::RoundedRect(Color::rgb(fill), size, r, Color::rgb(edge), 4);
    if (*label) s = sprites::WithLabel(s, label, Color::rgb(labelColor));
    return {s, size};
}
// Takes the same arguments as Box, but the label defaults to dark brown instead of white, which
// keeps the L and R readable on the near-white earbuds.
Pic Oval(unsigned fill, Vec2 size, unsigned edge, const char* label = "", unsigned labelColor = 0x5A3A22) {
    SpriteRef s = sprites::Shape(engine::ShapeKind::Ellipse, Color::rgb(fill), size, Color::rgb(edge), 4);
    if (*label) s = sprites::WithLabel(s, label, Color::rgb(labelColor));
    return {s, size};
}

// One numbered step: what the finger takes, and where it goes (nothing: the tool acts alone).
struct Step {
    std::vector<Pic> from;
    std::vector<Pic> to;
};

// en and vi point at string literals, which live as long as the program, so the pointers stay
// valid after the Board and its vector are gone. LevelHintCaption depends on this when it answers
// from a temporary table.
struct Board {
    int level;
    std::vector<Step> steps;
    const char* en;
    const char* vi;
};

// The points fill a 60 by 48 box: a shaft 16 thick up to x = 34, then a head narrowing to the tip
// at (60, 24). buildCard sizes the arrow's node and its slot by the same 60 and 48, so a new shape
// has to change there too.
SpriteRef arrowSprite() {
    return sprites::Polygon({{0, 16}, {34, 16}, {34, 0}, {60, 24}, {34, 48}, {34, 32}, {0, 32}}, popup_ui::kOrange,
                            Color::rgb(0xD0861A), 3);
}

// Places the pictures left to right. On entry x is the left edge of the first picture and on
// return the place where the next thing starts, so buildCard can chain tools, arrow and targets
// through one variable. Children are named by prefix and index: From0, From1, To0.
void addPics(Object* card, const std::vector<Pic>& pics, float scale, float& x, const std::string& name) {
    for (size_t i = 0; i < pics.size(); ++i) {
        const Pic& p = pics[i];
        const Vec2 size = p.size * scale;
        // The node's position is its centre, hence the half width. At scale 1 with x = -124, an 84
        // wide picture is centred at -82 and the next one starts at -34.
        Object* o = popup_ui::Node(card, name + std::to_string(i), {x + size.x / 2, 0}, size);
        auto* img = o->AddComponent<engine::Image>();
        img->sprite = p.sprite;
        img->color = p.tint;
        img->preserveAspect = true;
        img->raycastTarget = false;
        // The gap of 6 follows the last picture as well. The width lambda in buildCard counts it
        // the same way; if the two differed, the row would drift off centre.
        x += size.x + 6 * scale;
    }
}

// Draws the number at the left and the step's pictures as one row beside it. The row is first
// measured unscaled, then one scale is chosen for all of it, so the pictures of a step keep their
// sizes relative to each other. The height comes from buildBoard and can be lower than
// kCardSize.y.
void buildCard(Object* board, int number, const Step& step, Vec2 pos, float height) {
    const Vec2 cardSize{kCardSize.x, height};
    Object* card = popup_ui::Panel(board, "Step" + std::to_string(number), pos, cardSize, popup_ui::kWhite, kCardEdge, 40)->gameObject();
    card->GetComponent<engine::Image>()->raycastTarget = false;

    // The badge covers x from -188 to -132; the room for pictures begins 8 units further right, at
    // -124.
    Object* badge = popup_ui::Node(card, "Number", {-kCardSize.x / 2 + 40, 0}, {56, 56});
    auto* disc = badge->AddComponent<engine::Image>();
    disc->sprite = sprites::Shape(engine::ShapeKind::Circle, popup_ui::kCoral, {56, 56}, Color::white(), 4);
    disc->raycastTarget = false;
    Object* digit = popup_ui::Node(badge, "Txt", {0, 0}, {56, 56});
    auto* t = digit->AddComponent<engine::Text>();
    t->text = std::to_string(number);
    t->fontSize = 34;
    t->bold = true;
    t->color = Color::white();

    // The step's pictures sit centred in the card's room right of the number.
    auto width = [](const std::vector<Pic>& pics) {
        float w = 0;
        for (const Pic& p : pics) w += p.size.x + 6;
        return w;
    };
    // Gives 0 for an empty list, so a step without targets is measured by its tools alone.
    auto tallest = [](const std::vector<Pic>& pics) {
        float h = 0;
        for (const Pic& p : pics) h = std::max(h, p.size.y);
        return h;
    };
    // The slot is the arrow's 60 plus 6 on either side. Without targets no slot is reserved and no
    // arrow is drawn.
    const float arrowWidth = step.to.empty() ? 0 : 60 + 12;
    // The room runs from -124 to 186, which is 310 units centred on 31, not on the card's own
    // middle.
    const float left = -kCardSize.x / 2 + 76, right = kCardSize.x / 2 - 14;
    const float natural = width(step.from) + arrowWidth + width(step.to);
    const float high = std::max(tallest(step.from), tallest(step.to));
    // A crowded step shrinks its pictures rather than spill over the number or the card's edges.
    const float scale = std::min({1.0f, (right - left) / natural, high > 0 ? (height - 20) / high : 1.0f});
    // The last step of level 5 needs 3 * 90 + 72 + 96 = 438, so its scale is 310 / 438, about
    // 0.71, and the row starts at 31 - 155 = -124, right at the limit. The rolling pin and dough
    // of level 4 need 116 + 72 + 102 = 290, keep scale 1 and start at -114.
    float x = (left + right) / 2 - natural * scale / 2;
    addPics(card, step.from, scale, x, "From");
    if (!step.to.empty()) {
        // 36 is half of the 72 wide slot, which puts the arrow in its middle; x then moves on by
        // the whole slot.
        Object* a = popup_ui::Node(card, "Arrow", {x + 36 * scale, 0}, Vec2{60, 48} * scale);
        auto* img = a->AddComponent<engine::Image>();
        img->sprite = arrowSprite();
        img->raycastTarget = false;
        x += arrowWidth * scale;
        addPics(card, step.to, scale, x, "To");
    }
}

// Lays the cards out two to a row with the caption beneath. Positions inside are measured from the
// board's middle, with y growing upwards, so the first row has the largest y.
Object* buildBoard(Object* parent, Vec2 pos, const Board& b) {
    Object* board = popup_ui::Node(parent, LevelHintBoardName(b.level), pos, kBoardSize);
    const int n = static_cast<int>(b.steps.size());
    // At least one row, so that a board without steps does not divide by zero in the next step.
    const int rows = std::max(1, (n + 1) / 2);
    // The caption keeps its five lines; the rows of cards share what is left of the board.
    const float rowStep = std::min(kCardSize.y + kRowGap, (kBoardSize.y - kCaptionHeight - kCaptionGap + kRowGap) / rows);
    // Four rows could take 566 / 4 = 141.5 each, so the full step of 140 and card height of 124
    // still hold. A fifth row would bring the step to 113.2 and the cards to 97.2, and buildCard
    // would then shrink an 84 high picture to 77.2. The gap is added before dividing because the
    // last row has none below it.
    const float cardHeight = rowStep - kRowGap;
    // The steps and the line under them stay together in the middle of the board.
    const float block = rows * rowStep - kRowGap + kCaptionGap + kCaptionHeight;
    // Centre of the first row. For the eight steps of level 6 the block is 4 * 140 - 16 + 20 + 230
    // = 794, so top is 397 - 62 = 335 and the rows lie at 335, 195, 55 and -85.
    const float top = block / 2 - cardHeight / 2;
    for (int i = 0; i < n; ++i) {
        const int row = i / 2;
        const bool alone = i == n - 1 && n % 2 == 1;   // an odd last step sits in the middle
        // Steps read left to right, then down: index 0 at -210, index 1 at 210, index 2 at -210
        // one row lower. Level 13 has seven steps, so index 6 is alone and gets 0.
        const float x = alone ? 0 : (i % 2 == 0 ? -1 : 1) * (kCardSize.x / 2 + 10);
        buildCard(board, i + 1, b.steps[static_cast<size_t>(i)], {x, top - row * rowStep}, cardHeight);
    }
    // Goes from the last row's centre down half a card, the gap and half the caption. With four
    // rows that is 335 - 420 - 62 - 20 - 115 = -282, so the caption ends at -397, just inside the
    // board's edge at -400.
    const float captionY = top - (rows - 1) * rowStep - cardHeight / 2 - kCaptionGap - kCaptionHeight / 2;
    engine::Text* line = popup_ui::Label(board, "TxtHint", b.en, b.vi, 38, {0, captionY}, {820, kCaptionHeight}, popup_ui::kInk);
    line->valign = engine::TextVAlign::Middle;
    // All boards are built at the same position, so each starts hidden and has to be activated on
    // its own.
    board->SetActive(false);
    return board;
}

// Shapes for the level objects that are drawn rather than emoji.
Pic earbud(const char* side) { return Oval(0xFAFAFA, {50, 72}, 0xB5BAC1, side); }
Pic earbudCase() { return Box(0xFAFAFA, {96, 74}, 0xB5BAC1, "L R", 0xB5BAC1); }
// Has the size of earbudCase, so the tick reads as the same case, now full. closedWallet follows
// wallet in the same way.
Pic closedCase() { return Box(0xFAFAFA, {96, 74}, 0x8A9099, "✓", 0x5CC44E); }
// The radius of 22 follows Box's 0.3 * 74 = 22.2, so the outline fits the closed case that goes
// onto it.
Pic caseDrop() { return {sprites::RoundedRect(Color::rgb(0xFAFAFA), {96, 74}, 22), {96, 74}, kSilhouette}; }
Pic wallet() { return Box(0x8B4A2B, {104, 74}, 0x6B3620, "$", 0xC07A50); }
Pic closedWallet() { return Box(0x8B4A2B, {104, 74}, 0x6B3620, "✓", 0xFFE27A); }
Pic card() { return Box(0x2E9E5B, {80, 52}, 0x1F6E40, "BANK"); }
Pic note() { return Box(0x9BD18B, {80, 44}, 0x5E9E50, "5", 0x2E5E28); }

// Shares its width of 110 with openDrawer, and its fill is the open drawer's edge colour, so a
// recolouring touches both.
Pic drawer() { return Box(0xF0C4D6, {110, 60}, 0xD9A9BE, "●", 0xE8B04B); }
// Open, the drawer's pale tray shows above its front.
Pic openDrawer() { return Box(0xFFF6FA, {110, 90}, 0xF0C4D6, "▭", 0xD9A9BE); }
Pic jarLid() { return Box(0xE58FB0, {84, 28}, 0xC9668E); }
Pic creamJar() { return Box(0xFFF1F6, {80, 70}, 0xE58FB0); }
Pic ringBox() { return Box(0x9B2F4F, {84, 64}, 0x6E1F37); }
Pic earring() { return Oval(0x38C5C9, {36, 60}, 0x2A9A9E); }
Pic stand() { return Box(0xE8B04B, {50, 84}, 0xB07F2A); }

Pic rollingPin() { return Box(0xC68B59, {110, 32}, 0x9C6A3A); }
// dough, sauced and cheesed differ in fill alone: one pizza base after each stage, with size and
// edge kept equal.
Pic dough() { return Oval(0xF5DEB3, {96, 70}, 0xD9B98A); }
Pic sauced() { return Oval(0xE0533D, {96, 70}, 0xD9B98A); }
Pic cheesed() { return Oval(0xF7D154, {96, 70}, 0xD9B98A); }
Pic cutter() { return {sprites::Shape(engine::ShapeKind::Circle, Color::rgb(0xC0C6CC), {64, 64}, Color::rgb(0x7A828C), 6), {64, 64}}; }

// The rice cooker's lid and its ON switch, as the kimbap level draws them.
Pic cookerLid() { return Oval(0xF3EFE6, {100, 44}, 0x8D939A); }
Pic cooker() { return Box(0xFAF7F0, {90, 72}, 0x8D939A, "●", 0xFF5252); }
Pic cookerSwitch() { return Box(0xFF8A3D, {70, 52}, 0xC55A11, "ON"); }
Pic grater() { return Box(0xC0C6CC, {56, 90}, 0x7A828C, "#", 0x7A828C); }
Pic sausage() { return Box(0xE8837A, {110, 36}, 0xB85C54); }
Pic seaweed() { return Box(0x2F4F2F, {90, 80}, 0x1C301C); }

// The shrimp level's own tongs, stove knob, pot, claw and tail.
Pic tongs() { return {CookingArt::Tongs({44, 96}), {44, 96}}; }
// Pictures from CookingArt and ShrimpArt skip Box and Oval, so their size on the card is written
// out here. For the tongs and the pot it repeats the size given to the drawing call, and the two
// should change together.
Pic stoveKnob() { return {CookingArt::Knob(), {68, 68}}; }
Pic pot() { return {CookingArt::Pot({96, 60}), {96, 60}}; }
Pic claw() { return {ShrimpArt::Claw(ShrimpArt::Look::Cooked, false), {80, 38}}; }
Pic tail() { return {ShrimpArt::Tail(ShrimpArt::Look::Cooked), {84, 45}}; }
Pic oilStain() { return Oval(0x3A3A3A, {84, 54}, 0x222222); }
Pic saddle() { return Box(0x6D4C41, {96, 50}, 0x3E2723); }

// The chopping board of level 10, not the board object that buildBoard makes; card() is likewise
// the bank card of level 2.
Pic board() { return Box(0xD9A066, {96, 66}, 0xA8743F); }
Pic bowl() { return Oval(0xFFFFFF, {90, 56}, 0x9FC5E0); }
Pic blender() { return Box(0xCFE8F2, {60, 92}, 0x7FA8C0); }
Pic juice() { return Box(0xF0564A, {44, 66}, 0xB83A30); }
Pic mould() { return Box(0xBFD7EA, {96, 56}, 0x7FA8C0, "▮▮▮", 0x7FA8C0); }

Pic waterJet() { return Box(0xFFC21A, {44, 84}, 0xC08A00); }
Pic paintCan() { return Box(0xE0141E, {56, 92}, 0x9A0E14, "PAINT"); }
Pic tyreButton() { return {sprites::Shape(engine::ShapeKind::Circle, Color::rgb(0xFF8A00), {70, 70}, Color::rgb(0xE65100), 8), {70, 70}}; }
Pic tyre() { return {sprites::Shape(engine::ShapeKind::Circle, Color::rgb(0x263238), {80, 80}, Color::rgb(0xB0BEC5), 12), {80, 80}}; }
Pic dent() { return {sprites::Shape(engine::ShapeKind::Circle, Color::rgb(0xB03A3A), {60, 60}, Color::rgb(0x6E1F1F), 6), {60, 60}}; }
Pic scratch() { return Box(0xD04848, {90, 54}, 0x8E2B2B, "///", 0xFFFFFF); }

Pic tweezers() { return Box(0xC0C6CC, {24, 96}, 0x7A828C); }
Pic bottleBrush() { return Box(0x8D5A3B, {100, 26}, 0x6B4029); }
Pic swab() { return Box(0xFFFFFF, {20, 96}, 0xB5BAC1); }
Pic rinseSpray() { return Box(0x7FD1E0, {50, 80}, 0x3E9DB3); }
Pic pad() { return {sprites::Shape(engine::ShapeKind::Circle, Color::white(), {60, 60}, Color::rgb(0xD8D2CA), 5), {60, 60}}; }
Pic spatula() { return Box(0xEFD5B2, {30, 96}, 0xB88E5F); }
Pic pressBlock() { return {sprites::Shape(engine::ShapeKind::Circle, Color::rgb(0xF3C1D3), {64, 64}, Color::rgb(0xC98AA5), 6), {64, 64}}; }
Pic powderPan() { return {sprites::Shape(engine::ShapeKind::Circle, Color::rgb(0xF2D4B7), {66, 66}, Color::rgb(0xC9A27E), 6), {66, 66}}; }
Pic compact() { return {sprites::Shape(engine::ShapeKind::Circle, Color::rgb(0xF7A8C4), {84, 84}, Color::rgb(0xE58FB0), 8), {84, 84}}; }

Pic vacuum() { return Box(0xE53935, {64, 60}, 0x9A1F1F); }
Pic dust() { return Oval(0x6E6E6E, {90, 50}, 0x4A4A4A); }
Pic blanket() { return Box(0x64B5F6, {96, 50}, 0x1E88E5); }
Pic bed() { return Box(0x8D6E63, {110, 44}, 0x3E2723); }
// The bed frame's three parts: head end, base, foot end.
Pic headEnd() { return Box(0x8D6E63, {26, 80}, 0x4E342E); }
// Level 13 uses the three parts twice, as targets when the bed is taken apart and as tools when it
// is put together again.
Pic bedBase() { return Box(0xA1887F, {84, 28}, 0x4E342E); }
Pic footEnd() { return Box(0x8D6E63, {26, 56}, 0x4E342E); }

Pic inkCap() { return Box(0x1A2250, {50, 28}, 0x0D1440); }
Pic inkBottle() { return Box(0x1A2250, {60, 76}, 0x0D1440); }
Pic thingsBox() { return Box(0xC69C6D, {100, 70}, 0x8E6A42); }
Pic table() { return Box(0x9C7A54, {120, 56}, 0x5E4630); }

Pic furBrush() { return Box(0xF8BBD0, {90, 56}, 0xAD1457); }
Pic dryer() { return {sprites::Shape(engine::ShapeKind::Circle, Color::rgb(0x9575CD), {70, 70}, Color::rgb(0x4527A0), 6), {70, 70}}; }
Pic capybara() { return Oval(0x8B7D70, {100, 76}, 0x5D4A3C); }

// Each entry holds the level number, the steps as pairs of tools and targets in the order they get
// numbered, and the English and Vietnamese captions. Adjacent literals join without a separator,
// so each piece but the last ends in a space. A level may appear only once: with two entries
// BuildLevelHintBoards would keep the later board in the slot while LevelHintCaption answered with
// the first caption.
std::vector<Board> boards() {
    // The table is made anew on each call, sprites included, and returned by value, so callers
    // take what they need within their loop.
    return {
        {2,
         {{{E("✏️")}, {Place("✏️")}},
          {{earbud("L"), earbud("R")}, {earbudCase()}},
          {{card(), note()}, {wallet()}},
          {{closedCase(), closedWallet()}, {caseDrop()}}},
         "Drag each thing onto its outline. Earbuds go into the case, cards and notes into the wallet; "
         "once full, the case and the wallet close and fit their own places.",
         "Kéo từng món vào đúng hình mờ của nó. Tai nghe bỏ vào hộp, thẻ và tiền bỏ vào ví; "
         "khi đã đầy, hộp và ví đóng lại rồi mới đặt được vào chỗ."},
        {3,
         {{{E("👆"), drawer()}, {openDrawer()}},
          {{E("💄")}, {Place("💄")}},
          {{jarLid()}, {creamJar()}},
          {{E("💍")}, {ringBox()}},
          {{stand(), earring()}, {stand()}},
          {{E("👆")}, {drawer()}}},
         "Tap the knob to open the drawer: some things are inside. Lid on the jar, ring in its box; "
         "earrings hang only once their stands are in place. Close the drawer to finish.",
         "Chạm núm để mở ngăn kéo: có đồ ở bên trong. Nắp lên hũ kem, nhẫn vào hộp; "
         "bông tai chỉ treo được khi giá đã vào chỗ. Đóng ngăn kéo để hoàn thành."},
        {4,
         {{{rollingPin()}, {dough()}},
          {{E("🍅")}, {dough()}},
          {{E("🧀")}, {sauced()}},
          {{E("🥓"), E("🦐")}, {cheesed()}},
          {{E("🍕")}, {E("🔥")}},
          {{cutter()}, {E("🍕")}}},
         "Roll the dough flat, rub on the sauce and the cheese, put the sausage and then the shrimps "
         "on their spots, bake it in the oven and cut it three times.",
         "Cán dẹt bột, xoa sốt rồi phô mai lên, đặt xúc xích rồi tôm vào đúng chỗ, "
         "cho vào lò nướng rồi cắt bánh ba lần."},
        {5,
         {{{E("👆")}, {cookerLid()}},
          {{E("🔪")}, {E("🌾")}},
          {{E("🌾"), E("💧")}, {cooker()}},
          {{E("👆")}, {cookerLid(), cookerSwitch()}},
          {{E("🥄")}, {E("🍚")}},
          {{E("🥕"), E("🥒")}, {grater()}},
          {{E("🔪")}, {sausage()}},
          {{E("🍚"), E("🥕"), E("🥒")}, {seaweed()}}},
         "Open the lid, cut the rice bag, pour in rice and water, close the lid, press ON. Spoon out "
         "the rice, grate the carrot and cucumber, cut the sausage, lay all on the seaweed in order, "
         "swipe up to roll, cut.",
         "Mở nắp nồi, cắt túi gạo, đổ gạo và nước vào, đóng nắp rồi bấm ON. Xúc cơm ra, bào cà rốt "
         "và dưa chuột, cắt xúc xích, xếp lần lượt lên rong biển, vuốt lên để cuộn rồi cắt."},
        {6,
         {{{E("🪥")}, {E("🦐")}},
          {{E("💧")}, {E("🦐")}},
          {{E("👆"), stoveKnob()}, {E("🔥")}},
          {{E("🦐")}, {pot()}},
          {{tongs()}, {E("🦐")}},
          {{E("👆")}, {claw(), tail()}},
          {{E("🔨")}, {claw()}},
          {{E("🔪")}, {tail()}}},
         "Scrub and rinse the shrimp, turn the stove knob, drop it in the pot, lift it out with the "
         "tongs. Tap a claw or the tail first, then crack the claws with the hammer and cut the tail "
         "with the knife.",
         "Chà tôm rồi rửa sạch, vặn núm bếp, cho tôm vào nồi rồi gắp ra bằng kẹp. Chạm vào một càng "
         "hoặc đuôi trước, rồi đập vỡ từng càng bằng búa và cắt vỏ đuôi bằng dao."},
        {9,
         {{{E("🥤"), E("📰")}, {E("🗑️")}},
          {{E("🧽")}, {oilStain()}},
          {{E("🧴")}, {E("🚲")}},
          {{E("🪥")}, {E("🫧")}},
          {{E("🧽")}, {E("🫧")}},
          {{E("👆")}, {saddle()}}},
         "Tap the bin's lid, throw the litter in, wipe off the oil, spray foam, scrub it and wipe it away. "
         "Then tap the saddle and use the tool the tray asks for: a red heart means the right one.",
         "Chạm nắp thùng, bỏ rác vào, lau vết dầu, xịt bọt, chà rồi lau sạch bọt. Sau đó chạm vào yên xe "
         "và dùng dụng cụ khay yêu cầu: trái tim đỏ là dụng cụ đúng."},
        {10,
         {{{E("🍓")}, {board()}},
          {{E("🔪")}, {E("🍓")}},
          {{E("🍓")}, {bowl()}},
          {{E("🍓")}, {blender()}},
          {{juice()}, {mould()}},
          {{mould()}, {E("❄️"), E("🍡")}}},
         "Put each fruit on the board and swipe to slice and chop it, drag the pieces into the bowl, "
         "then the blender, pour the juices into the mould and freeze it: swipe the door shut, press the button.",
         "Đặt từng loại quả lên thớt, vuốt để thái và băm, kéo miếng vào bát rồi vào máy xay, "
         "rót nước ép vào khuôn và làm đông: vuốt đóng cửa tủ, nhấn nút."},
        {11,
         {{{waterJet(), E("💦")}, {E("🚗")}},
          {{E("🧴")}, {E("🚗")}},
          {{waterJet(), E("🧽")}, {E("🫧")}},
          {{E("🪠")}, {dent()}},
          {{paintCan()}, {scratch()}},
          {{E("👆"), tyreButton()}, {tyre()}}},
         "Rinse the mud off with the water jet, spray foam, rinse it off and wipe the car dry. Pull out "
         "the dents and paint over the scratches. Tap the tyre button at any time to change the tyre.",
         "Xịt sạch bùn bằng vòi nước, xịt bọt, xả sạch bọt rồi lau khô xe. Kéo phẳng chỗ móp và sơn "
         "lên vết xước. Chạm nút lốp bất cứ lúc nào để thay lốp."},
        {12,
         {{{tweezers()}, {E("💎")}},
          {{bottleBrush(), swab()}, {compact()}},
          {{E("🧴"), E("🪥")}, {compact()}},
          {{rinseSpray(), pad()}, {E("💧")}},
          {{spatula(), pressBlock()}, {powderPan()}},
          {{powderPan()}, {compact()}}},
         "Use the tool the tray asks for (a red heart means the right one): pick the bits out, brush, "
         "wipe the rim, gel, scrub, rinse and dab dry. Then smooth and press the pans and put them back.",
         "Dùng dụng cụ khay yêu cầu (trái tim đỏ là đúng): gắp mảnh vụn, chải bụi, lau viền, đổ gel, "
         "chà, xịt sạch và thấm khô. Sau đó miết, nén các ô phấn rồi đặt lại vào hộp."},
        {13,
         {{{E("🧸"), blanket()}, {Place("🧸")}},
          {{bed()}, {headEnd(), bedBase(), footEnd()}},
          {{E("🥤"), E("🍌")}, {E("🗑️")}},
          {{vacuum()}, {dust()}},
          {{E("🧹")}, {dust()}},
          {{headEnd(), bedBase(), footEnd()}, {bed()}},
          {{blanket(), E("🧸")}, {bed()}}},
         "Drag the things off the bed and take the frame apart. Tap the bin's lid and throw the "
         "rubbish in, vacuum the floor, mop under the bed, then put the frame back together and the "
         "things back on it.",
         "Kéo đồ ra khỏi giường rồi tháo rời khung giường. Chạm nắp thùng rồi bỏ rác vào, hút bụi "
         "sàn, lau gầm giường, rồi lắp lại khung và đặt đồ về chỗ cũ."},
        {14,
         {{{E("👆")}, {E("🐈")}},
          {{E("🥤"), E("📰")}, {E("🗑️")}},
          {{inkCap()}, {inkBottle()}},
          {{E("🎨"), E("🖍️")}, {thingsBox()}},
          {{E("🧴")}, {table()}},
          {{E("🪥"), E("🧽")}, {E("🫧")}}},
         "Tap the cat to shoo it, tap the bin's lid and throw the litter in, cap the ink, put the paints "
         "and then the other things into the box. Spray foam, scrub it into swirls and wipe them off.",
         "Chạm vào mèo để đuổi đi, chạm nắp thùng rồi bỏ rác vào, đậy nắp lọ mực, cất màu vẽ rồi các "
         "đồ khác vào hộp. Xịt bọt, chà thành vòng xoáy rồi lau sạch."},
        {15,
         {{{E("🧃"), E("🍌")}, {E("🗑️")}},
          {{E("🚿")}, {capybara()}},
          {{E("🧴")}, {capybara()}},
          {{furBrush()}, {E("🫧")}},
          {{E("🚿")}, {E("🫧")}},
          {{dryer(), E("💨")}, {capybara()}}},
         "Tap the bin's lid and throw the litter in. Then use the tool the tray asks for: wet the "
         "capybara with the shower, soap it, brush the soap into bubbles, rinse them off and dry it.",
         "Chạm nắp thùng rồi bỏ rác vào. Sau đó dùng dụng cụ khay yêu cầu: tắm ướt chuột lang nước "
         "bằng vòi sen, xoa xà phòng, chải thành bọt, xả sạch bọt rồi sấy khô."},
    };
}

} // namespace

// buildBoard names its object through this function, so a lookup that uses it too cannot drift
// from the real name.
std::string LevelHintBoardName(int level) { return "HintLevel" + std::to_string(level); }

// Searches the table and returns the first match. A level without an entry, such as 1, 7 or 8,
// gets an empty line, which AddLevelHintBoards needs for the gaps in its list.
LevelHintLine LevelHintCaption(int level) {
    for (const Board& b : boards())
        if (b.level == level) return {b.en, b.vi};
    return {};
}

std::vector<Object*> BuildLevelHintBoards(Object* parent, Vec2 pos) {
    std::vector<Object*> out;
    for (const Board& b : boards()) {
        // Grows the list just far enough for this level and fills skipped places with null, so the
        // table may be in any order. After level 6 there are 7 places; level 9 makes it 10, with 7
        // and 8 null. Level 15 brings the list to 16.
        if (static_cast<int>(out.size()) <= b.level) out.resize(static_cast<size_t>(b.level) + 1, nullptr);
        out[static_cast<size_t>(b.level)] = buildBoard(parent, pos, b);
    }
    return out;
}

void AddLevelHintBoards(HintPopup& popup, Object* panel) {
    popup.objHint = BuildLevelHintBoards(panel, {0, 60});
    // Emptied first because the loop appends from level 0: lines left from before would shift each
    // caption away from its board.
    popup.captions.clear();
    for (size_t level = 0; level < popup.objHint.size(); ++level)
        popup.captions.push_back(LevelHintCaption(static_cast<int>(level)));
}
