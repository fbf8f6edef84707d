/*
 * Reads the costs of one level; the level itself is the row's id. The numbered type and vigor
 * columns become two parallel lists, where the same index belongs to the same column number.
 */
#include "Common/DataTable/Skill/SkillLevelupConfig.h"

#include <string>

#include "Common/DataTable/DBCUtil.h"

bool SkillLevelupConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Level = DBCUtil::ExtractNumeric<int>(node, "Level", 0, true);
    // Both lists get their full length before the loop writes by index.
    m_TypeList.assign(c_TypeNum, 0);
    m_VigorList.assign(c_TypeNum, 0);
    // Columns count from 1 and entries from 0: "SkillType_13" lands in entry 12.
    for (int n = 1; n <= c_TypeNum; ++n) {
        const std::string number = std::to_string(n);
        m_TypeList[std::size_t(n - 1)] = DBCUtil::ExtractNumeric<int>(node, "SkillType_" + number, 0);
        m_VigorList[std::size_t(n - 1)] = DBCUtil::ExtractNumeric<int>(node, "VigorType_" + number, 0);
    }
    m_Rate = DBCUtil::ExtractNumeric<float>(node, "Rate", 1.0f);
    return true;
}
