#pragma once
// One game table as the start-up's loader and the tests see it: where its
// text lives, its root label, how to load it and how many rows it holds.

#include <functional>
#include <string>
#include <vector>

struct DataTableEntry {
    std::string m_File;       // relative to the data root, e.g. "Public/Skill/SkillData.txt"
    std::string m_RootLabel;  // e.g. "SkillData"
    std::function<void(const std::string& file, const std::string& root)> m_Load;
    std::function<int()> m_Count;
};

// Each family of tables lists its entries in its own function; AllDataTables
// joins them in the families' order.
std::vector<DataTableEntry> AllDataTables();
