// One level button of the level list: thumbnail, number, price in keys, the lock frame and the
// mark of a collected key. A tap starts the level, starts it after a rewarded video, or says
// that the player hasn't enough keys.
#pragma once
#include "Scripts/DataManager/GameModel.h"
#include "Scripts/DataManager/LevelData.h"

#include "engine/ui/ui.h"

#include <string>

class ItemLevel : public engine::Component {
public:
    engine::Button* btn = nullptr;
    engine::Image* imgLevel = nullptr;
    engine::Object* obFrameUnlock = nullptr;   // the lock frame
    engine::Object* objHasKey = nullptr;       // the level's first-finish key has been collected
    engine::Text* txtKey = nullptr;            // "Unlock {n}"
    engine::Text* txtLevel = nullptr;          // the level's number, from 1

    ItemLevel();
    void Awake() override;
    void Start() override;

    void ShowView(const ItemLevelData& entry);
    void CheckShowLevel();

    const ItemLevelData& data() const { return _data; }
    static std::string NotEnoughKeysText(int language);

private:
    ItemLevelData _data;
    GameModel* _gameModel;
    std::string _txtKeyAuthored;               // what a free level's price line shows
};
