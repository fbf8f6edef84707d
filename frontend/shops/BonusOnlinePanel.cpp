/*
 * Fills one row of the online-time reward list and drives its claim button. Init looks up the
 * row's time and drop for the current weekday and paints the reward icons; SetClaimButton
 * separately applies a status. A click publishes a claim to the logic side and changes nothing in
 * the row itself.
 */
#include "frontend/shops/BonusOnlinePanel.h"

#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Activity/OnlineDurationRewardConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/ObjectArray.h"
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
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/shops/ActivityClock.h"
#include "frontend/shops/RechargeActivityPanels.h"
#include "frontend/shops/ShopFeedback.h"

namespace Kit = RechargeActivityKit;
using Status = ZaiXianItemManager::ZaiXianItemStatus;

// ---- a row -----------------------------------------------------------------

ZaiXianItemManager::ZaiXianItemManager()
{
    timeHint.SetPath("Time");
    claimButton.SetPath("Claim");
    claimedHint.SetPath("Taken");
    awardIcons.SetPath("Icons");
}

void ZaiXianItemManager::ReadFields(Engine::FieldReader& fields)
{
    timeHint.Read(fields, "timeHint");
    claimButton.Read(fields, "claimButton");
    claimedHint.Read(fields, "claimedHint");
    awardIcons.Read(fields, "awardIcons");
}

void ZaiXianItemManager::Init(int index)
{
    int hero = 0;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { hero = role.m_HeroId; }))
        return;
    // The weekday comes from ActivityClock, so a test can choose it. PaintIcons reads the dropId
    // left by this lookup and must run after it.
    OnlineDurationRewardConfigProvider::Instance().GetOnlineRewardByCount(index, time, dropId,
                                                                          ActivityClock::WeekDay());
    if (Ui::UILabel* label = timeHint.Resolve(*this))
        label->SetText(StrDictionaryProvider::Instance().Format(c_TimeText, MakeArgs(std::to_string(time))));
    PaintIcons(hero);
}

void ZaiXianItemManager::PaintIcons(int hero)
{
    Engine::Transform* icons = awardIcons.Resolve(*this);
    if (!icons)
        return;
    // All cells are hidden first, so an earlier, longer reward list leaves no icons behind, and an
    // unknown drop shows none.
    for (int i = 0; i < icons->ChildCount(); ++i)
        icons->GetChild(i)->GetGameObject().SetActive(false);
    const Data_SceneDropOut* drop = SceneConfigProvider::Instance().GetSceneDropOutById(dropId);
    if (!drop)
        return;
    int next = 0;
    // Takes the next free cell, so callers must check that one is left. Ids 0, 501, 0, 502 with
    // counts 1, 2, 3, 4 put 501 x 2 in the first cell and 502 x 4 in the second: counts follow the
    // slot in the drop, not the cell. An id without a count is painted with 0.
    auto paint = [&](int itemId, int count) {
        Engine::GameObject& icon = icons->GetChild(next++)->GetGameObject();
        icon.SetActive(true);
        QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Common_t, &icon, itemId, count);
    };
    // An empty item slot of the drop (id 0) is no reward and takes no cell.
    if (const std::vector<int>* ids = drop->GetRewardItemByHeroId(hero))
        for (std::size_t j = 0; j < ids->size() && next < icons->ChildCount(); ++j)
            if ((*ids)[j] > 0)
                paint((*ids)[j], j < drop->m_ItemCountList.size() ? drop->m_ItemCountList[j] : 0);
    const std::pair<int, int> extras[] = {{ItemConfigProvider::GetGoldId(), drop->m_GoldSum},
                                          {ItemConfigProvider::GetDiamondId(), drop->m_Diamond},
                                          {ItemConfigProvider::GetExpId(), drop->m_Exp},
                                          {ItemConfigProvider::GetPopularityId(), drop->m_Popularity}};
    // Extras continue after the items in the order listed above. When the cells run out the rest
    // is not shown: with four cells and three items, gold takes the last one and experience is
    // left out.
    for (const auto& [itemId, amount] : extras)
        if (amount > 0 && next < icons->ChildCount())
            paint(itemId, amount);
}

void ZaiXianItemManager::SetClaimButton(ZaiXianItemStatus status)
{
    // Repeating the same status costs nothing and keeps the current click handler. m_StatusShown
    // lets the first call through even when the status equals the initial value of m_Status.
    if (m_StatusShown && status == m_Status)
        return;
    Ui::UIButton* button = claimButton.Resolve(*this);
    Engine::Transform* hint = claimedHint.Resolve(*this);
    // Returns before the status is recorded, so a later call with the same status tries again once
    // both widgets resolve.
    if (!button || !hint)
        return;
    m_Status = status;
    m_StatusShown = true;
    // Stays empty unless the reward can be claimed, so ShowClaim receives a handler for that
    // status alone.
    std::function<void()> claim;
    if (status == Status::CanClaim)
        claim = [] {
            std::int32_t index = 0;
            // The index at the click: the lobby may have moved it since.
            if (!LobbyClient::Instance().ReadRole(
                    [&](const RoleInfo& role) { index = role.Progress().m_LoginAndOnlineRewardInfo.OnlineTimeRewardIndex; }))
                return;
            LogicSystem::PublishLogicEvent(LogicTopics::GeGetActivityReward, c_ClaimType, index);
        };
    Kit::ShowClaim(button, hint, status == Status::Claimed, std::move(claim));
}

// ---- the page --------------------------------------------------------------
