/*
 * Feeds one slider from two sources. OnInitMenu hooks the window to the launch percent and to the
 * controller's late updates, and both callbacks write through SetFill. OnLateUpdate stays idle
 * until the launch has finished, so the percent reports have the bar to themselves before that.
 */
#include "frontend/hallui/LoadingWindow.h"

#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxModule/Scene/ILaunchProgress.h"
#include "Platform/Engine/Core/Object.h"
#include "frontend/hallui/UIController.h"

std::span<const WidgetPath> LoadingWindow::WidgetPaths() const
{
    // Static, since the returned span points at the table and outlives the call.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&LoadingWindow::m_Background>("Background", WidgetNeed::Optional),
        Widget<&LoadingWindow::m_Slider>("slider", WidgetNeed::Required),
    };
    return s_Widgets;
}

void LoadingWindow::OnInitMenu()
{
    // Once per window, not per container: the controller's list and the
    // launch's listeners outlive a container, and each holds the window
    // only while it lives.
    Engine::ObjectRef<LoadingWindow> self(this);
    if (!m_LateUpdateAdded) {
        m_LateUpdateAdded = true;
        UIController::Instance().AddLateUpdate(MyAction<>([self] {
            if (LoadingWindow* window = self.Get())
                window->OnLateUpdate();
        }));
    }
    ILaunchProgress& launch = Environment::Instance().LaunchProgress.Get();
    // A finished launch is left to OnLateUpdate. The answer is kept as the flag, so a false one
    // lets the next container try again.
    if (!m_ListeningPercent && !launch.Launched()) {
        // A percent of 45 becomes a fill of 0.45.
        m_ListeningPercent = launch.ListenPercent(MyAction<std::int32_t>([self](std::int32_t percent) {
            if (LoadingWindow* window = self.Get())
                window->SetFill(static_cast<float>(percent) / 100.0f);
        }));
    }
}

void LoadingWindow::OnLateUpdate()
{
    if (Environment::Instance().LaunchProgress->Launched())
        SetFill(LogicSystem::GetLoadingProgress());
}

void LoadingWindow::SetFill(float amount)
{
    if (auto* slider = m_Slider.Resolve(*this))
        slider->SetFillAmount(amount);
}

float LoadingWindow::Progress()
{
    auto* slider = m_Slider.Resolve(*this);
    return slider ? slider->FillAmount() : 0.0f;
}
