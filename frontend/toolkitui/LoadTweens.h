#pragma once
// Copies a shared set of open and close tweens onto a window.  The shared
// sets live once, under the window "TopTempUI"; a window template names the
// set it wants.  Only alpha, position, rotation and scale tweens are
// copied, each with its on/off state, from and to, style, curve, duration,
// delay, group and time-scale flag (not its finished callbacks nor a
// position tween's world-space flag).  A set the root lacks copies nothing.
// Main thread.
//
// Template fields: "loadType" (0 BlackBg, 1 MainCityTop, 2 PanelSmall, the
// default, 3 PanelBig).

#include <cstdint>
#include <string_view>

#include "frontend/windows/WindowBase.h"

enum class LoadType : std::int32_t { BlackBg = 0, MainCityTop = 1, PanelSmall = 2, PanelBig = 3 };

class LoadTweens : public WindowBase {
public:
    static constexpr const char* c_SourceWindow = "TopTempUI";

    LoadTweens()
        : WindowBase(WindowFamily::Toolkit)
    { }
    LoadTweens(const LoadTweens& other) = default;

    // The child of "TopTempUI" that holds a set, or empty for another value.
    static std::string_view SetPath(LoadType type);

    LoadType loadType = LoadType::PanelSmall;
    // The tweens the last copy added.
    int CopiedCount() const { return m_Copied; }

protected:
    void OnInit() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    void CopyTweens();

    int m_Copied = 0;
};
