/*
 * Builds the popups in code, each as an inactive child of one overlay. PopupLayerTemplate runs the
 * build functions in turn; each calls beginPopup for the common frame, fills the returned panel,
 * and stores the buttons, images and texts in the popup component's fields. The popup_ui helpers
 * at the end make the single pieces, and the menu uses them as well. Positions are measured from
 * the parent's centre with y up, and a piece made later lies over its earlier siblings, so the
 * order of the calls matters.
 */
#include "Scripts/Popup/PopupLayer.h"

#include "Scripts/Popup/BtnToggle.h"
#include "Scripts/Popup/HintPopup.h"
#include "Scripts/Popup/LanguageTxt.h"
#include "Scripts/Popup/Pause.h"
#include "Scripts/Popup/PauseGame.h"
#include "Scripts/Popup/ResultGame.h"
#include "Scripts/Popup/Setting.h"
#include "Scripts/Popup/SkipLevel.h"
#include "Scripts/Popup/Store.h"
#include "Scripts/Popup/TimeUp.h"
#include "Scripts/PopupManager/PopupManager.h"
#include "Scripts/Sounds/SoundButton.h"

#include "engine/ui/ui.h"

#include <cmath>
#include <vector>

using engine::Color;
using engine::Object;
using engine::Vec2;
namespace sprites = engine::sprites;
using namespace popup_ui;

