/*
 * Turns a reward row's key into its title, icons and claim state for the two recharge pages and
 * the seven-day login page. An Init stores the key, copies what it needs from the role, looks up
 * the table row, paints it and picks one state for ShowState. The recharge rows share a template
 * whose Reward parameter supplies table, amount and record; the login row has its own Init because
 * it tests its conditions in another order. A click only publishes the claim: the row shows as
 * taken once Init runs again and finds the bit set.
 */
#include "frontend/shops/BonusRechargeTabs.h"

#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Activity/WeeklyLoginConfigProvider.h"
#include "Common/DataTable/Recharge/DailyRechargeRewardConfigProvider.h"
#include "Common/DataTable/Recharge/TotalRechargeRewardConfigProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UITools.h"
#include "frontend/shops/BonusPanels.h"
#include "frontend/shops/QiRiManager.h"
#include "frontend/shops/RechargeActivityPanels.h"
#include "frontend/shops/ShopFeedback.h"

namespace Kit = RechargeActivityKit;

// ---- the rows --------------------------------------------------------------

ActivityRewardRow::ActivityRewardRow()
{
    title.SetPath("Title");
    awardIcons.SetPath("Icons");
    claimButton.SetPath("Claim");
    claimedHint.SetPath("Taken");
}

void ActivityRewardRow::ReadFields(Engine::FieldReader& fields)
{
    title.Read(fields, "title");
    awardIcons.Read(fields, "awardIcons");
    claimButton.Read(fields, "claimButton");
    claimedHint.Read(fields, "claimedHint");
}

void ActivityRewardRow::Paint(const HeroRewardConfig& config, int hero)
{
    if (Ui::UILabel* label = title.Resolve(*this))
        label->SetText(config.Desc);
    Kit::PaintAwardIcons(awardIcons.Resolve(*this), config, hero);
}

// Only a claimable row gets a handler. Locked and taken rows both pass an empty function to
// ShowClaim and differ by the taken flag. The type and argument are copied because the click comes
// long after this call has returned.
void ActivityRewardRow::ShowState(RowState state, std::int32_t type, std::int32_t argument)
{
    std::function<void()> claim;
    if (state == RowState::Claimable)
        claim = [type, argument] { LogicSystem::PublishLogicEvent(LogicTopics::GeGetActivityReward, type, argument); };
    Kit::ShowClaim(claimButton.Resolve(*this), claimedHint.Resolve(*this), state == RowState::Taken,
                   std::move(claim));
}

// The result can be null for an id outside the table; Init then leaves the row unpainted.
const TotalRechargeRewardConfig* TotalRechargeReward::Row(int id)
{
    return TotalRechargeRewardConfigProvider::Instacne().GetDataById(id);
}
int TotalRechargeReward::RowCount() { return TotalRechargeRewardConfigProvider::Instacne().GetCount(); }
// Amount and Record must cover the same period: the totals here, today's values in
// DailyRechargeReward. Mixing them would judge a row by one period and mark it taken by the other.
int TotalRechargeReward::Amount(const RoleInfo& role) { return role.Progress().m_RechargeInfo.TotalRecharge; }
FlagBytes TotalRechargeReward::Record(const RoleInfo& role) { return role.Progress().m_RechargeInfo.TotalRechargeRewardRecord; }

const DailyRechargeRewardConfig* DailyRechargeReward::Row(int id)
{
    return DailyRechargeRewardConfigProvider::Instacne().GetDataById(id);
}
int DailyRechargeReward::RowCount() { return DailyRechargeRewardConfigProvider::Instacne().GetCount(); }
int DailyRechargeReward::Amount(const RoleInfo& role) { return role.Progress().m_RechargeInfo.TodayRecharge; }
FlagBytes DailyRechargeReward::Record(const RoleInfo& role) { return role.Progress().m_RechargeInfo.TodayRechargeRewardRecord; }

// The key is stored before the early returns, so RefreshUI can still build the row later if there
// is no role yet.
template <class Reward>
void RechargeRewardRow<Reward>::Init(int key)
{
    m_Key = key;
    int hero = 0;
    int amount = 0;
    FlagBytes record;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            hero = role.m_HeroId;
            amount = Reward::Amount(role);
            record = Reward::Record(role);
        }))
        return;
    const typename Reward::Config* config = Reward::Row(key);
    if (!config)
        return;
    Paint(*config, hero);
    // Ids count from 1 and bits from 0: Id 3 tests bit 2, and on the cumulative page its click
    // claims (10, 2).
    const int bit = config->Id - 1;
    // Testing the record first keeps a claimed row taken whatever the amount is. For an unclaimed
    // row with a Count of 100, an amount of 99 is locked and 100 is claimable.
    if (Kit::BitOf(record, bit))
        ShowState(RowState::Taken, Reward::c_ClaimType, bit);
    else
        ShowState(amount < config->Count ? RowState::Locked : RowState::Claimable, Reward::c_ClaimType, bit);
}

// The template's Init is defined only in this source file and the header declares both instances
// extern, so these two lines provide the code other files link to. A further Reward type needs its
// own line here and in the header.
template class RechargeRewardRow<TotalRechargeReward>;
template class RechargeRewardRow<DailyRechargeReward>;

void QiRiItemManager::Init(int key)
{
    // The day is kept even when there is no role yet.
    m_Key = key;
    int hero = 0;
    int count = 0;
    FlagBytes record;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            hero = role.m_HeroId;
            count = role.Progress().m_LoginAndOnlineRewardInfo.WeeklyLoginCount;
            record = role.Progress().m_LoginAndOnlineRewardInfo.WeeklyLoginRewardRecord;
        }))
        return;
    const WeeklyLoginConfig* config = WeeklyLoginConfigProvider::Instance().GetDataByDay(key);
    if (!config)
        return;
    Paint(*config, hero);
    const int day = key;
    // With a login count of 3, day 4 is locked whatever the record says, and day 3 is taken if bit
    // 2 is set and claimable if not. The last branches keep a key below 1 from becoming claimable,
    // since its argument would be negative.
    if (count < day)
        ShowState(RowState::Locked, QiRiManager::c_ClaimType, day - 1);
    else if (Kit::BitOf(record, day - 1))
        ShowState(RowState::Taken, QiRiManager::c_ClaimType, day - 1);
    else if (day >= 1)
        ShowState(RowState::Claimable, QiRiManager::c_ClaimType, day - 1);
    else
        ShowState(RowState::Locked, QiRiManager::c_ClaimType, day - 1);
}

// ---- the pages -------------------------------------------------------------
