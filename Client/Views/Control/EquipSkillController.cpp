/*
 * Builds a skill controller for equipment on top of SwordManSkillController. Both constructors end
 * in the second one, which hands the graphics operations to the base class and sets the equipment
 * fields. Every other method defined here throws a ClientException that carries the method's own
 * name.
 */
#include "Client/Views/Control/EquipSkillController.h"

#include "Common/Foundation/ClientException.h"

// Wraps the raw system in a GfxSkillSystemOperations and delegates, so the fields are set in one
// place.
EquipSkillController::EquipSkillController(CharacterInfo* entity, GfxSkillSystem* gfxskillsystem, bool isSlef)
    : EquipSkillController(entity, std::make_shared<GfxSkillSystemOperations>(gfxskillsystem), isSlef)
{ }

// Takes any implementation of the operations and moves the shared pointer on to the base class.
// m_Equipment starts as null.
EquipSkillController::EquipSkillController(CharacterInfo* entity, std::shared_ptr<IGfxSkillOperations> gfxskill,
                                           bool isSlef)
    : SwordManSkillController(entity, std::move(gfxskill))
    , m_Equipment(nullptr)
    , isSelfEquip(isSlef)
{ }

void EquipSkillController::Init() { throw ClientException("not built yet: EquipSkillController::Init"); }

bool EquipSkillController::StartSkill(SkillNode*)
{
    throw ClientException("not built yet: EquipSkillController::StartSkill");
}

bool EquipSkillController::BreakCurSkill(int, SkillCategory)
{
    throw ClientException("not built yet: EquipSkillController::BreakCurSkill");
}

void EquipSkillController::ForceInterruptCurSkill()
{
    throw ClientException("not built yet: EquipSkillController::ForceInterruptCurSkill");
}

void EquipSkillController::UpdateInputTime()
{
    throw ClientException("not built yet: EquipSkillController::UpdateInputTime");
}

bool EquipSkillController::CanInput(SkillCategory) const
{
    throw ClientException("not built yet: EquipSkillController::CanInput");
}

int EquipSkillController::GetContinuousCount(int) const
{
    throw ClientException("not built yet: EquipSkillController::GetContinuousCount");
}

void EquipSkillController::SyncShot() { throw ClientException("not built yet: EquipSkillController::SyncShot"); }
