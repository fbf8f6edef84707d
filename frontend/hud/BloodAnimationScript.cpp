/*
 * Drives a reusable floating label through play, finish and parking. PlayAnimation starts tweens
 * or a clip; the clip's finish hook or the deadline checked in OnFrame then leads to
 * AnimaionFinish, which drops the clip player and parks the object out of view. Tweens have no
 * hook here, so a tween-driven number depends on the deadline alone.
 */
#include "frontend/hud/BloodAnimationScript.h"

#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UITweener.h"

// The label binding is copied but the deadline, clip player, hook and tween list are not, so a
// copy does not share a run with its source.
BloodAnimationScript::BloodAnimationScript(const BloodAnimationScript& other)
    : PooledFloatingText(other)
    , m_Label(other.m_Label)
{ }

std::span<const WidgetPath> BloodAnimationScript::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&BloodAnimationScript::m_Label>("Label", WidgetNeed::Optional, "label"),
    };
    return s_Widgets;
}

void BloodAnimationScript::InitState()
{
    m_Active = false;
    GetTransform().SetLocalPosition(outPos);
}

void BloodAnimationScript::SetTimeRecycle(float timeRecycle)
{
    // Stores a point in game time, not a length: at time 12, a value of 2.5 gives 14.5, and 0 or
    // less gives 13.
    m_TimeRecycle = Engine::Time::GameTime() + (timeRecycle <= 0.0f ? 1.0f : timeRecycle);
}

void BloodAnimationScript::SetText(const std::string& text)
{
    // An empty text leaves the old one standing; it does not clear the label.
    if (text.empty())
        return;
    if (Ui::UILabel* label = m_Label.Resolve(*this))
        label->SetText(text);
}

void BloodAnimationScript::SetTextColor(const Engine::Color& color)
{
    if (Ui::UILabel* label = m_Label.Resolve(*this))
        label->SetColor(color);
}

Engine::Transform* BloodAnimationScript::LabelNode() const { return GetTransform().Find("Label"); }

bool BloodAnimationScript::StartClip(Engine::Transform& label)
{
    auto* animation = label.GetGameObject().GetComponent<Engine::Animation>();
    if (!animation || !animation->Clip())
        return false;
    Ui::UIClipPlayer* player =
        Ui::UIClipPlayer::Play(*animation, {}, Ui::TweenDirection::Forward, Ui::ClipEnableCondition::EnableThenPlay,
                               Ui::ClipDisableCondition::DisableAfterForward);
    if (!player)
        return false;
    m_Anim = player;
    // The hook is added once, however often the number plays.
    player->OnFinished().Remove(m_FinishHook);
    m_FinishHook = player->OnFinished().Add([this] { Guarded("AnimaionFinish", [this] { AnimaionFinish(); }); });
    return true;
}

void BloodAnimationScript::DropClipPlayer()
{
    if (Ui::UIClipPlayer* player = m_Anim.Get()) {
        player->Cancel();
        player->OnFinished().Remove(m_FinishHook);
    }
    m_FinishHook = 0;
    m_Anim = nullptr;
}

void BloodAnimationScript::PlayAnimation()
{
    // A deadline already set is kept; otherwise one second is given. This comes before the label
    // is looked up, so a number with nothing to play is still parked in the end.
    if (m_TimeRecycle <= 0.0f)
        m_TimeRecycle = Engine::Time::GameTime() + 1.0f;
    Engine::Transform* label = LabelNode();
    if (!label)
        return;
    m_Anim = nullptr;
    label->GetGameObject().GetComponentsInChildren(m_Tweens, true);
    if (!m_Tweens.empty()) {
        m_Active = true;
        for (Ui::UITweener* tween : m_Tweens) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
        return;
    }
    if (StartClip(*label))
        m_Active = true;
}

void BloodAnimationScript::StopAnimation()
{
    Engine::Transform* label = LabelNode();
    if (label) {
        m_Anim = nullptr;
        // A clip-driven number is restarted out of sight and its run dropped.
        if (!label->GetGameObject().GetComponentInChildren<Ui::UITweener>(true) && StartClip(*label))
            m_Anim->Cancel();
    }
    InitState();
}

void BloodAnimationScript::AnimaionFinish()
{
    if (m_Anim.Get())
        DropClipPlayer();
    InitState();
}

void BloodAnimationScript::OnFrame()
{
    if (m_TimeRecycle > 0.0f && Engine::Time::GameTime() >= m_TimeRecycle) {
        // Cleared before finishing, so one deadline ends one run and the next play without a time
        // gets the default again.
        m_TimeRecycle = 0.0f;
        AnimaionFinish();
    }
}
