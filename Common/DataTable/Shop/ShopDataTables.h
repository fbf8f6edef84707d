#pragma once
// The shop tables as the start-up's loader and the tests see them.

#include <vector>

#include "Common/DataTable/DataTableEntry.h"

std::vector<DataTableEntry> ShopDataTables();
