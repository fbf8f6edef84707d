#pragma once
// The rows of the corps battle's side panels:
//
//   NewCorpsWarRankItem       one corps of the season ranking
//                             ("UI/Corps/NewCorpsWarRankItem"): rank, name
//                             (escaped), fight score and season score
//   NewCorpsWarAwardRankItem  the rewards of one rank, a fixed row of the
//                             award panel: the player's hero's items of a
//                             drop-out row in its slots, as far as both
//                             reach (one log line for more items than
//                             slots); slots past the items are hidden.
//                             Unequal item and count lists leave the row as
//                             it was.
//
// Main thread.

#include <array>
#include <cstdint>
#include <span>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class NewCorpsWarRankItem final : public WindowBase {
public:
    static constexpr const char* c_TemplatePath = "UI/Corps/NewCorpsWarRankItem";

    NewCorpsWarRankItem()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewCorpsWarRankItem(const NewCorpsWarRankItem& other)
        : WindowBase(other)
        , rankLabel(other.rankLabel)
        , corpsNameLabel(other.corpsNameLabel)
        , fightScoreLabel(other.fightScoreLabel)
        , scoreLabel(other.scoreLabel)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    void SetRankItemInfo(const CorpsBattleRankInfo& info);

    Ui::WidgetRef<Ui::UILabel> rankLabel;
    Ui::WidgetRef<Ui::UILabel> corpsNameLabel;
    Ui::WidgetRef<Ui::UILabel> fightScoreLabel;
    Ui::WidgetRef<Ui::UILabel> scoreLabel;
};
