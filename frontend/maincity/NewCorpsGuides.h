#pragma once
// The guide triggers of the corps creation and corps list windows: each
// time their object is shown, while any of their guides is unfinished, they
// start the window guides of their trigger kind on their own object.
// Main thread.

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
    virtual std::span<const int> Guides() const = 0;
    virtual UINewbieGuideTriggerType Trigger() const = 0;
};

class NewCorpsCreateGuide final : public CorpsGuideTrigger {
protected:
    std::span<const int> Guides() const override;
    UINewbieGuideTriggerType Trigger() const override { return UINewbieGuideTriggerType::T_CORPSCREATE; }
};

class NewCorpsJoinGuide final : public CorpsGuideTrigger {
protected:
    std::span<const int> Guides() const override;
    UINewbieGuideTriggerType Trigger() const override { return UINewbieGuideTriggerType::T_CORPSLIST; }
};
