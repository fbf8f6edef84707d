/*
 * Reads one state of the skill slots, with SlotLevel as its id. Each slot has a pair of columns,
 * its value in this state and the id of the state that follows, and the pairs are kept as separate
 * fields.
 */
#include "Common/DataTable/Skill/SkillSlotLock.h"

#include "Common/DataTable/DBCUtil.h"

bool SkillSlotLock::CollectDataFromDBC(const DBC_Row* node)
{
    m_SlotLevel = DBCUtil::ExtractNumeric<int>(node, "SlotLevel", 0, true);
    m_UnlockLevel = DBCUtil::ExtractNumeric<int>(node, "UnlockLevel", 0);
    m_Slot1 = DBCUtil::ExtractNumeric<int>(node, "Slot1", 0);
    // Columns are found by name, so the spelling "NextSoltId" has to match the table's heading.
    m_NextSoltId1 = DBCUtil::ExtractNumeric<int>(node, "NextSoltId1", 0);
    m_Slot2 = DBCUtil::ExtractNumeric<int>(node, "Slot2", 0);
    m_NextSoltId2 = DBCUtil::ExtractNumeric<int>(node, "NextSoltId2", 0);
    m_Slot3 = DBCUtil::ExtractNumeric<int>(node, "Slot3", 0);
    m_NextSoltId3 = DBCUtil::ExtractNumeric<int>(node, "NextSoltId3", 0);
    m_Slot4 = DBCUtil::ExtractNumeric<int>(node, "Slot4", 0);
    m_NextSoltId4 = DBCUtil::ExtractNumeric<int>(node, "NextSoltId4", 0);
    return true;
}
