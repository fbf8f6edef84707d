/*
 * Reads a shop's refresh rules and works out the seconds left until midnight. The countdown uses
 * no field of the row, so m_RefreshTime does not change it.
 */
#include "Common/DataTable/Shop/ShopConfig.h"

#include <chrono>
#include <ctime>

#include "Common/DataTable/DBCUtil.h"

bool ShopConfig::CollectDataFromDBC(const DBC_Row* node)
{
    Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    m_Desc = DBCUtil::ExtractString(node, "Desc", "");
    m_Currency = DBCUtil::ExtractNumeric<int>(node, "Currency", 0);
    m_CanRefresh = DBCUtil::ExtractBool(node, "CanRefresh", false);
    m_RefreshTime = DBCUtil::ExtractNumeric<int>(node, "RefreshTime", 0);
    m_RefreshCost = DBCUtil::ExtractNumeric<int>(node, "RefreshCost", 0);
    m_RefreshLimit = DBCUtil::ExtractNumeric<int>(node, "RefreshLimit", 0);
    return true;
}

std::int64_t ShopConfig::NextRefreshTimeAt(double secondsOfDay)
{
    // Written as a negated test so that NaN, which fails every comparison, also becomes 0;
    // converting NaN or a negative number below to unsigned would be undefined.
    if (!(secondsOfDay > 0.0))
        secondsOfDay = 0.0;
    // There is no upper limit: 86400 gives 0 and 90000 gives -3600.
    return 86400 - std::int64_t(std::uint64_t(secondsOfDay));
}

std::int64_t ShopConfig::GetNextRefreshTime() const
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The part of a second that time_t cannot hold. At 23:59:59.5 the sum is 86399.5, which leaves
    // 1.
    const double fraction = duration<double>(now - system_clock::from_time_t(seconds)).count();
    return NextRefreshTimeAt(local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction);
}
