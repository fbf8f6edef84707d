#pragma once
// The corps tables, the magic and altar tables included, as the start-up's
// loader and the tests see them, in load order.

#include <vector>

#include "Common/DataTable/DataTableEntry.h"

std::vector<DataTableEntry> CorpsDataTables();
