/*
 * Reads one skill union and answers which effect belongs to a given number of its leading skills.
 * The four effect columns are also gathered into a list, which GetEffectForPrefix indexes by
 * length.
 */
#include "Common/DataTable/Skill/SkillUnion.h"

#include "Common/DataTable/Character/DataRowUtil.h"
#include "Common/DataTable/DBCUtil.h"
#include "Common/Foundation/LogSystem.h"

bool SkillUnion::CollectDataFromDBC(const DBC_Row* node)
{
    m_UnionId = DBCUtil::ExtractNumeric<int>(node, "UnionId", 0, true);
    m_SkillUnionList = DBCUtil::ExtractNumericList<int>(node, "SkillUnionList");
    m_EffectForPre2 = DBCUtil::ExtractNumeric<int>(node, "EffectForPre2", 0);
    m_EffectForPre3 = DBCUtil::ExtractNumeric<int>(node, "EffectForPre3", 0);
    m_EffectForPre4 = DBCUtil::ExtractNumeric<int>(node, "EffectForPre4", 0);
    m_EffectForPre5 = DBCUtil::ExtractNumeric<int>(node, "EffectForPre5", 0);
    m_UnionDesc2 = DBCUtil::ExtractString(node, "UnionDes2", "");
    m_UnionDesc3 = DBCUtil::ExtractString(node, "UnionDes3", "");
    m_UnionDesc4 = DBCUtil::ExtractString(node, "UnionDes4", "");
    m_UnionDesc5 = DBCUtil::ExtractString(node, "UnionDes5", "");
    // The order matters: entry 0 must belong to the shortest prefix and each next entry to one
    // skill more.
    m_EffectList = {m_EffectForPre2, m_EffectForPre3, m_EffectForPre4, m_EffectForPre5};
    // A longer list would have prefixes without an effect. The fields are already filled at this
    // point, so the false result is the only sign of the refusal.
    if (m_SkillUnionList.size() > c_MaxSkillNum) {
        LogSystem::Error(
            "Table {0}: skill union {1} lists {2} skills, more than the {3} that have effects; union refused",
            DataRowUtil::DescribeRow(node), m_UnionId, m_SkillUnionList.size(), c_MaxSkillNum);
        return false;
    }
    return true;
}

int SkillUnion::GetEffectForPrefix(std::size_t prefixLength) const
{
    // The lower bound also guards the subtraction below, which is unsigned and would wrap for a
    // length of 0.
    if (prefixLength < c_MinSkillNum || prefixLength > c_MaxSkillNum)
        return 0;
    // A length of c_MinSkillNum reads entry 0, which is m_EffectForPre2.
    return m_EffectList[prefixLength - c_MinSkillNum];
}
