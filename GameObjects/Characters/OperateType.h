#pragma once
// How an attribute or flag setter applies its value.

#include <cstdint>

enum Operate_Type : std::int32_t {
    OT_Absolute = 0,
    OT_Relative = 1,
    OT_PercentCurrent = 2,
    OT_PercentMax = 3,
    OT_AddBit = 4,
    OT_RemoveBit = 5,
};
