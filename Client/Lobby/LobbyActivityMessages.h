#pragma once
// The lobby client's activities family: the daily sign-in, the weekly login
// and online-duration rewards with the lobby's resets of them, gift codes,
// achievements, the activity rewards of cards, VIP, grow fund, sign-in,
// login, online time, recharge and daily food, the lucky draw, recharge and
// the sync of the player's base values.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Client/Lobby/LobbyFamily.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/Foundation/Delegate.h"

class LobbyActivityMessages final : public LobbyFamily {
public:
    LobbyActivityMessages(LobbyNetworkSystem& lobby, LobbyLink& link)
        : LobbyFamily(lobby, link)
    { }

    // achievements, activity rewards, lucky draw, recharge
    // (LobbyActivityMessages.cpp)

    // The topics of group "lobby" (logic channel); none has a guard.  The
    // sign-in logs its try; every other topic sends its request's row (Init).
    void SignInAndGetReward();
    // The base values' request, sent at once.
    void RequestUserBaseInfo();
    // The requests as frames (no socket needed).
    JsonMessage BuildSignInAndGetReward() const;
    JsonMessage BuildWeeklyLoginReward() const;
    JsonMessage BuildGetOnlineTimeReward(std::int32_t index) const;
    JsonMessage BuildExchangeGift(const std::string& giftCode) const;
    JsonMessage BuildRequestAchievementReward(std::int32_t achievementId) const;
    JsonMessage BuildGetActiveReward(std::int32_t rewardType, std::int32_t arg0) const;
    JsonMessage BuildRequestLuckyDraw(std::int32_t drawType, bool isFree) const;
    JsonMessage BuildSyncLuckyDrawInfo() const;
    JsonMessage BuildRecharge(std::int32_t rechargeType, std::int32_t money) const;
    JsonMessage BuildRequestUserBaseInfo() const;

    // The results, and the lobby's pushes (counts, resets, achievements).
    void HandleSignInAndGetRewardResult(const JsonMessage& msg);
    void HandleSyncSignInCount(const JsonMessage& msg);
    void HandleExchangeGiftResult(const JsonMessage& msg);
    void HandleGetWeeklyRewardResult(const JsonMessage& msg);
    void HandleResetWeeklyRewardData(const JsonMessage& msg);
    void HandleResetDailyOnlineDurationData(const JsonMessage& msg);
    void HandleGetOnlineTimeRewardResult(const JsonMessage& msg);
    void HandleGetAchievementRewardResult(const JsonMessage& msg);
    void HandleUpdateAchievement(const JsonMessage& msg);
    void HandleGetActivityReward(const JsonMessage& msg);
    void HandleRequestLuckDraw(const JsonMessage& msg);
    void HandleRequestLuckyDrawInfo(const JsonMessage& msg);
    void HandleRequestRecharge(const JsonMessage& msg);
    void HandleRequestUserBaseInfo(const JsonMessage& msg);

private:
    void Init() override;
    void RegisterHandlers();
};
