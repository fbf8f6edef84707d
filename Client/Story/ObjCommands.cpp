/*
 * Runs the story commands that act on a character named by its object id, whether it is an NPC or
 * not. Most look the character up and pass it to CharacterControl; those that move it, stop it or
 * change its AI also need its AI state and do nothing when it has none. Animations take another
 * way, through the character's view. All of them finish in the tick in which they run, and the
 * function at the end binds each type to its keyword.
 */
#include "Client/Story/ObjCommands.h"

#include <memory>

#include "Client/Story/CharacterControl.h"
#include "Client/Story/ClientStoryRegistration.h"
#include "Client/Views/CharacterView.h"
#include "Client/Views/EntityManager.h"
#include "Client/World/WorldSystem.h"
#include "GameObjects/Ai/AiStateInfo.h"
#include "GameObjects/Characters/CharacterInfo.h"
#include "ImpactSystem/ImpactSystem.h"
#include "StorySystem/StoryCommandManager.h"

namespace Merrowgate::Story::Commands {

namespace {

// Takes an object id, not a unit id, and does not narrow the result to NPCs. Null means that there
// is no such character, which callers have to test.
CharacterInfo* FindCharacter(std::int32_t objId) { return WorldSystem::Instance().Characters().GetCharacterById(objId); }

}  // namespace

bool ObjFaceCommand::ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, float>& params, std::int64_t)
{
    if (CharacterInfo* character = FindCharacter(params.Param1Value()))
        CharacterControl::Face(*character, params.Param2Value());
    return false;
}

bool ObjMoveCommand::ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, ScriptRuntime::Vector3>& params,
                                 std::int64_t)
{
    CharacterInfo* character = FindCharacter(params.Param1Value());
    // AiStateOf takes a reference, so the character is tested first. A null ai then covers both a
    // missing character and one without an AI state, and a single test is enough. The commands
    // below that need the AI repeat this pattern.
    AiStateInfo* ai = character ? CharacterControl::AiStateOf(*character) : nullptr;
    if (ai != nullptr)
        CharacterControl::MoveTo(*character, *ai, params.Param2Value());
    return false;
}

bool ObjMoveWithWaypointsCommand::ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, ObjectListPtr>& params,
                                              std::int64_t)
{
    CharacterInfo* character = FindCharacter(params.Param1Value());
    AiStateInfo* ai = character ? CharacterControl::AiStateOf(*character) : nullptr;
    // The list goes to MoveAlong as the script gave it, while "npcmovewithwaypoints" checks the
    // points and builds the path itself.
    if (ai != nullptr)
        CharacterControl::MoveAlong(*character, *ai, params.Param2Value());
    return false;
}

bool ObjStopCommand::ExecCommand(StoryInstance&, StoryValueParam<std::int32_t>& params, std::int64_t)
{
    CharacterInfo* character = FindCharacter(params.Param1Value());
    AiStateInfo* ai = character ? CharacterControl::AiStateOf(*character) : nullptr;
    if (ai != nullptr)
        CharacterControl::Stop(*character, *ai);
    return false;
}

void ObjAnimationCommand::Load(const ScriptableData::CallData& callData)
{
    // Kept for the update passes and ExecCommand, which use it to tell whether the optional time
    // and queue text were given.
    m_ParamNum = callData.GetParamNum();
    if (m_ParamNum < 2)
        return;
    m_ObjId.InitFromDsl(*callData.GetParam(0));
    m_AnimType.InitFromDsl(*callData.GetParam(1));
    if (m_ParamNum >= 3)
        m_AnimTime.InitFromDsl(*callData.GetParam(2));
    if (m_ParamNum >= 4)
        m_IsQueued.InitFromDsl(*callData.GetParam(3));
}

