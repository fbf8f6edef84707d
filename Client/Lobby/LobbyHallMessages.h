#pragma once
// The hall's lobby requests and results: the player centre (nickname,
// record card, lottery), the workshop (robot and equipment upgrades, ads),
// the shops, matches and training, the bag (extension, sale, compounding,
// use, exchange), skills and presets, talents and the newbie guides.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Client/Lobby/LobbyFamily.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/Foundation/Delegate.h"

class LobbyHallMessages final : public LobbyFamily {
public:
    LobbyHallMessages(LobbyNetworkSystem& lobby, LobbyLink& link)
        : LobbyFamily(lobby, link)
    { }

    // Registers the hall's result handlers and subscribes its topics.

    // The scene ids of the match kinds.
    static constexpr std::int32_t c_GowSceneId = 3001;
    static constexpr std::int32_t c_SinglePveSceneId = 2001;
    // An exchange unanswered this long hides its waiting hint.
    static constexpr const char* c_ExchangeTimeoutName = "ExchangeGoods";
    static constexpr std::int64_t c_ExchangeTimeout = 15000;
    void SetExchangeTimeout(std::int64_t ms) { m_ExchangeTimeout = ms; }

    // The hall's requests as frames (no socket needed).
    JsonMessage BuildChangeInformation(const std::string& nickName, const std::string& country) const;
    JsonMessage BuildGetPersonalInfo(std::int64_t guid) const;
    JsonMessage BuildRequestUserInfo(std::uint64_t guid, const std::string& nickname) const;
    JsonMessage BuildLottery(std::int32_t dataId) const;
    JsonMessage BuildUpgradeEquipAndRobot(std::int32_t type, std::int64_t guid, bool isRobotEquip,
                                          std::int64_t robotGuid, bool isFastUpgrade) const;
    JsonMessage BuildWatchAdvertisement() const;
    JsonMessage BuildBuyItem(std::int32_t type, std::int32_t id) const;
    JsonMessage BuildRecordNewbieFlag(std::int32_t bit) const;
    JsonMessage BuildExtendBag() const;
    JsonMessage BuildRequestVigor() const;
    JsonMessage BuildMidasTouch() const;
    JsonMessage BuildDiscardItem(const std::vector<std::int32_t>& itemIds, const std::vector<std::int32_t>& propertyIds,
                                 const std::vector<std::int32_t>& counts) const;
    JsonMessage BuildUnlockSkillSlot(std::int32_t currentSkillSlot) const;
    JsonMessage BuildSaveSkillPreset(std::int32_t presetIndex) const;
    JsonMessage BuildCompoundItem(std::int32_t partId, std::int32_t count) const;
    JsonMessage BuildExchangeGoods(std::int32_t exchangeId) const;
    JsonMessage BuildItemUse(std::int32_t itemId, std::int32_t count) const;
    JsonMessage BuildEquipTalent(std::uint64_t itemGuid) const;
    JsonMessage BuildUnequipTalent(std::int32_t slot) const;

    // The hall's topics (logic channel).  Each sender returns whether the
    // request went out: its guards let it pass and a connection took it.
    bool OnRequestChangeNickName(const std::string& nickName, const std::string& countryCode);
    bool OnRequestGetPlayerInfo(std::int64_t guid);
    bool OnRequestLottery(std::int32_t dataId);
    bool OnUpGradeEquipOrRobot(std::int32_t type, std::int64_t guid, bool isRobotEquip, std::int64_t robotGuid,
                               bool isFastUpgrade);
    bool OnWatchAds();
    bool OnBuyItem(std::int32_t type, std::int32_t id);
    bool OnEnterMatch();
    bool OnEnterTrain();
    bool OnRecordNewbieFlag(std::int32_t bit);
    bool OnExtendBag();
    bool OnRequestVigor();
    bool OnMidasTouch();
    bool DiscardItem(const std::vector<std::int32_t>& itemIds, const std::vector<std::int32_t>& propertyIds,
                     const std::vector<std::int32_t>& counts);
    bool OnUnlockSkillSlot(std::int32_t currentSkillSlot);
    bool SaveSkillPreset(std::int32_t presetIndex);
    bool CompoundItem(std::int32_t partId, std::int32_t count);
    bool ExchangeGoods(std::int32_t exchangeId, bool refresh);
    bool OnItemUse(std::int32_t itemId, std::int32_t count);
    bool OnEquipTalent(std::uint64_t itemGuid);
    bool OnUnequipTalent(std::int32_t slot);
    // Topics answered on the logic side alone.
    void RequestEquipedSkills();
    void RequestSkillInfo();
    void RequestRoleProperty();
    void RequestItemInfo() { }
    // Another player's card for the property view, by guid and nickname.
    bool OnRequestUserInfo(std::uint64_t guid, const std::string& nickname);
    void OnNewbieEnd();

    // The hall's results and pushes.
    void HandleChangeInformationResult(const JsonMessage& msg);
    void HandleGetPersonalInfoResult(const JsonMessage& msg);
    void HandleRequestUserInfoResult(const JsonMessage& msg);
    void HandleLotteryResult(const JsonMessage& msg);
    void HandleUpGradeResult(const JsonMessage& msg);
    void HandleUpGradeSuccess(const JsonMessage& msg);
    void HandleWatchAdsResult(const JsonMessage& msg);
    void HandleBuyItemResult(const JsonMessage& msg);
    void HandleAddItemResult(const JsonMessage& msg);
    void HandleSyncVigor(const JsonMessage& msg);
    void HandleSyncMailList(const JsonMessage& msg);
    void HandleNotifyNewMail(const JsonMessage& msg);
    void HandleSyncNoticeContent(const JsonMessage& msg);
    void HandleExtendBagResult(const JsonMessage& msg);
    void HandleMidasTouchResult(const JsonMessage& msg);
    void HandleDiscardItemResult(const JsonMessage& msg);
    void HandleCompoundItemResult(const JsonMessage& msg);
    void HandleExchangeGoodsResult(const JsonMessage& msg);
    // A used item: on success the cost leaves the bag and the gains join it.
    void HandleItemUseResult(const JsonMessage& msg);
    void HandleMountSkillResult(const JsonMessage& msg);
    void HandleUnmountSkillResult(const JsonMessage& msg);
    void HandleSwapSkillResult(const JsonMessage& msg);
    void HandleUnlockSkillResult(const JsonMessage& msg);
    void HandleUnlockSkillSlotResult(const JsonMessage& msg);
    void HandleUpgradeSkillResult(const JsonMessage& msg);
    // A lifted skill: every answer reaches the skill panel.
    void HandleLiftSkillResult(const JsonMessage& msg);
    void HandleEquipTalentResult(const JsonMessage& msg);
    void HandleUnequipTalentResult(const JsonMessage& msg);

    // Parts of HallMessageInit.
    void SubscribeHallTopics();
    void RegisterHallHandlers();
    // Hands a hall request to the link: whether it went out (or waits for
    // a re-login to bring the role back); false when no connection took it.
    bool SendHallMessage(const JsonMessage& msg);

private:
    void Init() override;

    std::int64_t m_ExchangeTimeout = c_ExchangeTimeout;
};
