/*
 * Maps currency and weight values to fixed English names; the views point at string literals, so
 * they stay valid for the whole run.
 */
#include "frontend/hallui/UIStringValues.h"

std::string_view UIStringValues::GetMoneyName(MoneyItemId moneyType)
{
    return GetMoneyName(static_cast<int>(moneyType));
}

std::string_view UIStringValues::GetMoneyName(int moneyType)
{
    // A number that matches no enumerator falls through the switch to "Unknown", so callers may
    // pass raw ids unchecked.
    switch (static_cast<MoneyItemId>(moneyType)) {
    case MoneyItemId::silver:
        return "Silver";
    case MoneyItemId::gold:
        return "Gold";
    case MoneyItemId::factory:
        return "Factory";
    case MoneyItemId::purple:
        return "Purple";
    }
    return "Unknown";
}

std::string_view UIStringValues::GetEquipTypeName(EquipmentType type)
{
    switch (type) {
    case EquipmentType::E_Light:
        return "Light";
    case EquipmentType::E_Middle:
        return "Middle";
    case EquipmentType::E_Heavy:
        return "Heavy";
    }
    return "All";
}
