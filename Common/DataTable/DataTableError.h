#pragma once

#include "Common/Foundation/ClientException.h"

// A table that cannot be held as loaded (a repeated key, a bad encoded cell).
// It leaves the provider's Load; the start-up's loader logs it per table.
class DataTableError : public ArgumentException {
    using ArgumentException::ArgumentException;
};
