#include "Client/Story/NpcCommands.h"

#include <memory>

#include "Client/Story/ClientStoryRegistration.h"
#include "StorySystem/StoryCommandManager.h"

namespace {

template <class T>
void Register(const char* keyword)
{
    StoryCommandManager::Instance().RegisterCommandFactory(keyword, std::make_unique<StoryCommandFactoryHelper<T>>());
}

}  // namespace

// In the order of the client's keyword table; the AI switches and "setcamp"
// between them belong to other families.
void RegisterNpcCommands()
{
    namespace Cmd = Merrowgate::Story::Commands;
    Register<CreateNpcBornEffectCommand>("createnpcborneffect");
    Register<CreateNpcCommand>("createnpc");
    Register<DropNpcCommand>("dropnpc");
    Register<DestroyNpcCommand>("destroynpc");
    Register<DestroyNpcWithObjIdCommand>("destroynpcwithobjid");
    Register<Cmd::NpcFaceCommand>("npcface");
    Register<Cmd::NpcMoveCommand>("npcmove");
    Register<Cmd::NpcMoveWithWaypointsCommand>("npcmovewithwaypoints");
    Register<Cmd::NpcPatrolCommand>("npcpatrol");
    Register<Cmd::NpcPatrolWithObjIdCommand>("npcpatrolwithobjid");
    Register<Cmd::NpcStopCommand>("npcstop");
    Register<Cmd::NpcAttackCommand>("npcattack");
    Register<Cmd::NpcPursuitCommand>("npcpursuit");
    Register<Cmd::NpcAddImpactCommand>("npcaddimpact");
    Register<Cmd::NpcRemoveImpactCommand>("npcremoveimpact");
    Register<Cmd::NpcCastSkillCommand>("npccastskill");
    Register<Cmd::NpcStopSkillCommand>("npcstopskill");
    Register<Cmd::NpcAddSkillCommand>("npcaddskill");
    Register<Cmd::NpcRemoveSkillCommand>("npcremoveskill");
    Register<Cmd::NpcListenCommand>("npclisten");
    Register<CreateNpcByScoreCommand>("createnpcbyscore");
}
