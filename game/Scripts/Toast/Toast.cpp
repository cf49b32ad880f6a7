/*
 * Shows short messages as pooled bubbles that grow open, wait and shrink away. The static calls on
 * Toast find or build one shared canvas, spawn a bubble under one of its two parents and hand the
 * text to the ToastItem. The item then drives itself through TweenSequence, and its close()
 * returns it to the pool. Since bubbles are reused, a serial raised at each showing tells a late
 * watcher that its run is over.
 */
#include "Scripts/Toast/Toast.h"

#include "Scripts/DataManager/GlobalDataManager.h"
#include "engine/core/world.h"
#include "engine/pool/pool.h"
#include "engine/time/scheduler.h"

using namespace engine;

// ---- ToastItem ---------------------------------------------------------------------------------

void ToastItem::Awake() {
    // The lookups below fill only fields left null, so references wired up by a template are kept.
    _rectTransform = gameObject();
    if (!_canvasGroup) _canvasGroup = GetComponent<CanvasGroup>();
    if (!txtMessage) txtMessage = GetComponentInChildren<Text>(true);
}

void ToastItem::OnDisable() {
    // Back in the pool: a later close of this run must not take the bubble from its next toast.
    if (TweenSequence) TweenSequence->Kill();
    TweenSequence = nullptr;
}

// Called on each step of a height change, so that neighbouring bubbles slide along with this one
// instead of jumping when it ends.
void ToastItem::RebuildLayout() {
    if (Object* p = gameObject()->parent())
        if (auto* l = p->GetComponent<VerticalLayout>()) l->Rebuild();
}

// Must run before the size is measured, because the preferred size depends on the new text.
// Raising the serial ends any ShowUntil watcher still polling for an earlier message.
void ToastItem::prepare(const std::string& text) {
    gameObject()->SetActive(true);
    if (txtMessage) txtMessage->text = text;
    gameObject()->SetAsFirstSibling();
    ++_serial;
}

// Takes the width as already set and animates only the height, from 0 to kHeight, while the alpha
// fades in. The result is not stored here: the caller appends it to TweenSequence, so killing that
// stops the opening too.
TweenPtr ToastItem::openAnim() {
    Object* o = gameObject();
    Vec2 size = o->size();
    o->setSize({size.x, 0});
    if (_canvasGroup) _canvasGroup->alpha = 0;
    SequencePtr s = tw::Seq(this);
    s->Append(tw::Float(this, 0, kHeight, kOpenTime, [this](float hgt) {
        Object* obj = gameObject();
        obj->setSize({obj->size().x, hgt});
        RebuildLayout();
    }));
    if (_canvasGroup) s->Join(tw::Fade(_canvasGroup, 1, kOpenTime));
    return s;
}

// Starts from whatever size and alpha the bubble has now, so it also works halfway through
// opening. The old sequence is killed first, otherwise both would drive the same size. Despawning
// comes last, once the shrink has finished.
void ToastItem::close() {
    if (TweenSequence) TweenSequence->Kill();
    Object* o = gameObject();
    TweenSequence = tw::Seq(this);
    TweenSequence->Append(tw::Size(o, {0, 0}, kCloseTime)->OnUpdate([this] { RebuildLayout(); }));
    if (_canvasGroup) TweenSequence->Join(tw::Fade(_canvasGroup, 0, kCloseTime));
    TweenSequence->AppendCallback([this] { Pool::Despawn(gameObject()); });
}

// With a time of 2 the bubble opens until 0.3 s, stays until 2.3 s and is gone at 2.6 s. An empty
// onToastClick also matters: it replaces the handler left by the bubble's previous message.
void ToastItem::Set(const std::string& text, float time, std::function<void()> onToastClick) {
    prepare(text);
    Object* o = gameObject();
    // A text 275 wide gives a bubble 300 wide, leaving 12.5 on each side if centred.
    float width = txtMessage ? txtMessage->preferredSize().x + kPadding : o->size().x;
    o->setSize({width, o->size().y});
    if (TweenSequence) TweenSequence->Kill();
    TweenSequence = tw::Seq(this);
    TweenSequence->Append(openAnim());
    TweenSequence->AppendInterval(time);
    TweenSequence->AppendCallback([this] { close(); });
    _onToastClick = std::move(onToastClick);
}

void ToastItem::ShowUntil(const std::string& text, std::function<bool()> waitUntil) {
    prepare(text);
    Object* o = gameObject();
    float height = txtMessage ? txtMessage->preferredSize().y + kPadding : kHeight;
    float width = txtMessage ? txtMessage->preferredSize().x + kPadding : o->size().x;
    o->setSize({width, height});
    if (TweenSequence) TweenSequence->Kill();
    TweenSequence = tw::Seq(this);
    TweenSequence->Append(openAnim());
    // Both are captured by value: the weak reference covers a destroyed item, the serial one that
    // is alive but already shows another message.
    uint32_t serial = _serial;
    Weak<ToastItem> self(this);
    // Owned by the bubble: it stops if the bubble is taken back (and the serial guards a reuse).
    Scheduler::EveryFrame(this, [self, serial, wait = std::move(waitUntil)] {
        // Returning true keeps the poll going, false ends it. An empty waitUntil closes the bubble
        // at the first poll, and a condition met early cuts the opening short.
        ToastItem* t = self.get();
        if (!t || t->_serial != serial) return false;
        if (wait && !wait()) return true;
        t->close();
        return false;
    });
}

void ToastItem::OnToastClick() {
    if (_onToastClick) {
        // The handler is cleared before it runs, so a second click during the closing animation,
        // or one caused by the handler itself, cannot run it again.
        auto f = _onToastClick;
        _onToastClick = nullptr;
        f();
    }
    close();
}

