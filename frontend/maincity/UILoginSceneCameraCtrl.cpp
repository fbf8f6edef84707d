/*
 * Polls the intro animation each frame until it stops, then starts the login window's logo routine
 * unless login is already ready. The skip ends the clip by hand and sets the same finished flag,
 * which stops the polling.
 */
#include "frontend/maincity/UILoginSceneCameraCtrl.h"

#include "Platform/Engine/Animation/AnimationState.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "frontend/maincity/Login.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

constexpr float c_SampleStep = 1e-4f;

}

void UILoginSceneCameraCtrl::ReadFields(Engine::FieldReader& fields)
{
    Component::ReadFields(fields);
    fields.Read("clipName", clipName);
}

void UILoginSceneCameraCtrl::OnStart() { m_Anim = GetComponent<Engine::Animation>(); }

void UILoginSceneCameraCtrl::OnUpdate()
{
    if (!m_IsFinished)
        JudgeAnimationFinished();
}

Engine::AnimationState* UILoginSceneCameraCtrl::ClipState() const
{
    Engine::Animation* anim = m_Anim.Get();
    return anim ? anim->GetState(clipName) : nullptr;
}

void UILoginSceneCameraCtrl::JudgeAnimationFinished()
{
    Engine::Animation* anim = m_Anim.Get();
    if (!anim || anim->IsPlaying())
        return;
    // Set before the look-up, so the logo is tried only once, even when the login window is not
    // loaded.
    m_IsFinished = true;
    // The logo runs on the login screen itself, so it ends with that window.
    Engine::GameObject* object = UIManager::Instance().GetWindowGoByName(Login::c_WindowName);
    if (Login* login = object ? object->GetComponent<Login>() : nullptr)
        if (!login->IsReadyForLogin())
            login->StartRoutine(login->PlayLogoAnimation());
}

void UILoginSceneCameraCtrl::SetAnimationFinished()
{
    // The skip may come before OnStart has fetched the animation, so it is fetched here if needed.
    if (m_Anim.Get() == nullptr)
        m_Anim = GetComponent<Engine::Animation>();
    if (Engine::Animation* anim = m_Anim.Get()) {
        if (Engine::AnimationState* state = ClipState(); state && state->Enabled()) {
            // One short step onto the end samples the clip's last pose.
            state->SetTime(state->Length());
            anim->Advance(c_SampleStep);
            state->SetEnabled(false);
        }
        anim->Stop();
    }
    // OnUpdate no longer judges the clip after this, so a skip does not start the logo from here.
    m_IsFinished = true;
}
