#pragma once
// The two small overlays of a PvP battle that the window root makes and
// places itself, and the front end it hands them to (IPvpOverlays):
//
//   PVPMap   the mini map: one icon per fighter, from the ally or the enemy
//            icon template by camp, kept centred on the player's own
//            character and moved every frame (3 map units per world unit:
//            world x to map x, world z to map y, the height difference to
//            the icon's depth).  A fighter leaving the room, or whose
//            character object is gone, loses its icon.
//   PVPTime  the count-down: the label "Label" counts the fight time down
//            as minutes and seconds on the real frame time, adds the elapsed
//            time to the player's battle statistics (on the logic thread,
//            about once a second and at the stop), and stops at zero, on a
//            PvP or arena result and on "ge_stop_countdown".
//
// Both subscribe at their first frame and destroy themselves on
// "ge_ui_unsubscribe".  The window root makes one of each per topic; the
// newest replaces the one before.  Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "GfxLogicBridge/RobotLogicSystem.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/Interfaces/IPvpOverlays.h"
#include "frontend/pvp/PVPMap.h"
#include "frontend/pvp/PVPTime.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class GameObject;
}

// The PvP front end of the window root's overlay seam.
class PvpOverlays final : public IPvpOverlays {
public:
    void SetCountDownTime(Engine::GameObject& timer, std::int32_t seconds) override;
    void SetUserinfoList(Engine::GameObject& map, const std::vector<GfxUserInfo>& users) override;

    PVPTime* CurrentTimer() const;
    PVPMap* CurrentMap() const;

private:
    Engine::ObjectRef<Engine::GameObject> m_Timer;
    Engine::ObjectRef<Engine::GameObject> m_Map;
};
