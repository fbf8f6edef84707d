#pragma once
// The result of a single-player stage for its result windows.  A won
// battle ("ge_battle_result" true, on the graphics channel) becomes a step
// queued onto the logic thread, which reads the player's combat statistics,
// the stage's drop row and the role's record of the stage and publishes the
// card turn's prize ("ge_turnover_card": the drop row's first item for the
// player's hero class) and then the victory panel's data
// ("ge_victory_panel": the hits and deaths of the player's mecha and the
// clear time of the room's battle; the highest combo, which the client does
// not count, is 0; the new stars are the old ones plus the first).  When the player's last mecha
// falls (the "ge_ShowObserverUI" of the world), a second queued step tells
// the defeat window while the battle is undecided: "ge_role_dead" in a
// single-player stage, "ge_mpve_role_dead" in a multi-player one.  The end
// of an arena battle, won or lost, gives the arena's result panel and
// records the challenge ("ge_partnerpvp_result").  Nothing else is sent
// outside a single-player stage.  Install on the main thread; the steps run
// on the logic thread.

#include <cstdint>
#include <optional>
#include <vector>

#include "Client/Lobby/ChallengeInfo.h"
#include "GameObjects/Characters/CombatStatisticInfo.h"
#include "GfxLogicBridge/PublishSubscribeSystem.h"

class StageResultRelay {
public:
    static StageResultRelay& Instance();

    // Subscribes the battle result (again: an earlier subscription ends).
    void Install();
    void Uninstall();
    bool IsInstalled() const { return m_Installed; }

    // The logic step: publishes both results of the current stage; false,
    // with nothing published, outside a single-player stage.
    static bool PublishResult();
    // The logic step after the player's last mecha fell: publishes
    // "ge_role_dead" (a single-player stage) or "ge_mpve_role_dead" (a
    // multi-player one) and returns true in an undecided stage where none of
    // the player's mechas has hit points left.
    static bool PublishRoleDead();
    // The logic step at the end of an arena battle: publishes the challenge
    // and returns true; false, with nothing published, outside an arena.
    static bool PublishArenaResult(bool won);
    // The challenge the battle just fought makes: the player challenged the
    // first fighter of another camp.  None without the player's character.
    static std::optional<ChallengeInfo> ArenaChallenge(bool won);
    // The stage's clear time in whole seconds: from the end of the room's
    // count-down to the decision (to now while undecided); 0 before the room
    // started.
    static std::int32_t ClearSeconds();
    // The player's counts over every robot the battle gave the player: the
    // client's own room adds a robot's when it falls and the one still
    // standing at its decision; a battle it did not run gives the current
    // robot's (a room server counts the others').
    static CombatStatisticInfo PlayerStatistics();
    // The victory panel's stars: the old ones with the first added.
    static std::vector<bool> NewStars(const std::optional<std::vector<bool>>& oldStars);

private:
    StageResultRelay() = default;

    ScopedReceipts m_Receipts;
    bool m_Installed = false;
};
