/*
 * Mirrors the simulated ads into UI objects once a frame. LateUpdate compares the state in ad_sim
 * with the objects built so far, creates what is missing, refreshes texts, sizes and colours, and
 * destroys what is no longer shown. The view decides nothing about an ad: its close button only
 * sends a request, and the panel goes away when the state does. Objects are held through weak
 * references, so one destroyed elsewhere is built again.
 */
#include "engine/sdk/ads_common/ad_overlay.h"

#include "engine/sdk/ads_common/ad_sim.h"
#include "engine/ui/ui.h"

#include <cmath>
#include <set>

namespace engine::sdk::ads {

namespace {

Text* addText(Object* parent, const char* name, const std::string& s, float size, Vec2 pos, Vec2 box, Color c, bool bold = false) {
    Object* o = Object::Create(name, parent);
    o->anchoredPosition = pos;
    o->sizeDelta = box;
    auto* t = o->AddComponent<Text>();
    t->text = s;
    t->fontSize = size;
    t->color = c;
    t->bold = bold;
    return t;
}

Image* addBox(Object* parent, const char* name, Vec2 pos, Vec2 size, Color c) {
    Object* o = Object::Create(name, parent);
    o->anchoredPosition = pos;
    o->sizeDelta = size;
    auto* img = o->AddComponent<Image>();
    img->color = c;
    return img;
}

// Must join the parts just as viewObject does, or lookups there would miss the views stored by
// syncViews.
std::string key(const AdView& v) { return v.network + "|" + v.unit; }

} // namespace

Object* AdOverlayView::viewObject(const std::string& network, const std::string& unit) const {
    auto it = views_.find(network + "|" + unit);
    return it == views_.end() ? nullptr : it->second.get();
}

// Runtime::Step ticks the scheduler before LateUpdate, so the time added to a running ad in this
// frame already shows in this frame's countdown.
void AdOverlayView::LateUpdate() {
    syncFullScreen();
    syncViews();
}

// ---- full screen ----------------------------------------------------------------------------

void AdOverlayView::buildPanel() {
    Object* p = Object::Create("FullScreenAd", gameObject());
    p->stretchToParent();
    p->AddComponent<Overlay>()->layer = kFullScreenLayer;
    AddDim(p, 0.94f);   // takes every touch: nothing of the game below can be pressed

    const Color ink = Color::white();
    const Color soft = Color::rgb(0xB8C2CC);
    Image* card = addBox(p, "Card", {0, 80}, {900, 1100}, Color::rgb(0x23303D));
    // The card and its boxes let touches through to the dim behind them, which swallows them; only
    // the close button is there to react.
    card->raycastTarget = false;
    Object* c = card->gameObject();
    addText(c, "Title", "Advertisement", 84, {0, 430}, {820, 110}, ink, true);
    format_ = addText(c, "Format", "", 56, {0, 320}, {820, 80}, Color::rgb(0xFFC857), true);
    addBox(c, "Art", {0, 40}, {640, 400}, Color::rgb(0x3E5C76))->raycastTarget = false;
    addText(c, "ArtLabel", "Your ad here", 48, {0, 40}, {600, 100}, soft);
    countdown_ = addText(c, "Countdown", "", 60, {0, -250}, {820, 90}, ink, true);
    Image* track = addBox(c, "ProgressTrack", {0, -350}, {700, 28}, Color::rgb(0x4A5866));
    track->raycastTarget = false;
    fill_ = addBox(track->gameObject(), "ProgressFill", {0, 0}, {700, 28}, Color::rgb(0x5BC0EB));
    fill_->fillMethod = FillMethod::Horizontal;
    fill_->fillAmount = 0;
    fill_->raycastTarget = false;
    source_ = addText(c, "Source", "", 32, {0, -450}, {820, 60}, soft);

    Image* btn = addBox(p, "BtnCloseAd", {0, -620}, {520, 120}, Color::rgb(0xF25F5C));
    closeButton_ = btn->gameObject();
    closeButton_->AddComponent<Button>()->onClick.AddListener([] { fullscreen::requestClose(); });
    closeLabel_ = addText(closeButton_, "Label", "Close", 48, {0, 0}, {500, 110}, ink, true);
    // The raw widget pointers set above belong to this panel and are good only while it lives, so
    // panel_ is what syncFullScreen tests before using them.
    panel_ = Weak<Object>(p);
}

void AdOverlayView::syncFullScreen() {
    const FullScreenState* s = fullscreen::current();
    if (!s) {
        // Forgetting the panel at once, without waiting for the deferred destruction, makes the
        // next ad build a fresh one; the return keeps the old widget pointers from being used.
        if (Object* p = panel_.get()) Object::Destroy(p);
        panel_.reset();
        return;
    }
    if (!panel_) buildPanel();
    bool rewarded = s->desc.format == AdFormat::Rewarded;
    format_->text = displayName(s->desc.format);
    source_->text = s->desc.network + "  \xC2\xB7  " + s->desc.unit;
    // Rounds up, so 4.2 seconds left reads 5 and 0 appears only at the end. The tiny subtraction
    // stops rounding noise from adding a second: 3.0000001 left reads 3, not 4.
    int left = static_cast<int>(std::ceil(s->remaining() - 1e-6));
    countdown_->text = rewarded ? "Reward in " + std::to_string(left) + " s" : std::to_string(left) + " s";
    fill_->fillAmount = std::min(1.0f, s->progress());
    bool closable = s->canClose();
    closeButton_->SetActive(closable);
    closeLabel_->text = rewarded ? "Close (no reward)" : "Close";
}

// ---- banners and medium rectangles ----------------------------------------------------------

void AdOverlayView::syncViews() {
    std::set<std::string> wanted;
    for (const AdView* v : views::visible()) {
        std::string k = key(*v);
        wanted.insert(k);
        // Indexing adds an empty weak reference for a new key; that and a reference whose object
        // is gone both give null and lead to a build.
        Object* o = views_[k].get();
        if (!o) {
            o = Object::Create(v->format == AdFormat::MRec ? "MRecAd" : "BannerAd", gameObject());
            o->AddComponent<Overlay>()->layer = kViewLayer;
            o->AddComponent<Image>()->color = Color::rgb(0x9AA5B1);   // the edge; takes touches on the ad
            Object* face = Object::Create("Face", o);
            face->stretchToParent();
            // Banners get a line along the top only; medium rectangles a frame all round.
            float inset = 3;
            face->sizeDelta = v->format == AdFormat::MRec ? Vec2{-2 * inset, -2 * inset} : Vec2{0, -inset};
            // A stretched face takes its size relative to the parent. For a banner 100 high it is
            // 97 high and sits 1.5 lower, so the bottoms meet and 3 units of the edge colour show
            // on top; a medium rectangle loses 3 on each side.
            face->anchoredPosition = v->format == AdFormat::MRec ? Vec2{0, 0} : Vec2{0, -inset / 2};
            face->AddComponent<Image>()->raycastTarget = false;
            Text* t = addText(o, "Label", "", 34, {0, 0}, {100, 100}, Color::rgb(0x23303D), true);
            t->raycastTarget = false;
            views_[k] = Weak<Object>(o);
        }
        // Place, colour and text are set again each frame, so a moved view or a changed consent
        // text needs no rebuild. The object's name and its frame are chosen once, at creation.
        Rect r = views::canvasRect(*v);
        o->sizeDelta = {r.w, r.h};
        o->setCanvasPosition(r.center());
        o->Find("Face")->GetComponent<Image>()->color = v->background;
        Object* label = o->Find("Label");
        label->sizeDelta = {r.w - 20, r.h - 10};
        auto* t = label->GetComponent<Text>();
        std::string what = v->format == AdFormat::MRec ? "Advertisement \xC2\xB7 300 x 250" : "Advertisement \xC2\xB7 Banner";
        t->text = v->personalised ? what : what + " (non-personalised)";
    }
    // Drops views that were removed, hidden or unloaded, and references whose object is gone.
    // erase returns the next entry, so the iterator moves on by itself only when nothing was
    // erased.
    for (auto it = views_.begin(); it != views_.end();) {
        if (!wanted.count(it->first) || !it->second) {
            if (Object* o = it->second.get()) Object::Destroy(o);
            it = views_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine::sdk::ads
