#pragma once
// What the main city asks of the skill window's setting (the skill and
// partner windows): the preset it shows and its first free slot.  The caller
// first has the skill window loaded (hidden when it was not).  Until the
// skill windows are wired the null implementation has no setting (none),
// no free slot (0) and no container.  Main thread.

#include <cstdint>
#include <optional>

namespace Engine {
class GameObject;
class Transform;
}

class ISkillSetting {
public:
    virtual ~ISkillSetting() = default;
    // The setting's current preset index; none without a setting.
    virtual std::optional<std::int32_t> CurrentPresetIndex() = 0;
    // The 1-based number of the first slot without a skill; 0 when all are
    // taken or there is no setting.
    virtual std::int32_t GetIdleSkillSlot() = 0;
    // The first child of the second skill container of the skill window
    // component on the window (the skill-drag guide glides to it); null
    // when the window carries none, or the container is empty.  Answers
    // null unless the skill windows give it.
    virtual Engine::Transform* SecondContainerFirstChild(Engine::GameObject& window)
    {
        (void)window;
        return nullptr;
    }

    static ISkillSetting& Null();
};

class NullSkillSetting : public ISkillSetting {
public:
    std::optional<std::int32_t> CurrentPresetIndex() override { return std::nullopt; }
    std::int32_t GetIdleSkillSlot() override { return 0; }
};

inline ISkillSetting& ISkillSetting::Null()
{
    static NullSkillSetting s_Null;
    return s_Null;
}
