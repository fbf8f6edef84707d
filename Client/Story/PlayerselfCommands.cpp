/*
 * Runs the story commands on the player's own mecha. Each ExecCommand acts at once and returns
 * false, which ends the command in that tick; a walk or pursuit it began goes on in the AI
 * afterwards. The commands that act on the mecha look it up first and do nothing when there is
 * none. Movement, facing and listening go through CharacterControl, while the hero change and the
 * visibility go to the world and to the scene objects.
 */
#include "Client/Story/PlayerselfCommands.h"

#include <memory>

#include "AiSystem/IAiStateLogic.h"
#include "Client/Story/CharacterControl.h"
#include "Client/Story/ClientStoryRegistration.h"
#include "Client/World/WorldSystem.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "StorySystem/StoryCommandManager.h"

namespace Merrowgate::Story::Commands {

namespace {

// Looked up anew for every command and null when there is no player self. Don't keep the pointer
// between ticks: playerselfchange puts a new mecha in its place.
MechaInfo* PlayerSelf() { return WorldSystem::Instance().Characters().GetPlayerSelf(); }

}  // namespace

bool PlayerselfFaceCommand::ExecCommand(StoryInstance&, StoryValueParam<float>& params, std::int64_t)
{
    if (MechaInfo* self = PlayerSelf())
        CharacterControl::Face(*self, params.Param1Value());
    return false;
}

bool PlayerselfMoveCommand::ExecCommand(StoryInstance&, StoryValueParam<ScriptRuntime::Vector3>& params, std::int64_t)
{
    if (MechaInfo* self = PlayerSelf())
        CharacterControl::MoveTo(*self, self->GetAiStateInfo(), params.Param1Value());
    return false;
}

bool PlayerselfMoveWithWaypointsCommand::ExecCommand(StoryInstance&, StoryValueParam<ObjectListPtr>& params,
                                                     std::int64_t)
{
    if (MechaInfo* self = PlayerSelf())
        CharacterControl::MoveAlong(*self, self->GetAiStateInfo(), params.Param1Value());
    return false;
}

bool PlayerselfPursuitCommand::ExecCommand(StoryInstance&, StoryValueParam<std::int32_t>& params, std::int64_t)
{
    MechaInfo* self = PlayerSelf();
    if (self == nullptr)
        return false;
    // StartPursuit gets only the AI info and no id, so the target has to be stored there first.
    self->GetAiStateInfo().SetTarget(params.Param1Value());
    CharacterControl::StartPursuit(self->GetAiStateInfo());
    return false;
}

bool PlayerselfStopCommand::ExecCommand(StoryInstance&, StoryValueParam<>&, std::int64_t)
{
    MechaInfo* self = PlayerSelf();
    if (self == nullptr)
        return false;
    UserAiStateInfo& ai = self->GetAiStateInfo();
    // Only a walk or a pursuit a story gave is dropped; fighting goes on.
    if (!CharacterControl::IsCommandState(ai.CurState()))
        return false;
    // The state check above comes before any clearing, so a mecha that is fighting keeps its
    // target. Here the story's data and target go first and the switch to Idle comes last, so Idle
    // doesn't begin with a leftover target.
    CharacterControl::DropCommandData(ai);
    ai.SetTarget(0);
    ai.ChangeToState(AiStateId::Idle);
    return false;
}

bool PlayerselfListenCommand::ExecCommand(StoryInstance&, StoryValueParam<std::string, std::string>& params,
                                          std::int64_t)
{
    if (MechaInfo* self = PlayerSelf())
        CharacterControl::Listen(*self, params.Param1Value(), params.Param2Value());
    return false;
}

bool PlayerselfChangeCommand::ExecCommand(StoryInstance&, StoryValueParam<std::int32_t>& params, std::int64_t)
{
    // The lookup is only a test that there is a player self to replace; ChangeHero gets the hero
    // id alone.
    if (PlayerSelf() != nullptr)
        WorldSystem::Instance().Mechas().ChangeHero(params.Param1Value());
    return false;
}

bool PlayerselfSetPosition::ExecCommand(StoryInstance&, StoryValueParam<bool>& params, std::int64_t)
{
    // Goes straight to the scene objects without looking up the logic mecha.
    GfxSystem::Instance().Objects().SetPlayerSelfVisible(params.Param1Value());
    return false;
}

}  // namespace Merrowgate::Story::Commands

void RegisterPlayerselfCommands()
{
    using namespace Merrowgate::Story::Commands;
    // Scripts find a command by the text given here, not by its class name, so changing a text
    // breaks the scripts that use it.
    RegisterStoryCommand<PlayerselfFaceCommand>("playerselfface");
    RegisterStoryCommand<PlayerselfMoveCommand>("playerselfmove");
    RegisterStoryCommand<PlayerselfMoveWithWaypointsCommand>("playerselfmovewithwaypoints");
    RegisterStoryCommand<PlayerselfPursuitCommand>("playerselfpursuit");
    RegisterStoryCommand<PlayerselfStopCommand>("playerselfstop");
    RegisterStoryCommand<PlayerselfListenCommand>("playerselflisten");
    RegisterStoryCommand<PlayerselfChangeCommand>("playerselfchange");
    RegisterStoryCommand<PlayerselfSetPosition>("playerselfsetvisible");
}
