// The home screen: the level list, the key count and the settings button.
#pragma once
#include "Scripts/Menu/LevelScroll.h"

#include "engine/ui/ui.h"

class Menu : public engine::Component {
public:
    LevelScroll* levelScroll = nullptr;
    engine::Button* btnSetting = nullptr;
    engine::Text* txtKey = nullptr;

    void OnEnable() override;
    void Start() override;

    void ShowView();      // every return to the menu
    void Hide();          // a level covers the screen

    // The menu screen with its list of rows of two levels each.
    static engine::Template MakeTemplate();

    // What the key box shows: the count up to 99, "99+" above (the box holds no more).
    static std::string KeyCountText(int keys);

private:
    void showKeys();
    float _keyFontSize = 0;   // the key count's authored size

};
