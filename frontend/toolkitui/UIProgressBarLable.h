#pragma once
// Lets a label ride along a progress bar's fill: the label stands at the
// local position between `from` (value 0) and `to` (value 1) that the bar's
// value picks, clamped to 0..1; without a bar, at `to`.  Main thread.
//
// Template fields: "bar" and "label" (paths from the object), "from", "to".

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/WidgetRef.h"

class UIProgressBarLable : public Engine::Component {
public:
    Ui::WidgetRef<Ui::UIProgressBar> bar;
    Ui::WidgetRef<Ui::UILabel> label;
    Engine::Vector3 from;
    Engine::Vector3 to;

    void SetLabelPosition();
    void OnStart() override;
    void ReadFields(Engine::FieldReader& fields) override;
};
