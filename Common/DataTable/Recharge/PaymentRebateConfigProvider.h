#pragma once
// The payment rebate table.  Nothing loads it: its list stays empty for the
// whole run, and the rebates the client shows come from the lobby.

#include <memory>
#include <vector>

#include "Common/DataTable/DataListMgr.h"
#include "Common/DataTable/Recharge/PaymentRebateConfig.h"

class PaymentRebateConfigProvider {
public:
    // The game's one instance (the accessor keeps the game's spelling).
    static PaymentRebateConfigProvider& Instacne();

    const std::vector<std::unique_ptr<PaymentRebateConfig>>& GetData() const { return m_Mgr.GetData(); }

private:
    DataListMgr<PaymentRebateConfig> m_Mgr;
};
