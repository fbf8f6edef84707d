// The lobby client's partners family: choosing the active partner, raising a
// partner's level and skill stage, compounding one from fragments, the
// lobby's push of a gained partner, and the summons of the active partner in
// battle, which is no lobby request.
//
// The requests are topics of group "partner", each sent only when its guard
// holds on the current role.  A result changes the role's partners (which
// take their own lock as well) and pays the costs under LobbyClient's write
// lock; the player's character and the windows hear of it once the lock is
// released.

#include "Client/Lobby/LobbyPartnerMessages.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/LobbyMessageSupport.h"
#include "Client/Network/NetworkSystem.h"
#include "Client/World/WorldSystem.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Scene/Data_Unit.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"

namespace {

namespace Msg = MerrowgateMessage;
using LobbyMessages::AttachBody;
using LobbyMessages::BodyOf;
using LobbyMessages::Guarded;
using LobbyMessages::MakeRequest;

// Partner requests and results carry only the partner's id.
template <class Body>
JsonMessage PartnerRequest(JsonMessageID id, std::uint64_t guid, std::int32_t partnerId)
{
    JsonMessage msg = MakeRequest(id, guid);
    AttachBody<Body>(msg).set_m_PartnerId(partnerId);
    return msg;
}

bool OwnsPartner(const RoleInfo* role, std::int32_t partnerId)
{
    return role && role->m_PartnerStateInfo.IsHavePartner(partnerId);
}

}  // namespace

// ---- the requests as frames ------------------------------------------------

JsonMessage LobbyPartnerMessages::BuildSelectPartner(std::int32_t partnerId) const
{
    return PartnerRequest<Msg::Msg_CL_SelectPartner>(JsonMessageID::SelectPartner, Guid(), partnerId);
}

JsonMessage LobbyPartnerMessages::BuildUpgradePartnerLevel(std::int32_t partnerId) const
{
    return PartnerRequest<Msg::Msg_CL_UpgradePartnerLevel>(JsonMessageID::UpgradePartnerLevel, Guid(), partnerId);
}

JsonMessage LobbyPartnerMessages::BuildUpgradePartnerStage(std::int32_t partnerId) const
{
    return PartnerRequest<Msg::Msg_CL_UpgradePartnerStage>(JsonMessageID::UpgradePartnerStage, Guid(), partnerId);
}

JsonMessage LobbyPartnerMessages::BuildCompoundPartner(std::int32_t partnerId) const
{
    return PartnerRequest<Msg::Msg_CL_CompoundPartner>(JsonMessageID::CompoundPartner, Guid(), partnerId);
}

std::optional<Data_Unit> LobbyPartnerMessages::BuildPartnerSummonUnit() const
{
    const RoleInfo* role = LobbyClient::Instance().CurrentRole();
    const MechaInfo* self = WorldSystem::Instance().Characters().GetPlayerSelf();
    if (!role || !self)
        return std::nullopt;
    std::shared_ptr<PartnerInfo> partner = role->m_PartnerStateInfo.GetActivePartner();
    if (!partner)
        return std::nullopt;
    const std::int64_t last = self->LastSummonPartnerTime();
    if (last != 0 && TimeUtility::GetServerMilliseconds() - last <= partner->CoolDown())
        return std::nullopt;
    Data_Unit unit;
    unit.m_Id = -1;
    unit.m_LinkId = partner->LinkId();
    unit.m_CampId = self->GetCampId();
    unit.m_Pos = self->GetMovementStateInfo().GetPosition3D();
    unit.m_RotAngle = 0.0f;
    unit.m_AiLogic = partner->GetAiLogic();
    unit.m_AiParam[0] = "";
    unit.m_AiParam[1] = "";
    unit.m_AiParam[2] = std::to_string(partner->GetAiParam());
    unit.m_IsEnable = true;
    return unit;
}

// ---- the subscribers -------------------------------------------------------

