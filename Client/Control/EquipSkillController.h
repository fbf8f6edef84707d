#pragma once
// The skill controller of a robot's weapon (an equipment actor with one
// skill, its shot): the sword-man controller's rules, plus ammunition for
// the player's own weapons and continuous fire in bursts whose lengths come
// from a fixed table, announced to the room and replayed shot by shot for
// other clients' weapons.  Logic thread only.

#include <array>
#include <memory>

#include "Client/Control/GfxSkillOperations.h"
#include "Client/Control/SwordManSkillController.h"

class CharacterInfo;
class EquipmentInfo;
class GfxSkillSystem;

class EquipSkillController : public SwordManSkillController {
public:
    static constexpr std::array<int, 6> SKiLL_LOOP_COUNT = {1, 3, 3, 5, 5, 10};
    static constexpr int MAX_LOOP_COUNT = 10;

    // entity must be an equipment actor.
    EquipSkillController(CharacterInfo* entity, GfxSkillSystem* gfxskillsystem, bool isSlef);
    EquipSkillController(CharacterInfo* entity, std::shared_ptr<IGfxSkillOperations> gfxskill, bool isSlef);

    using SkillController::BreakSkill;

    void Init() override;
    bool StartSkill(SkillNode* node) override;
    bool BreakCurSkill(int breaktype, SkillCategory category) override;
    void ForceInterruptCurSkill() override;
    void UpdateInputTime() override;
    bool CanInput(SkillCategory next_category) const override;

    int GetContinuousCount(int index) const;

    EquipmentInfo* Equipment() const { return m_Equipment; }
    bool IsSelfEquip() const { return isSelfEquip; }

protected:
    bool IsMovingForGfxStart() const override { return false; }

private:
    // The room's part of a shot in a synchronised scene (burst accounting).
    void SyncShot();

    EquipmentInfo* m_Equipment;
    bool isSelfEquip;
};
