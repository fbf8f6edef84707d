#pragma once
// The interface of every table row class.

#include "Common/DataTable/DBC.h"

class IData {
public:
    virtual ~IData() = default;
    // Fills the row object from a table row; false when the row is not good.
    virtual bool CollectDataFromDBC(const DBC_Row* node) = 0;
    // The row's key.
    virtual int GetId() const = 0;
};
