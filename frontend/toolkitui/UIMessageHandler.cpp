/*
 * Routes three global topics from the graphics event channel to member handlers through lambdas
 * that capture this. The receipts are kept in the object itself, so the subscriptions belong to it
 * and not to a window.
 */
#include "frontend/toolkitui/UIMessageHandler.h"

#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"

UIMessageHandler& UIMessageHandler::Instance()
{
    // Made on the first call, and destroyed before statics whose construction finished earlier,
    // which the constructor relies on.
    static UIMessageHandler s_Instance;
    return s_Instance;
}

// The bridge is made first, so that it outlives the receipts held here.
UIMessageHandler::UIMessageHandler() { (void)GfxSystem::Instance(); }

void UIMessageHandler::Init()
{
    // Without this, a second Init would run each handler twice per event.
    m_Receipts.Clear();
    GfxEventChannel& channel = LogicSystem::EventChannelForGfx();
    m_Receipts.Add(
        channel, channel.Subscribe(GfxTopics::GeAboutTask,
                                   [this](std::int32_t id, MissionOperationType operation,
                                          const std::string& schedule) { HandleAboutTask(id, operation, schedule); }));
    m_Receipts.Add(
        channel, channel.Subscribe(GfxTopics::GeUserLevelup, [this](std::int32_t level) { HandleUserLevelUp(level); }));
    m_Receipts.Add(channel,
                   channel.Subscribe(GfxTopics::GeWaitHint, [this](bool active) { HandleShowWaitHint(active); }));
}

void UIMessageHandler::HandleAboutTask(std::int32_t, MissionOperationType, const std::string&) { }

void UIMessageHandler::HandleUserLevelUp(std::int32_t) { }

void UIMessageHandler::HandleShowWaitHint(bool) { }
