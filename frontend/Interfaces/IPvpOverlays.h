#pragma once
// What the window root's battle overlays hand to the PvP pieces: the
// count-down timer copied from "PVPTime" (its seconds) and the map from
// "PVPMap" (the heroes with name plates).  The root makes and places the
// copies; the components on them are the PvP front end's.  Until it is
// wired the null implementation leaves the copies as their templates show
// them.  Main thread.

#include <cstdint>
#include <vector>

#include "GfxLogicBridge/RobotLogicSystem.h"

namespace Engine {
class GameObject;
}

class IPvpOverlays {
public:
    virtual ~IPvpOverlays() = default;
    // The timer counts down from seconds and shows minutes and seconds.
    virtual void SetCountDownTime(Engine::GameObject& timer, std::int32_t seconds) = 0;
    virtual void SetUserinfoList(Engine::GameObject& map, const std::vector<GfxUserInfo>& users) = 0;

    static IPvpOverlays& Null();
};

class NullPvpOverlays : public IPvpOverlays {
public:
    void SetCountDownTime(Engine::GameObject&, std::int32_t) override { }
    void SetUserinfoList(Engine::GameObject&, const std::vector<GfxUserInfo>&) override { }
};

inline IPvpOverlays& IPvpOverlays::Null()
{
    static NullPvpOverlays s_Null;
    return s_Null;
}
