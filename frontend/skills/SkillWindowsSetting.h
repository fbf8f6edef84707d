#pragma once
// What the main city asks of the skill windows' setting, answered by the
// older skill panel ("SkillPanel", its setting page) and the skill window
// ("NewSkillUI", its second slot container).  Main thread.

#include "frontend/Interfaces/ISkillSetting.h"

class SkillWindowsSetting : public ISkillSetting {
public:
    // The panel's preset when the loaded "SkillPanel" has a setting page.
    std::optional<std::int32_t> CurrentPresetIndex() override;
    // The place (1 to 4) of the panel's first setting slot without a skill.
    std::int32_t GetIdleSkillSlot() override;
    Engine::Transform* SecondContainerFirstChild(Engine::GameObject& window) override;

    static SkillWindowsSetting& Instance();
};
