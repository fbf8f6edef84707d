#pragma once
// Empties the game's table providers for the lifetime of the object: the
// test loads its tables into fresh providers, whatever earlier tests of the
// same program loaded, and leaves none behind for the tests after it.

#include "Common/DataTable/DataTableEntry.h"

class FreshDataTables {
public:
    FreshDataTables() { ResetAllDataTables(); }
    ~FreshDataTables() { ResetAllDataTables(); }
    FreshDataTables(const FreshDataTables&) = delete;
    FreshDataTables& operator=(const FreshDataTables&) = delete;
};
