#pragma once
// The hall's four currencies and the item rows that hold them.  The hall
// numbers its currencies (silver 111, gold 112, factory 113, purple 114)
// clear of the item table's own currencies (101 gold coins, 102 diamonds,
// 103 experience, 104 relive stones, 105 sweep tickets), and the lobby
// client keeps each as the bag item of that id; every count and stack limit
// goes through ItemRowOf, the one place that maps a hall currency to its
// item row.  Main thread only.

#include <array>
#include <cstdint>
#include <optional>

#include "Client/Lobby/RoleRecords.h"

class HallCurrency {
public:
    static constexpr std::array<MoneyItemId, 4> c_All = {MoneyItemId::silver, MoneyItemId::gold, MoneyItemId::factory,
                                                         MoneyItemId::purple};

    // The item row (and bag item id) of a hall currency.
    static constexpr int ItemRowOf(MoneyItemId currency) { return static_cast<int>(currency); }
    // The hall currency of an id, none for an id that is not one (103, 115).
    static constexpr std::optional<MoneyItemId> FromId(int id)
    {
        for (MoneyItemId currency : c_All)
            if (static_cast<int>(currency) == id)
                return currency;
        return std::nullopt;
    }
    // The role's holding of the currency, over every bag entry; 0 without a role.
    static std::int32_t Count(MoneyItemId currency);
    // The role's holding of an item id (a pack's paying currency).
    static std::int32_t CountOfItem(int itemId);
    // The most of the currency a role may hold: its item row's stack limit
    // (1 without a row, as the item table reads it).
    static std::int32_t MaxStack(MoneyItemId currency);
};
