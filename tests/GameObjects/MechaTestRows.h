#pragma once
// Table rows for the mecha and equipment tests: small tab-separated texts
// loaded into the game's providers.  A test that loads rows holds a
// FreshDataTables, so the rows leave with it.

#include <initializer_list>
#include <sstream>
#include <string>

#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Item/EquipConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Item/RobotConfigProvider.h"

namespace MechaTestRows {

// Lines joined by newlines; each line's cells are already tab-separated.
inline std::string Table(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines)
        text.append(line).push_back('\n');
    return text;
}

template <class Provider>
void Load(Provider& provider, const std::string& text)
{
    std::istringstream stream(text);
    provider.Load(&stream);
}

inline void LoadPlayers(const std::string& text)
{
    std::istringstream stream(text);
    PlayerConfigProvider::Instance().LoadPlayerConfig(&stream);
}

inline void LoadPlayerLevelups(const std::string& text)
{
    std::istringstream stream(text);
    PlayerConfigProvider::Instance().LoadPlayerLevelupConfig(&stream);
}

inline void LoadRobots(const std::string& text) { Load(RobotConfigProvider::Instance(), text); }
inline void LoadEquips(const std::string& text) { Load(EquipConfigProvider::Instance(), text); }
inline void LoadItems(const std::string& text) { Load(ItemConfigProvider::Instance(), text); }

// Two weapons: 3001 a magazine of 3 reloaded in 2 s, 3003 an auto-loader of
// 10 refilled in 2 s; attack ranges 50 and 20, attack 15 and 0.5 per level.
inline void LoadTwoWeapons()
{
    LoadEquips(Table({
        "EquipId\tName\tSkillId\tMaxCapacity\tAutoLoad\tReloadDuration\tReloadType\tAttackType\tMaxRoateY\t"
        "MaxRoateX\tIcon\tAddAttackRange\tAddAd",
        "3001\tRifle\t1001\t3\tfalse\t2\t1\t4\t45\t15\t7\t5000\t1500",
        "3003\tPod\t1003\t10\ttrue\t2\t0\t1\t30\t10\t3\t2000\t2000000050",
    }));
    LoadItems(Table({
        "ItemId\tItemName\tItemCategory\tModel",
        "3001\tRifle\t2\tWeapon/Rifle",
        "3003\tPod\t2\tWeapon/Pod",
    }));
}

}
