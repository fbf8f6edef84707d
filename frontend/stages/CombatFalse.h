#pragma once
// The defeat window ("CombatFalse"): the player's character died in a PvE
// battle ("ge_role_dead", or "ge_mpve_role_dead" in a multi-player one).
// It offers a relive, paid with a relive stone when the player holds one,
// else with c_ReliveDiamonds diamonds, and counts down: a single-player
// battle is given up at zero, a multi-player one enables the relive button
// only then.  A death does not reset the seconds counted: the count-down
// resumes where it stopped (a relive request sets it back to the full
// length); a multi-player death sets the length to 11 s for good.  One relive
// request at a time: the button stays disabled until the window closes.
// While it shows, the battle's on-screen controls (whose camera pad
// covers the screen) are put away, so that its buttons take the taps; they
// come back when it hides.  Main thread.

#include <span>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class CombatFalse : public WindowBase {
public:
    static constexpr float c_SingleCountDown = 16.0f;
    static constexpr float c_MpveCountDown = 11.0f;
    static constexpr int c_ReliveDiamonds = 50;
    static constexpr int c_NotPayableText = 149;
    static constexpr int c_OkText = 140;
    static constexpr int c_MpveDescText = 871;

    CombatFalse()
        : WindowBase(WindowFamily::Toolkit)
    { }
    CombatFalse(const CombatFalse& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void RoleDead();
    void MpveRoleDead();
    void OnRoleRelive();
    void HeroRelive();
    void GoBack();
    void SetDiamondActive(bool active);
    void SetReliveStoneActive(bool active);

    bool IsRunning() const { return isRun; }
    bool IsInMpve() const { return isInMpve; }
    bool IsWaitingForRelive() const { return m_ReliveRequested; }
    float CountDownLength() const { return CD; }

    Ui::WidgetRef<Ui::UILabel> timelabel;
    Ui::WidgetRef<Ui::UILabel> stoneCount;
    Ui::WidgetRef<Ui::UISprite> m_ReliveStoneIcon;
    Ui::WidgetRef<Ui::UILabel> m_ReliveStoneNum;
    Ui::WidgetRef<Ui::UISprite> m_DiamondIcon;
    Ui::WidgetRef<Ui::UILabel> m_DiamondNum;
    Ui::WidgetRef<Ui::UIButton> m_ReLiveButton;
    Ui::WidgetRef<Ui::UIButton> m_GiveUpButton;
    Ui::WidgetRef<Ui::UILabel> m_DescLabel;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;

private:
    void Died(bool mpve);
    void ShowRemaining();
    void EndReliveWait();
    void SetReliveEnabled(bool enabled);

    bool isInMpve = false;
    bool isRun = false;
    float CD = c_SingleCountDown;
    float time = 0.0f;
    bool m_ReliveRequested = false;
    // The on-screen controls this window put away, given back when it hides.
    Engine::ObjectRef<Engine::GameObject> m_HiddenControls;
};
