#pragma once
// The skill tables as the start-up's loader sees them.

#include <vector>

#include "Common/DataTable/DataTableEntry.h"

std::vector<DataTableEntry> SkillDataTables();
