/*
 * Reads one script variant. SkillDslConfigProvider joins the skill id, the evolution and the two
 * flags into a lookup key and stores DslDataFile under it; m_Id plays no part in that key.
 */
#include "Common/DataTable/Skill/SkillDslConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool SkillDslConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    m_SkillId = DBCUtil::ExtractNumeric<int>(node, "SkillId", 0);
    m_EffectBySkillEvolution = DBCUtil::ExtractNumeric<int>(node, "EffectBySkillEvolution", 0);
    m_EffectByXSoul = DBCUtil::ExtractBool(node, "EffectByXSoul", false);
    m_EffectBySkillUnion = DBCUtil::ExtractBool(node, "EffectBySkillUnion", false);
    m_DslDataFile = DBCUtil::ExtractString(node, "DslDataFile", "");
    return true;
}
