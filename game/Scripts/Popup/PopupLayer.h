// The popup layer of the game scene: a PopupManager object holding every popup as an inactive
// child, drawn as an overlay above the level and the menu.
//
//   engine::Instantiate(PopupLayerTemplate(AddLevelHintBoards), canvasRoot);
#pragma once
#include "engine/ui/ui.h"

#include <functional>
#include <string>

constexpr int kPopupOverlayLayer = 10;   // above the game screen; toasts may sit higher

class HintPopup;
// Builds the hint popup's level boards under its panel (the game's levels draw them, so the
// game scene hands this in); without one the hint popup shows only the running level's tip.
using HintBoardsBuilder = std::function<void(HintPopup& popup, engine::Object* panel)>;
engine::Template PopupLayerTemplate(HintBoardsBuilder hintBoards = {});

// Small builders the popups' layouts share (the menu and toasts may use them too).
namespace popup_ui {
// The game's palette: warm paper panels, candy buttons.
inline constexpr engine::Color kPaper = engine::Color::rgb(0xFFF6E5);
inline constexpr engine::Color kPaperEdge = engine::Color::rgb(0xE8A85C);
inline constexpr engine::Color kInk = engine::Color::rgb(0x5A3A22);
inline constexpr engine::Color kCoral = engine::Color::rgb(0xFF8A5B);
inline constexpr engine::Color kGreen = engine::Color::rgb(0x5CC44E);
inline constexpr engine::Color kOrange = engine::Color::rgb(0xFFA928);
inline constexpr engine::Color kBlue = engine::Color::rgb(0x4AA8F0);
inline constexpr engine::Color kGrey = engine::Color::rgb(0xB9B2A8);
inline constexpr engine::Color kRed = engine::Color::rgb(0xF0564A);
inline constexpr engine::Color kWhite = engine::Color::white();

engine::Object* Node(engine::Object* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size);
// A label with its English and Vietnamese texts; it follows the language by itself.
engine::Text* Label(engine::Object* parent, const std::string& name, const std::string& en, const std::string& vi,
                    float fontSize, engine::Vec2 pos, engine::Vec2 size, engine::Color color, bool bold = false);
engine::Image* Icon(engine::Object* parent, const std::string& name, const std::string& emoji, engine::Vec2 pos, float size);
engine::Image* Panel(engine::Object* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                     engine::Color fill, engine::Color outline, float radius);
// A rounded button with an emoji icon on its left and a two-language caption.
engine::Button* ActionButton(engine::Object* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                             engine::Color fill, const std::string& emoji, const std::string& en, const std::string& vi);
engine::Button* CornerCloseButton(engine::Object* panel);
} // namespace popup_ui
