// The hit-reaction commands, apart: the graphic impact system's headers and
// the trigger helpers' cannot share one translation unit.
#include "Client/Views/ViewGfxCommands.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxModule/Impact/GfxImpactSystem.h"

void ViewGfxCommands::SendImpactToCharacter(int senderActor, int targetActor, int impactId, float x, float y, float z,
                                            float dir, int forceLogicId)
{
    // Copies the parameters, all plain numbers, since the call runs later. The commands object is
    // not captured, so it may be replaced before then.
    GfxSystem::QueueGfxCall([=] {
        GfxImpactSystem::Instance().SendImpactToCharacter(senderActor, targetActor, impactId, x, y, z, dir,
                                                          forceLogicId);
    });
}

void ViewGfxCommands::StopGfxImpact(int targetActor, int impactId)
{
    // Queued like the impact itself, so the impact system is not touched from the calling thread.
    GfxSystem::QueueGfxCall(
        [targetActor, impactId] { GfxImpactSystem::Instance().StopGfxImpact(targetActor, impactId); });
}

void ViewGfxCommands::StopAllGfxImpact(int targetActor)
{
    // Needs only the target, as no single impact is picked out.
    GfxSystem::QueueGfxCall([targetActor] { GfxImpactSystem::Instance().StopAllGfxImpact(targetActor); });
}
