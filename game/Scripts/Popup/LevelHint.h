// How a level offers its own hint to the hint popup: a level component that also derives from
// IHintProvider is asked for a picture and a line in each language.
//
//   class LvSortNormal : public BaseLevel, public IHintProvider {
//       LevelHint Hint() const override { return {sprites::Emoji("🧺"), "Put ...", "Đặt ..."}; }
//   };
#pragma once
#include "engine/render/sprite.h"

#include <string>

struct LevelHint {
    engine::SpriteRef sprite;      // may be null: text only
    std::string txtEnglish;
    std::string txtVietNam;
};

// The line under a level's hint board, in both languages (empty for a level without a board).
struct LevelHintLine {
    std::string en;
    std::string vi;
};

class IHintProvider {
public:
    virtual ~IHintProvider() = default;
    virtual LevelHint Hint() const = 0;
};
