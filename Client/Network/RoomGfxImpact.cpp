// The graphic hit reactions' stop, queued for the main thread.  Its own file:
// the graphic impact headers and the object model's both declare the
// character's graphic state flags.

#include "GfxLogicBridge/GfxSystem.h"
#include "GfxModule/Impact/GfxImpactSystem.h"

void QueueStopGfxImpact(int actor, int impactId);

void QueueStopGfxImpact(int actor, int impactId)
{
    GfxSystem::QueueGfxCall([actor, impactId] { GfxImpactSystem::Instance().StopGfxImpact(actor, impactId); });
}
