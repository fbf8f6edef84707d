#pragma once
// The slash-skill input: while a skill that asks for free slashing runs
// ("ex_skill_start" to "ex_skill_end", group "skill") it switches the
// gesture recognizers off (touch mode) or hides the input controls
// (joystick mode, "ge_show_input_ui"), and drags a trail effect under a
// finger that has moved more than `validLength` pixels from its start.  A
// lifted finger's trail is destroyed `duration` seconds later; one trail at
// a time.
//
// Settings (template fields): `trailTemplate` (resource path of the trail),
// `duration` (s, 1), `depth` (distance in front of the main camera, 1),
// `validLength` (px, 10).  A trail object set with SetTrailTemplate wins
// over the path.
//
// The finger handler is on the touch manager's OnFingerEvent while the
// component is live: added when it is enabled, removed when it is disabled
// or destroyed, which also destroys a remaining trail at once and ends a
// slash skill still running (the gestures or input controls come back), so
// nothing of it is left behind and no handler outlives it.  Main thread.

#include <memory>
#include <string>

#include "Common/Foundation/Delegate.h"
#include "Platform/Engine/Core/Object.h"
#include "frontend/windows/WindowBase.h"

class FingerEvent;

namespace Engine {
class GameObject;
}

class ExInputEffect : public WindowBase {
public:
    ExInputEffect()
        : WindowBase(WindowFamily::Toolkit)
    { }
    ExInputEffect(const ExInputEffect& other);
    ~ExInputEffect() override;

    void SkillStart();
    void SkillEnd();
    void OnFingerEvent(FingerEvent* event);

    bool Active() const { return m_Active; }
    // The trail instance, or null.
    Engine::GameObject* Trail() const { return m_Obj.Get(); }

    void SetTrailTemplate(Engine::GameObject* trail) { m_TrailObject = trail; }
    void SetTrailTemplatePath(std::string path) { m_TrailTemplate = std::move(path); }
    float Duration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds; }
    float Depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    float ValidLength() const { return m_ValidLength; }
    void SetValidLength(float pixels) { m_ValidLength = pixels; }

protected:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    Engine::GameObject* MakeTrail(const Engine::Vector3& point);
    void ListenToFingers(bool listen);
    void DropTrail();

    bool m_Active = false;
    Engine::ObjectRef<Engine::GameObject> m_Obj;
    Engine::ObjectRef<Engine::GameObject> m_TrailObject;
    std::string m_TrailTemplate;
    float m_Duration = 1.0f;
    float m_Depth = 1.0f;
    float m_ValidLength = 10.0f;
    MyAction<FingerEvent*> m_FingerHandler;
    bool m_Listening = false;
};
