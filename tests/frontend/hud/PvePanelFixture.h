#pragma once
// The battle HUD fixture with the PvE panels in place: the window table has
// the rows of "FightUI" and of the multi-player result windows, the stage's
// kinds are the fixture's, and the fight info reads the fixture's server
// clock.

#include <cstdint>
#include <string>

#include "BattleHudFixture.h"
#include "frontend/hud/PveStageScene.h"

class PveFightInfo;

namespace FrontendTests {

class FakePveStage final : public IPveStageScene {
public:
    bool IsAttemptScene() const override { return Attempt; }
    bool IsPlatformDefense() const override { return PlatformDefense; }
    bool IsMobaScene() const override { return Moba; }
    bool IsGoldScene() const override { return Gold; }
    bool Attempt = false;
    bool PlatformDefense = false;
    bool Moba = false;
    bool Gold = false;
};

class PvePanelFixture : public BattleHudFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The server time the fight info reads, in milliseconds.
    static void SetNow(std::int64_t ms);
    static std::int64_t Now();

    // A result window made hidden, as the scene's windows are.
    Engine::GameObject* LoadHidden(const std::string& name);
    // The fight info inside the open "FightUI".
    PveFightInfo* FightInfo() const;
    bool Shown(const std::string& name) { return Windows().IsWindowVisible(name); }

    FakePveStage m_Stage;
};

}
