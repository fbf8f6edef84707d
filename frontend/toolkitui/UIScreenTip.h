#pragma once
// The component of the screen-tip template ("ScreenTip"): it writes the tip's
// text, places the tip at the top, the middle or the bottom of the screen (or
// at a given world point) and plays its floating animation.  The window root
// hands each tip from its pool to ShowScreenTip.  Main thread.

#include <span>
#include <string>

#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"
#include "frontend/windows/WindowBase.h"

class UIScreenTip : public WindowBase {
public:
    UIScreenTip()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UIScreenTip(const UIScreenTip& other) = default;

    void ShowScreenTip(const std::string& tips, UIScreenTipPosEnum posType, const ScriptRuntime::Vector3& posVec);
    // The world point at half the screen width and the screen height times
    // the factor of posType (0.5 for any other value), at depth 0 of the
    // toolkit's main UI camera; the screen point itself without a camera.
    Engine::Vector3 GetWorldPosition(UIScreenTipPosEnum posType) const;

    std::span<const WidgetPath> WidgetPaths() const override;

    Ui::WidgetRef<Ui::UILabel> lblTips;
    float AlignTop = 0.67f;
    float AlignCenter = 0.5f;
    float AlignBottom = 0.33f;
};
