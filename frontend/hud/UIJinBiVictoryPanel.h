#pragma once
// The gold-stage victory panel (window "JinBiVictoryPanel"), opened by
// "ge_mpve_gold_tollgate_succeed" in a gold stage: the four result rows,
// then the rows move up, one row per team member slides in (portrait,
// name, gold), the gold view slides in and the team's total counts up from
// 0 in about goldChangeTime seconds of unscaled time.  Then the panel may be
// clicked, and sends the player back to the main city once: 5 s after the
// gold view arrived, or at the click.  An empty team goes straight from the
// rows to the gold view; a total of 0 shows 0 and never ends its count.
//
// UIJinBiPlayerItem is one member row.  Main thread only.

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

class UIJinBiVictoryPanel : public WindowBase {
public:
    static constexpr const char* c_WindowName = "JinBiVictoryPanel";

    UIJinBiVictoryPanel()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UIJinBiVictoryPanel(const UIJinBiVictoryPanel& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    // The result: the four row values and the team.  Outside a gold stage
    // it is ignored.
    void InitVictoryPanel(std::int32_t maxHit, std::int32_t beHittTimes, std::int32_t diedTimes, std::int32_t time,
                          std::vector<Teammate> teamList);
    void ClickToMainCity();

    float goldChangeTime = 2.0f;
    std::int32_t TransOffsetInfoItem = 400;

    const MpveResultRows& Rows() const { return m_Rows; }
    std::size_t PlayerRowCount() const { return playerScriptList.size(); }
    bool CountingGold() const { return canPlayGoldChange; }
    std::int64_t GoldTotal() const { return m_MaxValue; }

protected:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;

private:
    void OnShowInfoFinished();
    void OnMoveFinished();
    void ShowPlayerItem(int index);
    void OnShowPlayerFinished();
    void TransLeftToRight();
    void OnLeft2RightFinished();
    void UpdateValue(std::int64_t value);

    Ui::WidgetRef<Engine::Transform> goItemLabel;
    Ui::WidgetRef<Engine::Transform> gridForInfo;
    Ui::WidgetRef<Engine::Transform> goEffectTitle;
    Ui::WidgetRef<Engine::Transform> goEffectInfo;
    Ui::WidgetRef<Engine::Transform> goTitle;
    Ui::WidgetRef<Engine::Transform> goCombatInfo;
    Ui::WidgetRef<Engine::Transform> goForJinBi;
    Ui::WidgetRef<Engine::Transform> goPlayerItem;
    Ui::WidgetRef<Ui::UIGrid> gridForPlayer;
    Ui::WidgetRef<Ui::UILabel> lblOwnGold;
    Ui::WidgetRef<Ui::UIButton> m_Button;

    MpveResultRows m_Rows;
    std::vector<Teammate> playerList;
    std::vector<Engine::ObjectRef<Engine::GameObject>> playerScriptList;
    int m_CountForPlayer = 0;
    int m_FinishedPlayers = 0;
    float m_PlayerCountDown = 0.0f;
    bool canShowPlayers = false;
    bool canPlayGoldChange = false;
    double m_MinValue = 0.0;
    std::int64_t m_MaxValue = 0;
    std::int64_t m_ShownGold = -1;
};
