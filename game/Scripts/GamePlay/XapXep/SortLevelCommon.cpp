/*
 * Checks, deals and binds the record lists of the sorting levels. A list is first numbered by
 * SetPosData, then accepted by CheckRecords, and only then given to DealAndBind, which uses ids as
 * indexes and doesn't test the pointers again. From there a level is driven by the listeners that
 * Bind installs, and LogCountSorted tells it whether anything is left to place.
 */
#include "Scripts/GamePlay/XapXep/SortLevelCommon.h"

#include "engine/log/log.h"
#include "engine/random/random.h"

using namespace engine;

namespace sortlevel {

bool CheckRecords(const std::string& level, const std::vector<ItemSortInfo>& list, size_t minCount) {
    if (list.size() < minCount) {
        log::error(level + ": needs at least " + std::to_string(minCount) + " sortable records, has " +
                   std::to_string(list.size()) + "; the level is not set up. Add the missing records to its template.");
        return false;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const ItemSortInfo& r = list[i];
        std::string what;
        // The tests are ordered: the object must be known to exist before itemSort() is asked for.
        // Only the first problem found is logged.
        if (r.id != static_cast<int>(i)) what = "has id " + std::to_string(r.id) + "; ids must equal their index";
        else if (!r.rectPosIncorrect || !r.rectPosCorrect) what = "lacks its object or its place";
        else if (!r.itemSort()) what = "has no ItemSort on its object";
        if (!what.empty()) {
            log::error(level + ": record " + std::to_string(i) + " " + what + "; the level is not set up. Run SetPosData on its list.");
            return false;
        }
    }
    return true;
}

void Bind(Component* level, ItemSort* item, std::function<void()> onUp, std::function<void()> onDown) {
    // Clearing first means that a second set-up replaces the callbacks instead of running them
    // twice.
    item->onPointerUp.RemoveAllListeners();
    item->onPointerDown.RemoveAllListeners();
    Weak<Component> self(level);
    item->onPointerUp.AddListener([self, onUp = std::move(onUp)] { if (self) onUp(); });
    item->onPointerDown.AddListener([self, onDown = std::move(onDown)] { if (self) onDown(); });
}

void DealAndBind(Component* level, std::vector<ItemSortInfo>& list, const Deal& deal,
                 std::function<void(ItemSortInfo&)> onUp, std::function<void(ItemSortInfo&)> onDown) {
    std::vector<Vec2> starts;
    std::vector<int> pool;
    // All start places are noted before the loop, because moving the objects overwrites them.
    if (deal.shuffle) {
        for (const ItemSortInfo& r : list) {
            starts.push_back(r.rectPosIncorrect->anchoredPosition);
            pool.push_back(r.id);
        }
    }
    for (size_t i = 0; i < list.size(); ++i) {
        ItemSortInfo& r = list[i];
        if (deal.shuffle) {
            // Kept records draw too, so a seed deals the same places whatever is kept.
            int at = random::range(static_cast<int>(deal.keep), static_cast<int>(pool.size()));
            // With three records and keep = 1, record 0 draws from entries 1 and 2 but neither
            // moves nor uses up its draw; record 1 then takes one of the two and record 2 the
            // other. Entry 0 is never drawn, and keep must stay below the record count so that
            // there is something to draw.
            int k = pool[static_cast<size_t>(at)];
            r.rectPosCorrect->SetActive(false);
            if (i >= deal.keep) {
                r.rectPosIncorrect->anchoredPosition = starts[static_cast<size_t>(k)];
                pool.erase(pool.begin() + at);
            }
        }
        if (deal.show) r.rectPosIncorrect->SetActive(true);
        ItemSort* item = r.itemSort();
        item->SetDrag(true);
        // Captures the list and an index rather than a record's address, which a growing vector
        // would invalidate; the list itself must live as long as the level.
        Bind(level, item, [&list, i, onUp] { onUp(list[i]); }, [&list, i, onDown] { onDown(list[i]); });
    }
}

int LogCountSorted(const std::vector<ItemSortInfo>& list) {
    int n = CountNotSorted(list);
    log::info("count sorted: " + std::to_string(n));
    return n;
}

void SetPosData(std::vector<ItemSortInfo>& list, Object* container) {
    for (size_t i = 0; i < list.size(); ++i) {
        ItemSortInfo& r = list[i];
        r.id = static_cast<int>(i);
        if (r.rectPosCorrect) {
            r.rectPosCorrect->SetActive(false);
            // A place without a namesake in the container leaves the record's object as it was.
            if (container)
                if (Object* o = container->Find(r.rectPosCorrect->name)) r.rectPosIncorrect = o;
        }
        if (r.rectPosIncorrect && !r.rectPosIncorrect->GetComponent<ItemSort>()) {
            ItemSort* item = r.rectPosIncorrect->AddComponent<ItemSort>();
            item->rectTransform = r.rectPosIncorrect;
            item->img = r.rectPosIncorrect->GetComponent<Image>();
        }
    }
}

} // namespace sortlevel
