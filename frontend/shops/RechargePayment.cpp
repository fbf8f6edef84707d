/*
 * Buy hands the payment to the platform store and returns; the callback later either logs a
 * cancellation or holds the receipt and publishes the lobby request.
 */
#include "frontend/shops/RechargePayment.h"

#include <exception>
#include <optional>

#include "Client/Lobby/RechargeReceipts.h"
#include "Common/Foundation/ClientException.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Native/HostActivity.h"

std::string RechargePayment::ProductOf(RechargeType type, std::int32_t price)
{
    return "recharge." + std::to_string(static_cast<int>(type)) + "." + std::to_string(price);
}

bool RechargePayment::Buy(RechargeType type, std::int32_t price)
{
    const auto kind = static_cast<std::int32_t>(type);
    try {
        // Type and price are captured by value because the answer can come after Buy has returned.
        Native::HostActivity::Pay(ProductOf(type, price), price, [kind, price](std::optional<std::string> receipt) {
            // An empty receipt counts as a cancellation, just like none at all.
            if (!receipt || receipt->empty()) {
                LogicSystem::LogicLog("Recharge: payment of {0} for type {1} cancelled", price, kind);
                return;
            }
            // The receipt waits for the request, queued after it.
            RechargeReceipts::Hold(kind, price, *receipt);
            LogicSystem::PublishLogicEvent(LogicTopics::GeRequestRecharge, kind, price);
        });
    } catch (const std::exception& e) {
        LogicSystem::LogicErrorLog("Recharge: the platform store refused the payment of {0} for type {1}: {2}", price,
                                   kind, ExceptionMessage(e));
        return false;
    }
    // True means only that the payment was started, not that it was paid.
    return true;
}
