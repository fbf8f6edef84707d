#pragma once
// The lobby client's partners family: choosing the active partner, raising a
// partner's level and skill stage, compounding one from fragments, the
// lobby's push of a gained partner, and the summons of the active partner in
// battle, which is no lobby request.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Client/Lobby/LobbyFamily.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/Foundation/Delegate.h"

class Data_Unit;

class LobbyPartnerMessages final : public LobbyFamily {
public:
    LobbyPartnerMessages(LobbyNetworkSystem& lobby, LobbyLink& link)
        : LobbyFamily(lobby, link)
    { }

    // The topics of group "partner" (logic channel).  The summons goes to the
    // room in networked scenes and stays in the client in PvE and corps
    // scenes; the others are lobby requests, sent only when their guard holds
    // on the current role.
    void SummonPartner();
    void SelectPartner(std::int32_t partnerId);
    void UpgradePartnerLevel(std::int32_t partnerId);
    void UpgradePartnerStage(std::int32_t partnerId);
    void CompoundPartner(std::int32_t partnerId);
    // The lobby requests as frames (no socket, no guard).
    JsonMessage BuildSelectPartner(std::int32_t partnerId) const;
    JsonMessage BuildUpgradePartnerLevel(std::int32_t partnerId) const;
    JsonMessage BuildUpgradePartnerStage(std::int32_t partnerId) const;
    JsonMessage BuildCompoundPartner(std::int32_t partnerId) const;
    // The unit a client-side summons fills for the active partner, when the
    // player's character exists and the partner's cool-down is over.
    std::optional<Data_Unit> BuildPartnerSummonUnit() const;

    // The results and the push of a gained partner.
    void HandleGetPartner(const JsonMessage& msg);
    void HandleSelectPartnerResult(const JsonMessage& msg);
    void HandleUpgradePartnerLevelResult(const JsonMessage& msg);
    void HandleUpgradePartnerStageResult(const JsonMessage& msg);
    void HandleCompoundPartnerResult(const JsonMessage& msg);

private:
    void Init() override;
    // An accepted growth raises the partner and tells the player's character;
    // true when the windows then hear the result code (a refusal, or a growth
    // the role took).
    bool PartnerGrown(PartnerGrowth growth, std::int32_t partnerId, std::int32_t resultCode, std::int32_t reached);
    void RegisterHandlers();
};
