/*
 * Hands out the one set of world services in use, a test's fake when one is set and the world's
 * own otherwise, and answers who counts as the player by comparing ids.
 */
#include "Client/Control/ControlServices.h"

#include <atomic>

#include "GameObjects/Characters/CharacterInfo.h"

IControlServices& WorldControlServicesInstance();

namespace {
std::atomic<IControlServices*> s_TestServices{nullptr};
}

IControlServices& ControlServices::Get()
{
    // Acquire pairs with the release in SetForTests, so a fake is seen fully built.
    if (IControlServices* services = s_TestServices.load(std::memory_order_acquire))
        return *services;
    return WorldControlServicesInstance();
}

void ControlServices::SetForTests(IControlServices* services)
{
    s_TestServices.store(services, std::memory_order_release);
}

bool IControlServices::IsPlayerSelf(const CharacterInfo& character) const
{
    return character.GetId() == PlayerSelfId();
}

bool IControlServices::IsPlayerOrOwnedByPlayer(const CharacterInfo& character) const
{
    const int player = PlayerSelfId();
    return character.GetId() == player || character.OwnerId() == player;
}
