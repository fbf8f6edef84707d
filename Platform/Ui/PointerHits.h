#pragma once
// One pointer, one receiver.  The UI systems that take the injected pointer
// (the UI layer's event system, the widget toolkit) each register a hit
// tester: a screen point in, the rank of the topmost thing of theirs under
// it out, or none.  A system delivers a press only when it owns the
// topmost hit across all of them, and the pointer is over UI when any of
// them has a hit, so a touch on a window never also reaches the scene.
//
// Ranks compare tier first (the UI layer's canvases above the toolkit's
// panels, those sorted behind below them), then order within the tier (a canvas's sorting order, a panel's
// depth), then a finer order of the system's own.  Of equal ranks the
// system registered first wins.

#include <compare>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Engine/Math/Vector2.h"

namespace Ui {

struct PointerHitRank {
    // A UI-layer canvas sorted behind (a negative sorting order, such as the
    // joystick's full-screen camera pad) draws under the toolkit's panels.
    static constexpr int BehindToolkitTier = -1;
    static constexpr int ToolkitTier = 0;
    static constexpr int UiLayerTier = 1;

    int Tier = 0;
    int Order = 0;
    int Sub = 0;

    auto operator<=>(const PointerHitRank&) const = default;
};

class PointerHits {
public:
    using HitTester = std::function<std::optional<PointerHitRank>(const Engine::Vector2& screenPoint)>;
    // 0 is no system.
    using SystemId = int;

    static SystemId Register(std::string name, HitTester tester);
    static void Unregister(SystemId id);

    // The system whose hit at the point is topmost; 0 when none has a hit.
    static SystemId TopmostAt(const Engine::Vector2& screenPoint);
    static bool Owns(SystemId id, const Engine::Vector2& screenPoint)
    {
        return id != 0 && TopmostAt(screenPoint) == id;
    }
    // For a system that has tested the point itself (`ownRank`, none for no
    // hit): the other system whose hit there is above it, or 0 when the
    // pointer is the asking system's (or nobody's).
    static SystemId OutrankedBy(SystemId self, const std::optional<PointerHitRank>& ownRank,
                                const Engine::Vector2& screenPoint);
    // Some UI system has a hit at the point.
    static bool IsPointerOverUi(const Engine::Vector2& screenPoint) { return TopmostAt(screenPoint) != 0; }
    // The same at the current pointer: the first touch, else the mouse.
    static bool IsPointerOverUi();
    // The registered name ("" for an unknown id), for log lines.
    static std::string_view SystemName(SystemId id);
};

}
