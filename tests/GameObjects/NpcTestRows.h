#pragma once
// Small NPC and NPC level-up tables loaded into the game's providers, and
// scene unit rows made in place, for the NPC and NPC manager tests.

#include <sstream>
#include <string>

#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Scene/Data_Unit.h"

namespace NpcTestRows {

// Each line is a tab-separated row under the header line.
inline void LoadNpcTable(const std::string& header, const std::string& rows)
{
    std::istringstream text(header + "\n" + rows);
    NpcConfigProvider::Instance().LoadNpcConfig(&text);
}

inline void LoadNpcLevelupTable(const std::string& header, const std::string& rows)
{
    std::istringstream text(header + "\n" + rows);
    NpcConfigProvider::Instance().LoadNpcLevelupConfig(&text);
}

// One NPC row of the given id and type, with no other column.
inline void LoadPlainNpc(int id, int npcType)
{
    LoadNpcTable("Id\tNpcType\tAddHpMax", std::to_string(id) + "\t" + std::to_string(npcType) + "\t10000\n");
}

inline Data_Unit MakeUnit(int unitId, int linkId, int campId = 2)
{
    Data_Unit unit;
    unit.m_Id = unitId;
    unit.m_LinkId = linkId;
    unit.m_CampId = campId;
    return unit;
}

}  // namespace NpcTestRows
