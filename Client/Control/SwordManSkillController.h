#pragma once
// The skill controller of heroes, NPCs and summoned NPCs: one node per skill
// category from the owner's skills, cool-down, input windows and break
// sections from the owner's skill records, the player's own starts and stops
// told to the room, and every start and stop copied by the owner's
// mirroring summons.  Logic thread only.

#include <memory>
#include <string>
#include <vector>

#include "Client/Control/GfxSkillOperations.h"
#include "Client/Control/SkillController.h"

class CharacterInfo;
class GfxSkillSystem;

class SwordManSkillController : public SkillController {
public:
    SwordManSkillController(CharacterInfo* entity, GfxSkillSystem* gfxskillsystem);
    // The graphic operations given directly (tests record them).
    SwordManSkillController(CharacterInfo* entity, std::shared_ptr<IGfxSkillOperations> gfxskill);

    using SkillController::BreakSkill;
    using SkillController::IsSkillCanBreak;
    using SkillController::PushSkill;
    using SkillController::StopSkill;

    void Init() override;
    bool StopSkill(SkillNode* node, int breaktype) override;
    bool IsPlayerSelf() const override;
    void RemoveBreakSectionByType(int skillid, int breaktype) override;
    void PushSkill(SkillCategory category, const ScriptRuntime::Vector3& targetpos) override;
    void AddBreakSection(int skillid, int breaktpye, int starttime, int endtime, bool isinterrupt,
                         const std::string& skillmessage) override;
    bool IsSkillActive(SkillNode* node) override;
    bool IsSkillCanBreak(SkillNode* node, SkillNode* nextnode) override;
    bool IsSkillCanBreak(SkillNode* node, int breaktype, bool& isinterrupt, std::string& skillmessage) override;
    bool IsSkillCanStart(SkillNode* node, SkillCannotCastType& reason) override;
    bool IsSkillInCD(SkillNode* node) override;
    bool StartSkill(SkillNode* node) override;
    bool ForceStartSkill(int skillid, int targetId) override;
    bool BreakCurSkill(int breaktype, SkillCategory category) override;
    void ForceInterruptCurSkill() override;
    bool ForceStartLoopSkill(int skillid, int loopTime, int targetID) override;
    bool ForceStartTargetLoopSkill(int skillid, int loopTime) override;
    bool ForceStartTargetSkill(int skillid) override;
    bool StopSkill(SkillNode* node, SkillNode* nextnode) override;
    // The skill's input window from its table row; 0 without one.
    float GetQEInputTime(SkillNode* node) const override;

    void InitSkills(const std::vector<std::unique_ptr<SkillInfo>>& skills);
    bool IsCategoryContain(int skillid) const;
    int GetTargetActorID() const;
    bool MakeSkillCost(SkillNode* node) const;
    static void SimulateStartSkill(CharacterInfo* owner, int skillid, const SkillController* ownerController);
    static void SimulateStopSkill(CharacterInfo* owner);
    bool IsSkillInCD2(int skillid);
    SkillInfo* GetSkillInfoByNode(SkillNode* node) const;
    // The input window of PushSkill.
    virtual bool CanInput(SkillCategory next_category) const;
    int GetSkillNodeBreakType(SkillNode*) const { return MOVE_BREAK_TYPE; }

    CharacterInfo* Owner() const { return m_Owner; }

protected:
    // The graphic start of the owner's current skill, as the last steps of
    // every start: marks it started, queues the graphic start when the owner
    // has a view and mirrors it to the summons.
    void StartCurrentSkill(int skillid, int targetActorId, bool isMoving);
    // The moving flag that a forced start hands the graphic start.
    virtual bool IsMovingForGfxStart() const;
    // The common part of the forced starts, after the loop mark.
    bool ForceStart(int skillid, int targetId);

    std::shared_ptr<IGfxSkillOperations> m_GfxSkillSystem;
    int m_PlayerSelfId;
    CharacterInfo* m_Owner;
};
