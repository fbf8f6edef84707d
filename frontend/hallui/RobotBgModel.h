#pragma once
// One bay of the hangar: the robot model it shows (made at the bay's child
// "spawnPoint" from the robot configuration's model, taken from and
// returned to the resource pool) and what it was last asked to show.  The
// model carries a ModelToggle of the ModelToggleGroup on the bay's parent,
// so that selecting one robot deselects the one before.  A player robot's
// model gets its name plate (level and name) one frame after it is placed,
// through the delayed-call service, and the plate goes with the model.
// What a bay shows is copied out of the role (ShowcaseRobot), never a
// pointer into it.  Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"

class RobotInfo;
struct RobotShopConfig;

// One piece a bay's robot carries: its weapon slot and its model's path.
struct ShowcaseEquip {
    int Slot = 0;
    int ItemId = 0;
    std::string Model;
};

// What a bay shows of one robot, copied under the role's read lock.
struct ShowcaseRobot {
    // 0 for a shop offer.
    std::uint64_t Guid = 0;
    int ConfigId = 0;
    std::string Model;
    // The robot's key when it was copied (empty for a shop offer).
    std::string Key;
    // The weapon slots' count and mounting points, from the robot's row.
    int SlotCount = 0;
    std::vector<int> SlotPos;
    // In the robot's mounting order.
    std::vector<ShowcaseEquip> Equips;

    static ShowcaseRobot Of(const ::RobotInfo& robot);
};

// Whether a path from a table names an asset inside the resources: not
// empty, not absolute, no ".." part.  A refused path writes one line.
bool IsResourcePath(const std::string& path, const char* what);

// On a bay's robot model: the equipment models bound to its weapon slots,
// one entry per slot.  Bound pieces come from the instance pool and go back
// to it (or are destroyed when not pooled).
class RobotModel final : public Engine::Component {
public:
    void InitEquipCache(int count);
    // Brings the bound pieces in line with the list: a slot no piece names
    // is released, each piece is bound (a path already bound stays).
    void SetEquip(const std::vector<ShowcaseEquip>& pieces, const std::vector<int>& slotPoints);
    // Item i of the list in weapon slot i.
    void SetInitialEquip(const std::vector<int>& itemIds, const std::vector<int>& slotPoints);
    void BindEquip(int slot, const std::string& path, int slotPoint);
    // "" for a slot outside the cache or with nothing bound.
    const std::string& GetExistEquipName(int slot) const;
    static bool IsSlotEmpty(int slot, const std::vector<ShowcaseEquip>& pieces);
    Engine::GameObject* EquipAt(int slot) const;
    // Releases every bound piece.
    void RecycleEquip();
    // The name plate of the robot of `guid` over this model; nothing for a
    // shop robot (guid 0).
    void AddUIName();
    // The plate of `guid` goes with this model (one that follows a newer
    // model of the same robot stays).
    void RemoveUIName();

    std::uint64_t guid = 0;
    int configId = 0;
    std::string mode;

    void OnDestroy() override;

private:
    void Release(int slot);

    std::vector<std::string> equipModeStr;
    std::vector<Engine::ObjectRef<Engine::GameObject>> equips;
};

class RobotBgModel final : public Engine::Component {
public:
    static constexpr const char* c_SpawnPoint = "spawnPoint";

    // Shows the robot's model (kept when the same model already stands
    // there), or empties the bay for none; records what it was given.
    void SetRobot(const ShowcaseRobot* info);
    // Shows a shop offer's robot, or empties the bay for none.
    void SetRobotInShop(const RobotShopConfig* config);
    // The name plate of the robot standing in the bay, while it stands.
    void SetRobotName();

    Engine::GameObject* robot() const { return m_Robot.Get(); }
    RobotModel* robotModel() const;
    const std::optional<ShowcaseRobot>& robotInfo() const { return m_RobotInfo; }

    // The bay's battle-slot number (set by the slot view).
    int id = 0;

private:
    // True when the model stands (or stood already).
    bool ShowModel(const std::string& model);
    void ClearModel();
    // SetRobotName after a wait of the current frame's duration.
    void ScheduleRobotName();

    Engine::ObjectRef<Engine::GameObject> m_Robot;
    std::string m_RobotModel;
    std::optional<ShowcaseRobot> m_RobotInfo;
};
