#pragma once
// One magic level of the corps: research limits and the three magic books
// with their costs.

#include <vector>

#include "Common/DataTable/IData.h"

class CorpsMagicConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Level; }

    int m_Level = 0;
    int m_ResearchTotalLimit = 0;
    int m_ResearchDailyLimit = 0;
    // Ids of MagicBookConfig rows, each with the magic power it costs.
    int m_LowMagicBookId = 0;
    int m_LowMagicBookCost = 0;
    int m_MiddleMagicBookId = 0;
    int m_MiddleMagicBookCost = 0;
    int m_HighMagicBookId = 0;
    int m_HighMagicBookCost = 0;
    // The three book ids and the three costs, low, middle, high; always three
    // entries once the row is read.
    std::vector<int> m_MagicBookList;
    std::vector<int> m_MagicBookCostList;
    // Ids previewed for the warrior, rogue and mage heroes (hero ids 1, 2, 3).
    std::vector<int> m_WarriorPreviewIdList;
    std::vector<int> m_RoguePreviewIdList;
    std::vector<int> m_MagePreviewIdList;
};
