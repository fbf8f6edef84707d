/*
 * Steps a progress bar towards a target, one perChange per frame, once SetValue has set run. Step
 * moves the bar, calls the callbacks and clears run at the target.
 */
#include "frontend/bag/TweenProgressBar.h"

#include <exception>

#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/FieldReader.h"

void TweenProgressBar::ReadFields(Engine::FieldReader& fields)
{
    progress.Read(fields, "progress");
    fields.Read("perChange", perChange);
}

void TweenProgressBar::SetValue(float value, bool maxFirst)
{
    m_value = value;
    goMax = maxFirst;
    run = true;
}

float TweenProgressBar::GetValue()
{
    const Ui::UIProgressBar* bar = progress.Resolve(*this);
    return bar ? bar->Value() : 0.0f;
}

void TweenProgressBar::OnUpdate()
{
    try {
        Step();
    } catch (const std::exception& e) {
        LogicSystem::LogicLog("[Error]:Exception:{0}\n{1}", e.what(), "TweenProgressBar.Update");
    }
}

void TweenProgressBar::Step()
{
    Ui::UIProgressBar* bar = progress.Resolve(*this);
    if (!bar || !run)
        return;
    const float value = bar->Value() + perChange;
    bar->SetValue(value);
    // The bar keeps its fraction within 0 and 1; the step's own sum decides.
    if (onProgressFun)
        onProgressFun(bar->Value());
    if (value >= 1.0f && onProgressMax)
        onProgressMax();
    // Skipped while goMax is set, so a run to the maximum does not finish early. This test must
    // precede the wrap below: with goMax already cleared, a value of 1 would pass here and finish
    // in the same frame.
    if (!goMax && value >= m_value) {
        bar->SetValue(m_value);
        run = false;
        if (onProgressFinish)
            onProgressFinish();
    }
    if (goMax && value >= 1.0f) {
        bar->SetValue(0.0f);
        goMax = false;
    }
}
