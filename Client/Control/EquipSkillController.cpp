/*
 * Fires a weapon's skill in bursts and keeps the room informed. In a synchronised scene StartSkill
 * makes the skill current and SyncShot counts the shot, announcing a length when a burst opens;
 * BreakCurSkill ends the loop and reports the bullets left. For weapons that are not the player's,
 * UpdateInputTime replays the remaining shots. The burst state lives in the current SkillInfo, not
 * in the controller.
 */
#include "Client/Control/EquipSkillController.h"

#include <utility>

#include "Client/Control/ControlServices.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Characters/EquipmentInfo.h"

EquipSkillController::EquipSkillController(CharacterInfo* entity, GfxSkillSystem* gfxskillsystem, bool isSlef)
    : EquipSkillController(entity, std::make_shared<GfxSkillSystemOperations>(gfxskillsystem), isSlef)
{ }

EquipSkillController::EquipSkillController(CharacterInfo* entity, std::shared_ptr<IGfxSkillOperations> gfxskill,
                                           bool isSlef)
    : SwordManSkillController(entity, std::move(gfxskill))
    , m_Equipment(dynamic_cast<EquipmentInfo*>(entity))
    , isSelfEquip(isSlef)
{
    // Without an equipment actor there is no magazine: shots are not counted.
    if (m_Equipment == nullptr && entity != nullptr)
        LogSystem::Error("EquipSkillController: {0} is not an equipment actor", entity->GetId());
}

void EquipSkillController::Init() { InitSkills(m_Owner->GetSkillStateInfo().GetAllSkill()); }

int EquipSkillController::GetContinuousCount(int index) const
{
    // Past the table, and for a negative index, the length is 10: index 1 gives 3, index 5 and
    // index 6 both give 10.
    if (index >= 0 && index < static_cast<int>(SKiLL_LOOP_COUNT.size()))
        return SKiLL_LOOP_COUNT[static_cast<std::size_t>(index)];
    return MAX_LOOP_COUNT;
}

bool EquipSkillController::CanInput(SkillCategory) const
{
    const SkillInfo* current = m_Owner->GetSkillStateInfo().GetCurSkillInfo();
    if (current == nullptr)
        return true;
    // Reloading holds back only the player's own weapon; for others the start time alone decides.
    if (isSelfEquip && m_Equipment != nullptr && m_Equipment->InReLoad())
        return false;
    return current->IsSuitStartTime(TimeUtility::GetLocalSeconds());
}

void EquipSkillController::SyncShot()
{
    IControlServices& services = ControlServices::Get();
    if (!services.IsPlayerOrOwnedByPlayer(*m_Owner))
        return;
    SkillInfo* current = m_Owner->GetSkillStateInfo().GetCurSkillInfo();
    if (current == nullptr)
        return;
    // A skill with a nonzero attackType is no burst: each start is announced alone, with a count
    // of 1.
    if (current->attackType != 0) {
        services.SyncPlayerSkill(m_Owner, current->SkillId, false, 1);
        return;
    }
    if (!current->inLoopSkill) {
        current->inLoopSkill = true;
        current->loopIndex = 0;
        current->curLoopTime = 1;
        services.SyncPlayerSkill(m_Owner, current->SkillId, true, 1);
        return;
    }
    // Shots inside an announced burst send nothing. The opening shot announced 1, so the second
    // brings the count to 0 and opens a burst of 3; shots three and four bring it to 2 and 1, and
    // shot five opens the next.
    if (--current->curLoopTime > 0)
        return;
    // The shot that opens a burst announces its length, never more than the bullets left.
    ++current->loopIndex;
    current->curLoopTime = GetContinuousCount(current->loopIndex);
    if (isSelfEquip && m_Equipment != nullptr && m_Equipment->GetCurBullet() < current->curLoopTime)
        current->curLoopTime = m_Equipment->GetCurBullet();
    services.SyncPlayerSkill(m_Owner, current->SkillId, true, current->curLoopTime);
}

bool EquipSkillController::StartSkill(SkillNode* node)
{
    // The magazine is asked first, so a refused shot changes no skill state and sends nothing.
    if (isSelfEquip && m_Equipment != nullptr && !m_Equipment->Shot(TimeUtility::GetLocalSeconds()))
        return false;
    IControlServices& services = ControlServices::Get();
    SkillStateInfo& skills = m_Owner->GetSkillStateInfo();
    if (services.IsSynchronisedScene()) {
        // SyncShot reads the current skill, so it must be set before.
        skills.SetCurSkillInfo(node->SkillId);
        SyncShot();
    } else {
        if (!MakeSkillCost(node))
            return false;
        skills.SetCurSkillInfo(node->SkillId);
    }
    m_Owner->ResetCross2StandRunTime();
    if (skills.GetCurSkillInfo() == nullptr) {
        LogSystem::Error("----------SkillError: {0} set cur skill {1} failed! it's not exist", m_Owner->GetId(),
                         node->SkillId);
        return false;
    }
    StartCurrentSkill(node->SkillId, GetTargetActorID(), false);
    return true;
}

bool EquipSkillController::BreakCurSkill(int, SkillCategory)
{
    // Buffered input is dropped even when there is no loop to stop and false is returned.
    m_WaiteSkillBuffer.clear();
    SkillInfo* current = m_Owner->GetSkillStateInfo().GetCurSkillInfo();
    if (current == nullptr || current->attackType != 0)
        return false;
    current->StopLoopSKill();
    if (ControlServices::Get().IsSynchronisedScene() && isSelfEquip) {
        const int bullets = m_Equipment != nullptr ? m_Equipment->GetCurBullet() : 0;
        ControlServices::Get().SyncPlayerStopSkill(m_Owner, current->SkillId, bullets);
    }
    return true;
}

void EquipSkillController::ForceInterruptCurSkill() { }

void EquipSkillController::UpdateInputTime()
{
    if (ControlServices::Get().IsPlayerOrOwnedByPlayer(*m_Owner))
        return;
    SkillInfo* current = m_Owner->GetSkillStateInfo().GetCurSkillInfo();
    if (current == nullptr || !current->inLoopSkill || current->curLoopTime < 2 ||
        !current->IsSuitStartTime(TimeUtility::GetLocalSeconds()))
        return;
    // A count of 3 gives two forced starts: the first leaves 2, the second leaves 1 and ends the
    // loop.
    --current->curLoopTime;
    if (current->curLoopTime <= 1)
        current->inLoopSkill = false;
    ForceStartTargetSkill(current->SkillId);
}
