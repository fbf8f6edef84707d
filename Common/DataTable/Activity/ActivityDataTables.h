#pragma once
// The activity and reward tables as the start-up's loader and the tests see
// them.

#include <vector>

#include "Common/DataTable/DataTableEntry.h"

std::vector<DataTableEntry> ActivityDataTables();
