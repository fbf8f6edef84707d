/*
 * Base for windows that start a beginner guide on showing; subclasses supply the ids and the
 * trigger.
 */
#pragma once

#include <span>

#include "frontend/toolkitui/UINewbieGuideTriggerType.h"
#include "frontend/windows/WindowBase.h"

class CorpsGuideTrigger : public WindowBase {
public:
    CorpsGuideTrigger()
        : WindowBase(WindowFamily::Toolkit)
    { }
    CorpsGuideTrigger(const CorpsGuideTrigger& other) = default;

protected:
    void OnShow() override;
    /* The ids must outlive the call, as in a static array. */
    virtual std::span<const int> Guides() const = 0;
    virtual UINewbieGuideTriggerType Trigger() const = 0;
};
