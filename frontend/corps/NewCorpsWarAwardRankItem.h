/*
 * Declares a reward row for one rank, filled from a drop-out row by SetAwardRankItem.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class NewCorpsWarAwardRankItem final : public WindowBase {
public:
    /* The most items a row can show; a longer list is refused as a whole. */
    static constexpr int c_Slots = 3;

    NewCorpsWarAwardRankItem();
    NewCorpsWarAwardRankItem(const NewCorpsWarAwardRankItem& other)
        : WindowBase(other)
        , rankLabel(other.rankLabel)
        , awardItem(other.awardItem)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    void SetAwardRankItem(std::int32_t rank, std::int32_t dropId);

    Ui::WidgetRef<Ui::UILabel> rankLabel;
    /* Whole slot objects, since the icon helper is given the object and not single labels. */
    std::array<Ui::WidgetRef<Engine::Transform>, c_Slots> awardItem;
};
