/*
 * Writes one corps of the season ranking into the four labels of its row. SetRankItemInfo copies
 * the values straight from the record and overwrites each label it finds, so a row can be filled
 * again for another corps.
 */
#include "frontend/corps/NewCorpsWarRankItem.h"

#include <string>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/windows/QORItemIconUtils.h"

std::span<const WidgetPath> NewCorpsWarRankItem::WidgetPaths() const
{
    using W = NewCorpsWarRankItem;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::rankLabel>("Rank", WidgetNeed::Required),
        Widget<&W::corpsNameLabel>("Name", WidgetNeed::Required),
        Widget<&W::fightScoreLabel>("FightScore", WidgetNeed::Required),
        Widget<&W::scoreLabel>("Score", WidgetNeed::Required),
    };
    return s_Widgets;
}

// Each label is resolved by itself, so one that is not found does not stop the others.
void NewCorpsWarRankItem::SetRankItemInfo(const CorpsBattleRankInfo& info)
{
    if (Ui::UILabel* label = rankLabel.Resolve(*this))
        label->SetText(std::to_string(info.Rank));
    // Corps names are free text; escaping keeps markup characters in them from being read as
    // formatting.
    if (Ui::UILabel* label = corpsNameLabel.Resolve(*this))
        label->SetText(Ui::Markup::Escape(info.CorpsName));
    if (Ui::UILabel* label = fightScoreLabel.Resolve(*this))
        label->SetText(std::to_string(info.CorpsFightScore));
    if (Ui::UILabel* label = scoreLabel.Resolve(*this))
        label->SetText(std::to_string(info.CorpsSeasonScore));
}
