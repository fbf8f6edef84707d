#pragma once
// The global event routing of the hall front-end: the 33 topics of group
// "ui" that no window listens to on its own, each handed to one method of
// an event-handler singleton (UIEventHandlers.h).  The topics are a table
// (Routes()), subscribed in its order when the controller starts and
// dropped when it is destroyed.  "ge_show_dialog" goes to the dialog
// router, its only subscriber.  Main thread only.

#include <cstddef>
#include <span>
#include <string_view>

#include "GfxLogicBridge/EventTopic.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/PublishSubscribeSystem.h"

class UIGlobalEventManager;

// One row of the routing: the topic's name, its handler's name and the
// subscription.
struct GlobalRoute {
    std::string_view Topic;
    std::string_view Handler;
    void (*Subscribe)(UIGlobalEventManager& manager);
};

class UIGlobalEventManager {
public:
    static UIGlobalEventManager& Instance();

    // The routing table, in subscription order.
    static std::span<const GlobalRoute> Routes();

    // Subscribes every row of the table (dropping any earlier subscriptions
    // first, so a second call holds one set).
    void InitUIGlobalEvent();
    // Drops every global subscription.
    void UnSubscribeUIGlobalEvent() { m_Receipts.Clear(); }
    std::size_t ReceiptCount() const { return m_Receipts.Count(); }

    // A subscription on the graphics channel whose receipt the routing keeps.
    template <class... A, class H>
    void UIGlobalSubscribe(const GfxTopic<A...>& topic, H&& handler)
    {
        GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
        m_Receipts.Add(channel, channel.Subscribe(topic, std::forward<H>(handler)));
    }
    ScopedReceipts& Receipts() { return m_Receipts; }

    // Restarts the logic towards login through the root object
    // ("GfxGameRoot"), which runs one restart per frame however many ask.
    static void ReturnLogin();

private:
    ScopedReceipts m_Receipts;
};
