#pragma once
// The names the hall windows show for currencies and equipment weights.

#include <string_view>

#include "Client/Lobby/RoleRecords.h"

// The weight class of a piece of equipment; any other value means all.
enum class EquipmentType : int { E_Light = 1, E_Middle = 2, E_Heavy = 3 };

class UIStringValues {
public:
    // "Silver", "Gold", "Factory", "Purple"; "Unknown" for any other value.
    static std::string_view GetMoneyName(MoneyItemId moneyType);
    static std::string_view GetMoneyName(int moneyType);
    // "Light", "Middle", "Heavy"; "All" for any other value.
    static std::string_view GetEquipTypeName(EquipmentType type);
};
