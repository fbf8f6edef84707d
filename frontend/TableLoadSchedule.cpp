/*
 * Builds the two launch load orders and hands out one by storage mode. The loose-file list is
 * written out in full and the packaged one is derived from it by changing its last two steps, so
 * an edit to the earlier steps reaches both.
 */
#include "frontend/TableLoadSchedule.h"

#include <utility>

namespace {

std::vector<TableLoadStep> DevelopmentSchedule()
{
    // Each entry is the table list, then HandScrollMessagesToWorld, then LoadSensitiveWords; flags
    // left out are false. PackagedSchedule finds the last two entries by position, so new steps
    // belong before them.
    return {
        {{"SceneConfig", "SceneDropOut"}},
        {{"ActionConfig"}},
        {{"NpcConfig", "NpcLevelupConfig"}},
        {{"PlayerConfig", "PlayerLevelupConfig", "PlayerLevelupExpConfig"}},
        {{"AttributeScoreConfig"}},
        {{"AiActionConfig", "AiConfig", "AiSkillComboList"}},
        {{"SceneWaypointConfig"}},
        {{"ItemConfig"}},
        {{"BuyStaminaConfig"}},
        {{"SkillData", "ImpactData", "EffectData", "SoundData"}},
        {{"SkillSlotLock", "SkillLevelupConfig", "SkillUnion", "SkillDslConfig"}},
        {{"BuffData"}},
        {{"SoundConfig"}},
        {{"StrDictionary"}},
        {{"NewbieGuide", "SystemGuideConfig"}},
        {{"UiConfig"}},
        {{"LoadingChange"}},
        {{"LevelLock"}},
        {{"ServerConfig"}},
        {{"MissionConfig"}},
        {{"PartnerConfig", "PartnerLevelUpConfig", "PartnerStageUpConfig"}},
        {{"BuyMoneyConfig"}},
        {{"GowPrize", "GowTime", "GowRank"}},
        {{"VipConfig", "VersionConfig"}},
        {{"SignInRewardConfig", "MonthCardConfig", "GiftConfig", "WeeklyLoginConfig", "OnlineDurationReward"}},
        {{"ScrollMessage"}},
        {{"ExchangeShop"}},
        {{"NotificationConfig"}},
        {{"CameraConfig"}},
        {{"HitSoundConfig"}},
        {{"MainCityConfig", "BagLevelConfig"}},
        {{"CorpsCommonConfig", "CorpsLevelConfig", "CorpsMemberConfig", "CorpsShopConfig", "CorpsShopItemConfig",
          "GodAsylumAttrConfig", "GodAsylumConfig", "MagicResearchConfig"}},
        {{"CorpsIconConfig", "CorpsChallengeConfig", "CorpsChallengeDamageRewardConfig"}},
        {{"MagicConfig", "CorpsTavernConfig"}},
        {{"MagicBookConfig"}},
        {{"AchievementConfig"}},
        {{"CorpsBattleConfig"}},
        {{"RechargeConfig"}},
        {{"FoodTimeConfig", "GrowingConfig"}},
        {{"ShopConfig"}},
        {{"VipShop"}},
        {{"FirstRechargeRewardConfig", "TotalRechargeRewardConfig", "DailyRechargeRewardConfig"}},
        {{"DailyLuckDrawConfig"}},
        {{"RobotConfig"}},
        {{"EquipConfig"}},
        {{"I18NStringConfig", "LanguageTypeConfig", "PLBPlayerConfig", "SlotShop", "RobotShop", "EquipShop",
          "ChangeNameConfig", "CurrencyShop", "LotteryConfig"}},
        {{}, true},
        {{"AiRobotConfig", "AdvertisementConfig"}, false, true},
    };
}

std::vector<TableLoadStep> PackagedSchedule()
{
    std::vector<TableLoadStep> schedule = DevelopmentSchedule();
    // With 48 steps these are indexes 46 and 47. The references point into the vector, so it must
    // not grow while they are in use.
    TableLoadStep& robots = schedule[schedule.size() - 2];
    TableLoadStep& words = schedule.back();
    // Only the tables move and the flags stay: index 46 gets the robot and advertisement tables
    // beside its scroll hand-over, index 47 keeps just the word list.
    robots.Tables = std::move(words.Tables);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    words.Tables.clear();
    return schedule;
}

}  // namespace

const std::vector<TableLoadStep>& TableLoadSchedule(TableStorageMode mode)
{
    // Both lists are built on the first call, whatever the mode, and live until the program ends,
    // so callers may keep the reference.
    static const std::vector<TableLoadStep> s_Development = DevelopmentSchedule();
    static const std::vector<TableLoadStep> s_Packaged = PackagedSchedule();
    return mode == TableStorageMode::Packaged ? s_Packaged : s_Development;
}
