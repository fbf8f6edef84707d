#pragma once
// The toolkit fixture with the battle HUD in place: the requests of its
// buttons (skills, attacks, story messages) and the facts of the scene are
// the fixture's, the window table has the row of "FightUI", and the
// player's own character has a shared record whose rage a test sets.

#include <memory>
#include <string>
#include <vector>

#include "../toolkitui/ToolkitFixture.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Core/GameObject.h"
#include "frontend/hud/BattleHudServices.h"

class SkillBar;

namespace FrontendTests {

// Each request as a line: "push 4", "break 4", "start", "stop",
// "story SkipStory".
class RecordedRequests final : public IHudRequests {
public:
    void PushSkill(SkillCategory category) override { Calls.push_back("push " + Number(category)); }
    void BreakSkill(SkillCategory category) override { Calls.push_back("break " + Number(category)); }
    void StartAttack() override { Calls.push_back("start"); }
    void StopAttack() override { Calls.push_back("stop"); }
    void SendStoryMessage(const std::string& messageId) override { Calls.push_back("story " + messageId); }
    std::vector<std::string> Calls;

private:
    static std::string Number(SkillCategory category) { return std::to_string(static_cast<int>(category)); }
};

class FakeHudScene final : public IHudScene {
public:
    std::int32_t SceneType() const override { return Type; }
    bool IsMultiPveScene() const override { return MultiPve; }
    bool IsPvpScene() const override { return Pvp; }
    bool IsArenaPvpScene() const override { return ArenaPvp; }
    bool IsPvapScene() const override { return Pvap; }
    bool IsLoadingEnd() const override { return LoadingEnd; }
    std::int32_t Type = 1;
    bool MultiPve = false;
    bool Pvp = false;
    bool ArenaPvp = false;
    bool Pvap = false;
    bool LoadingEnd = true;
};

class BattleHudFixture : public ToolkitFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // "FightUI" through the window manager, shown, one frame run; its bar.
    SkillBar* OpenFightUI();
    // The player's character with a shared record.
    SharedGameObjectInfo& PlayerRecord();
    void SetRage(float rage, float maxRage);
    // The object at a path under the open "FightUI".
    Engine::GameObject* InFightUI(const std::string& path) const;

    RecordedRequests m_Requests;
    FakeHudScene m_Scene;

private:
    std::shared_ptr<SharedGameObjectInfo> m_Player;
};

}
