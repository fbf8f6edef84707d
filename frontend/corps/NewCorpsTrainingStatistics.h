/*
 * Declares the window that reports damage, rank and boss kill after a corps training run and leads
 * back to the main city.
 */
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class NewCorpsTrainingStatistics final : public WindowBase {
public:
    static constexpr const char* c_WindowName = "NewCorpsTrainingStatistics";

    NewCorpsTrainingStatistics()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewCorpsTrainingStatistics(const NewCorpsTrainingStatistics& other)
        : WindowBase(other)
        , DamageValue(other.DamageValue)
        , RankValue(other.RankValue)
        , KillBossLabelObj(other.KillBossLabelObj)
        , okButton(other.okButton)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    /* Fills the widgets and also shows the window, so a caller needs no separate show call. */
    void InitStatistics(std::int32_t damage, std::int32_t rank, bool bossKilled);
    void OnOkButtonClick();

    Ui::WidgetRef<Ui::UILabel> DamageValue;
    Ui::WidgetRef<Ui::UILabel> RankValue;
    /* A marker object that is switched on or off as a whole; its content is not written by this
       class. */
    Ui::WidgetRef<Engine::Transform> KillBossLabelObj;
    Ui::WidgetRef<Ui::UIButton> okButton;

protected:
    void OnInit() override;
};