// ---- Toast ---------------------------------------------------------------------------------------

namespace {
Template bubbleTemplate() {
    return Template{"ToastBubble", [](Object& root) {
        root.sizeDelta = {300, ToastItem::kHeight};
        Image* bg = root.AddComponent<Image>();
        bg->sprite = sprites::RoundedRect(Color::rgb(0x222222, 0.88f), {128, 64}, 24);
        bg->raycastTarget = true;
        auto* cg = root.AddComponent<CanvasGroup>();
        auto* item = root.AddComponent<ToastItem>();
        Button* btn = root.AddComponent<Button>();
        Object* txtObj = Object::Create("Text", &root);
        txtObj->stretchToParent();
        Text* t = txtObj->AddComponent<Text>();
        t->color = Color::white();
        t->fontSize = 32;
        t->wrap = false;
        // Wired directly, so Awake need not search for them.
        item->txtMessage = t;
        item->_canvasGroup = cg;
        item->_rectTransform = &root;
        btn->onClick.AddListener([item] { item->OnToastClick(); });
    }};
}

// The parent's scale applies to its bubbles: one 50 high covers 80 units of the canvas, and the
// spacing of 8 becomes 12.8.
Object* makePool(Object& root, const char* name, Vec2 pos) {
    Object* p = Object::Create(name, &root);
    p->anchoredPosition = pos;
    p->sizeDelta = {1000, 400};
    p->pivot = {0.5f, 0};   // grows upward from the bottom band
    p->localScale = {1.6f, 1.6f, 1};
    auto* l = p->AddComponent<VerticalLayout>();
    l->spacing = 8;
    return p;
}
} // namespace

Template Toast::DefaultTemplate() {
    return Template{"ToastCanvas", [](Object& root) {
        root.stretchToParent();
        root.AddComponent<Overlay>()->layer = kOverlayLayer;
        Toast* t = root.AddComponent<Toast>();
        t->toastCanvas = &root;
        t->centerToastOne = makePool(root, "CenterToastOne", {0, -760});
        t->centerToastFloat = makePool(root, "CenterToastFloat", {0, -560});
        t->bubble = bubbleTemplate();
    }};
}

// Tries the cached toast, then one already in the world, and only then instantiates a template,
// preferring the one from GlobalDataManager. Returns null if nothing could be instantiated; the
// next call then tries again.
Toast* Toast::Instance() {
    if (Toast* t = _instance.get()) return t;
    if (Toast* found = World::get().FindFirst<Toast>(true)) {
        _instance = Weak<Toast>(found);
        return found;
    }
    GlobalDataManager* g = GlobalDataManager::Ins();
    Template tpl = g && g->toastGo ? g->toastGo : DefaultTemplate();
    Object* o = Instantiate(tpl, World::get().persistentRoot());
    Toast* t = o ? o->GetComponent<Toast>() : nullptr;
    if (!t && o) t = o->AddComponent<Toast>();
    // A custom template may lack some parts, so the gaps are filled here. Without a float parent,
    // both kinds of bubble share centerToastOne.
    if (t && !t->bubble) t->bubble = bubbleTemplate();
    if (t && !t->centerToastOne) t->centerToastOne = makePool(*o, "CenterToastOne", {0, -760});
    if (t && !t->centerToastFloat) t->centerToastFloat = t->centerToastOne;
    _instance = Weak<Toast>(t);
    return t;
}

// Returns null when the pool gives nothing or the object has no ToastItem; in the latter case the
// object goes straight back.
ToastItem* Toast::spawn(Object* parent) {
    Object* o = Pool::Spawn(bubble, parent);
    if (!o) return nullptr;
    o->anchoredPosition = {0, 0};
    ToastItem* item = o->GetComponent<ToastItem>();
    if (!item) Pool::Despawn(o);
    return item;
}

// The text is remembered even when no bubble could be made. The returned item is pooled and may
// later carry another message, which showSerial() reveals.
ToastItem* Toast::Show(const std::string& text, float time) {
    Toast* t = Instance();
    ToastItem* item = t ? t->spawn(t->centerToastOne) : nullptr;
    if (item) item->Set(text, time);
    _lastMess = text;
    return item;
}

ToastItem* Toast::ShowFloat(const std::string& text, float time, std::function<void()> onToastClick) {
    Toast* t = Instance();
    ToastItem* item = t ? t->spawn(t->centerToastFloat) : nullptr;
    if (item) item->Set(text, time, std::move(onToastClick));
    _lastMess = text;
    return item;
}

ToastItem* Toast::ShowUntil(const std::string& text, std::function<bool()> waitUntil) {
    Toast* t = Instance();
    ToastItem* item = t ? t->spawn(t->centerToastOne) : nullptr;
    if (item) item->ShowUntil(text, std::move(waitUntil));
    _lastMess = text;
    return item;
}

// Reads the cache instead of calling Instance(), so hiding does not build a canvas. Bubbles vanish
// at once, without the closing animation.
void Toast::HideAllToast() {
    Toast* t = _instance.get();
    if (!t) return;
    for (Object* parent : {t->centerToastOne, t->centerToastFloat}) {
        if (!parent) continue;
        // The children are copied first, so the loop does not depend on the child list staying
        // unchanged while bubbles are despawned.
        std::vector<Object*> kids;
        for (int i = 0; i < parent->childCount(); ++i) kids.push_back(parent->child(i));
        for (Object* k : kids)
            if (k->activeSelf() && k->GetComponent<ToastItem>()) Pool::Despawn(k);
    }
}
