/*
 * Keeps the single meal-time provider, built on first use.
 */
#include "Common/DataTable/Activity/FoodTimeConfigProvider.h"

FoodTimeConfigProvider& FoodTimeConfigProvider::Instacne()
{
    static FoodTimeConfigProvider s_Instance;
    return s_Instance;
}
