/*
 * Declares the outgoing and incoming halves of one message family of the lobby client. The Build
 * methods are const and return a JsonMessage by value, so making a request leaves the object as it
 * was and hands the frame to the caller. The handlers take a received frame by const reference and
 * return nothing, so a caller learns no outcome from them. The class adds no data members; its
 * constructor only passes the lobby and the link on to LobbyFamily, and setup goes through the
 * Init override.
 */
#pragma once
// The corps family's information part: details, members, claimers, notice
// and declaration, the corps list, magic research, god asylum, the altar,
// the shop, training and the corps battle.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Client/Lobby/LobbyFamily.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/Foundation/Delegate.h"

namespace MerrowgateMessage {
// A forward declaration is enough here because AnalysisCorpsBrief takes the message by reference;
// this header then needs no include of the generated messages.
class Msg_LC_CorpsBrief;
}

class LobbyCorpsInfoMessages final : public LobbyFamily {
public:
    LobbyCorpsInfoMessages(LobbyNetworkSystem& lobby, LobbyLink& link)
        : LobbyFamily(lobby, link)
    { }

    // training and battle (LobbyCorpsInfoMessages.cpp); called by the corps
    // family's Init and registration

    // The requests as frames (no socket needed).
    JsonMessage BuildQueryCorpsInfo() const;
    JsonMessage BuildQueryCorpsBasementInfo() const;
    JsonMessage BuildQueryCorpsMemberInfo(std::int32_t windowType) const;
    JsonMessage BuildQueryCorpsClaimerInfo() const;
    // Notice and declaration are both strings, so swapping them at a call still compiles; the
    // notice comes first.
    JsonMessage BuildUpdateCorpsNoticeAndDeclaration(std::uint64_t corpsGuid, const std::string& notice,
                                                     const std::string& declaration) const;
    JsonMessage BuildQueryAllCorps(std::int32_t from, std::int32_t to, const std::string& keyword) const;
    JsonMessage BuildRequestMagicResearchPower() const;
    JsonMessage BuildMagicResearchReward(std::int32_t index) const;
    JsonMessage BuildRequestGodAsylumInfo() const;
    JsonMessage BuildGodAsylum(std::int32_t index) const;
    JsonMessage BuildRequestAltarInfo(std::uint64_t corpsGuid) const;
    JsonMessage BuildRequestCorpsShopInfo(std::int32_t shopType) const;
    // Three plain integers in a row: index, item id, shop type. The compiler can't catch a wrong
    // order.
    JsonMessage BuildBuyShopItem(std::int32_t index, std::int32_t itemId, std::int32_t shopType) const;
    JsonMessage BuildRefreshShop(std::int32_t shopType) const;
    JsonMessage BuildEnterCorpsTraining() const;
    JsonMessage BuildRequestCorpsChallengeDetail(std::int32_t index) const;
    JsonMessage BuildCorpsTrainingChallenge(std::int32_t index) const;
    JsonMessage BuildRequestCorpsBattleInfo() const;
    JsonMessage BuildRequestBattleRoomInfo() const;
    JsonMessage BuildSignUpCorpsBattle() const;

    // The results and pushes.
    void HandleCorpsOpResult(const JsonMessage& msg);
    void HandleSyncCorpsInfo(const JsonMessage& msg);
    void UpdateCorpsNoticeAndDeclarationResult(const JsonMessage& msg);
    void HandleSyncAllCorps(const JsonMessage& msg);
    void HandleQueryCorpsBasementInfo(const JsonMessage& msg);
    void HandleQueryCorpsMemberInfo(const JsonMessage& msg);
    void HandleQueryCorpsClaimerInfo(const JsonMessage& msg);
    void HandleMagicReserachPowerResult(const JsonMessage& msg);
    void HandleMagicResearchRewardResult(const JsonMessage& msg);
    void HandleAddResearchPower(const JsonMessage& msg);
    void HandleRequestGodAsylumInfoResult(const JsonMessage& msg);
    void HandleGodAsylumResult(const JsonMessage& msg);
    void HandleRequestAltarInfoResult(const JsonMessage& msg);
    void HandleRequestCorpsShopInfoResult(const JsonMessage& msg);
    void HandleBuyShopItem(const JsonMessage& msg);
    void HandleRefreshShop(const JsonMessage& msg);
    void HandleEnterCorpsTraining(const JsonMessage& msg);
    void RequestCorpsChallengeDetailResult(const JsonMessage& msg);
    void CorpsTrainingChallengeResult(const JsonMessage& msg);
    void HandleRequestCorpsBattleInfoResult(const JsonMessage& msg);
    void HandleRequestBattleRoomInfoResult(const JsonMessage& msg);
    void HandleSignUpCorpsBattleRoom(const JsonMessage& msg);
    void HandleSyncSingleBattleResult(const JsonMessage& msg);
    // A corps list entry as the windows get it.
    static CorpsBrief AnalysisCorpsBrief(const MerrowgateMessage::Msg_LC_CorpsBrief& brief);

private:
    // Virtual calls made while LobbyFamily is being constructed do not reach this override, so
    // Init has to run on the finished object.
    void Init() override;
    void RegisterHandlers();
};
