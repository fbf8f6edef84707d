#pragma once
// The two sides of an arena challenge as the result panel and the record
// detail lay them out: the player on the left, the opponent on the right,
// each with the hero's head and name and a list of damage items (the first
// for the hero, one per partner after it).  Main thread.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "Client/Lobby/ChallengeInfo.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"

namespace Engine {
class Transform;
}
namespace Ui {
class UILabel;
class UISprite;
}

struct ArenaResultSides {
    const ChallengeEntityInfo* Left = nullptr;
    const ChallengeEntityInfo* Right = nullptr;
    // The player lost the challenge.
    bool Lost = false;
};

// The sides as the current role sees them; none without a role.
std::optional<ArenaResultSides> ArenaSidesOfPlayer(const ChallengeInfo& cInfo);

// The children of path below root, in order (none when path is missing).
std::vector<Engine::ObjectRef<Engine::GameObject>> ArenaDamageItems(Engine::Transform& root, const char* path);

// Both sides' heads and names (the names escaped); a missing widget is passed over.
void ShowArenaFighters(const ArenaResultSides& sides, Ui::UISprite* headLeft, Ui::UISprite* headRight,
                       Ui::UILabel* nameLeft, Ui::UILabel* nameRight);

// Fills one side's items: the first with the hero, each next one with the
// partner at its place, shown, and hidden past the end of the partner list.
// update(item, id, damage, isHero) paints one item.
template <typename Update>
void FillArenaDamageItems(const std::vector<Engine::ObjectRef<Engine::GameObject>>& items,
                          const ChallengeEntityInfo& side, Update&& update)
{
    const std::vector<DamageInfo>* partners = side.PartnerDamage.get();
    for (std::size_t i = 0; i < items.size(); ++i) {
        Engine::GameObject* item = items[i].Get();
        if (!item)
            continue;
        if (i == 0) {
            update(*item, side.HeroId, side.UserDamage, true);
            continue;
        }
        const bool shown = partners && partners->size() >= i;
        if (shown)
            update(*item, (*partners)[i - 1].OwnerId, (*partners)[i - 1].Damage, false);
        item->SetActive(shown);
    }
}
