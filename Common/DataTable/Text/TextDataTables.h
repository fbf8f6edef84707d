/*
 * Declares the function that returns the text table entries.
 */
#pragma once

#include <vector>

#include "Common/DataTable/DataTableEntry.h"

std::vector<DataTableEntry> TextDataTables();
