#pragma once
// The partner summon button of the battle HUD: the active partner's portrait
// and rank frame, its health bar while it fights, and the cool-down overlay
// after it falls.  A tap asks for a summon ("ge_summon_partner", group
// "partner") unless a summon is running, which shows tip 704 instead, as a
// failed summon does.  The cool-down counts from the successful summon in
// game time (a pause stops it): the overlay starts full when the partner
// falls and empties when the cool-down has passed.  The partner's state
// (its `CoolDown` and the role's `ActivePartnerHpPercent`) is read each
// frame through the player model's shared read.  Main thread.
//
// Widgets (paths from the component's object): "Summon" (the button),
// "Summon/Portrait", "Summon/RankColor", "Summon/CountDown" (the overlay),
// "HpBar" (the health group), "HpBar/Bar", "HpBar/Portrait".

#include <cstdint>
#include <span>
#include <string>

#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class UISummonPartner final : public WindowBase {
public:
    UISummonPartner()
        : WindowBase(WindowFamily::Hud)
    { }
    UISummonPartner(const UISummonPartner& other);

    std::span<const WidgetPath> WidgetPaths() const override;

    void OnSummonPartnerClick();
    void HandlerPartnerSummonResult(bool successed);
    void ShowPartnerPortrait(bool active);
    void ResetSlotColor(const std::string& rankColor);
    bool IsStartCd() const { return m_IsStartCd; }
    float LiveDuration() const { return m_LiveDuration; }

    Ui::WidgetRef<Engine::Transform> goParternContainer;
    Ui::WidgetRef<Ui::UIButton> goPartnerSummon;
    Ui::WidgetRef<Engine::Transform> goPartnerSummonHpBar;
    Ui::WidgetRef<Ui::UIProgressBar> barHp;
    Ui::WidgetRef<Ui::UISprite> spCountDown;
    Ui::WidgetRef<Ui::UISprite> spPartnerPortrait;
    Ui::WidgetRef<Ui::UISprite> spPortraitForHp;
    Ui::WidgetRef<Ui::UISprite> spRankColor;

protected:
    void OnInit() override;
    void OnFrame() override;

private:
    void InitPartnerSummon();
    void UpdatePartnerCdAndHpBar();
    void ShowTip();

    bool m_IsStartCd = false;
    float m_StartSummonTime = 0.0f;
    float m_LiveDuration = 0.0f;
};
