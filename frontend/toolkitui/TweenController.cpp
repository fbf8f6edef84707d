/*
 * Counts frame time and restarts the object's tween once the interval has built up.
 */
#include "frontend/toolkitui/TweenController.h"

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"

void TweenController::ReadWindowFields(Engine::FieldReader& fields) { fields.Read("interval", interval); }

void TweenController::OnFrame()
{
    Ui::UITweener* tween = m_Tween.Get();
    if (!tween)
        return;
    if (m_Timer >= interval) {
        tween->PlayForward();
        tween->ResetToBeginning();
        // The overshoot is dropped: with 0.2 s frames, 0.5 restarts every third frame.
        m_Timer = 0.0f;
    }
    m_Timer += Engine::Time::DeltaTime();
}
