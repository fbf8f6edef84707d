#pragma once
// What the toolkit window root calls of the newbie guide (INewbieGuide):
// the main-city triggers, the started flag and the local reset go to the
// window-guide manager (which builds its maps from the guide table on the
// first call), and each system guide chain gets a runner of its own on the
// root's object.  Main thread.

#include <cstdint>
#include <vector>

#include "frontend/Interfaces/INewbieGuide.h"

class NewbieGuideEntry final : public INewbieGuide {
public:
    static NewbieGuideEntry& Instance();

    void SetBeginnerGuiderStarted(bool started) override;
    void TriggerNewbieGuide(std::int32_t triggerType, Engine::GameObject& root) override;
    void ResetLocalTriggerData() override;
    void DoInitGuid(Engine::GameObject& root, const std::vector<std::int32_t>& guideIds) override;
};
