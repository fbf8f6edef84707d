#pragma once
// The toolkit front-end's eight fixed pools of pre-made floating widgets
// (damage, heal and energy numbers, screen tips, money gains).  Each kind
// is also a window name: its row's template is what the pool copies.  The
// pools hand their objects out in a ring, so the oldest is reused when all
// are in flight; nothing is handed back.  The pools own their objects until
// a clear.  Kind names are compared exactly; any other name is ignored.
// Main thread only.

#include <array>
#include <string_view>
#include <vector>

#include "Platform/Engine/Core/Object.h"

namespace Engine {
class GameObject;
}

class GameObjectManager {
public:
    // The kinds, in the order the clears walk them.
    static constexpr std::array<std::string_view, 8> c_Kinds = {
        "AttackEffect", "CriticalDamage", "DamageForAddHero", "DamageForCutHero",
        "EnergyAdd",    "EnergyCut",      "ScreenTip",        "GainMoney",
    };

    static GameObjectManager& Instance();

    GameObjectManager();
    GameObjectManager(const GameObjectManager&) = delete;
    GameObjectManager& operator=(const GameObjectManager&) = delete;

    // Adds `number` copies of the kind's template under parent (none when
    // null), at scale 1 and stopped.
    void NewObject(std::string_view kind, int number, Engine::GameObject* parent);
    // The next object of the kind's ring, with its recycle time set and, if
    // it is still showing, reset; null for an unknown kind, an empty pool or
    // an object destroyed meanwhile.
    Engine::GameObject* NewObject(std::string_view kind, float timeRecycle);
    void ClearObjectList(std::string_view kind);
    void ClearAllObjectList();

    // The ring step: 0 for an empty list or at its end, else index + 1.
    static int PlusOne(int index, std::size_t count);

    // The pool's objects and ring index (-1 when nothing was handed out
    // since the last clear); an unknown kind has none.
    std::size_t Count(std::string_view kind) const;
    int Index(std::string_view kind) const;

private:
    struct Pool {
        std::vector<Engine::ObjectRef<Engine::GameObject>> Objects;
        int Index = -1;
    };
    Pool* Find(std::string_view kind);
    const Pool* Find(std::string_view kind) const;

    std::array<Pool, c_Kinds.size()> m_Pools;
};
