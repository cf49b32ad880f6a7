// Where a medium rectangle sits on the screen. Stored as an int; the popups pass BottomCenter.
#pragma once

enum class AdPosition {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};
