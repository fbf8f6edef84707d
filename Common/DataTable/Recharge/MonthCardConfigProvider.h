#pragma once
// The month card offers, by id, with shortcuts to the month card (row 1).

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Recharge/MonthCardConfig.h"

class MonthCardConfigProvider : public DictionaryProvider<MonthCardConfig> {
public:
    // The game's one instance (the accessor keeps the game's spelling);
    // tests make their own.
    static MonthCardConfigProvider& Instacne();

    // Diamond and Duration of row 1; 0 without a row 1.
    int GetRewardDiamond() const;
    int GetDuration() const;
};
