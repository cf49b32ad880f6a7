// A vertical scroll view over a recycling list. Only the cells in view exist (plus one spare
// per template kept for reuse); cells that scroll out are deactivated and handed back by
// DequeueCell for the next index that comes into view, so a list of a thousand rows costs a
// screenful of objects.
//
// The list's own object is the viewport: it clips to its rectangle, takes the pointer over its
// whole area, scrolls by drag (with a little inertia after the release) and by the wheel.
// Cells are laid out top to bottom under a "Content" child, stretched across the viewport.
//
//   struct Rows : IScrollListDelegate {
//       int GetNumberOfCells(ScrollList&) override { return n; }
//       float GetCellSize(ScrollList&, int) override { return 300; }
//       Object* GetCellView(ScrollList& list, int i) override {
//           Object* cell = list.DequeueCell(rowTemplate);   // recycled or new
//           fill(cell, i);
//           return cell;
//       }
//   };
#pragma once
#include "engine/input/input.h"
#include "engine/ui/ui.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class ScrollList;

// The list's data source: the three queries.
class IScrollListDelegate {
public:
    virtual ~IScrollListDelegate() = default;
    virtual int GetNumberOfCells(ScrollList& list) = 0;
    virtual float GetCellSize(ScrollList& list, int index) = 0;     // height, canvas units
    virtual Object* GetCellView(ScrollList& list, int index) = 0;   // a configured cell for index
};

class ScrollList : public Component, public ClipModifier, public IRaycastTarget, public IBeginDragHandler,
                   public IDragHandler, public IEndDragHandler, public IScrollHandler {
public:
    IScrollListDelegate* delegate = nullptr;   // not owned; set it before ReloadData
    float spacing = 0;                 // between cells
    float wheelStep = 120;             // canvas units per wheel notch
    bool inertia = true;
    float decelerationRate = 0.135f;   // velocity left after one second of coasting

    // Forgets every cell (keeping them for reuse), asks the delegate again and goes to the top.
    void ReloadData();
    // A recycled cell made from tpl, active, or a new copy under the content.
    Object* DequeueCell(const Template& tpl);

    float scrollPosition() const { return scroll_; }   // 0 at the top, grows as the list moves up
    void setScrollPosition(float y);   // clamped to [0, maxScroll()]
    float maxScroll() const;
    float contentHeight() const { return contentHeight_; }
    float velocity() const { return velocity_; }
    Object* content() const { return content_.get(); }
    Object* cellAt(int index) const;   // the live cell showing index, or null
    int firstVisibleIndex() const;     // -1 when empty
    int lastVisibleIndex() const;
    size_t cellObjectCount() const;    // live and recycled cell objects this list holds

    void Awake() override;
    void LateUpdate() override;        // coasting, then the visible cells
    bool raycastEnabled() const override { return true; }
    bool raycastHit(Vec2 canvasPoint) const override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e, float wheelDelta) override;

private:
    struct Cell {
        Weak<Object> obj;
        std::string kind;              // template name
        int index = -1;                // -1: recycled
    };
    void ensureContent();
    void refresh();
    void recycle(Cell& c);
    void layoutContent();
    float viewHeight() const;

    Weak<Object> content_;
    std::vector<float> offsets_;       // top of each cell from the content's top
    std::vector<float> sizes_;
    float contentHeight_ = 0;
    float scroll_ = 0;
    float velocity_ = 0;               // canvas units per second, + = moving up
    bool dragging_ = false;
    float pendingDrag_ = 0;            // drag movement since the last LateUpdate
    std::vector<Cell> cells_;
    bool loaded_ = false;
};

} // namespace engine
