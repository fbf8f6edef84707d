/*
 * Fills one row of the training damage ranking: rank, name, damage and the rewards for that rank.
 * SetRankInfo writes the record's texts first, then goes from challenge and rank to a reward row,
 * from there to a drop-out row, and from that to the item list for the player's own hero. A break
 * in this chain leaves the texts in place and the award slots hidden.
 */
#include "frontend/corps/NewCorpsTrainingRankItem.h"

#include <sstream>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Corps/CorpsChallengeConfigProvider.h"
#include "Common/DataTable/Corps/CorpsChallengeDamageRewardConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/bag/GamePokeyManager.h"
#include "frontend/corps/NewCorpsTrainingManager.h"
#include "frontend/toolkitui/ErrorTipHelper.h"
#include "frontend/toolkitui/UIManager.h"

NewCorpsTrainingRankItem::NewCorpsTrainingRankItem()
    : WindowBase(WindowFamily::Toolkit)
{
    // Each slot's count label lies below its texture in the tree: slot 0 uses "Awards/Award0" and
    // "Awards/Award0/Count".
    for (int i = 0; i < c_Slots; ++i) {
        const std::string slot = "Awards/Award" + std::to_string(i);
        awardItemTexture[static_cast<std::size_t>(i)].SetPath(slot);
        awardItemCount[static_cast<std::size_t>(i)].SetPath(slot + "/Count");
    }
}

std::span<const WidgetPath> NewCorpsTrainingRankItem::WidgetPaths() const
{
    using W = NewCorpsTrainingRankItem;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::rankLabel>("Rank", WidgetNeed::Required),
        Widget<&W::playerNameLabel>("Name", WidgetNeed::Required),
        Widget<&W::damageLabel>("Damage", WidgetNeed::Required),
        Widget<&W::backgroundObj>("Background", WidgetNeed::Optional),
    };
    return s_Widgets;
}

// The background is an optional widget, so on a layout without one this does nothing.
void NewCorpsTrainingRankItem::SetBackgoundVisible(bool visible)
{
    if (Engine::Transform* background = backgroundObj.Resolve(*this))
        background->GetGameObject().SetActive(visible);
}

// Can be called again on a row that is already filled, since it hides the earlier awards before it
// looks up the new ones.
void NewCorpsTrainingRankItem::SetRankInfo(const CorpsDamageRank& record, std::int32_t challenge)
{
    // This has to come before the lookups: the early return below relies on the slots being hidden
    // already.
    for (std::size_t i = 0; i < awardItemTexture.size(); ++i) {
        if (Ui::UITexture* texture = awardItemTexture[i].Resolve(*this))
            texture->GetGameObject().SetActive(false);
        if (Ui::UILabel* count = awardItemCount[i].Resolve(*this))
            count->GetGameObject().SetActive(false);
    }
    if (Ui::UILabel* label = rankLabel.Resolve(*this))
        label->SetText(std::to_string(record.rank));
    // Escaping makes markup characters in a player's name show as plain text instead of acting on
    // the label.
    if (Ui::UILabel* label = playerNameLabel.Resolve(*this))
        label->SetText(Ui::Markup::Escape(record.name));
    if (Ui::UILabel* label = damageLabel.Resolve(*this))
        label->SetText(std::to_string(record.damage));
    // The reward table is keyed by challenge and rank together, so the same rank can pay
    // differently in another challenge.
    const CorpsChallengeDamageRewardConfig* reward = CorpsChallengeDamageRewardConfigProvider::Instance().GetDataById(
        CorpsChallengeDamageRewardConfig::MakeKey(challenge, record.rank));
    // A missing reward row gives a null drop, so the one check below covers both lookups.
    const Data_SceneDropOut* drop =
        reward ? SceneConfigProvider::Instance().GetSceneDropOutById(reward->m_DropId) : nullptr;
    if (!drop)
        return;
    // The list is copied inside the callback, so the role is not needed after ReadRole returns.
    // Without a list for this hero it stays empty and no slot is shown.
    std::vector<int> items;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        if (const std::vector<int>* list = drop->GetRewardItemByHeroId(role.m_HeroId))
            items = *list;
    });
    const std::vector<int>& counts = drop->m_ItemCountList;
    // The shortest of slots, items and counts sets the end: 3 slots, 2 items and 5 counts fill 2
    // slots and leave the third hidden.
    for (std::size_t i = 0; i < awardItemTexture.size() && i < items.size() && i < counts.size(); ++i) {
        Ui::UITexture* texture = awardItemTexture[i].Resolve(*this);
        Ui::UILabel* count = awardItemCount[i].Resolve(*this);
        if (texture)
            texture->GetGameObject().SetActive(true);
        if (count)
            count->GetGameObject().SetActive(true);
        const ItemConfig* item = ItemConfigProvider::Instance().GetDataById(items[i]);
        if (!item)
            continue;
        if (texture)
            if (auto icon = GamePokeyManager::GetTextureByPicName(item->m_ItemTrueName))
                texture->SetMainTexture(icon);
        // A count of 5 reads "X5".
        if (count)
            count->SetText("X" + std::to_string(counts[i]));
    }
}
