#pragma once
// Keeps its object at a point of the screen as the toolkit camera sees it:
// one of nine sides (the corners, the middles of the edges, the centre),
// moved by a share of the screen's size (`relativeOffset`: (0, −0.3) is
// 30 % of the screen's height lower) and then by pixels (`pixelOffset`).
// The camera is the first enabled toolkit camera that draws the object's
// layer, else the event camera; without one the object stays where it is.
// It places the object after every frame's updates, so a resized screen or
// an offset changed at run time takes effect by the next frame; with
// `runOnlyOnce` it places the object once and disables itself.  Placing
// allocates nothing.
//
// Template fields: "side" (0 bottom left, 1 left, 2 top left, 3 top,
// 4 top right, 5 right, 6 bottom right, 7 bottom, 8 centre),
// "relativeOffset" and "pixelOffset" ([x, y]), "runOnlyOnce".

#include <cstdint>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Engine/Math/Vector3.h"

namespace Engine {
class Camera;
}

namespace Ui {

class UIAnchor : public Engine::Component {
public:
    enum class Side : std::uint8_t { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };

    Side GetSide() const { return m_Side; }
    void SetSide(Side side) { m_Side = side; }
    const Engine::Vector2& RelativeOffset() const { return m_RelativeOffset; }
    void SetRelativeOffset(const Engine::Vector2& offset) { m_RelativeOffset = offset; }
    const Engine::Vector2& PixelOffset() const { return m_PixelOffset; }
    void SetPixelOffset(const Engine::Vector2& offset) { m_PixelOffset = offset; }
    bool RunOnlyOnce() const { return m_RunOnlyOnce; }
    void SetRunOnlyOnce(bool once) { m_RunOnlyOnce = once; }

    // The screen point (pixels, origin bottom left) the object is kept at,
    // for a screen of this size.
    static Engine::Vector2 ScreenPoint(Side side, const Engine::Vector2& relative, const Engine::Vector2& pixels,
                                       float width, float height);

    // Places the object now; false without a camera.
    bool Place();

    void OnLateUpdate() override;
    void ReadFields(Engine::FieldReader& fields) override;

private:
    Engine::Camera* FindCamera() const;

    Side m_Side = Side::Center;
    Engine::Vector2 m_RelativeOffset;
    Engine::Vector2 m_PixelOffset;
    bool m_RunOnlyOnce = false;
};

}
