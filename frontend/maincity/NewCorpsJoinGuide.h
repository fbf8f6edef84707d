/*
 * Declares the corps list trigger: CorpsGuideTrigger holds the shared behaviour, this class
 * supplies the ids and trigger kind.
 */
#pragma once

#include <span>

#include "frontend/maincity/CorpsGuideTrigger.h"
#include "frontend/toolkitui/UINewbieGuideTriggerType.h"
#include "frontend/windows/WindowBase.h"

class NewCorpsJoinGuide final : public CorpsGuideTrigger {
protected:
    std::span<const int> Guides() const override;
    UINewbieGuideTriggerType Trigger() const override { return UINewbieGuideTriggerType::T_CORPSLIST; }
};
