/*
 * Passes each skill call on unchanged to the graphic skill system's singleton through one
 * file-local sink, which is current from the start. Callers go through Current(), and SetCurrent()
 * redirects those later calls.
 */
#include "frontend/input/binding/SkillInputSink.h"

#include "GfxModule/Skill/GfxSkillSystem.h"

namespace {

class GfxSkillInput final : public SkillInputSink {
public:
    void PushSkill(Engine::GameObject* obj, SkillCategory category, const Engine::Vector3& target) override
    {
        GfxSkillSystem::Instance().PushSkill(obj, category, target);
    }
    void BreakSkill(Engine::GameObject* obj, SkillCategory category) override
    {
        GfxSkillSystem::Instance().BreakSkill(obj, category);
    }
    void StartAttack(Engine::GameObject* obj, const Engine::Vector3& target) override
    {
        GfxSkillSystem::Instance().StartAttack(obj, target);
    }
    void StopAttack(Engine::GameObject* obj) override { GfxSkillSystem::Instance().StopAttack(obj); }
    void PushEquipSkill(Engine::GameObject* obj, int slot) override
    {
        GfxSkillSystem::Instance().PushEquipSkill(obj, slot);
    }
    void BreakEquipSkill(Engine::GameObject* obj, int slot) override
    {
        GfxSkillSystem::Instance().BreakEquipSkill(obj, slot);
    }
    void ChangeSkillControlMode(Engine::GameObject* obj, bool touch) override
    {
        GfxSkillSystem::Instance().ChangeSkillControlMode(obj, touch);
    }
};

GfxSkillInput s_Gfx;
// Not owned: a sink set here must outlive its use, until another sink or null replaces it.
SkillInputSink* s_Current = &s_Gfx;

}

SkillInputSink& SkillInputSink::Current() { return *s_Current; }

// Null selects s_Gfx, so the pointer is never null and Current() dereferences it without a check.
void SkillInputSink::SetCurrent(SkillInputSink* sink) { s_Current = sink ? sink : &s_Gfx; }
