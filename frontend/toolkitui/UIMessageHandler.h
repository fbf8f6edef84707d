#pragma once
// The toolkit front-end's listener of a few global topics ("ge_about_task",
// "ge_user_levelup", "ge_wait_hint"), initialised by the window root.  Its
// handlers do nothing yet: the connect overlay acts on the waiting hint.
// Init again replaces the subscriptions.  Main thread.

#include <cstdint>
#include <string>

#include "GfxLogicBridge/PublishSubscribeSystem.h"

enum class MissionOperationType : int;

class UIMessageHandler {
public:
    static UIMessageHandler& Instance();

    UIMessageHandler();

    void Init();
    std::size_t ReceiptCount() const { return m_Receipts.Count(); }

    void HandleAboutTask(std::int32_t missionId, MissionOperationType operation, const std::string& schedule);
    void HandleUserLevelUp(std::int32_t level);
    void HandleShowWaitHint(bool active);

private:
    ScopedReceipts m_Receipts;
};
