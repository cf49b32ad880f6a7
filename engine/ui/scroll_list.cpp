/*
 * Turns a scroll offset into a small set of positioned cell objects. ReloadData measures every row
 * once into offsets_ and sizes_; refresh then finds the visible range in those arrays, recycles
 * cells outside it and asks the delegate for the missing ones. Drags, the wheel and coasting move
 * scroll_ and reach the screen through refresh. A cell's index doubles as its state: -1 is idle,
 * -2 is handed out but not yet placed, and 0 or more is the row it shows.
 */
#include "engine/ui/scroll_list.h"

#include "engine/core/world.h"
#include "engine/time/time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ScrollList::Awake() { ensureContent(); }

void ScrollList::ensureContent() {
    if (content_) return;
    Object* c = gameObject()->Find("Content");
    if (!c) c = Object::Create("Content", gameObject());
    c->anchorMin = {0, 1};
    c->anchorMax = {1, 1};
    c->pivot = {0.5f, 1};
    c->sizeDelta = {0, contentHeight_};
    c->anchoredPosition = {0, scroll_};
    content_ = c;
}

float ScrollList::viewHeight() const { return gameObject()->size().y; }

// Content shorter than the view gives 0, so the clamps on scroll_ keep a valid range: 1000 of
// content in a 600 view scrolls up to 400.
float ScrollList::maxScroll() const { return std::max(0.0f, contentHeight_ - viewHeight()); }

void ScrollList::setScrollPosition(float y) {
    scroll_ = std::clamp(y, 0.0f, maxScroll());
    refresh();
}

bool ScrollList::raycastHit(Vec2 p) const { return gameObject()->containsCanvasPoint(p); }

void ScrollList::ReloadData() {
    ensureContent();
    for (auto& c : cells_)
        if (c.index >= 0) recycle(c);
    offsets_.clear();
    sizes_.clear();
    contentHeight_ = 0;
    int n = delegate ? std::max(0, delegate->GetNumberOfCells(*this)) : 0;
    for (int i = 0; i < n; ++i) {
        float h = std::max(0.0f, delegate->GetCellSize(*this, i));
        // Spacing goes between cells, not before the first: heights 100 and 50 with spacing 10
        // give offsets 0 and 110 and a content height of 160.
        if (i > 0) contentHeight_ += spacing;
        offsets_.push_back(contentHeight_);
        sizes_.push_back(h);
        contentHeight_ += h;
    }
    scroll_ = 0;
    velocity_ = 0;
    pendingDrag_ = 0;
    loaded_ = true;
    refresh();
}

Object* ScrollList::DequeueCell(const Template& tpl) {
    ensureContent();
    std::erase_if(cells_, [](const Cell& c) { return !c.obj.get() || c.obj.get()->isDestroyed(); });
    for (auto& c : cells_)
        if (c.index < 0 && c.kind == tpl.name) {
            // Without this mark, a second call before refresh places the cell could hand out the
            // same object again.
            c.index = -2;   // handed out; refresh gives it its index
            c.obj.get()->SetActive(true);
            return c.obj.get();
        }
    Object* o = Instantiate(tpl, content_.get());
    cells_.push_back({Weak<Object>(o), tpl.name, -2});
    return o;
}

void ScrollList::recycle(Cell& c) {
    c.index = -1;
    if (Object* o = c.obj.get()) o->SetActive(false);
}

void ScrollList::layoutContent() {
    Object* c = content_.get();
    if (!c) return;
    c->sizeDelta = {0, contentHeight_};
    c->anchoredPosition = {0, scroll_};
}

Object* ScrollList::cellAt(int index) const {
    for (auto& c : cells_)
        if (c.index == index && index >= 0) return c.obj.get();
    return nullptr;
}

int ScrollList::firstVisibleIndex() const {
    int best = -1;
    for (auto& c : cells_)
        if (c.index >= 0 && c.obj && (best < 0 || c.index < best)) best = c.index;
    return best;
}

int ScrollList::lastVisibleIndex() const {
    int best = -1;
    for (auto& c : cells_)
        if (c.index >= 0 && c.obj) best = std::max(best, c.index);
    return best;
}

