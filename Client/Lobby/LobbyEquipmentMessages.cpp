/*
 * Turns equipment and rune requests from the windows into lobby messages and brings the lobby's
 * answers back as graphics events. Mount and rune messages are read and written as plain JSON
 * fields, while the upgrade result comes as a typed body. For a successful mount or upgrade the
 * role is updated before the event goes out; if the role can't follow, the success is logged and
 * turned into a not-found failure. Rune results are only passed on and change nothing on the role.
 */
#include "Client/Lobby/LobbyEquipmentMessages.h"

#include <optional>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/LobbyMessageSupport.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/Lobby/RoleRecords.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"

namespace {

namespace Msg = MerrowgateMessage;

// A whole number field of the result; nothing when absent or of another type.
std::optional<std::int32_t> IntField(const JsonMessage& msg, const char* key)
{
    if (!msg.m_JsonData.is_object())
        return std::nullopt;
    auto it = msg.m_JsonData.find(key);
    // The type is tested before get, so a null, a string such as "3" or a fraction such as 3.5
    // counts as absent and is not converted.
    if (it == msg.m_JsonData.end() || !it->is_number_integer())
        return std::nullopt;
    return it->get<std::int32_t>();
}

// Passed to SubscribeRequest as a function and not as a value, because a current role can appear
// or go away after Init has run.
bool HasRole() { return LobbyClient::Instance().CurrentRole() != nullptr; }

// Mounting and unmounting send the same three fields, so the message id alone tells them apart.
JsonMessage LegacyStoneRequest(JsonMessageID id, std::uint64_t guid, std::int32_t artifactIndex, std::int32_t slotIndex,
                               std::int32_t itemId)
{
    JsonMessage msg = LobbyMessages::MakeRequest(id, guid);
    msg.m_JsonData["m_ArtifactIndex"] = artifactIndex;
    msg.m_JsonData["m_SlotIndex"] = slotIndex;
    msg.m_JsonData["m_ItemId"] = itemId;
    return msg;
}

// A rune inlay result on its topic; a result without its four numbers is an
// error line and no event, so no pane acts on a guess.
template <class Topic>
void PublishLegacyStoneResult(const JsonMessage& msg, const Topic& topic, const char* site)
{
    const auto result = IntField(msg, "m_Result");
    const auto artifactIndex = IntField(msg, "m_ArtifactIndex");
    const auto slotIndex = IntField(msg, "m_SlotIndex");
    const auto itemId = IntField(msg, "m_ItemId");
    // Tests for presence and not for value: slot 0 or result code 0 is valid and passes. A failed
    // result must carry all four fields too.
    if (!result || !artifactIndex || !slotIndex || !itemId) {
        LogSystem::Error("{0}: a result without its code, artifact, slot or item", site);
        return;
    }
    GfxSystem::PublishGfxEvent(topic, *result, *artifactIndex, *slotIndex, *itemId);
}
}

JsonMessage LobbyEquipmentMessages::BuildMountEquipment(std::int32_t itemId, std::int32_t propertyId,
                                                        std::int32_t position) const
{
    JsonMessage msg = LobbyMessages::MakeRequest(JsonMessageID::MountHeroEquipment, Guid());
    msg.m_JsonData["m_ItemId"] = itemId;
    msg.m_JsonData["m_PropertyId"] = propertyId;
    msg.m_JsonData["m_Position"] = position;
    return msg;
}

// Needs all four fields before it touches anything. Only a success reaches the bag; every complete
// result ends in exactly one event.
void LobbyEquipmentMessages::HandleMountEquipmentResult(const JsonMessage& msg)
{
    const auto result = IntField(msg, "m_Result");
    const auto itemId = IntField(msg, "m_ItemId");
    const auto propertyId = IntField(msg, "m_PropertyId");
    const auto position = IntField(msg, "m_Position");
    if (!result || !itemId || !propertyId || !position) {
        LogSystem::Error("HandleMountEquipmentResult: a result without its code, item, property or position");
        return;
    }
    // Stays 0 unless the bag confirms the mount, so a failure is published with level 0.
    int level = 0;
    GeneralOperationResult code = static_cast<GeneralOperationResult>(*result);
    if (code == GeneralOperationResult::LC_Succeed) {
        RoleInfo* role = LobbyClient::Instance().CurrentRole();
        // Without a role this is empty, just as when the bag refuses, so both cases end in the
        // same error branch.
        const std::optional<int> worn =
            role ? role->Bag().HeroEquipmentMounted(*itemId, *propertyId, *position) : std::nullopt;
        // Asks whether a level was returned at all; a piece of level 0 is still a success.
        if (worn) {
            level = *worn;
        } else {
            // The lobby and the bag disagree: say so rather than show a success
            // the bag does not hold.
            LogSystem::Error("HandleMountEquipmentResult: item {0} ({1}) is not in the bag or position {2} is wrong",
                             *itemId, *propertyId, *position);
            code = GeneralOperationResult::LC_Failuer_NotFindItem;
        }
    }
    // The order differs from the bag call: item, position, level, property, code. Item 12 with
    // property 3 at position 1 and level 5 is published as (12, 1, 5, 3, code).
    GfxSystem::PublishGfxEvent(GfxTopics::GeFitonEquipment, *itemId, *position, level, *propertyId, code);
}

