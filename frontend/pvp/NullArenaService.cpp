/*
 * Ties three arena requests to fixed answers and keeps the receipts, through which Uninstall ends
 * the subscriptions.
 */
#include "frontend/pvp/NullArenaService.h"

#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"

NullArenaService& NullArenaService::Instance()
{
    // Built on the first call; the private constructor keeps others from making a second one.
    static NullArenaService s_Service;
    return s_Service;
}

void NullArenaService::Install()
{
    // Without this, a second Install would leave two handlers per topic and each request would be
    // answered twice.
    Uninstall();
    LogicEventChannel& channel = GfxSystem::EventChannelForLogic();
    m_Receipts.Add(channel, channel.Subscribe(LogicTopics::QueryMatchGroup, MyAction<>([] {
                                                  GfxSystem::PublishGfxEvent(GfxTopics::MatchGroupResult);
                                              })));
    m_Receipts.Add(channel, channel.Subscribe(LogicTopics::BuyFightCount, MyAction<>([] {
                                                  // A refusal code and two zeros, whatever the
                                                  // request.
                                                  GfxSystem::PublishGfxEvent(GfxTopics::BuyFightCountResult,
                                                                             c_BuyRefused, 0, 0);
                                              })));
    m_Receipts.Add(channel, channel.Subscribe(LogicTopics::QueryHistory, MyAction<>([] {
                                                  GfxSystem::PublishGfxEvent(GfxTopics::QueryHistoryResult);
                                              })));
    m_Installed = true;
}

void NullArenaService::Uninstall()
{
    // Dropping the receipts ends the subscriptions; with none held this does nothing.
    m_Receipts.Clear();
    m_Installed = false;
}
