/*
 * Turns a month and a day into an item and its number through the month's row.
 */
#include "Common/DataTable/Activity/SignInRewardConfigProvider.h"

SignInRewardConfigProvider& SignInRewardConfigProvider::Instance()
{
    static SignInRewardConfigProvider s_Instance;
    return s_Instance;
}

bool SignInRewardConfigProvider::GetDataByDate(int month, int day, int& itemId, int& itemCount) const
{
    itemId = 0;
    itemCount = 0;
    const SignInRewardConfig* row = GetDataById(month);
    if (!row || day < 1 || day > SignInRewardConfig::c_MaxItemNum)
        return false;
    // Day 1 becomes index 0 and day 31 index 30; the range check above keeps day - 1 from being
    // negative here.
    const std::size_t index = std::size_t(day - 1);
    if (index >= row->ItemIdList.size() || index >= row->ItemNumList.size())
        return false;
    itemId = row->ItemIdList[index];
    itemCount = row->ItemNumList[index];
    return true;
}