void LobbyPartnerMessages::SummonPartner()
{
    Guarded([&] {
        RoleInfo* role = LobbyClient::Instance().CurrentRole();
        if (!role)
            return;
        role->PartnerSummoned();
        WorldSystem& world = WorldSystem::Instance();
        if (world.Scenes().IsPveScene() || world.Scenes().IsCorpsScene()) {
            if (!world.Characters().GetPlayerSelf())
                return;
            // These scenes create no partner on the client yet: the summons
            // button hears that it failed and shows its tip.
            if (std::optional<Data_Unit> unit = BuildPartnerSummonUnit())
                LogSystem::Debug("SummonPartner: partner unit {0} is not created in this scene", unit->m_LinkId);
            GfxSystem::PublishGfxEvent(GfxTopics::GePartnerSummonResult, false);
        }
        // The room creates the partner and its answer publishes the success.
        if (world.Scenes().IsPvpScene() || world.Scenes().IsMultiPveScene() || world.Scenes().IsFieldScene())
            NetworkSystem::Instance().SummonPartner();
    });
}

void LobbyPartnerMessages::SelectPartner(std::int32_t partnerId)
{
    Guarded([&] {
        const RoleInfo* role = LobbyClient::Instance().CurrentRole();
        if (!role || role->m_PartnerStateInfo.GetActivePartnerId() == partnerId)
            return;
        SendFeatureMessage(BuildSelectPartner(partnerId));
    });
}

void LobbyPartnerMessages::UpgradePartnerLevel(std::int32_t partnerId)
{
    Guarded([&] {
        if (OwnsPartner(LobbyClient::Instance().CurrentRole(), partnerId))
            SendFeatureMessage(BuildUpgradePartnerLevel(partnerId));
    });
}

void LobbyPartnerMessages::UpgradePartnerStage(std::int32_t partnerId)
{
    Guarded([&] {
        if (OwnsPartner(LobbyClient::Instance().CurrentRole(), partnerId))
            SendFeatureMessage(BuildUpgradePartnerStage(partnerId));
    });
}

void LobbyPartnerMessages::CompoundPartner(std::int32_t partnerId)
{
    Guarded([&] {
        const RoleInfo* role = LobbyClient::Instance().CurrentRole();
        if (role && !role->m_PartnerStateInfo.IsHavePartner(partnerId))
            SendFeatureMessage(BuildCompoundPartner(partnerId));
    });
}

// ---- the results -----------------------------------------------------------

void LobbyPartnerMessages::HandleGetPartner(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_GetPartner>(msg);
    if (!body)
        return;
    RoleInfo* role = LobbyClient::Instance().CurrentRole();
    if (!role)
        return;
    role->PartnerGained(body->m_PartnerId());
    GfxSystem::PublishGfxEvent(GfxTopics::GeAddPartner, body->m_PartnerId());
}

void LobbyPartnerMessages::HandleSelectPartnerResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_SelectPartnerResult>(msg);
    if (!body)
        return;
    RoleInfo* role = LobbyClient::Instance().CurrentRole();
    if (body->m_ResultCode() == 0 && role) {
        role->ActivePartnerSelected(body->m_PartnerId());
        if (MechaInfo* self = WorldSystem::Instance().Characters().GetPlayerSelf()) {
            self->SetPartnerInfo(role->m_PartnerStateInfo.GetActivePartner());
            self->Attributes().SetParterChanged(true);
        }
    }
    GfxSystem::PublishGfxEvent(GfxTopics::GePartnerSelectResult, body->m_ResultCode());
}

// A refused level-up is told only for a partner the role has; a refused
// stage-up always.  Neither costs anything at the lobby.
void LobbyPartnerMessages::HandleUpgradePartnerLevelResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_UpgradePartnerLevelResult>(msg);
    const RoleInfo* role = LobbyClient::Instance().CurrentRole();
    if (!body || !role || !role->m_PartnerStateInfo.IsHavePartner(body->m_PartnerId()))
        return;
    if (PartnerGrown(PartnerGrowth::Level, body->m_PartnerId(), body->m_ResultCode(), body->m_CurLevel()))
        GfxSystem::PublishGfxEvent(GfxTopics::GePartnerUpgradeLevelResult, body->m_ResultCode());
}

