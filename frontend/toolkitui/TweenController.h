#pragma once
// Replays the first tween of its object at a fixed interval, for blinking
// or pulsing marks: each frame at which `interval` has passed since the
// last restart plays it forward from its beginning.  Main thread.
//
// Template fields: "interval" (seconds, 0.5).

#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UITweener.h"
#include "frontend/windows/WindowBase.h"

class TweenController : public WindowBase {
public:
    TweenController()
        : WindowBase(WindowFamily::Toolkit)
    { }
    TweenController(const TweenController& other)
        : WindowBase(other)
        , interval(other.interval)
    { }

    float interval = 0.5f;
    float Timer() const { return m_Timer; }

protected:
    void OnInit() override { m_Tween = GetGameObject().GetComponent<Ui::UITweener>(); }
    void OnFrame() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    Engine::ObjectRef<Ui::UITweener> m_Tween;
    float m_Timer = 0.0f;
};