JsonMessage LobbyEquipmentMessages::BuildMountLegacyStone(std::int32_t artifactIndex, std::int32_t slotIndex,
                                                          std::int32_t itemId) const
{
    return LegacyStoneRequest(JsonMessageID::MountLegacyStone, Guid(), artifactIndex, slotIndex, itemId);
}

JsonMessage LobbyEquipmentMessages::BuildUnmountLegacyStone(std::int32_t artifactIndex, std::int32_t slotIndex,
                                                            std::int32_t itemId) const
{
    return LegacyStoneRequest(JsonMessageID::UnMountLegacyStone, Guid(), artifactIndex, slotIndex, itemId);
}

void LobbyEquipmentMessages::HandleMountLegacyStoneResult(const JsonMessage& msg)
{
    PublishLegacyStoneResult(msg, GfxTopics::GeHandleMountLegacyStone, "HandleMountLegacyStoneResult");
}

void LobbyEquipmentMessages::HandleUnmountLegacyStoneResult(const JsonMessage& msg)
{
    PublishLegacyStoneResult(msg, GfxTopics::GeHandleUnmountLegacyStone, "HandleUnmountLegacyStoneResult");
}

void LobbyEquipmentMessages::HandleUpgradeItemResult(const JsonMessage& msg)
{
    const auto* body = LobbyMessages::BodyOf<Msg::Msg_LC_UpgradeItemResult>(msg, "HandleUpgradeItemResult");
    if (!body)
        return;
    // Kept in a local variable because it may be replaced below; both events then report the same
    // corrected code.
    auto code = static_cast<GeneralOperationResult>(body->m_Result());
    if (code == GeneralOperationResult::LC_Succeed) {
        RoleInfo* role = LobbyClient::Instance().CurrentRole();
        // Evaluated left to right, so the upgrade is attempted only when there is a role. That
        // call applies the level, the random property and the money together.
        if (!role || !role->HeroEquipmentUpgraded(body->m_Position(), body->m_ItemId(), body->m_ItemLevel(),
                                                  body->m_RandomProperty(), body->m_Money())) {
            // The lobby and the worn pieces disagree: say so rather than show
            // a level the hero does not wear.
            LogSystem::Error("HandleUpgradeItemResult: position {0} does not wear item {1}", body->m_Position(),
                             body->m_ItemId());
            code = GeneralOperationResult::LC_Failuer_NotFindItem;
        }
    }
    // Sent on failure as well, with the values from the message, so a listener has to look at the
    // code before using the level.
    GfxSystem::PublishGfxEvent(GfxTopics::GeUpgradeItem, body->m_Position(), body->m_ItemId(),
                               body->m_ItemLevel(), body->m_RandomProperty(), code);
    // The second event carries the code first and as a plain integer, whereas the first one
    // carries it last and as the enum.
    GfxSystem::PublishGfxEvent(GfxTopics::GeUpgradeEquipmentResult, static_cast<std::int32_t>(code), body->m_ItemId(),
                               body->m_Position());
}

void LobbyEquipmentMessages::Init()
{
    // The mount and rune requests are subscribed with HasRole as their condition.
    SubscribeRequest(LogicTopics::GeMountEquipment, &LobbyEquipmentMessages::BuildMountEquipment, &HasRole);
    // Registered without a body class, since this handler and the rune handlers read the JSON
    // fields themselves through IntField.
    RegisterMsgHandler(JsonMessageID::MountHeroEquipmentResult, &LobbyEquipmentMessages::HandleMountEquipmentResult,
                       "HandleMountEquipmentResult");
    SubscribeRequest(LogicTopics::GeLegacyMountStone, &LobbyEquipmentMessages::BuildMountLegacyStone, &HasRole);
    SubscribeRequest(LogicTopics::GeLegacyUnmountStone, &LobbyEquipmentMessages::BuildUnmountLegacyStone, &HasRole);
    RegisterMsgHandler(JsonMessageID::MountLegacyStoneResult, &LobbyEquipmentMessages::HandleMountLegacyStoneResult,
                       "HandleMountLegacyStoneResult");
    RegisterMsgHandler(JsonMessageID::UnMountLegacyStoneResult, &LobbyEquipmentMessages::HandleUnmountLegacyStoneResult,
                       "HandleUnmountLegacyStoneResult");
    // Names its body class because the handler reads the message through BodyOf.
    RegisterMsgHandler<Msg::Msg_LC_UpgradeItemResult>(JsonMessageID::UpgradeItemResult,
                                                      &LobbyEquipmentMessages::HandleUpgradeItemResult,
                                                      "HandleUpgradeItemResult");
}
