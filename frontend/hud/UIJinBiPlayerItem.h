/*
 * Declares a team member's result row: its four optional widgets and the state of its gold
 * countdown, which InitData sets and OnFrame advances.
 */
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "GfxLogicBridge/Teammate.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/hud/MpveResultRows.h"
#include "frontend/windows/WindowBase.h"

class UIJinBiPlayerItem : public WindowBase {
public:
    UIJinBiPlayerItem()
        : WindowBase(WindowFamily::Hud)
    { }
    UIJinBiPlayerItem(const UIJinBiPlayerItem& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void InitData(const Teammate& info);
    // Runs the shown gold down to 0 over time seconds.
    void PlayGoldChange(float time);

protected:
    void OnFrame() override;

private:
    Ui::WidgetRef<Ui::UISprite> spHead;
    Ui::WidgetRef<Ui::UILabel> lblName;
    Ui::WidgetRef<Ui::UILabel> lblMoney;
    Ui::WidgetRef<Ui::UILabel> lblDiamond;

    // Gold left in the countdown, kept with its fraction so that steps smaller than 1 still add
    // up.
    float m_SourceValue = 0.0f;
    float m_tempValue = 0.0f;
    // Where the countdown ends; no method here writes it, so it stays 0.
    std::int32_t m_TargetValue = 0;
    float goldChangeTime = 0.0f;
    bool canPlayGoldChange = false;
};
