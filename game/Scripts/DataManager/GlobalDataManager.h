// The game scene's references to authored data: the level catalogue, the store and per-level
// data assets, the flash, heart and toast templates, and the global canvas.
#pragma once
#include "Scripts/DataManager/LevelData.h"
#include "engine/core/object.h"

#include <memory>

struct StoreData;
struct LevelTwoData;
struct LevelOneData;

class GlobalDataManager : public engine::Component {
public:
    engine::Template flashPanel;   // screen flash; empty: FlashPanel's built-in one
    engine::Template tymPanel;     // heart feedback; empty: TymPanel's built-in one
    engine::Template toastGo;      // toast canvas; empty: Toast's built-in one
    std::shared_ptr<StoreData> storeData;
    std::shared_ptr<LevelTwoData> levelTwoData;
    std::shared_ptr<LevelOneData> levelOneData;
    std::shared_ptr<LevelData> levelData;
    engine::Weak<engine::Object> canvas;   // the global UI canvas; draggables use its size

    // The cached instance, or the first one in the scene when the cache is empty or dead.
    // Null when the scene has none.
    static GlobalDataManager* Ins();

    // The canvas rectangle's size (the reference 1080 x 1920 when no canvas is set) and the
    // screen pixels per canvas unit.
    engine::Vec2 CanvasSize() const;
    static float CanvasScaleFactor();

    void Awake() override;

private:
    static inline engine::Weak<GlobalDataManager> _ins;
};
