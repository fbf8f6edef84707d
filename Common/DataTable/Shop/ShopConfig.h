#pragma once
// One refreshable shop: its currency and refresh rules.

#include <cstdint>
#include <string>

#include "Common/DataTable/IData.h"

class ShopConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return Id; }

    // Seconds from now until the next local midnight, when the shops refresh.
    std::int64_t GetNextRefreshTime() const;
    // The same from a local time of day in seconds (a fraction included):
    // 86400 less its whole seconds, so 0.4 gives 86400 and 86399.9 gives 1.
    static std::int64_t NextRefreshTimeAt(double secondsOfDay);

    int Id = 0;
    std::string m_Desc;
    int m_Currency = 0;
    bool m_CanRefresh = false;
    int m_RefreshTime = 0;
    int m_RefreshCost = 0;
    int m_RefreshLimit = 0;
};
