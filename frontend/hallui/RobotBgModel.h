#pragma once
// One bay of the hangar: the robot model it shows (made at the bay's child
// "spawnPoint" from the robot configuration's model, taken from and
// returned to the resource pool) and what it was last asked to show.  The
// model carries a ModelToggle of the ModelToggleGroup on the bay's parent,
// so that selecting one robot deselects the one before.  What a bay shows
// is copied out of the role (ShowcaseRobot), never a pointer into it.
// Main thread only.

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"

class RobotInfo;
struct RobotShopConfig;

// What a bay shows of one robot, copied under the role's read lock.
struct ShowcaseRobot {
    // 0 for a shop offer.
    std::uint64_t Guid = 0;
    int ConfigId = 0;
    std::string Model;
    // The robot's key when it was copied (empty for a shop offer).
    std::string Key;

    static ShowcaseRobot Of(const ::RobotInfo& robot);
};

class RobotBgModel final : public Engine::Component {
public:
    static constexpr const char* c_SpawnPoint = "spawnPoint";

    // Shows the robot's model (kept when the same model already stands
    // there), or empties the bay for none; records what it was given.
    void SetRobot(const ShowcaseRobot* info);
    // Shows a shop offer's robot, or empties the bay for none.
    void SetRobotInShop(const RobotShopConfig* config);

    Engine::GameObject* robot() const { return m_Robot.Get(); }
    const std::optional<ShowcaseRobot>& robotInfo() const { return m_RobotInfo; }

    // The bay's battle-slot number (set by the slot view).
    int id = 0;

private:
    void ShowModel(const std::string& model);
    void ClearModel();

    Engine::ObjectRef<Engine::GameObject> m_Robot;
    std::string m_RobotModel;
    std::optional<ShowcaseRobot> m_RobotInfo;
};