size_t ScrollList::cellObjectCount() const {
    return static_cast<size_t>(std::count_if(cells_.begin(), cells_.end(), [](const Cell& c) { return c.obj.get() != nullptr; }));
}

void ScrollList::refresh() {
    if (!loaded_ || !delegate || !content_) return;
    scroll_ = std::clamp(scroll_, 0.0f, maxScroll());
    layoutContent();
    float top = scroll_, bottom = scroll_ + viewHeight();
    int n = static_cast<int>(offsets_.size());
    // First cell whose bottom edge is below the view's top, then on while cells start above its bottom.
    int first = static_cast<int>(std::upper_bound(offsets_.begin(), offsets_.end(), top) - offsets_.begin()) - 1;
    // An empty list yields -1 here. The loop below handles a top edge lying in a gap: with the
    // first cell ending at 100 and the next starting at 110, a top of 105 moves first from 0 to 1.
    first = std::max(0, first);
    while (first < n && offsets_[static_cast<size_t>(first)] + sizes_[static_cast<size_t>(first)] <= top) ++first;
    int last = first - 1;
    while (last + 1 < n && offsets_[static_cast<size_t>(last + 1)] < bottom) ++last;

    // Recycling comes before the delegate is asked, so cells leaving the view can serve the rows
    // entering it in the same pass.
    for (auto& c : cells_)
        if (c.index >= 0 && (c.index < first || c.index > last || !c.obj)) recycle(c);
    for (int i = first; i <= last; ++i) {
        if (cellAt(i)) continue;
        Object* o = delegate->GetCellView(*this, i);
        if (!o || o->isDestroyed()) continue;
        // Looked up only after GetCellView, because DequeueCell may erase from or grow cells_ and
        // invalidate earlier iterators.
        auto it = std::find_if(cells_.begin(), cells_.end(), [o](const Cell& c) { return c.obj.get() == o; });
        if (it == cells_.end()) {
            cells_.push_back({Weak<Object>(o), std::string(), -2});
            it = cells_.end() - 1;
        }
        it->index = i;
        if (o->parent() != content_.get()) o->SetParent(content_.get(), false);
        o->anchorMin = {0, 1};
        o->anchorMax = {1, 1};
        o->pivot = {0.5f, 1};
        o->sizeDelta = {0, sizes_[static_cast<size_t>(i)]};
        o->anchoredPosition = {0, -offsets_[static_cast<size_t>(i)]};
        o->SetActive(true);
    }
}

void ScrollList::LateUpdate() {
    float dt = Time::unscaledDeltaTime();
    if (dragging_) {
        // Smooths the release speed: 10 units in 0.02 s is 500 per second, and a weight of 0.2
        // takes a velocity of 0 to 100. Holding still lets it sink again.
        if (dt > 0) velocity_ = Lerp(velocity_, pendingDrag_ / dt, std::min(1.0f, dt * 10));
        pendingDrag_ = 0;
    } else if (velocity_ != 0) {
        float before = scroll_;
        scroll_ = std::clamp(scroll_ + velocity_ * dt, 0.0f, maxScroll());
        velocity_ *= std::pow(decelerationRate, dt);
        // Coasting stops when slow or when the clamp held it at an end; the dt test keeps a
        // zero-length frame from counting as an end.
        if (std::fabs(velocity_) < 1 || (scroll_ == before && dt > 0)) velocity_ = 0;
    }
    refresh();
}

void ScrollList::OnBeginDrag(PointerEventData&) {
    dragging_ = true;
    velocity_ = 0;
    pendingDrag_ = 0;
}

void ScrollList::OnDrag(PointerEventData& e) {
    float dy = e.delta.y / Screen::canvasScale();
    float before = scroll_;
    setScrollPosition(scroll_ + dy);
    // Counts the movement left after clamping, so pulling past an end builds up no speed.
    pendingDrag_ += scroll_ - before;
}

void ScrollList::OnEndDrag(PointerEventData&) {
    dragging_ = false;
    pendingDrag_ = 0;
    if (!inertia) velocity_ = 0;
}

void ScrollList::OnScroll(PointerEventData&, float wheelDelta) {
    velocity_ = 0;
    setScrollPosition(scroll_ - wheelDelta * wheelStep);
}

} // namespace engine
