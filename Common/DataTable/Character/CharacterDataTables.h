#pragma once
// The character and attribute tables as the start-up's loader sees them.

#include <vector>

#include "Common/DataTable/DataTableEntry.h"

std::vector<DataTableEntry> CharacterDataTables();
