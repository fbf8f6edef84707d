#pragma once
// The skill controller a character holds: the skill trees per category that
// input and the AI push skills into.  The world creates the controller with
// the character; the object model only stores it and hands it out.

#include <memory>
#include <vector>

#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "GameObjects/SkillInfo.h"

class ISkillController {
public:
    virtual ~ISkillController() = default;

    // The head node registered for that category, or null.
    virtual SkillNode* GetHead(int category) = 0;
    // Installs head as the tree of that category; answers the head it
    // replaced (null when there was none).
    virtual SkillNode* ChangeCategorySkill(int category, SkillNode* head) = 0;
    // A new tree head for skill over the character's skills, or null.
    virtual SkillNode* InitCategorySkillNode(const std::vector<std::unique_ptr<SkillInfo>>& skills,
                                             const SkillInfo& skill) = 0;
    // Queues the category's next skill aimed at targetPos, when the
    // controller can take input and the skill is out of cool-down.
    virtual void PushSkill(int category, const ScriptRuntime::Vector3& targetPos) = 0;
};
