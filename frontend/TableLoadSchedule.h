#pragma once
// The fixed order in which the launch loads the data tables: 48 steps, one
// per engine frame, each a list of table root labels (the names of the
// tables' DataTableEntry), loaded in the order given.  The sensitive-word
// list follows the tables of the last step.
//
// Both storage modes load the same tables in the same order; only the last
// two steps differ.  From loose files the scroll messages go to the world in
// a step of their own and the robot and advertisement tables come with the
// word list; from the table bundle the robot and advertisement tables come
// one step earlier, before the scroll messages, and the word list is alone.

#include <string>
#include <vector>

#include "Common/DataTable/DataTableEntry.h"

enum class TableStorageMode {
    Development,  // loose text files under the data root (inside the editor)
    Packaged,     // text assets of the built-in table bundle
};

struct TableLoadStep {
    std::vector<std::string> Tables;
    // The scroll messages go to the world after this step's tables.
    bool HandScrollMessagesToWorld = false;
    // The sensitive-word list loads after this step's tables.
    bool LoadSensitiveWords = false;
};

const std::vector<TableLoadStep>& TableLoadSchedule(TableStorageMode mode = TableStorageMode::Development);
