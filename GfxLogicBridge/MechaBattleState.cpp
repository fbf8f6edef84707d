#include "GfxLogicBridge/MechaBattleState.h"

#include <memory>

#include "GfxLogicBridge/GfxSystem.h"

void MechaBattleState::Queue(MechaBattleSnapshot snapshot)
{
    // The copy travels in the action; the main thread takes it whole.
    auto copy = std::make_shared<const MechaBattleSnapshot>(std::move(snapshot));
    GfxSystem::QueueGfxCall([copy] { MechaBattleState::Instance().Take(*copy); });
}
