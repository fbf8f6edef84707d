#pragma once
// The action, sound and camera tables as the start-up's loader sees them.

#include <vector>

#include "Common/DataTable/DataTableEntry.h"

std::vector<DataTableEntry> ActionDataTables();
