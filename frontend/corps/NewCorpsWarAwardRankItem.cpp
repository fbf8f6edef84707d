/*
 * Shows the item rewards of one rank in a fixed set of slots. SetAwardRankItem finds the drop-out
 * row, picks the items for the player's hero and checks them against the counts and the slots
 * before it touches any widget. A row is therefore either laid out anew or left as it was.
 */
#include "frontend/corps/NewCorpsWarAwardRankItem.h"

#include <string>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/windows/QORItemIconUtils.h"

NewCorpsWarAwardRankItem::NewCorpsWarAwardRankItem()
    : WindowBase(WindowFamily::Toolkit)
{
    for (int i = 0; i < c_Slots; ++i)
        awardItem[static_cast<std::size_t>(i)].SetPath("Awards/Award" + std::to_string(i));
}

std::span<const WidgetPath> NewCorpsWarAwardRankItem::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&NewCorpsWarAwardRankItem::rankLabel>("Rank", WidgetNeed::Optional),
    };
    return s_Widgets;
}

// The rank serves only the log lines; rankLabel is not written here.
void NewCorpsWarAwardRankItem::SetAwardRankItem(std::int32_t rank, std::int32_t dropId)
{
    const Data_SceneDropOut* drop = SceneConfigProvider::Instance().GetSceneDropOutById(dropId);
    if (!drop)
        return;
    std::vector<int> items;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        if (const std::vector<int>* list = drop->GetRewardItemByHeroId(role.m_HeroId))
            items = *list;
    });
    const std::vector<int>& counts = drop->m_ItemCountList;
    // Item i is paired with count i, so lists of different length cannot be matched: 3 items with
    // 2 counts are logged and dropped.
    if (items.size() != counts.size()) {
        // Another hero has no list: nothing to show, nothing to report.
        if (items.empty())
            return;
        LogicSystem::LogicErrorLog("NewCorpsWarAwardRankItem: rank {0}'s drop {1} has {2} items and {3} counts", rank,
                                   dropId, static_cast<int>(items.size()), static_cast<int>(counts.size()));
        return;
    }
    // More items than slots changes nothing either: 4 items for 3 slots do not show the first 3.
    if (items.size() > awardItem.size()) {
        LogicSystem::LogicErrorLog("NewCorpsWarAwardRankItem: rank {0}'s drop {1} has {2} items for {3} slots; the row "
                                   "is left as it was",
                                   rank, dropId, static_cast<int>(items.size()), static_cast<int>(awardItem.size()));
        return;
    }
    // With 2 items, slots 0 and 1 are filled and slot 2 is hidden. Two empty lists pass the checks
    // and hide every slot.
    for (std::size_t i = 0; i < awardItem.size(); ++i) {
        Engine::Transform* slot = awardItem[i].Resolve(*this);
        if (!slot)
            continue;
        slot->GetGameObject().SetActive(i < items.size());
        if (i < items.size())
            QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Task_Award, &slot->GetGameObject(), items[i],
                                                     counts[i]);
    }
}
