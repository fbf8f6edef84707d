#pragma once
// The fixed order in which the launch loads the data tables: 48 steps, one
// per engine frame, each a list of table root labels (the names of the
// tables' DataTableEntry), loaded in the order given.  The sensitive-word
// list follows the tables of the last step.

#include <string>
#include <vector>

struct TableLoadStep {
    std::vector<std::string> Tables;
    // The scroll messages go to the world after this step's tables.
    bool HandScrollMessagesToWorld = false;
    // The sensitive-word list loads after this step's tables.
    bool LoadSensitiveWords = false;
};

const std::vector<TableLoadStep>& TableLoadSchedule();

// File of the sensitive-word list, relative to the data root.
inline constexpr const char* c_SensitiveDictionaryFile = "Public/SensitiveDictionary.txt";