namespace {

constexpr Vec2 kCanvas{engine::kCanvasWidth, engine::kCanvasHeight};

// What a build function gets back besides the popup itself. bgClose stays null when a tap on the
// background must not close the popup.
struct Shell {
    Object* root = nullptr;
    Object* panel = nullptr;
    engine::Button* bgClose = nullptr;
};

// Root (full screen, popup + its animation + its group), dimmed background, panel, title bar.
template <class T>
std::pair<T*, Shell> beginPopup(Object& layer, Vec2 panelSize, const std::string& titleEmoji,
                                const std::string& titleEn, const std::string& titleVi, bool bgCloses) {
    Shell s;
    s.root = Object::Create(engine::TypeNameOf<T>(), &layer);
    s.root->sizeDelta = kCanvas;
    auto* group = s.root->AddComponent<engine::CanvasGroup>();
    // The dim comes before the panel, so the panel is drawn on top of it.
    engine::Image* dim = engine::AddDim(s.root, 0.6f);
    if (bgCloses) {
        s.bgClose = dim->gameObject()->AddComponent<engine::Button>();
        AddSoundButton(s.bgClose, SoundBtn::ButtonBack);
    }

    s.panel = popup_ui::Panel(s.root, "Content", {0, 0}, panelSize, kPaper, kPaperEdge, 56)->gameObject();
    // The title bar straddles the panel's top edge: for a panel 1260 high, top is 630, and the
    // bar, 130 high and centred at 620, reaches from 555 to 685.
    const float top = panelSize.y / 2;
    popup_ui::Panel(s.panel, "TitleBar", {0, top - 10}, {panelSize.x * 0.78f, 130}, kCoral, Color::rgb(0xD8643A), 60);
    popup_ui::Icon(s.panel, "TitleIcon", titleEmoji, {-panelSize.x * 0.39f + 20, top - 10}, 150);
    popup_ui::Label(s.panel, "Title", titleEn, titleVi, 66, {30, top - 12}, {panelSize.x * 0.66f, 120}, kWhite, true);

    auto* anim = s.root->AddComponent<AnimPopup>();
    anim->content = s.panel;
    anim->canvasGroup = group;
    // The popup is added once the animation and the background button exist, so both can be handed
    // over at once.
    T* popup = s.root->AddComponent<T>();
    popup->animPopup = anim;
    popup->btnBgClose = s.bgClose;
    // Hidden from here on: the caller adds the rest to an inactive popup, and its labels take the
    // current language when it is first shown.
    s.root->SetActive(false);
    return {popup, s};
}

// The frame is 36 larger than the picture, an edge of 18 on each side. The returned image is the
// picture, not the frame, and its toy stands in until a level sprite is set; preserveAspect keeps
// a sprite that isn't square from being stretched.
engine::Image* thumbnail(Object* parent, Vec2 pos, float size) {
    popup_ui::Panel(parent, "ThumbFrame", pos, {size + 36, size + 36}, kWhite, kPaperEdge, 40);
    auto* img = popup_ui::Icon(parent, "ImgLevel", "🧸", pos, size);
    img->preserveAspect = true;
    return img;
}

// A small "watch an ad" badge at the right end of a button.
Object* adBadge(engine::Button* b) {
    Object* o = b->gameObject();
    Vec2 sz = o->size();
    // Hangs over the top right corner: on a button of 560 x 150 the centre is at (240, 61), so the
    // badge sticks out 15 to the right and 21 above.
    auto* badge = popup_ui::Panel(o, "IconAds", {sz.x / 2 - 40, sz.y / 2 - 14}, {110, 70}, kRed, kWhite, 30);
    popup_ui::Icon(badge->gameObject(), "Tv", "📺", {-22, 0}, 54);
    auto* ad = Object::Create("Ad", badge->gameObject());
    ad->anchoredPosition = {24, 0};
    ad->sizeDelta = {56, 60};
    auto* txt = ad->AddComponent<engine::Text>();
    txt->text = "AD";
    txt->fontSize = 30;
    txt->bold = true;
    txt->color = kWhite;
    return badge->gameObject();
}

// A button that closes its popup sounds like every other close button, whatever it looks like.
engine::Button* closes(engine::Button* b) {
    // ActionButton gives its buttons the confirm sound, so this has to be applied to the finished
    // button.
    if (auto* s = b->GetComponent<SoundButton>()) s->soundBtn = SoundBtn::ButtonBack;
    return b;
}

// ---- the popups ------------------------------------------------------------------------------

void buildResult(Object& layer) {
    // The background doesn't close this popup, and no close button is made: the player leaves
    // through the one button below.
    auto [p, s] = beginPopup<ResultGame>(layer, {900, 1260}, "🏁", "RESULT", "KẾT QUẢ", false);
    Object* panel = s.panel;

    p->objWin = popup_ui::Node(panel, "Win", {0, 380}, {860, 240});
    popup_ui::Icon(p->objWin, "Stars", "⭐", {-190, 50}, 110);
    popup_ui::Icon(p->objWin, "Trophy", "🏆", {0, 70}, 150);
    popup_ui::Icon(p->objWin, "Stars2", "⭐", {190, 50}, 110);
    popup_ui::Label(p->objWin, "TxtWin", "LEVEL COMPLETE!", "HOÀN THÀNH!", 64, {0, -80}, {840, 90}, kGreen, true);

    // Win and Lose take exactly the same place, so only one of them can be shown at a time.
    p->objLose = popup_ui::Node(panel, "Lose", {0, 380}, {860, 240});
    popup_ui::Icon(p->objLose, "Sad", "😢", {0, 70}, 150);
    popup_ui::Label(p->objLose, "TxtLose", "LEVEL FAILED", "THẤT BẠI", 64, {0, -80}, {840, 90}, kRed, true);

    p->imgLevel = thumbnail(panel, {0, -20}, 400);

    p->objGetKey = popup_ui::Panel(panel, "GetKey", {0, -300}, {420, 100}, Color::rgb(0xFFE27A), kPaperEdge, 50)->gameObject();
    popup_ui::Icon(p->objGetKey, "Key", "🔑", {-140, 0}, 80);
    popup_ui::Label(p->objGetKey, "TxtKey", "+1 KEY", "+1 KHÓA", 48, {40, 0}, {300, 80}, kInk, true);

    // The button reads NEXT but is stored as btnSkip. Its ad badge is kept in imgIconAds, apart
    // from the button, so that it can be switched separately.
    p->btnSkip = popup_ui::ActionButton(panel, "BtnNext", {0, -480}, {560, 150}, kGreen, "▶️", "NEXT", "TIẾP THEO");
    p->imgIconAds = adBadge(p->btnSkip);
}

void buildTimeUp(Object& layer) {
    // No way to close is built here either: the player chooses between revive and skip.
    auto [p, s] = beginPopup<TimeUp>(layer, {900, 1100}, "⏰", "TIME'S UP!", "HẾT GIỜ!", false);
    Object* panel = s.panel;
    popup_ui::Icon(panel, "Clock", "⌛", {0, 230}, 240);
    popup_ui::Label(panel, "TxtInfo", "Watch an ad to keep playing", "Xem quảng cáo để chơi tiếp", 46, {0, 20},
                    {800, 120}, kInk);
    p->btnRevive = popup_ui::ActionButton(panel, "BtnRevive", {0, -170}, {600, 150}, kGreen, "❤️", "+30s REVIVE",
                                          "+30s HỒI SINH");
    adBadge(p->btnRevive);
    p->btnSkip = popup_ui::ActionButton(panel, "BtnSkip", {0, -360}, {600, 150}, kOrange, "⏭️", "SKIP", "BỎ QUA");
    adBadge(p->btnSkip);
}

void buildPauseGame(Object& layer) {
    auto [p, s] = beginPopup<PauseGame>(layer, {900, 1000}, "⏸️", "PAUSED", "TẠM DỪNG", true);
    Object* panel = s.panel;
    popup_ui::Icon(panel, "Coffee", "☕", {0, 240}, 180);
    // The three buttons are 150 high and 175 apart, which leaves 25 between them; the lowest ends
    // at -445, inside the panel's edge at -500.
    p->btnClose = closes(popup_ui::ActionButton(panel, "BtnResume", {0, -20}, {600, 150}, kGreen, "▶️", "RESUME", "TIẾP TỤC"));
    p->btnSkip = popup_ui::ActionButton(panel, "BtnSkip", {0, -195}, {600, 150}, kOrange, "⏭️", "SKIP LEVEL", "BỎ QUA MÀN");
    adBadge(p->btnSkip);
    // Only created here; its action is bound by the scene.
    p->btnGiveUp = popup_ui::ActionButton(panel, "BtnGiveUp", {0, -370}, {600, 150}, kGrey, "🏳️", "GIVE UP", "BỎ CUỘC");
}

void buildPause(Object& layer) {
    auto [p, s] = beginPopup<Pause>(layer, {900, 1040}, "⏸️", "PAUSED", "TẠM DỪNG", true);
    Object* panel = s.panel;
    p->imgLevel = thumbnail(panel, {0, 130}, 380);
    // With the background button this makes two ways to resume, both with the back sound.
    p->btnClose = closes(popup_ui::ActionButton(panel, "BtnResume", {0, -300}, {600, 150}, kGreen, "▶️", "RESUME", "TIẾP TỤC"));
}

void buildSkipLevel(Object& layer) {
    auto [p, s] = beginPopup<SkipLevel>(layer, {900, 1000}, "⏭️", "SKIP LEVEL?", "BỎ QUA MÀN?", true);
    Object* panel = s.panel;
    popup_ui::Icon(panel, "Rocket", "🚀", {0, 200}, 220);
    popup_ui::Label(panel, "TxtInfo", "Watch an ad to go straight to the next level",
                    "Xem quảng cáo để qua ngay màn tiếp theo", 46, {0, 0}, {780, 140}, kInk);
    p->btnSkip = popup_ui::ActionButton(panel, "BtnSkip", {0, -250}, {600, 150}, kOrange, "⏭️", "SKIP", "BỎ QUA");
    adBadge(p->btnSkip);
    // Placed on the panel's corner and made last, so it lies over the title bar.
    p->btnClose = popup_ui::CornerCloseButton(panel);
}

void buildHint(Object& layer, const HintBoardsBuilder& boards) {
    auto [p, s] = beginPopup<HintPopup>(layer, {900, 1100}, "💡", "HINT", "GỢI Ý", true);
    Object* panel = s.panel;
    // An empty builder is allowed: objHint then stays empty and HintPopup falls back to the tip at
    // every level. The boards are made before the tip and the OK button, so these two lie above
    // them.
    if (boards) boards(*p, panel);
    // For a level without its own board: the running level's hint, or a general tip.
    p->objTip = popup_ui::Node(panel, "Tip", {0, 0}, {840, 900});
    // Picture and text share the Tip node, so one switch hides both when a board is shown. The
    // general tip put in here is overwritten by each HintPopup::ShowView.
    p->imgHint = thumbnail(p->objTip, {0, 170}, 340);
    engine::Text* line = popup_ui::Label(p->objTip, "TxtHint", HintPopup::DefaultHint().txtEnglish,
                                         HintPopup::DefaultHint().txtVietNam, 46, {0, -130}, {780, 200}, kInk);
    // Label returns the Text, but the popup must write both languages, so it needs the LanguageTxt
    // beside it.
    p->txtHint = line->GetComponent<LanguageTxt>();
    p->btnClose = closes(popup_ui::ActionButton(panel, "BtnOk", {0, -430}, {520, 150}, kGreen, "👍", "GOT IT", "ĐÃ HIỂU"));
}

BtnToggle* toggleRow(Object* panel, const std::string& name, float y, const std::string& emoji, const std::string& en,
                     const std::string& vi) {
    Object* row = popup_ui::Node(panel, name, {0, y}, {780, 130});
    popup_ui::Icon(row, "Icon", emoji, {-320, 0}, 96);
    engine::Text* label = popup_ui::Label(row, "Label", en, vi, 50, {-90, 0}, {340, 110}, kInk, true);
    // Left aligned so that the captions of all rows start at the same x, whatever their length.
    label->align = engine::TextAlign::Left;
    Object* o = popup_ui::Node(row, "Toggle", {250, 0}, {240, 110});
    auto* img = o->AddComponent<engine::Image>();
    auto* t = o->AddComponent<BtnToggle>();
    t->img = img;
    t->btn = o->AddComponent<engine::Button>();
    AddSoundButton(t->btn);
    // A radius of 55 is half the height of 110, which makes the ends full half circles.
    t->sprOn = sprites::RoundedRect(kGreen, {240, 110}, 55, Color::rgb(0x3C8F31), 6);
    t->sprOff = sprites::RoundedRect(kGrey, {240, 110}, 55, Color::rgb(0x8A847C), 6);
    // Picture and caption start as "on" while the toggle's own flag starts as false; the first
    // setIsOn brings all three together.
    img->sprite = t->sprOn;
    Object* cap = popup_ui::Node(o, "Txt", {0, 0}, {230, 100});
    t->txt = cap->AddComponent<engine::Text>();
    t->txt->text = "ON";
    t->txt->fontSize = 46;
    t->txt->bold = true;
    t->txt->color = kWhite;
    return t;
}

using Poly = std::vector<Vec2>;

// The part of the polygon inside [0, w] x [0, h] (the polygon convex).
Poly ClipToBox(Poly in, float w, float h) {
    // Cuts the polygon along one side of the box. Each corner that is inside is kept, and each
    // edge that changes sides adds its crossing point. The modulo joins the last corner to the
    // first; an empty polygon skips the loop and stays empty.
    auto clip = [](const Poly& pts, auto inside, auto cross) {
        Poly out;
        for (size_t i = 0; i < pts.size(); ++i) {
            Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
            if (inside(a)) out.push_back(a);
            if (inside(a) != inside(b)) out.push_back(cross(a, b));
        }
        return out;
    };
    // The crossing point on a vertical line. From (8, 0) to (12, 4) with x = 10 it is halfway, so
    // y is 2. It is called only when the two ends lie on different sides, so b.x - a.x can't be
    // zero.
    auto atX = [](float x) { return [x](Vec2 a, Vec2 b) { return Vec2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; }; };
    auto atY = [](float y) { return [y](Vec2 a, Vec2 b) { return Vec2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; }; };
    in = clip(in, [](Vec2 q) { return q.x >= 0; }, atX(0));
    in = clip(in, [w](Vec2 q) { return q.x <= w; }, atX(w));
    in = clip(in, [](Vec2 q) { return q.y >= 0; }, atY(0));
    in = clip(in, [h](Vec2 q) { return q.y <= h; }, atY(h));
    // Each pass worked on the result of the one before, so what is left satisfies all four sides.
    // A polygon wholly outside comes back empty.
    return in;
}

// One flat piece of a flag, given in the flag's units (origin bottom-left, y up).
void FlagPiece(Object* flag, const std::string& name, const Poly& pts, Color fill) {
    // Fewer than three corners enclose no area, as when clipping leaves nothing.
    if (pts.size() < 3) return;
    // The limits start far outside any flag, so the first corner replaces all four.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Vec2 v : pts) x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
    Poly local;
    for (Vec2 v : pts) local.push_back({v.x - x0, v.y - y0});
    const Vec2 size = flag->sizeDelta;
    // The piece becomes a node as large as its bounding box, with the corners counted from the
    // box's lower left. Flag units start at the corner but nodes are placed from the centre, hence
    // the half size subtracted. The star of a flag 75 x 50 spans y from about 12.9 to 40, so its
    // node sits 1.4 above the centre and the star keeps its true place.
    Object* o = Node(flag, name, {(x0 + x1) / 2 - size.x / 2, (y0 + y1) / 2 - size.y / 2}, {x1 - x0, y1 - y0});
    auto* img = o->AddComponent<engine::Image>();
    img->sprite = sprites::Polygon(local, fill);
    img->raycastTarget = false;
}

// A language's flag drawn from its shapes, so it is sharp at any size: the Union flag ("gb",
// 2 : 1) or Vietnam's ("vn", 3 : 2), `height` units tall.
Object* LanguageFlag(Object* parent, const std::string& name, const std::string& country, Vec2 pos, float height) {
    // Any country other than "gb" gets the Vietnamese flag.
    const bool gb = country == "gb";
    const float w = height * (gb ? 2.0f : 1.5f), h = height;
    Object* flag = Node(parent, name, pos, {w, h});
    const Poly field{{0, 0}, {w, 0}, {w, h}, {0, h}};
    if (!gb) {   // a yellow five-pointed star on red
        FlagPiece(flag, "Field", field, Color::rgb(0xDA251D));
        Poly star;
        // Outer and inner radius of the star. The ratio 0.382 is that of a regular five-pointed
        // star, where the edges of opposite points lie on one line.
        const float R = h * 0.3f, r = R * 0.382f;
        for (int i = 0; i < 10; ++i) {
            // Starts at a quarter turn, so a point faces straight up, and goes on in steps of 36
            // degrees. Even steps take the outer radius, odd ones the inner: ten corners for five
            // points.
            const float a = 1.5707963f + i * 0.6283185f, k = i % 2 ? r : R;
            star.push_back({w / 2 + std::cos(a) * k, h / 2 + std::sin(a) * k});
        }
        FlagPiece(flag, "Star", star, Color::rgb(0xFFDD00));
        return flag;
    }
    // Blue, the white and red saltires, the white-edged red cross (in sixtieths of the width).
    const float u = w / 60;
    FlagPiece(flag, "Field", field, Color::rgb(0x012169));
    // A stripe along the line from a to b, reaching half to each side of it. d is the direction, n
    // the sideways offset. Both ends are pushed out by the flag's width before clipping, so the
    // square ends fall outside and the stripe fills the corners. From (0, 0) to (100, 50), d is
    // about (0.89, 0.45).
    auto band = [&](Vec2 a, Vec2 b, float half) {
        const float len = std::hypot(b.x - a.x, b.y - a.y);
        const Vec2 d{(b.x - a.x) / len, (b.y - a.y) / len}, n{-d.y * half, d.x * half};
        const Vec2 a0{a.x - d.x * w, a.y - d.y * w}, b0{b.x + d.x * w, b.y + d.y * w};
        return ClipToBox({{a0.x + n.x, a0.y + n.y}, {a0.x - n.x, a0.y - n.y}, {b0.x - n.x, b0.y - n.y}, {b0.x + n.x, b0.y + n.y}}, w, h);
    };
    // The order matters from here on, as each piece covers the ones before: white diagonals, the
    // narrower red on them, then the white cross and at last the red one, which must hide the
    // middle.
    FlagPiece(flag, "WhiteSaltireUp", band({0, 0}, {w, h}, 3 * u), Color::white());
    FlagPiece(flag, "WhiteSaltireDown", band({0, h}, {w, 0}, 3 * u), Color::white());
    FlagPiece(flag, "RedSaltireUp", band({0, 0}, {w, h}, 1 * u), Color::rgb(0xC8102E));
    FlagPiece(flag, "RedSaltireDown", band({0, h}, {w, 0}, 1 * u), Color::rgb(0xC8102E));
    // The white bar is 10 u wide and the red one 6 u, which leaves a white edge of 2 u on both
    // sides.
    FlagPiece(flag, "WhiteCrossUpright", {{25 * u, 0}, {35 * u, 0}, {35 * u, h}, {25 * u, h}}, Color::white());
    FlagPiece(flag, "WhiteCrossAcross", {{0, h / 2 - 5 * u}, {w, h / 2 - 5 * u}, {w, h / 2 + 5 * u}, {0, h / 2 + 5 * u}}, Color::white());
    FlagPiece(flag, "RedCrossUpright", {{27 * u, 0}, {33 * u, 0}, {33 * u, h}, {27 * u, h}}, Color::rgb(0xC8102E));
    FlagPiece(flag, "RedCrossAcross", {{0, h / 2 - 3 * u}, {w, h / 2 - 3 * u}, {w, h / 2 + 3 * u}, {0, h / 2 + 3 * u}}, Color::rgb(0xC8102E));
    return flag;
}

void buildSetting(Object& layer) {
    auto [p, s] = beginPopup<Setting>(layer, {900, 1000}, "⚙️", "SETTINGS", "CÀI ĐẶT", true);
    Object* panel = s.panel;
    // Both sprites must be set before languageButton is used, because it reads the second for the
    // button's first look.
    p->sprChooseLanguage = sprites::RoundedRect(kBlue, {340, 130}, 50, Color::rgb(0x2D7CC0), 8);
    p->sprNotChooseLanguage = sprites::RoundedRect(kGrey, {340, 130}, 50, Color::rgb(0x8A847C), 8);
    popup_ui::Label(panel, "TxtLanguage", "LANGUAGE", "NGÔN NGỮ", 50, {0, 330}, {780, 90}, kInk, true);

    auto languageButton = [&](const std::string& name, float x, const std::string& country, const std::string& caption) {
        Object* o = popup_ui::Node(panel, name, {x, 200}, {340, 130});
        // Both languages start as not chosen; the popup swaps in the other sprite for the current
        // one.
        o->AddComponent<engine::Image>()->sprite = p->sprNotChooseLanguage;
        auto* b = o->AddComponent<engine::Button>();
        AddSoundButton(b);
        LanguageFlag(o, "Flag", country, {-108, 0}, 50);
        Object* t = popup_ui::Node(o, "Txt", {45, 0}, {250, 110});
        auto* txt = t->AddComponent<engine::Text>();
        txt->text = caption;   // a language's own name reads the same in every language
        txt->fontSize = 36;
        // Keeps a name of two words, such as "Tiếng Việt", on one line beside the flag.
        txt->wrap = false;
        txt->bold = true;
        txt->color = kWhite;
        return b;
    };
    p->btnEnglish = languageButton("BtnEnglish", -185, "gb", "English");
    p->btnVietNam = languageButton("BtnVietNam", 185, "vn", "Tiếng Việt");

    p->btnSound = toggleRow(panel, "Sound", 20, "🔊", "SOUND", "ÂM THANH");
    p->btnMusic = toggleRow(panel, "Music", -150, "🎵", "MUSIC", "NHẠC");
    p->btnVibrate = toggleRow(panel, "Vibrate", -320, "📳", "VIBRATE", "RUNG");
    p->btnVibrate->setIsOn(true);   // shown on; vibration has no switch behind it yet
    p->btnClose = popup_ui::CornerCloseButton(panel);
}

engine::Template itemPotatoTemplate() {
    // Only a recipe: a row is built each time the template is used. Quantity and price are left
    // without text here, to be filled for each row.
    return {"ItemPotato", [](Object& root) {
        root.sizeDelta = {760, 150};
        root.AddComponent<engine::Image>()->sprite = sprites::RoundedRect(kWhite, {760, 150}, 40, kPaperEdge, 5);
        auto* it = root.AddComponent<ItemPotato>();
        popup_ui::Icon(&root, "Icon", "🥔", {-300, 0}, 100);
        Object* q = popup_ui::Node(&root, "Quantity", {-150, 0}, {180, 110});
        it->txtQuantity = q->AddComponent<engine::Text>();
        it->txtQuantity->fontSize = 52;
        it->txtQuantity->bold = true;
        it->txtQuantity->color = kInk;
        Object* pr = popup_ui::Node(&root, "PriceAds", {40, 0}, {180, 110});
        it->txtPriceAds = pr->AddComponent<engine::Text>();
        it->txtPriceAds->fontSize = 44;
        it->txtPriceAds->color = kInk;
        // A child of the price node, so the little screen moves along with the price.
        popup_ui::Icon(pr, "Tv", "📺", {-100, 0}, 56);
        it->btnBuy = popup_ui::ActionButton(&root, "BtnBuy", {250, 0}, {220, 110}, kGreen, "🎁", "GET", "NHẬN");
    }};
}

void buildStore(Object& layer) {
    auto [p, s] = beginPopup<Store>(layer, {900, 1400}, "🛒", "STORE", "CỬA HÀNG", true);
    Object* panel = s.panel;
    // Set before the tab helper runs, which gives every tab the unchosen look.
    p->choose = sprites::RoundedRect(kOrange, {380, 120}, 50, Color::rgb(0xD0861A), 6);
    p->unChoose = sprites::RoundedRect(kGrey, {380, 120}, 50, Color::rgb(0x8A847C), 6);

    auto tab = [&](const std::string& name, float x, const std::string& emoji, const std::string& en, const std::string& vi) {
        Object* o = popup_ui::Node(panel, name, {x, 470}, {380, 120});
        auto* img = o->AddComponent<engine::Image>();
        img->sprite = p->unChoose;
        auto* b = o->AddComponent<engine::Button>();
        AddSoundButton(b);
        popup_ui::Icon(o, "Icon", emoji, {-130, 0}, 80);
        popup_ui::Label(o, "Txt", en, vi, 42, {40, 0}, {270, 100}, kWhite, true);
        // The image is returned with the button, because choosing a tab means changing its sprite.
        return std::pair{b, img};
    };
    auto [bDaily, iDaily] = tab("TabDaily", -200, "📅", "DAILY", "HẰNG NGÀY");
    auto [bPotato, iPotato] = tab("TabPotato", 200, "🥔", "POTATOES", "KHOAI TÂY");
    p->btnStoreDaily = bDaily;
    p->btnBuyPotatoCoin = bPotato;

    Object* dailyPage = popup_ui::Node(panel, "DailyStore", {0, -80}, {800, 900});
    p->dailyStore = dailyPage->AddComponent<DailyStore>();
    popup_ui::Icon(dailyPage, "Soon", "🎀", {0, 120}, 200);
    popup_ui::Label(dailyPage, "TxtSoon", "New gifts every day, coming soon!", "Quà mới mỗi ngày, sắp ra mắt!", 46,
                    {0, -80}, {760, 140}, kInk);

    Object* potatoPage = popup_ui::Node(panel, "PotatoCoin", {0, -80}, {800, 900});
    p->potatoCoin = potatoPage->AddComponent<PotatoCoin>();
    Object* list = popup_ui::Node(potatoPage, "Content", {0, 0}, {780, 880});
    // Places the rows one below the other: five rows of 150 with 24 between them and 20 above take
    // 866 of the 880 available.
    auto* layout = list->AddComponent<engine::VerticalLayout>();
    layout->spacing = 24;
    layout->paddingTop = 20;
    p->potatoCoin->content = list;
    p->potatoCoin->item = itemPotatoTemplate();

    // Ties each tab's button and picture to its page. The pages cover the same area, so one at a
    // time is meant to be active.
    p->shopPopups = {{bDaily, iDaily, dailyPage}, {bPotato, iPotato, potatoPage}};
    p->btnClose = popup_ui::CornerCloseButton(panel);
}

} // namespace

