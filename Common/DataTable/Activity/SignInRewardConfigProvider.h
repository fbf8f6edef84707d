#pragma once
// The monthly sign-in calendar, by month.

#include "Common/DataTable/Activity/SignInRewardConfig.h"
#include "Common/DataTable/DataProvider.h"

class SignInRewardConfigProvider : public DictionaryProvider<SignInRewardConfig> {
public:
    // The game's one instance; tests make their own.
    static SignInRewardConfigProvider& Instance();

    // The reward of a day (1 to 31) of a month.  Both outputs are 0 first;
    // false when the month has no row or the day is outside 1 to 31.  A day
    // the table leaves empty gives true with zeros.
    bool GetDataByDate(int month, int day, int& itemId, int& itemCount) const;
};
