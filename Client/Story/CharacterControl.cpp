/*
 * Carries out story steps on one character: facing, movement, pursuit, stopping, damage listening,
 * impacts and skills. MoveTo and MoveAlong differ in how they build a path; both pass it to
 * StartMoveCommand, which fills the AI's command data and then switches its state. Stop reads the
 * current state, drops the command data and target if a command was running, and goes to Idle.
 * Nothing is stored here; all state lives in the character and its AI.
 */
#include "Client/Story/CharacterControl.h"

#include <memory>
#include <utility>

#include "AiSystem/AiLogicData.h"
#include "AiSystem/IAiStateLogic.h"
#include "GameObjects/Ai/AiStateInfo.h"
#include "GameObjects/Characters/CharacterInfo.h"
#include "GameObjects/Skills/ISkillController.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/Skills/SkillInfo.h"
#include "ImpactSystem/ImpactSystem.h"
#include "SpatialSystem/ISpatialSystem.h"

namespace Merrowgate::Story::Commands::CharacterControl {

void Face(CharacterInfo& character, float dir)
{
    MovementStateInfo& movement = character.GetMovementStateInfo();
    if (dir < 0) {
        movement.SetFaceDir(movement.GetWantFaceDir());
        return;
    }
    // Writing both makes them agree, so a later call with a negative dir keeps this facing until
    // something else changes the wanted direction.
    movement.SetFaceDir(dir);
    movement.SetWantFaceDir(dir);
}

void StartMoveCommand(AiStateInfo& ai, std::vector<ScriptRuntime::Vector3> path)
{
    auto* data = ai.AiDatas().GetData<AiData_ForMoveCommand>();
    // New data gets a copy of the path, not the path itself, because the assignment below still
    // moves from it for new and reused data alike.
    if (data == nullptr)
        data = ai.AiDatas().AddData(std::make_shared<AiData_ForMoveCommand>(path));
    data->WayPoints = std::move(path);
    // Reused data still holds the progress of the last command; without these resets a new path
    // could begin midway or count as finished.
    data->Index = 0;
    data->EstimateFinishTime = 0;
    data->IsFinish = false;
    // Comes last, so that the state is entered with its data complete.
    ai.ChangeToState(AiStateId::MoveCommand);
}

void MoveTo(CharacterInfo& character, AiStateInfo& ai, const ScriptRuntime::Vector3& pos)
{
    ISpatialSystem* spatial = character.SpatialSystem();
    if (spatial == nullptr || !spatial->CanPass(pos, 1))
        return;
    std::vector<ScriptRuntime::Vector3> path =
        spatial->FindPath(character.GetMovementStateInfo().GetPosition3D(), pos, 1);
    // The exact target closes the path, whatever points FindPath returned.
    path.push_back(pos);
    StartMoveCommand(ai, std::move(path));
}

void MoveAlong(CharacterInfo& character, AiStateInfo& ai, const ObjectListPtr& wayPoints)
{
    std::vector<ScriptRuntime::Vector3> path;
    // Fills point 0, the one counted as reached, so the first listed point is really walked to:
    // from (5, 0, 5) with the list (8, 9) the path is (5, 0, 5), (8, 0, 9). A null list leaves
    // just the current position.
    path.push_back(character.GetMovementStateInfo().GetPosition3D());
    if (wayPoints) {
        for (const StoryObject& point : *wayPoints) {
            // Only ground points (x, z) make a way point; anything else is skipped.
            if (point.Kind() == StoryObjectKind::Vector2)
                path.emplace_back(point.AsVector2().X, 0.0f, point.AsVector2().Y);
        }
    }
    StartMoveCommand(ai, std::move(path));
}

void StartPursuit(AiStateInfo& ai)
{
    // Pursuit data that is already there is kept unchanged.
    if (ai.AiDatas().GetData<AiData_ForPursuitCommand>() == nullptr)
        ai.AiDatas().AddData(std::make_shared<AiData_ForPursuitCommand>());
    ai.ChangeToState(AiStateId::PursuitCommand);
}

void DropCommandData(AiStateInfo& ai)
{
    ai.SetTime(0);
    ai.AiDatas().RemoveData<AiData_ForMoveCommand>();
    ai.AiDatas().RemoveData<AiData_ForPursuitCommand>();
    ai.AiDatas().RemoveData<AiData_ForPatrolCommand>();
}

bool IsCommandState(int state)
{
    return state == AiStateId::MoveCommand || state == AiStateId::PatrolCommand || state == AiStateId::PursuitCommand;
}

// The ai passed in must be this character's own, since the data is dropped through ai but the
// target is cleared through character.
void Stop(CharacterInfo& character, AiStateInfo& ai)
{
    const int state = ai.CurState();
    // In any other state the target and the command data are left alone.
    if (IsCommandState(state)) {
        DropCommandData(ai);
        SetAiTarget(character, 0);
    }
    if (AiStateId::IsValid(state))
        ai.ChangeToState(AiStateId::Idle);
}

void Listen(CharacterInfo& character, const std::string& event, const std::string& enable)
{
    if (event != "damage")
        return;
    // The comparison is exact: "True" or "1" switches reporting off.
    if (enable == "true")
        character.StateFlags().AddStoryFlag(c_DamageListenFlag);
    else
        character.StateFlags().RemoveStoryFlag(c_DamageListenFlag);
}

void AddImpactToSelf(CharacterInfo& character, std::int32_t impactId)
{
    const MovementStateInfo& movement = character.GetMovementStateInfo();
    ImpactSystem::Instance().SendImpactToCharacter(&character, impactId, character.GetId(), -1, -1,
                                                   movement.GetPosition3D(), movement.GetFaceDir());
}

void CastSkill(CharacterInfo& character, std::int32_t skillId)
{
    if (ISkillController* controller = character.SkillController())
        controller->ForceStartSkill(skillId, -1);
}

void StopSkill(CharacterInfo& character)
{
    if (ISkillController* controller = character.SkillController())
        controller->ForceInterruptCurSkill();
}

void AddSkill(CharacterInfo& character, std::int32_t skillId)
{
    SkillStateInfo& skills = character.GetSkillStateInfo();
    if (skills.GetSkillInfoById(skillId) == nullptr)
        skills.AddSkill(std::make_unique<SkillInfo>(skillId, 0));
}

AiStateInfo* AiStateOf(CharacterInfo& character)
{
    if (auto* npc = dynamic_cast<NpcInfo*>(&character))
        return &npc->GetAiStateInfo();
    if (auto* mecha = dynamic_cast<MechaInfo*>(&character))
        return &mecha->GetAiStateInfo();
    return nullptr;
}

void SetAiTarget(CharacterInfo& character, int target)
{
    // A character that is neither an NPC nor a mecha is left unchanged.
    if (auto* npc = dynamic_cast<NpcInfo*>(&character))
        npc->GetAiStateInfo().SetTarget(target);
    else if (auto* mecha = dynamic_cast<MechaInfo*>(&character))
        mecha->GetAiStateInfo().SetTarget(target);
}

}  // namespace Merrowgate::Story::Commands::CharacterControl
