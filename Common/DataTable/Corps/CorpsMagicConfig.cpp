/*
 * Reads one magic level: its research limits, three books with their costs, and the preview ids
 * for each hero class. The books are kept twice, as named fields and as lists for access by
 * position.
 */
#include "Common/DataTable/Corps/CorpsMagicConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool CorpsMagicConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Level = DBCUtil::ExtractNumeric<int>(node, "Level", 0);
    m_ResearchTotalLimit = DBCUtil::ExtractNumeric<int>(node, "ResearchTotalLimit", 0);
    m_ResearchDailyLimit = DBCUtil::ExtractNumeric<int>(node, "ResearchDailyLimit", 0);
    m_LowMagicBookId = DBCUtil::ExtractNumeric<int>(node, "LowMagicBookId", 0);
    m_LowMagicBookCost = DBCUtil::ExtractNumeric<int>(node, "LowMagicBookCost", 0);
    m_MiddleMagicBookId = DBCUtil::ExtractNumeric<int>(node, "MiddleMagicBookId", 0);
    m_MiddleMagicBookCost = DBCUtil::ExtractNumeric<int>(node, "MiddleMagicBookCost", 0);
    m_HighMagicBookId = DBCUtil::ExtractNumeric<int>(node, "HighMagicBookId", 0);
    m_HighMagicBookCost = DBCUtil::ExtractNumeric<int>(node, "HighMagicBookCost", 0);
    // Both lists are built from the fields above, so they must come after those reads. Book ids
    // 11, 12, 13 with costs 5, 10, 20 give {11, 12, 13} and {5, 10, 20}, and one index fits both.
    m_MagicBookList = {m_LowMagicBookId, m_MiddleMagicBookId, m_HighMagicBookId};
    m_MagicBookCostList = {m_LowMagicBookCost, m_MiddleMagicBookCost, m_HighMagicBookCost};
    m_WarriorPreviewIdList = DBCUtil::ExtractNumericList<int>(node, "WarriorPreviewIdList");
    m_RoguePreviewIdList = DBCUtil::ExtractNumericList<int>(node, "RoguePreviewIdList");
    m_MagePreviewIdList = DBCUtil::ExtractNumericList<int>(node, "MagePreviewIdList");
    return true;
}
