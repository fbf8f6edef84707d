#pragma once
// The graphics-side driver of a mecha battle, on the root object for the
// whole run.  It gives every mecha view created in the battle scene its view
// motion, forwards the battle's move targets to it, suspends synchronised
// movement while the shared record says something else moves the mecha, and
// drops the views that have gone.  Main thread only: its topics arrive on
// the graphics channel.

#include <vector>

#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "GfxLogicBridge/PublishSubscribeSystem.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"

namespace Engine {
class GameObject;
}
class PlayerViewAction;

class BattlePlayerUpdate final : public Engine::Component {
public:
    // The single component, set when it is created.
    static BattlePlayerUpdate* instance() { return s_Instance; }
    // Adds the component to the root object; a root that has one keeps it.
    static BattlePlayerUpdate* AddBattlePlayerUpdate(Engine::GameObject& root);

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // "create_player": the mecha view of that actor has been made.
    void addMechaObject(int actorid, int campid);
    // "move_player": a mecha's new target position and facing in degrees.
    void onPlayerTargetMove(int actorid, ScriptRuntime::Vector3 pos, float face);
    // "ge_return_login": the battle is over for this client.
    void leaveBattle();

    bool isInBattle() const { return m_IsInBattle; }
    // The registered view motion of an actor; null when none or gone.
    PlayerViewAction* GetViewAction(int actorid) const;
    // The registered actors, in registration order.
    std::vector<int> ActorIds() const;

private:
    struct Entry {
        int ActorId = 0;
        Engine::ObjectRef<PlayerViewAction> View;
    };

    void PrunePlayers();
    void infoHandleUpdate();

    // In registration order; an actor registered again keeps its place.
    std::vector<Entry> playerActor;
    bool m_IsInBattle = false;
    ScopedReceipts m_Receipts;

    static inline BattlePlayerUpdate* s_Instance = nullptr;
};
