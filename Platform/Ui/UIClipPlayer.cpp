/*
 * Starts one animation clip forward or in reverse and notices the end of the run by polling. Play
 * prepares the clip's state and stores the run in the player component of the same object.
 * OnLateUpdate then compares the state's time with the end it is heading for and hands over to
 * Finish. Play enables the component for the run; Finish and Cancel disable it again.
 */
#include "Platform/Ui/UIClipPlayer.h"

#include <cmath>

#include "Platform/Engine/Animation/AnimationState.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"

namespace Ui {

UIClipPlayer* UIClipPlayer::Play(Engine::Animation& animation, std::string_view clipName, TweenDirection direction,
                                 ClipEnableCondition enable, ClipDisableCondition disable)
{
    Engine::GameObject& object = animation.GetGameObject();
    if (!object.ActiveInHierarchy()) {
        if (enable != ClipEnableCondition::EnableThenPlay)
            return nullptr;
        object.SetActive(true);
        if (!object.ActiveInHierarchy())
            return nullptr;
    }
    std::string name(clipName);
    if (name.empty()) {
        if (!animation.Clip()) {
            Engine::Console::LogWarning("UIClipPlayer on '" + object.Name() + "': no clip named and no default clip");
            return nullptr;
        }
        name = animation.Clip()->Name();
        if (!animation.GetState(name))
            animation.AddClip(animation.Clip());
    }
    Engine::AnimationState* state = animation.GetState(name);
    if (!state) {
        Engine::Console::LogWarning("UIClipPlayer on '" + object.Name() + "': no clip '" + name + "'");
        return nullptr;
    }
    UIClipPlayer* player = object.GetOrAddComponent<UIClipPlayer>();
    if (!player)
        return nullptr;
    // m_Forward starts out true, so the first Toggle on a fresh player runs in reverse.
    bool forward = direction == TweenDirection::Toggle ? !player->m_Forward : direction == TweenDirection::Forward;
    // A reverse run leaves a negative speed on the state, so only its size is kept. Zero or a
    // non-finite speed becomes 1, or the clip would never reach its end.
    float speed = std::fabs(state->Speed());
    if (!(speed > 0.0f) || !std::isfinite(speed))
        speed = 1.0f;
    float length = state->Length();
    // Read before animation.Play can change the state. A 2 s clip stopped by a reversal at 0.5 s
    // goes on from 0.5; one already at 2 s starts a forward run from 0.
    bool underWay = state->Enabled() && (forward ? state->Time() < length : state->Time() > 0.0f);
    animation.Play(name);
    state->SetSpeed(forward ? speed : -speed);
    if (!underWay)
        state->SetTime(forward ? 0.0f : length);
    player->m_Animation = &animation;
    player->m_ClipName = std::move(name);
    player->m_Forward = forward;
    player->m_Disable = disable;
    player->m_Running = true;
    player->SetEnabled(true);
    return player;
}

void UIClipPlayer::Cancel()
{
    m_Running = false;
    SetEnabled(false);
}

void UIClipPlayer::OnLateUpdate()
{
    if (!m_Running) {
        SetEnabled(false);
        return;
    }
    Engine::Animation* animation = m_Animation.Get();
    Engine::AnimationState* state = animation ? animation->GetState(m_ClipName) : nullptr;
    // A clip that went away ends its run, so no caller waits for it forever.
    bool ended = !state || !state->Enabled() || (m_Forward ? state->Time() >= state->Length() : state->Time() <= 0.0f);
    if (ended)
        Finish();
}

void UIClipPlayer::Finish()
{
    // The run is closed before the callbacks, so a Play made from one of them is not undone here.
    // If the object was just deactivated, that Play needs EnableThenPlay.
    m_Running = false;
    SetEnabled(false);
    bool disable = (m_Forward && m_Disable == ClipDisableCondition::DisableAfterForward) ||
                   (!m_Forward && m_Disable == ClipDisableCondition::DisableAfterReverse);
    if (disable)
        GetGameObject().SetActive(false);
    m_OnFinished.Invoke();
}

}
