// A list of listeners on one object (a button's click, a draggable's events). Unlike the
// signal hub, each object has its own; listeners are added, removed by id, or cleared at once.
// Invoke runs over the list as it stood when it began.
#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;
    int AddListener(Fn fn) {
        auto next = list_ ? std::make_shared<std::vector<Item>>(*list_) : std::make_shared<std::vector<Item>>();
        next->push_back({++lastId_, std::move(fn)});
        list_ = std::move(next);
        return lastId_;
    }
    // Runs before the listeners already added (a click sound ahead of what the click does).
    int PrependListener(Fn fn) {
        auto next = std::make_shared<std::vector<Item>>();
        next->push_back({++lastId_, std::move(fn)});
        if (list_) next->insert(next->end(), list_->begin(), list_->end());
        list_ = std::move(next);
        return lastId_;
    }
    void RemoveListener(int id) {
        if (!list_) return;
        auto next = std::make_shared<std::vector<Item>>(*list_);
        std::erase_if(*next, [id](const Item& i) { return i.id == id; });
        list_ = std::move(next);
    }
    void RemoveAllListeners() { list_.reset(); }
    void Invoke(Args... args) const {
        auto snap = list_;
        if (!snap) return;
        for (const Item& i : *snap) i.fn(args...);
    }
    size_t count() const { return list_ ? list_->size() : 0; }
private:
    struct Item { int id; Fn fn; };
    std::shared_ptr<const std::vector<Item>> list_;
    int lastId_ = 0;
};

} // namespace engine
