/*
 * Stands in for an expedition service by answering its two requests with a failure. Install
 * subscribes to both topics, the handlers ignore their arguments and call Refuse, and Uninstall
 * drops the subscriptions.
 */
#include "Client/NullExpeditionService.h"

#include <cstdint>
#include <string_view>

#include "Client/Lobby/RoleRecords.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"

namespace {

// Both requests are answered on the same topic with the same result, so only the logged name shows
// which one came in.
void Refuse(std::string_view request)
{
    LogSystem::Warn("expedition: no expedition service, \"{0}\" answered LC_Failure_Time", request);
    GfxSystem::PublishGfxEvent(GfxTopics::GeExpeditionInfo, GeneralOperationResult::LC_Failure_Time);
}

}

NullExpeditionService& NullExpeditionService::Instance()
{
    static NullExpeditionService s_Service;
    return s_Service;
}

// Clears earlier subscriptions first; otherwise a second Install would answer each request twice.
void NullExpeditionService::Install()
{
    Uninstall();
    LogicEventChannel& channel = GfxSystem::EventChannelForLogic();
    m_Receipts.Add(channel, channel.Subscribe(LogicTopics::GeRequestExpedition,
                                              MyAction<std::int32_t, std::int32_t>([](std::int32_t, std::int32_t) {
                                                  Refuse("ge_request_expedition");
                                              })));
    m_Receipts.Add(channel, channel.Subscribe(LogicTopics::GeExpeditionReset,
                                              MyAction<std::int32_t, std::int32_t, std::int32_t, std::int32_t, bool, bool>(
                                                  [](std::int32_t, std::int32_t, std::int32_t, std::int32_t, bool, bool) {
                                                      Refuse("ge_expedition_reset");
                                                  })));
    // Set last, so it stays false if subscribing throws.
    m_Installed = true;
}

// Install relies on this being harmless when nothing is subscribed yet.
void NullExpeditionService::Uninstall()
{
    m_Receipts.Clear();
    m_Installed = false;
}
