// What the player sees of the simulated ad networks, built from UI widgets on the networks'
// hidden host object:
//  - a full-screen ad: a dark overlay above everything that takes every touch, with
//    "Advertisement", the format, a countdown, a progress bar and, once allowed, a close button;
//  - banners: a labelled strip at the bottom of the screen;
//  - medium rectangles: a 300 x 250 dp box wherever the network placed it.
// The view only mirrors the state in ad_sim.h; closing goes through fullscreen::requestClose().
#pragma once
#include "engine/core/object.h"

#include <map>
#include <string>

namespace engine {
class Text;
class Image;
class Button;
}

namespace engine::sdk::ads {

class AdOverlayView : public Component {
public:
    static constexpr int kViewLayer = 400;        // banners: above the game and its toasts
    static constexpr int kFullScreenLayer = 500;  // full-screen ads: above everything

    void LateUpdate() override;                   // rebuilds whatever changed this frame

    // For tests: the objects currently shown (null when absent).
    Object* fullScreenPanel() const { return panel_.get(); }
    Object* viewObject(const std::string& network, const std::string& unit) const;

private:
    void syncFullScreen();
    void syncViews();
    void buildPanel();

    Weak<Object> panel_;
    Text* countdown_ = nullptr;
    Text* format_ = nullptr;
    Text* source_ = nullptr;
    Image* fill_ = nullptr;
    Object* closeButton_ = nullptr;
    Text* closeLabel_ = nullptr;
    std::map<std::string, Weak<Object>> views_;
};

} // namespace engine::sdk::ads
