#pragma once
// The meal-time vigour windows, by id.

#include "Common/DataTable/Activity/FoodTimeConfig.h"
#include "Common/DataTable/DataProvider.h"

class FoodTimeConfigProvider : public DictionaryProvider<FoodTimeConfig> {
public:
    // The game's one instance (the accessor keeps the game's spelling);
    // tests make their own.
    static FoodTimeConfigProvider& Instacne();
};
