#pragma once
// The multi-player PvE victory panel (window "MpveVictoryPanel"), opened by
// "ge_mpve_tollgate_succeed": the four result rows, then the trial's
// progress view slid in (a trial stage), or up to five battle-level stars
// lit 0.4 s apart (a platform-defence or MOBA stage).  It sends the player
// back to the main city once: 5 s after the trial view arrived or after the
// last row in the star view, or at a click in the trial view.  Any other
// multi-player stage gets the active button and the return after 5 s too.
//
// MPVEprogress (window "MPVEprogress") holds the trial's counts the panel
// shows; "ge_mpve_progress" stores the current count and the maximum.
// Main thread only.

#include <array>
#include <cstdint>
#include <span>

#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/hud/MpveResultRows.h"
#include "frontend/windows/WindowBase.h"

class UIMpveVictoryPanel : public WindowBase {
public:
    static constexpr const char* c_WindowName = "MpveVictoryPanel";
    static constexpr int c_StarCount = 5;

    UIMpveVictoryPanel()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UIMpveVictoryPanel(const UIMpveVictoryPanel& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void InitVictoryPanel(std::int32_t maxHit, std::int32_t beHittTimes, std::int32_t diedTimes, std::int32_t time,
                          std::int32_t battleLevel);
    void ClickToMainCity();

    Engine::Vector3 ScaleOfToForStar{1.2f, 1.2f, 1.0f};
    float DurationForStar = 0.4f;
    float StarStep = 0.4f;

    const MpveResultRows& Rows() const { return m_Rows; }
    int StarsLit() const { return m_StarFinishedCount; }

protected:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;

private:
    enum class View : std::uint8_t { None, Trial, Stars, Other };

    void OnShowInfoFinished();
    void TransLeftToRight();
    void OnLeft2RightFinished();
    void StepStars(float dt);
    void OnShowStarFinished(int index);
    Ui::WidgetRef<Ui::UISprite>& Star(int index);

    Ui::WidgetRef<Engine::Transform> goItemLabel;
    Ui::WidgetRef<Engine::Transform> gridForInfo;
    Ui::WidgetRef<Engine::Transform> goEffectTitle;
    Ui::WidgetRef<Engine::Transform> goEffectInfo;
    Ui::WidgetRef<Engine::Transform> goEffectStar;
    Ui::WidgetRef<Engine::Transform> goTitle;
    Ui::WidgetRef<Engine::Transform> goForShiLian;
    Ui::WidgetRef<Engine::Transform> goForOther;
    Ui::WidgetRef<Ui::UILabel> lblBest;
    Ui::WidgetRef<Ui::UILabel> lblCurrent;
    Ui::WidgetRef<Ui::UIProgressBar> progressBar;
    Ui::WidgetRef<Ui::UISprite> spStar0;
    Ui::WidgetRef<Ui::UISprite> spStar1;
    Ui::WidgetRef<Ui::UISprite> spStar2;
    Ui::WidgetRef<Ui::UISprite> spStar3;
    Ui::WidgetRef<Ui::UISprite> spStar4;
    Ui::WidgetRef<Ui::UIButton> m_Button;

    MpveResultRows m_Rows;
    std::int32_t m_BattleLevel = 0;
    int m_StarFinishedCount = 0;
    // The star routine: the next index to look at, and the wait before it.
    int m_StarIndex = c_StarCount;
    float m_StarWait = 0.0f;
    bool m_TitleShown = false;
};
