/*
 * Hands boxed events to LogicSystem, so the template header need not include LogicSystem.h.
 */
#include "AiSystem/AiLogicEvent.h"

#include <utility>

#include "GfxLogicBridge/LogicSystem.h"

void AiLogicEvent::PublishBoxed(const std::string& evt, const std::string& group, ObjectArray args)
{
    LogicSystem::PublishLogicEvent(evt, group, std::move(args));
}
