/*
 * Hooks the end of the finger tween when the window is set up, and lets that event end the whole
 * ex-skill step.
 */
#include "frontend/maincity/UIExFinger_jianshi.h"

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UITweener.h"
#include "frontend/hud/SkillBar.h"
#include "frontend/maincity/UIBeginnerGuide.h"
#include "frontend/toolkitui/UIManager.h"

void UIExFinger_jianshi::OnInit()
{
    if (auto* finger = GetGameObject().GetComponentInChildren<Ui::UITweener>(true))
        finger->OnFinished().Add([this] { Guarded("OnTweenFingerFinished", [this] { OnTweenFingerFinished(); }); });
}

void UIExFinger_jianshi::OnTweenFingerFinished()
{
    UIManager::Instance().HideWindowByName("ExFinger_jianshi");
    // Without a battle skill bar the unlock is skipped, but both windows still close.
    if (SkillBar* bar = UIBeginnerGuide::FightSkillBar())
        bar->SetLockFrame(false);
    // The finger step ends the ex-skill dialog.
    UIManager::Instance().HideWindowByName("ExGuideDlg");
}
