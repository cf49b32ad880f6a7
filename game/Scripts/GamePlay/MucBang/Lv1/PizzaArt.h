// The pizza level's pictures, drawn in code: dough, sauce and cheese with wavy edges, the
// covers the sauce and the cheese are rubbed out from under, the toppings raw and baked, the
// rolling dough's frames, and the baked pizza as a whole (for its cut and for the meal).
//
// Sizes are canvas units. Shapes are centred in square boxes so the pictures line up when
// they are stacked on one another.
#pragma once
#include "Rubfoil/Scripts/EraseTypes.h"

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui.h"

#include <memory>
#include <vector>

namespace PizzaArt {

constexpr float kPizzaSize = 440;        // the dough sheet, rolled out
constexpr float kLayerBox = 400;         // sauce and cheese boxes
constexpr float kSauceR = 186;
constexpr float kCheeseR = 166;
constexpr float kSalamiSize = 74;
constexpr float kCutterReach = 300;      // the cutter's pivot from the pizza's centre at a stop
// The three cuts, counter-clockwise from straight up, inside the windows the cutter accepts.
constexpr float kCutDeg[3] = {2.5f, 59.0f, 299.0f};
constexpr int kShrimpKinds = 4;

constexpr engine::Color kDough = engine::Color::rgb(0xF4DCA8);
constexpr engine::Color kCrust = engine::Color::rgb(0xE2B877);
constexpr engine::Color kDoughBaked = engine::Color::rgb(0xEDBB6E);
constexpr engine::Color kCrustBaked = engine::Color::rgb(0xB86E2C);
constexpr engine::Color kSauce = engine::Color::rgb(0xD9382B);
constexpr engine::Color kSauceBaked = engine::Color::rgb(0xB52A1F);
constexpr engine::Color kCheese = engine::Color::rgb(0xFFEDA8);
constexpr engine::Color kCheeseBaked = engine::Color::rgb(0xF8C84E);
constexpr engine::Color kWood = engine::Color::rgb(0xC98D55);
constexpr engine::Color kWoodDark = engine::Color::rgb(0x8E5A2E);

engine::SpriteRef Dough(bool baked);
engine::SpriteRef Sauce(bool baked);
engine::SpriteRef Cheese(bool baked);
// What the sauce is rubbed out from under: the dough's own colour in the sauce's shape, and
// the sauce's colour in the cheese's shape. Erasing a cover shows the layer below it.
std::shared_ptr<const RgbaImage> SauceCover();
std::shared_ptr<const RgbaImage> CheeseCover();

engine::SpriteRef Salami(bool baked);
engine::SpriteRef Shrimp(int kind, bool baked);   // kind 0..3: facing and size
engine::SpriteRef SpotRing(float size);           // the outline of a free spot

std::vector<engine::SpriteRef> DoughFrames();     // lump to flat sheet, growing
std::vector<engine::SpriteRef> PinLooks();

// Where the toppings go, from the pizza's centre.
std::vector<engine::Vec2> SausageSpots();
std::vector<engine::Vec2> ShrimpSpots();          // spot i takes shrimp kind i
struct Garnish { const char* emoji; engine::Vec2 pos; float size; };
std::vector<Garnish> Greens();                     // 🫑
std::vector<Garnish> Mushrooms();                  // 🍄
std::vector<Garnish> Olives();                     // 🫒

// Adds an image child that takes no touches.
engine::Image* Decor(engine::Object* parent, const std::string& name, engine::SpriteRef sprite, engine::Vec2 pos,
                     engine::Vec2 size);
// The finished, baked pizza with every topping on it, as children of parent (size kPizzaSize).
void BuildBakedPizza(engine::Object* parent);

} // namespace PizzaArt
