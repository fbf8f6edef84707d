#pragma once
// The recharge and VIP tables as the start-up's loader and the tests see
// them.  The payment rebate table has no file and is not listed.

#include <vector>

#include "Common/DataTable/DataTableEntry.h"

std::vector<DataTableEntry> RechargeDataTables();
