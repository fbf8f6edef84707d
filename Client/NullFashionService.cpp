/*
 * Answers three fashion requests from the logic event channel with a fixed refusal, published as
 * graphics events. Install puts one subscription per request into a single set of receipts, and
 * Uninstall ends them together by clearing that set. The handlers capture nothing, so an answer
 * depends only on the request's own arguments and the shared refusal code.
 */
#include "Client/NullFashionService.h"

#include <cstdint>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Common/Foundation/LogSystem.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"

namespace {

// The one code that all three answers carry. The log texts spell its name out by hand, so a change
// here has to be made in those three messages as well.
constexpr GeneralOperationResult c_Refusal = GeneralOperationResult::LC_Failure_NotUnLock;

}

NullFashionService& NullFashionService::Instance()
{
    static NullFashionService s_Service;
    return s_Service;
}

void NullFashionService::Install()
{
    // Ending the earlier subscriptions first keeps a repeated Install from answering each request
    // twice.
    Uninstall();
    LogicEventChannel& channel = GfxSystem::EventChannelForLogic();
    using FitRequest = MyAction<std::uint64_t, std::int32_t, std::int32_t>;
    // The request's guid, item id and type go back unchanged behind the code, so the receiver can
    // tell which request was refused. The unmount handler below does the same on its own result
    // topic.
    m_Receipts.Add(channel, channel.Subscribe(LogicTopics::GeMountFashion,
                                              FitRequest([](std::uint64_t guid, std::int32_t itemId, std::int32_t type) {
                                                  LogSystem::Warn("fashion: no fashion service, \"ge_mount_fashion\" "
                                                                  "of item {0} answered LC_Failure_NotUnLock",
                                                                  itemId);
                                                  GfxSystem::PublishGfxEvent(GfxTopics::GeFitonFashion, c_Refusal, guid,
                                                                             itemId, type);
                                              })));
    m_Receipts.Add(channel, channel.Subscribe(LogicTopics::GeUnmountFashion,
                                              FitRequest([](std::uint64_t guid, std::int32_t itemId, std::int32_t type) {
                                                  LogSystem::Warn("fashion: no fashion service, \"ge_unmount_fashion\" "
                                                                  "of item {0} answered LC_Failure_NotUnLock",
                                                                  itemId);
                                                  GfxSystem::PublishGfxEvent(GfxTopics::GeFitoffFashion, c_Refusal, guid,
                                                                             itemId, type);
                                              })));
    // Only the two item ids are used, and only for the log line. The answer names neither item: it
    // carries the code, an empty guid list and an ItemDataInfo made from zeros where a compounded
    // item would stand.
    m_Receipts.Add(
        channel,
        channel.Subscribe(LogicTopics::GeCompoundFashion,
                          MyAction<std::uint64_t, std::int32_t, std::uint64_t, std::int32_t, std::int32_t>(
                              [](std::uint64_t, std::int32_t first, std::uint64_t, std::int32_t second, std::int32_t) {
                                  LogSystem::Warn("fashion: no fashion service, \"ge_compound_fashion\" of items {0} "
                                                  "and {1} answered LC_Failure_NotUnLock",
                                                  first, second);
                                  GfxSystem::PublishGfxEvent(GfxTopics::GeCompoundFashionResult, c_Refusal,
                                                             std::vector<std::uint64_t>{}, ItemDataInfo(0, 0, 0));
                              })));
    // Set only after all three subscriptions: if one of them throws, IsInstalled stays false, and
    // the receipts already added wait for the next Uninstall or Install to clear them.
    m_Installed = true;
}

void NullFashionService::Uninstall()
{
    m_Receipts.Clear();
    m_Installed = false;
}