void ObjAnimationCommand::UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args)
{
    // Time and queue text are evaluated only from three and four parameters on, the same limits as
    // in Load. A change to one of the three methods has to be made in the others too.
    m_ObjId.Evaluate(iterator, args);
    m_AnimType.Evaluate(iterator, args);
    if (m_ParamNum >= 3)
        m_AnimTime.Evaluate(iterator, args);
    if (m_ParamNum >= 4)
        m_IsQueued.Evaluate(iterator, args);
}

void ObjAnimationCommand::UpdateVariables(StoryInstance& instance)
{
    m_ObjId.Evaluate(instance);
    m_AnimType.Evaluate(instance);
    if (m_ParamNum >= 3)
        m_AnimTime.Evaluate(instance);
    if (m_ParamNum >= 4)
        m_IsQueued.Evaluate(instance);
}

bool ObjAnimationCommand::ExecCommand(StoryInstance&, std::int64_t)
{
    // objanimation(7, 2) plays type 2 for c_DefaultAnimTime, not queued; objanimation(7, 2, 500,
    // "isqueued") plays it with time 500, queued. Any other fourth text leaves it unqueued. The
    // count is tested before each optional holder is read.
    const std::int32_t time = m_ParamNum >= 3 ? m_AnimTime.Value() : c_DefaultAnimTime;
    const bool isQueued = m_ParamNum >= 4 && m_IsQueued.Value() == "isqueued";
    // The animation is played by the view and the character itself is not consulted, so an object
    // without a view shows nothing.
    CharacterView* view = EntityManager::Instance().GetCharacterViewById(m_ObjId.Value());
    if (view != nullptr)
        view->PlayStoryAnimation(static_cast<Animation_Type>(m_AnimType.Value()), time, isQueued);
    return false;
}

bool ObjPursuitCommand::ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, std::int32_t>& params, std::int64_t)
{
    CharacterInfo* character = FindCharacter(params.Param1Value());
    AiStateInfo* ai = character ? CharacterControl::AiStateOf(*character) : nullptr;
    if (ai == nullptr)
        return false;
    // The target is set through the character, not through ai, and before the pursuit starts, so
    // that the pursuit does not begin with the previous target. The second parameter is passed on
    // as an id without a look-up here.
    CharacterControl::SetAiTarget(*character, params.Param2Value());
    CharacterControl::StartPursuit(*ai);
    return false;
}

bool ObjEnableAiCommand::ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, std::string>& params, std::int64_t)
{
    // Only the exact text "false" switches the AI off; "true", "False", "0" and an empty text all
    // switch it on.
    if (CharacterInfo* character = FindCharacter(params.Param1Value()))
        character->Behaviour().SetAIEnable(params.Param2Value() != "false");
    return false;
}

bool ObjSetAiCommand::ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, std::int32_t, ObjectListPtr>& params,
                                  std::int64_t)
{
    CharacterInfo* character = FindCharacter(params.Param1Value());
    AiStateInfo* ai = character ? CharacterControl::AiStateOf(*character) : nullptr;
    if (ai == nullptr)
        return false;
    // The reset has to come first, as the logic id and the parameters written below belong to the
    // new setting and must not be exposed to it.
    ai->Reset();
    ai->SetAiLogic(params.Param2Value());
    const ObjectListPtr& aiParams = params.Param3Value();
    // Without a list the new logic still stands, and its parameters are as the reset and
    // SetAiLogic left them.
    if (!aiParams)
        return false;
    auto& slots = ai->AiParam();
    // Copies up to the shorter of the two lengths. If there were four slots, a list of six would
    // lose its last two values, and a list of two would leave slots 2 and 3 untouched. The slots
    // hold text, so each value is converted.
    for (std::size_t i = 0; i < aiParams->size() && i < slots.size(); ++i)
        slots[i] = StoryValueHelper::TryCastToString((*aiParams)[i]);
    return false;
}

bool ObjAddImpactCommand::ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, std::int32_t>& params, std::int64_t)
{
    if (CharacterInfo* character = FindCharacter(params.Param1Value()))
        CharacterControl::AddImpactToSelf(*character, params.Param2Value());
    return false;
}