void LobbyPartnerMessages::HandleUpgradePartnerStageResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_UpgradeParnerStageResult>(msg);
    if (!body)
        return;
    if (PartnerGrown(PartnerGrowth::Stage, body->m_PartnerId(), body->m_ResultCode(), body->m_CurStage()))
        GfxSystem::PublishGfxEvent(GfxTopics::GePartnerUpgradeSkillResult, body->m_ResultCode());
}

bool LobbyPartnerMessages::PartnerGrown(PartnerGrowth growth, std::int32_t partnerId, std::int32_t resultCode,
                                        std::int32_t reached)
{
    RoleInfo* role = LobbyClient::Instance().CurrentRole();
    if (resultCode == 0) {
        if (!role || !role->RaisePartner(growth, partnerId, reached))
            return false;
    } else if (growth == PartnerGrowth::Level) {
        // Costs are taken on success only, but every answer names the level
        // the partner is at now: a failure may have demoted it.  A refusal
        // costs nothing even for codes 1 (LC_Failure_CostError: the role
        // lacked the cost) and 2: taking the cost on them would show the
        // role fewer coins and items than the lobby holds.
        if (!role || !role->SetPartnerLevel(partnerId, reached))
            return false;
    } else {
        return true;
    }
    if (MechaInfo* self = WorldSystem::Instance().Characters().GetPlayerSelf())
        self->Attributes().SetParterChanged(true);
    return true;
}

void LobbyPartnerMessages::HandleCompoundPartnerResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_CompoundPartnerResult>(msg);
    if (!body)
        return;
    LobbyClient& client = LobbyClient::Instance();
    RoleInfo* role = client.CurrentRole();
    if (body->m_ResultCode() == 0 && role)
        role->PartnerCompounded(body->m_PartnerId());
    GfxSystem::PublishGfxEvent(GfxTopics::GePartnerCompoundResult, body->m_ResultCode());
}

// ---- installation ----------------------------------------------------------

void LobbyPartnerMessages::Init()
{
    using LobbyMessages::Subscribe;
    Subscribe(m_Receipts, LogicTopics::GeSummonPartner, [this] { SummonPartner(); });
    Subscribe(m_Receipts, LogicTopics::GeSelectPartner, [this](std::int32_t id) { SelectPartner(id); });
    Subscribe(m_Receipts, LogicTopics::GeUpgradePartnerLevel, [this](std::int32_t id) { UpgradePartnerLevel(id); });
    Subscribe(m_Receipts, LogicTopics::GeUpgradePartnerStage, [this](std::int32_t id) { UpgradePartnerStage(id); });
    Subscribe(m_Receipts, LogicTopics::GeCompoundPartner, [this](std::int32_t id) { CompoundPartner(id); });
    RegisterHandlers();
}

void LobbyPartnerMessages::RegisterHandlers()
{
    using Self = LobbyPartnerMessages;
    RegisterMsgHandler<Msg::Msg_LC_GetPartner>(JsonMessageID::GetPartner, &Self::HandleGetPartner, "HandleGetPartner");
    RegisterMsgHandler<Msg::Msg_LC_SelectPartnerResult>(JsonMessageID::SelectPartnerResult,
                                                        &Self::HandleSelectPartnerResult, "HandleSelectPartnerResult");
    RegisterMsgHandler<Msg::Msg_LC_UpgradePartnerLevelResult>(JsonMessageID::UpgradePartnerLevelResult,
                                                              &Self::HandleUpgradePartnerLevelResult,
                                                              "HandleUpgradePartnerLevelResult");
    RegisterMsgHandler<Msg::Msg_LC_UpgradeParnerStageResult>(JsonMessageID::UpgradePartnerStageResult,
                                                             &Self::HandleUpgradePartnerStageResult,
                                                             "HandleUpgradePartnerStageResult");
    RegisterMsgHandler<Msg::Msg_LC_CompoundPartnerResult>(
        JsonMessageID::CompoundPartnerResult, &Self::HandleCompoundPartnerResult, "HandleCompoundPartnerResult");
}