namespace popup_ui {

Object* Node(Object* parent, const std::string& name, Vec2 pos, Vec2 size) {
    Object* o = Object::Create(name, parent);
    o->anchoredPosition = pos;
    o->sizeDelta = size;
    return o;
}

// The text begins in English and the LanguageTxt on the same object takes over from there. Both
// strings are kept, so a language change needs no rebuild.
engine::Text* Label(Object* parent, const std::string& name, const std::string& en, const std::string& vi, float fontSize,
                    Vec2 pos, Vec2 size, Color color, bool bold) {
    Object* o = Node(parent, name, pos, size);
    auto* t = o->AddComponent<engine::Text>();
    t->text = en;
    t->fontSize = fontSize;
    t->color = color;
    t->bold = bold;
    auto* l = o->AddComponent<LanguageTxt>();
    l->txtEnglish = en;
    l->txtVietNam = vi;
    return t;
}

engine::Image* Icon(Object* parent, const std::string& name, const std::string& emoji, Vec2 pos, float size) {
    Object* o = Node(parent, name, pos, {size, size});
    auto* img = o->AddComponent<engine::Image>();
    img->sprite = sprites::Emoji(emoji, size);
    // Icons mostly sit on buttons, and the tap must reach the button beneath.
    img->raycastTarget = false;
    return img;
}

// The image stays a target for taps, which buttons built on a panel need; a panel that is only
// decoration has to switch that off itself.
engine::Image* Panel(Object* parent, const std::string& name, Vec2 pos, Vec2 size, Color fill, Color outline, float radius) {
    Object* o = Node(parent, name, pos, size);
    auto* img = o->AddComponent<engine::Image>();
    img->sprite = sprites::RoundedRect(fill, size, radius, outline, 8);
    return img;
}

engine::Button* ActionButton(Object* parent, const std::string& name, Vec2 pos, Vec2 size, Color fill,
                             const std::string& emoji, const std::string& en, const std::string& vi) {
    // The outline is the fill at three quarters of its brightness, fully opaque.
    Color edge{fill.r * 0.75f, fill.g * 0.75f, fill.b * 0.75f, 1};
    engine::Image* bg = Panel(parent, name, pos, size, fill, edge, size.y / 2.4f);
    auto* b = bg->gameObject()->AddComponent<engine::Button>();
    AddSoundButton(b, SoundBtn::ButtonConfirm);
    // Everything inside scales with the button. At 600 x 150 the icon is 93 wide and starts 30
    // from the left edge; the label begins 10 to its right, is 447 wide and ends 20 before the
    // right edge, in a font of 51.
    const float icon = size.y * 0.62f;
    Icon(bg->gameObject(), "Icon", emoji, {-size.x / 2 + icon * 0.5f + 30, 0}, icon);
    Label(bg->gameObject(), "Txt", en, vi, size.y * 0.34f, {icon * 0.5f + 10, 0}, {size.x - icon - 60, size.y * 0.8f},
          kWhite, true);
    return b;
}

engine::Button* CornerCloseButton(Object* panel) {
    Vec2 sz = panel->size();
    // The centre lies 30 inside the corner and the circle's radius is 60, so the button sticks out
    // by 30 above and to the right.
    Object* o = Node(panel, "BtnClose", {sz.x / 2 - 30, sz.y / 2 - 30}, {120, 120});
    o->AddComponent<engine::Image>()->sprite = sprites::Shape(engine::ShapeKind::Circle, kRed, {120, 120}, kWhite, 8);
    auto* b = o->AddComponent<engine::Button>();
    AddSoundButton(b, SoundBtn::ButtonBack);
    Icon(o, "X", "✖️", {0, 0}, 70);
    return b;
}

} // namespace popup_ui

engine::Template PopupLayerTemplate(HintBoardsBuilder hintBoards) {
    // The builder is captured by value, so the template can be used after the caller's own copy is
    // gone.
    return {"PopupLayer", [hintBoards](Object& root) {
        root.sizeDelta = kCanvas;
        root.AddComponent<engine::Overlay>()->layer = kPopupOverlayLayer;
        buildPause(root);
        buildPauseGame(root);
        buildResult(root);
        buildSetting(root);
        buildSkipLevel(root);
        buildStore(root);
        buildTimeUp(root);
        buildHint(root, hintBoards);
        // Added last, when all the popups already exist under the root.
        root.AddComponent<PopupManager>();
    }};
}
