#pragma once
// The skill controller a character holds: the skill trees per category that
// input and the AI push skills into.  The world creates the controller with
// the character; the object model only stores it and hands it out.  The
// operations with a body do what a controller without skills does.

#include <memory>
#include <string>
#include <vector>

#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "GameObjects/Skills/SkillInfo.h"

class ISkillController {
public:
    virtual ~ISkillController() = default;

    // Builds the category trees from the owner's skills.
    virtual void Init() { }
    // One decision step, once per logic tick of the owner.
    virtual void OnTick() { }
    // The head node registered for that category, or null.
    virtual SkillNode* GetHead(int category) = 0;
    // A new tree head for skill over the character's skills, or null.
    virtual SkillNode* InitCategorySkillNode(const std::vector<std::unique_ptr<SkillInfo>>& skills,
                                             const SkillInfo& skill) = 0;
    // Installs head as the tree of that category; answers the head it
    // replaced (null when there was none).
    virtual SkillNode* ChangeCategorySkill(int category, SkillNode* head) = 0;
    virtual void SetSkillControlMode(SkillControlMode) { }
    virtual void StartAttack(const ScriptRuntime::Vector3&) { }
    virtual void StopAttack() { }
    // Queues the category's next skill aimed at targetPos, when the
    // controller can take input and the skill is out of cool-down.
    virtual void PushSkill(int category, const ScriptRuntime::Vector3& targetPos) = 0;
    // The skill button of that category was released.
    virtual void BreakSkill(int) { }
    virtual void AddBreakSection(int /*skillId*/, int /*breakType*/, int /*startTime*/, int /*endTime*/,
                                 bool /*isInterrupt*/, const std::string& /*skillMessage*/)
    { }
    // Starts the skill at once, without input; false when it cannot.
    virtual bool ForceStartSkill(int /*skillId*/, int /*targetActorId*/) { return true; }
    virtual bool ForceStartTargetLoopSkill(int /*skillId*/, int /*loopTime*/) { return true; }
    virtual bool ForceStartTargetSkill(int /*skillId*/) { return true; }
    virtual void ForceInterruptCurSkill() { }
    virtual void RemoveBreakSectionByType(int /*skillId*/, int /*breakType*/) { }
};
