#include "Client/Lobby/LobbyEquipmentMessages.h"

#include <optional>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"

namespace {

// A whole number field of the result; nothing when absent or of another type.
std::optional<std::int32_t> IntField(const JsonMessage& msg, const char* key)
{
    if (!msg.m_JsonData.is_object())
        return std::nullopt;
    auto it = msg.m_JsonData.find(key);
    if (it == msg.m_JsonData.end() || !it->is_number_integer())
        return std::nullopt;
    return it->get<std::int32_t>();
}

bool HasRole() { return LobbyClient::Instance().CurrentRole() != nullptr; }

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
    int level = 0;
    GeneralOperationResult code = static_cast<GeneralOperationResult>(*result);
    if (code == GeneralOperationResult::LC_Succeed) {
        RoleInfo* role = LobbyClient::Instance().CurrentRole();
        const std::optional<int> worn =
            role ? role->HeroEquipmentMounted(*itemId, *propertyId, *position) : std::nullopt;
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
    GfxSystem::PublishGfxEvent(GfxTopics::GeFitonEquipment, *itemId, *position, level, *propertyId, code);
}

void LobbyEquipmentMessages::Init()
{
    SubscribeRequest(LogicTopics::GeMountEquipment, &LobbyEquipmentMessages::BuildMountEquipment, &HasRole);
    RegisterMsgHandler(JsonMessageID::MountHeroEquipmentResult, &LobbyEquipmentMessages::HandleMountEquipmentResult,
                       "HandleMountEquipmentResult");
}
