/*
 * Ties each NPC keyword of the story scripts to the command type that runs it. The types that
 * create, drop and destroy NPCs are named directly from the global namespace, while those that
 * steer an existing NPC are reached through the local alias Cmd.
 */
#include "Client/Story/NpcCommands.h"

#include <memory>

#include "Client/Story/ClientStoryRegistration.h"
#include "StorySystem/StoryCommandManager.h"

// In the order of the client's keyword table; the AI switches and "setcamp"
// between them belong to other families.
void RegisterNpcCommands()
{
    namespace Cmd = Merrowgate::Story::Commands;
    RegisterStoryCommand<CreateNpcBornEffectCommand>("createnpcborneffect");
    RegisterStoryCommand<CreateNpcCommand>("createnpc");
    RegisterStoryCommand<DropNpcCommand>("dropnpc");
    RegisterStoryCommand<DestroyNpcCommand>("destroynpc");
    RegisterStoryCommand<DestroyNpcWithObjIdCommand>("destroynpcwithobjid");
    // From here to "npclisten" the Cmd prefix is needed, since these types live in
    // Merrowgate::Story::Commands and the AI has NPC commands of its own. A new control command
    // needs the prefix as well, a new creation command does not.
    RegisterStoryCommand<Cmd::NpcFaceCommand>("npcface");
    RegisterStoryCommand<Cmd::NpcMoveCommand>("npcmove");
    RegisterStoryCommand<Cmd::NpcMoveWithWaypointsCommand>("npcmovewithwaypoints");
    RegisterStoryCommand<Cmd::NpcPatrolCommand>("npcpatrol");
    RegisterStoryCommand<Cmd::NpcPatrolWithObjIdCommand>("npcpatrolwithobjid");
    RegisterStoryCommand<Cmd::NpcStopCommand>("npcstop");
    RegisterStoryCommand<Cmd::NpcAttackCommand>("npcattack");
    RegisterStoryCommand<Cmd::NpcPursuitCommand>("npcpursuit");
    RegisterStoryCommand<Cmd::NpcAddImpactCommand>("npcaddimpact");
    RegisterStoryCommand<Cmd::NpcRemoveImpactCommand>("npcremoveimpact");
    RegisterStoryCommand<Cmd::NpcCastSkillCommand>("npccastskill");
    RegisterStoryCommand<Cmd::NpcStopSkillCommand>("npcstopskill");
    RegisterStoryCommand<Cmd::NpcAddSkillCommand>("npcaddskill");
    RegisterStoryCommand<Cmd::NpcRemoveSkillCommand>("npcremoveskill");
    RegisterStoryCommand<Cmd::NpcListenCommand>("npclisten");
    RegisterStoryCommand<CreateNpcByScoreCommand>("createnpcbyscore");
}
