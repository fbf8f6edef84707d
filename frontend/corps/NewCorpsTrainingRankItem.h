/*
 * Declares the ranking row that shows one player's training damage and the awards for that rank.
 * The owner passes a record and its challenge to SetRankInfo and can switch the background
 * separately.
 */
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UITexture.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class NewCorpsTrainingRankItem final : public WindowBase {
public:
    static constexpr const char* c_TemplatePath = "UI/Corps/NewCorpsTrainingRankItem";
    // Sizes both award arrays and bounds the constructor's path loop, so the layout needs a
    // matching "Awards/Award" object for each index.
    static constexpr int c_Slots = 3;

    NewCorpsTrainingRankItem();
    NewCorpsTrainingRankItem(const NewCorpsTrainingRankItem& other)
        : WindowBase(other)
        , rankLabel(other.rankLabel)
        , playerNameLabel(other.playerNameLabel)
        , damageLabel(other.damageLabel)
        , awardItemTexture(other.awardItemTexture)
        , awardItemCount(other.awardItemCount)
        , backgroundObj(other.backgroundObj)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    // The challenge keys the row's rewards.
    void SetRankInfo(const CorpsDamageRank& record, std::int32_t challenge);
    // Independent of SetRankInfo, which leaves the background as it is.
    void SetBackgoundVisible(bool visible);

    Ui::WidgetRef<Ui::UILabel> rankLabel;
    Ui::WidgetRef<Ui::UILabel> playerNameLabel;
    Ui::WidgetRef<Ui::UILabel> damageLabel;
    // Shares its index with awardItemCount: entry i of both belongs to the same award.
    std::array<Ui::WidgetRef<Ui::UITexture>, c_Slots> awardItemTexture;
    std::array<Ui::WidgetRef<Ui::UILabel>, c_Slots> awardItemCount;
    Ui::WidgetRef<Engine::Transform> backgroundObj;
};
