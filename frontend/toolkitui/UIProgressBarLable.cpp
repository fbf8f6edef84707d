/*
 * Moves a label along a straight line as a progress bar changes. OnStart hooks SetLabelPosition to
 * the bar's change event, and each call works the place out afresh from the bar's current value.
 */
#include "frontend/toolkitui/UIProgressBarLable.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"

void UIProgressBarLable::OnStart()
{
    Ui::UIProgressBar* progress = bar.Resolve(*this);
    if (!progress)
        return;
    Engine::ObjectRef<UIProgressBarLable> self(this);
    // The handler holds an ObjectRef, not a bare this, so a change reported after this component
    // is gone does nothing.
    progress->onChange.Add([self] {
        if (UIProgressBarLable* owner = self.Get())
            owner->SetLabelPosition();
    });
}

void UIProgressBarLable::SetLabelPosition()
{
    Ui::UIProgressBar* progress = bar.Resolve(*this);
    float value = progress ? progress->Value() : 1.0f;
    // NaN is tested first because std::clamp would pass it through into the position.
    value = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    Ui::UILabel* text = label.Resolve(*this);
    if (!text)
        return;
    // With from.x 10, to.x 110 and value 0.25, x becomes 35.
    text->GetTransform().SetLocalPosition(from + (to - from) * value);
}

void UIProgressBarLable::ReadFields(Engine::FieldReader& fields)
{
    bar.Read(fields, "bar");
    label.Read(fields, "label");
    fields.Read("from", from);
    fields.Read("to", to);
}
