/*
 * Declares the rules window, a toolkit-family window whose one bound widget is its description
 * label.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class TrialRuleIntro : public WindowBase {
public:
    TrialRuleIntro()
        : WindowBase(WindowFamily::Toolkit)
    { }
    TrialRuleIntro(const TrialRuleIntro& other) = default;
    std::span<const WidgetPath> WidgetPaths() const override;
    void OnClickClose();
    void UpdateData(int sceneEnum) { (void)sceneEnum; }

    /* Bound as optional in WidgetPaths, so code using it must cope with a label that does not
       resolve. */
    Ui::WidgetRef<Ui::UILabel> lblDescribe;

protected:
    void OnInit() override;
};
