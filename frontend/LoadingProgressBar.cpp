/*
 * Shows loading progress and takes the loading screen down when loading is over. OnUpdate runs the
 * state held in three flags and one timer, while OnLateUpdate copies progress, tip and version
 * from LogicSystem to the widgets. EndLoading opens the way to the countdown, and DestoryLoading
 * restores the joystick, destroys the screen and then publishes the events that waited for it.
 */
#include "frontend/LoadingProgressBar.h"

#include <string>

#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/RealTime.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISlider.h"
#include "frontend/Interfaces/IWindowManager.h"
#include "frontend/hallui/UIDataCache.h"
#include "frontend/input/JoyStickInputProvider.h"

namespace {

// Called from both update passes, so a joystick that something else switches on between them is
// switched off again in the same frame.
void DisableJoyStick()
{
    if (JoyStickInputProvider::JoyStickEnable())
        JoyStickInputProvider::SetJoyStickEnable(false);
}

Ui::UILabel* ChildLabel(const Engine::Component& owner, const char* path)
{
    Engine::Transform* child = owner.GetTransform().Find(path);
    return child ? child->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
}

}

void LoadingProgressBar::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("EndLoading", &LoadingProgressBar::EndLoading);
}

void LoadingProgressBar::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("sign1", sign1);
    fields.Read("sign2", sign2);
    fields.Read("sign3", sign3);
    fields.Read("time", time);
}

void LoadingProgressBar::OnUpdate()
{
    DisableJoyStick();
    if (sign1 && LogicSystem::GetLoadingProgress() > 0.0f) {
        sign1 = false;
        if (Engine::Transform* icon = GetTransform().Find(c_IconPath))
            icon->GetGameObject().SetActive(true);
        else
            ReportMissing(MissingIcon, "no child Background/Panel/Icon");
    }
    // sign3 is false once a player object was seen, and then only the timer matters. Before that,
    // nothing is timed until EndLoading clears sign2. A player found 1.5 s after EndLoading
    // restarts the timer, so the screen goes about 3.5 s after EndLoading.
    if (!sign3) {
        time += Ui::RealTime::DeltaTime();
        if (time >= c_Countdown)
            DestoryLoading();
        return;
    }
    if (sign2)
        return;
    time += Ui::RealTime::DeltaTime();
    // Checked before the search for a player, so one that appears in the very frame the time runs
    // out does not prolong the screen.
    if (time >= c_Countdown) {
        DestoryLoading();
        return;
    }
    if (!Engine::GameObject::FindAllWithTag("Player").empty()) {
        sign3 = false;
        time = 0.0f;
    }
}

void LoadingProgressBar::OnLateUpdate()
{
    DisableJoyStick();
    if (auto* slider = GetComponent<Ui::UISlider>())
        slider->SetValue(LogicSystem::GetLoadingProgress());
    else
        ReportMissing(MissingSlider, "no UISlider on the object");
    if (Ui::UILabel* tip = ChildLabel(*this, c_TipPath))
        tip->SetText(LogicSystem::GetLoadingTip());
    else
        ReportMissing(MissingTip, "no UILabel on a child Tip");
    std::string version = LogicSystem::GetVersionInfo();
    if (!version.empty()) {
        if (Ui::UILabel* label = ChildLabel(*this, c_VersionInfoPath))
            label->SetText(std::move(version));
        else
            ReportMissing(MissingVersionInfo, "no UILabel on a child VersionInfo");
    }
}

void LoadingProgressBar::EndLoading()
{
    sign2 = false;
    time = 0.0f;
}

void LoadingProgressBar::DestoryLoading()
{
    // OnUpdate has just switched the joystick off, so it is given back here, only in joystick mode
    // and only if the UI is visible. The loop afterwards takes it away again if a blocking window
    // is open.
    IWindowManager& windows = Environment::Instance().WindowManager.Get();
    if (windows.InputMode() == InputType::Joystick)
        JoyStickInputProvider::SetJoyStickEnable(windows.IsUIVisible());
    for (const char* window : c_JoystickBlockingWindows) {
        Engine::GameObject* object = windows.GetWindowGoByName(window);
        if (object && !object->IsDestroyed() && object->ActiveSelf())
            DisableJoyStick();
    }

    sign1 = true;
    sign2 = true;
    sign3 = true;
    time = 0.0f;
    // The screen is this object's parent.  A bar authored without one still
    // goes, rather than keeping the screen's flags and events from ever
    // coming.
    Engine::Transform* parent = GetTransform().Parent();
    if (!parent)
        ReportMissing(MissingParent, "no parent (the loading screen); removing the bar itself");
    // Destroying at once also keeps OnLateUpdate from running in this frame and switching the
    // restored joystick off again.
    Engine::DestroyNow(parent ? &parent->GetGameObject() : &GetGameObject());
    // This component is destroyed now: only shared state from here on.

    UIDataCache& cache = UIDataCache::Instance();
    // Set before the events go out, so their handlers already see loading as ended. The two
    // request flags are cleared after publishing, so each request is served once.
    cache.isLoadingEnd = true;
    GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
    if (cache.needShowMarsLoading) {
        channel.Publish(GfxTopics::GeShowMarsloading);
        cache.needShowMarsLoading = false;
    }
    if (cache.needCountDownAnimation) {
        channel.Publish(GfxTopics::GeCountDownAnimation);
        cache.needCountDownAnimation = false;
    }
    channel.Publish(GfxTopics::GePlayBackgroudMusic);
}

// Keeps one bit for each kind of missing part: a second report of MissingTip finds bit 2 set and
// returns, while MissingSlider can still be logged.
void LoadingProgressBar::ReportMissing(Missing what, const char* description)
{
    if (m_ReportedMissing & what)
        return;
    m_ReportedMissing |= what;
    Engine::Console::LogError("LoadingProgressBar '" + Name() + "': " + description);
}
