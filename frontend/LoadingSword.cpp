/*
 * Plays a timed slider animation and then removes the transition screen. EndLoading sets
 * signforfake and restarts the time, OnUpdate advances the slider while that flag is set, and
 * OnStart clears the state unless EndLoading came first.
 */
#include "frontend/LoadingSword.h"

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/RealTime.h"
#include "Platform/Ui/UISlider.h"

void LoadingSword::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("EndLoading", &LoadingSword::EndLoading);
}

void LoadingSword::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("signforfake", signforfake);
    fields.Read("time", time);
}

void LoadingSword::OnStart()
{
    m_HasStarted = true;
    if (m_EndedBeforeStart)
        return;
    signforfake = false;
    time = 0.0f;
}

void LoadingSword::EndLoading()
{
    if (!m_HasStarted)
        m_EndedBeforeStart = true;
    signforfake = true;
    time = 0.0f;
    SetSlider(0.0f);
    // Hides the first "StoryDlg" found under an object tagged "UI" and looks no further.
    for (Engine::GameObject* ui : Engine::GameObject::FindAllWithTag("UI")) {
        if (Engine::Transform* dialog = ui->GetTransform().Find("StoryDlg")) {
            dialog->GetGameObject().SetActive(false);
            break;
        }
    }
}

void LoadingSword::OnUpdate()
{
    if (!signforfake)
        return;
    float delta = Ui::RealTime::DeltaTime();
    // A frame of 0.6 s adds nothing and the slider stays where it was; one of exactly 0.5 s still
    // counts.
    if (delta <= c_LongestCountedFrame)
        time += delta;
    if (time <= c_Duration) {
        // At 0.9 s the value is 0.5. It reaches 1 at 1.8 s and goes slightly above that until 2 s.
        SetSlider(time / c_FillTime);
        return;
    }
    // Cleared before the removal, so a further OnUpdate would return at once.
    signforfake = false;
    time = 0.0f;
    SetSlider(0.0f);
    Engine::Transform* parent = GetTransform().Parent();
    if (!parent)
        Engine::Console::LogError("LoadingSword '" + Name() + "': no parent (the transition screen); removing itself");
    Engine::Destroy(parent ? &parent->GetGameObject() : &GetGameObject());
}

void LoadingSword::SetSlider(float value)
{
    if (auto* slider = GetComponent<Ui::UISlider>()) {
        slider->SetValue(value);
    } else if (!m_ReportedMissingSlider) {
        m_ReportedMissingSlider = true;
        Engine::Console::LogError("LoadingSword '" + Name() + "': no UISlider on the object");
    }
}
