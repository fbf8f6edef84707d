/*
 * Answers level, price, time and reward questions about the role's equipment, robots and missions
 * by looking the rows up in the config tables on each call. An equipment piece holds only an item
 * id, which leads through its item row to an equipment row, while a robot's id names its row
 * directly. Rows link to the next level by id, and the next-level and max-level answers follow
 * those links from the current row. An upgrade only changes the stored id, so later calls read the
 * new row. Where a row is missing, numbers come back as 0 and names empty.
 */
#include "Client/Lobby/RoleRecords.h"

#include <cmath>

#include "Common/DataTable/Activity/MissionConfig.h"
#include "Common/DataTable/Activity/MissionConfigProvider.h"
#include "Common/DataTable/Item/EquipConfig.h"
#include "Common/DataTable/Item/EquipConfigProvider.h"
#include "Common/DataTable/Item/ItemConfig.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Item/RobotConfig.h"
#include "Common/DataTable/Item/RobotConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"

namespace {

// A chain of next levels whose rows name each other stops at the first repeat.
constexpr int c_MaxChainLength = 1000;

const RobotConfig* RobotRow(int id) { return RobotConfigProvider::Instance().GetRobotConfigById(id); }

const RobotConfig* NextRobotRow(const RobotConfig* row)
{
    // An id below 1 marks the end of the chain, so no lookup is made for it.
    if (!row || row->m_NextLevelId < 1)
        return nullptr;
    return RobotRow(row->m_NextLevelId);
}

}  // namespace

// ---- equipment

const EquipConfig* EquipChain::EquipOf(int itemId)
{
    const ItemConfig* item = ItemConfigProvider::Instance().GetDataById(itemId);
    if (!item)
        return nullptr;
    return EquipConfigProvider::Instance().GetEquipConfigById(item->m_ExactId);
}

const EquipConfig* EquipChain::NextOf(const EquipConfig* row)
{
    if (!row || row->m_NextLevelId < 1)
        return nullptr;
    return EquipConfigProvider::Instance().GetEquipConfigById(row->m_NextLevelId);
}

// With rows A, B, C linked in that order this returns C from any of them, and null for a null row.
const EquipConfig* EquipChain::MaxOf(const EquipConfig* row)
{
    const EquipConfig* last = row;
    for (int i = 0; last && i < c_MaxChainLength; ++i) {
        const EquipConfig* next = NextOf(last);
        // This catches only a loop that leads back to the starting row: A to B to A ends at B. A
        // loop further along that never revisits the start is ended by the step limit.
        if (!next || next == row)
            break;
        last = next;
    }
    return last;
}

int RoleEquipInfo::GetLevel() const
{
    const EquipConfig* row = equipConfig();
    return row ? row->m_Level : 0;
}

std::string RoleEquipInfo::GetName() const
{
    const ItemConfig* item = GetItemConfig();
    return item ? item->m_ItemName : std::string();
}

int RoleEquipInfo::GetNextLevel() const
{
    const EquipConfig* next = nextEquipConfig();
    return next ? next->m_Level : GetLevel();
}

// The price is on the current row: it is what leaving this level costs, not what the next row
// lists.
int RoleEquipInfo::GetNeedMoney() const
{
    const EquipConfig* row = equipConfig();
    return row ? row->m_UpgradePrice : 0;
}

int RoleEquipInfo::GetNeedTime() const
{
    const EquipConfig* row = equipConfig();
    // The table value is divided down to whole seconds and the remainder is dropped, so 1500 gives
    // 1 and 999 gives 0.
    return row ? row->m_UpgradeTime / 1000 : 0;
}

void RoleEquipInfo::OnUpGradeSuccess()
{
    // The piece stores an item id, so the next row must be found first to read its m_ItemId;
    // without one the piece stays as it is.
    if (const EquipConfig* next = nextEquipConfig())
        SetItemId(next->m_ItemId);
}

int RoleEquipInfo::GetMaxLevel() const
{
    const EquipConfig* row = maxEquipConfig();
    return row ? row->m_Level : 0;
}

// ---- robots

const RobotConfig* RobotInfo::robotConfig() const { return RobotRow(robotId); }

const RobotConfig* RobotInfo::nextRobotConfig() const { return NextRobotRow(robotConfig()); }

const RobotConfig* RobotInfo::maxRobotConfig() const
{
    const RobotConfig* first = robotConfig();
    const RobotConfig* last = first;
    for (int i = 0; last && i < c_MaxChainLength; ++i) {
        const RobotConfig* next = NextRobotRow(last);
        if (!next || next == first)
            break;
        last = next;
    }
    return last;
}

int RobotInfo::level() const
{
    const RobotConfig* row = robotConfig();
    return row ? row->m_Level : 0;
}

// The first match in mounting order wins and empty entries are skipped. The robot keeps ownership,
// so the pointer is valid only while that entry stays in equips.
RobotEquipInfo* RobotInfo::GetEquipBySlot(int slotIndex) const
{
    for (const auto& equip : equips)
        if (equip && equip->slot == slotIndex)
            return equip.get();
    return nullptr;
}

std::string RobotInfo::GetName() const
{
    const RobotConfig* row = robotConfig();
    return row ? row->m_Name : std::string();
}

int RobotInfo::GetNextLevel() const
{
    const RobotConfig* next = nextRobotConfig();
    return next ? next->m_Level : level();
}

int RobotInfo::GetNeedMoney() const
{
    const RobotConfig* row = robotConfig();
    return row ? row->m_UpgradePrice : 0;
}

int RobotInfo::GetNeedTime() const
{
    const RobotConfig* row = robotConfig();
    return row ? row->m_UpgradeTime / 1000 : 0;
}

void RobotInfo::OnUpGradeSuccess()
{
    const RobotConfig* row = robotConfig();
    // Unlike equipment, the link is already the kind of id stored here and needs no translation.
    if (row && row->m_NextLevelId >= 1)
        robotId = row->m_NextLevelId;
}

int RobotInfo::GetMaxLevel() const
{
    const RobotConfig* row = maxRobotConfig();
    return row ? row->m_Level : 0;
}

RobotInfo* BattleRobotsInfo::GetRobotBySlot(int slot) const
{
    for (const auto& robot : m_Robots)
        if (robot && robot->slotPosition == slot)
            return robot.get();
    return nullptr;
}

// ---- missions

int MissionStateInfo::GetMissionsExpReward(int missionId, int level)
{
    const MissionConfig* row = MissionConfigProvider::Instance().GetDataById(missionId);
    if (!row)
        return 0;
    const Data_SceneDropOut* drop = SceneConfigProvider::Instance().GetSceneDropOutById(row->DropId);
    if (!drop)
        return 0;
    constexpr int c_DailyMissionType = 3;
    // Only daily missions scale with level, and only when their drop row grants experience;
    // otherwise the table value is returned unchanged, zero included.
    if (row->MissionType != c_DailyMissionType || drop->m_Exp < 1)
        return drop->m_Exp;
    if (level < 21)
        return 120;
    if (level <= 23)
        return 15 * level;
    const double l = level;
    // Applies from level 24 up. At 24 the polynomial is 1065.24, half is 532.62, and truncation
    // pays 532; level 23 in the branch above pays 345.
    const double poly = 0.0025 * l * l * l * l - 0.5475 * l * l * l + 59.84 * l * l - 1741.6 * l + 15135;
    return static_cast<int>(std::trunc(0.5 * poly));
}
