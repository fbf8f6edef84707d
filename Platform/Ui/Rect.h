#pragma once
// A rectangle on the screen in the immediate-mode interface's pixels: x to
// the right and y downwards from the top-left corner.

namespace Ui {

struct Rect {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height)
        : X(x)
        , Y(y)
        , Width(width)
        , Height(height)
    { }

    constexpr float XMax() const { return X + Width; }
    constexpr float YMax() const { return Y + Height; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}
