#pragma once
// Where the player's skill input goes: the graphic skill system, which
// queues each push, break, attack start and stop for the logic thread.  A test puts a recorder
// in its place.  Main thread.

#include "GfxLogicBridge/SkillCategory.h"
#include "Platform/Engine/Math/Vector3.h"

namespace Engine {
class GameObject;
}

class SkillInputSink {
public:
    virtual ~SkillInputSink() = default;
    virtual void PushSkill(Engine::GameObject* obj, SkillCategory category, const Engine::Vector3& target) = 0;
    virtual void BreakSkill(Engine::GameObject* obj, SkillCategory category) = 0;
    virtual void StartAttack(Engine::GameObject* obj, const Engine::Vector3& target) = 0;
    virtual void StopAttack(Engine::GameObject* obj) = 0;
    virtual void PushEquipSkill(Engine::GameObject* obj, int slot) = 0;
    virtual void BreakEquipSkill(Engine::GameObject* obj, int slot) = 0;
    // True is touch, false joystick.
    virtual void ChangeSkillControlMode(Engine::GameObject* obj, bool touch) = 0;

    // The graphic skill system's, unless a test set another.
    static SkillInputSink& Current();
    // Null puts the graphic skill system's back.
    static void SetCurrent(SkillInputSink* sink);
};
