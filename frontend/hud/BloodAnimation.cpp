/*
 * Plays a label's motion and, for a clip, recycles the object when the clip finishes.
 * PlayAnimation picks tweens or clip and hooks AnimaionFinish to the clip player; AnimaionFinish
 * then recycles and unhooks.
 */
#include "frontend/hud/BloodAnimation.h"

#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UITweener.h"

void BloodAnimation::PlayAnimation()
{
    Engine::Transform* label = GetTransform().Find("Label");
    if (!label)
        return;
    const auto tweens = label->GetGameObject().GetComponentsInChildren<Ui::UITweener>(true);
    auto* animation = label->GetGameObject().GetComponent<Engine::Animation>();
    // Tweens win over a clip. With neither, this branch is taken with an empty list and nothing
    // plays.
    if (!tweens.empty() || !animation || !animation->Clip()) {
        anim = nullptr;
        for (Ui::UITweener* tween : tweens) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
        return;
    }
    Ui::UIClipPlayer* player =
        Ui::UIClipPlayer::Play(*animation, {}, Ui::TweenDirection::Forward, Ui::ClipEnableCondition::EnableThenPlay,
                               Ui::ClipDisableCondition::DisableAfterForward);
    if (!player)
        return;
    anim = player;
    // Dropping the previous hook first keeps a replay on the same player from recycling the object
    // twice.
    player->OnFinished().Remove(m_FinishHook);
    m_FinishHook = player->OnFinished().Add([this] { Guarded("AnimaionFinish", [this] { AnimaionFinish(); }); });
}

void BloodAnimation::AnimaionFinish()
{
    ResourceSystem::RecycleObject(&GetGameObject());
    if (Ui::UIClipPlayer* player = anim.Get())
        player->OnFinished().Remove(m_FinishHook);
    m_FinishHook = 0;
}