bool ObjRemoveImpactCommand::ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, std::int32_t>& params,
                                         std::int64_t)
{
    if (CharacterInfo* character = FindCharacter(params.Param1Value()))
        ImpactSystem::Instance().StopImpactById(character, params.Param2Value());
    return false;
}

bool ObjCastSkillCommand::ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, std::int32_t>& params, std::int64_t)
{
    if (CharacterInfo* character = FindCharacter(params.Param1Value()))
        CharacterControl::CastSkill(*character, params.Param2Value());
    return false;
}

bool ObjStopSkillCommand::ExecCommand(StoryInstance&, StoryValueParam<std::int32_t>& params, std::int64_t)
{
    if (CharacterInfo* character = FindCharacter(params.Param1Value()))
        CharacterControl::StopSkill(*character);
    return false;
}

bool ObjAddSkillCommand::ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, std::int32_t>& params, std::int64_t)
{
    if (CharacterInfo* character = FindCharacter(params.Param1Value()))
        CharacterControl::AddSkill(*character, params.Param2Value());
    return false;
}

bool ObjRemoveSkillCommand::ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, std::int32_t>& params,
                                        std::int64_t)
{
    // Removal goes straight to the character's skill state, whereas "objaddskill" goes through
    // CharacterControl.
    if (CharacterInfo* character = FindCharacter(params.Param1Value()))
        character->GetSkillStateInfo().RemoveSkill(params.Param2Value());
    return false;
}

bool ObjListenCommand::ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, std::string, std::string>& params,
                                   std::int64_t)
{
    // Event and enable text are passed on unread; Listen decides what they mean.
    if (CharacterInfo* character = FindCharacter(params.Param1Value()))
        CharacterControl::Listen(*character, params.Param2Value(), params.Param3Value());
    return false;
}

// Stores a value on the character under the given name, replacing one stored there before. The
// name is used exactly as the script gives it, so a leading "@" would become part of it.
bool ObjSetCommand::ExecCommand(StoryInstance&, StoryValueParam<std::int32_t, std::string, StoryObject>& params,
                                std::int64_t)
{
    // The story value itself is kept, so a list read back is the same list.
    if (CharacterInfo* character = FindCharacter(params.Param1Value()))
        character->LocalVariables()[params.Param2Value()] = params.Param3Value();
    return false;
}

}  // namespace Merrowgate::Story::Commands

// Stands in the global namespace, outside that of the commands, which is why the using directive
// is needed. A new command works in scripts only once it has a line here, under the exact keyword
// the scripts use.
void RegisterObjCommands()
{
    using namespace Merrowgate::Story::Commands;
    RegisterStoryCommand<ObjFaceCommand>("objface");
    RegisterStoryCommand<ObjMoveCommand>("objmove");
    RegisterStoryCommand<ObjMoveWithWaypointsCommand>("objmovewithwaypoints");
    RegisterStoryCommand<ObjStopCommand>("objstop");
    RegisterStoryCommand<ObjAnimationCommand>("objanimation");
    RegisterStoryCommand<ObjPursuitCommand>("objpursuit");
    RegisterStoryCommand<ObjEnableAiCommand>("objenableai");
    RegisterStoryCommand<ObjSetAiCommand>("objsetai");
    RegisterStoryCommand<ObjAddImpactCommand>("objaddimpact");
    RegisterStoryCommand<ObjRemoveImpactCommand>("objremoveimpact");
    RegisterStoryCommand<ObjCastSkillCommand>("objcastskill");
    RegisterStoryCommand<ObjStopSkillCommand>("objstopskill");
    RegisterStoryCommand<ObjAddSkillCommand>("objaddskill");
    RegisterStoryCommand<ObjRemoveSkillCommand>("objremoveskill");
    RegisterStoryCommand<ObjListenCommand>("objlisten");
    RegisterStoryCommand<ObjSetCommand>("objset");
}
