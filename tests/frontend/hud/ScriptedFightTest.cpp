// A PvE fight on the headless client as its recorded topics come: the window
// root, its pools filled at scene entry, takes ordinary and critical damage,
// hero heals and hits, energy, money, a monster's power, a shield started,
// hit and ended and both health bars' updates over 100 frames; the numbers
// shown and dropped, the bars, the shield and the charge marker are checked
// against a table at every frame.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../toolkitui/ToolkitFixture.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/Interfaces/IToolkitHudHandlers.h"
#include "frontend/hud/DamageForAddHero.h"
#include "frontend/hud/DamageForCutHero.h"
#include "frontend/hud/FloatingCombatTexts.h"
#include "frontend/hud/HudComponents.h"
#include "frontend/hud/MasterMonsterHealthBar.h"
#include "frontend/hud/MonsterHealthBar.h"
#include "frontend/hud/MonsterPrePower.h"
#include "frontend/hud/Sheild.h"
#include "frontend/hud/SmallMonsterHealthBar.h"
#include "frontend/toolkitui/GameObjectManager.h"
#include "frontend/toolkitui/QORUiRoot.h"

namespace FrontendTests {
// Its own namespace: the test programs build in unity batches.
namespace ScriptedFightCases {
namespace {

// Replays a short fight on the window root and compares the screen with a table at each of 100
// frames. The test publishes topics from a map keyed by frame; their handlers reach the HUD
// through m_Hud, which SetUp wires into Environment, and FightHud passes the calls to the floating
// texts, the shield and the charge marker. Number counts texts as they are published, while Look
// reads bars and overlays after the frame has run. The pools, the scene table and the root's class
// state are shared between tests, so SetUp and TearDown both clear them.
constexpr const char* c_Rows = "1\tScreenTip\tUI/Common/ScreenTip\t\t\t\t\t\t\t\t-1\t\t\n"
                               "2\tAttackEffect\tUI/Battle/AttackEffect\t\t\t\t\t\t\t\t-1\t\t\n"
                               "3\tCriticalDamage\tUI/Battle/CriticalDamage\t\t\t\t\t\t\t\t-1\t\t\n"
                               "4\tDamageForAddHero\tUI/Battle/DamageForAddHero\t\t\t\t\t\t\t\t-1\t\t\n"
                               "5\tDamageForCutHero\tUI/Battle/DamageForCutHero\t\t\t\t\t\t\t\t-1\t\t\n"
                               "6\tEnergyAdd\tUI/Battle/EnergyAdd\t\t\t\t\t\t\t\t-1\t\t\n"
                               "7\tEnergyCut\tUI/Battle/EnergyCut\t\t\t\t\t\t\t\t-1\t\t\n"
                               "8\tGainMoney\tUI/Battle/GainMoney\t\t\t\t\t\t\t\t-1\t\t\n"
                               "9\tSellAward\tUI/Common/SellAward\t\t\t\t\t\t\t\t-1\t\t\n"
                               "10\tSheild\tUI/Battle/Sheild\t\t\t\t\t\t\t\t-1\t\t\n";
// Has to match the Id in the scene text that SetUp loads, since EnterInScene is given this number.
constexpr int c_Stage = 1001;
// Ties the topics to an object: the test remembers "Wolf" under this id before the shield and
// power topics name it.
constexpr int c_Monster = 101;
// A frame of 30 ms: two frames fall in one damage burst, the master bar's
// second of waiting ends at frame 53, the marker's half second at frame 31.
constexpr float c_Frame = 0.03f;

// The HUD side as the client wires it: the floating texts, and the two
// battle-overlay calls the fight uses.
class FightHud final : public NullToolkitHudHandlers {
public:
    void ShowAddHPForHero(float x, float y, float z, std::int32_t amount) override
    {
        FloatingCombatTexts::Instance().ShowAddHPForHero(x, y, z, amount);
    }
    void ShowAddMPForHero(float x, float y, float z, std::int32_t amount) override
    {
        FloatingCombatTexts::Instance().ShowAddMPForHero(x, y, z, amount);
    }
    void ShowbloodFlyTemplate(float x, float y, float z, std::int32_t damage, bool ordinary) override
    {
        FloatingCombatTexts::Instance().ShowbloodFlyTemplate(x, y, z, damage, ordinary);
    }
    void ShowCriticalDamage(float x, float y, float z, std::int32_t damage, bool ordinary) override
    {
        FloatingCombatTexts::Instance().ShowCriticalDamage(x, y, z, damage, ordinary);
    }
    void ShowGainMoney(float x, float y, float z, std::int32_t amount) override
    {
        FloatingCombatTexts::Instance().ShowGainMoney(x, y, z, amount);
    }
    void SellAward(std::int32_t money, std::int32_t gold) override
    {
        FloatingCombatTexts::Instance().SellAward(money, gold);
    }
    // Unlike the calls above, this one and the next create their object directly rather than
    // through FloatingCombatTexts, so they do not enter the shown and dropped counts; Look finds
    // them under the panel instead.
    void CreateMonestSheildBlood(std::int32_t actorId, std::int32_t type) override { Sheild::Create(actorId, type); }
    void ShowMonsterPrePower(float x, float y, float z, float duration, std::int32_t powerId) override
    {
        MonsterPrePower::Create(x, y, z, duration, powerId);
    }
};

// What the screen shows after a frame.
struct Seen {
    // Shown and Dropped are running totals, while the bars, shields and markers are the state at
    // that frame. The order of the fields matters, as the table of expected rows fills them by
    // position.
    int Shown = 0;
    int Dropped = 0;
    bool Small = false;
    bool Master = false;
    int Shields = 0;
    int Markers = 0;
    std::string Last;

    bool operator==(const Seen&) const = default;
};

// The test framework finds this through argument-dependent lookup, so it has to stay in the
// namespace of Seen; without it a mismatch would print as raw bytes.
std::ostream& operator<<(std::ostream& out, const Seen& s)
{
    return out << "shown " << s.Shown << ", dropped " << s.Dropped << ", small " << s.Small << ", master " << s.Master
               << ", shields " << s.Shields << ", markers " << s.Markers << ", last \"" << s.Last << "\"";
}

class ScriptedFightTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterHudComponents();
        QORUiRoot::ResetClassState();
        UseRows(c_Rows);
        SceneConfigProvider::Instance().Reset();
        std::istringstream scenes("Id\tName\tType\n1001\tStage\t1\n");
        SceneConfigProvider::Instance().Load(&scenes);
        GameObjectManager::Instance().ClearAllObjectList();
        FloatingCombatTexts::Instance().Reset();
        Environment::Instance().ToolkitHud.Wire(&m_Hud);
    }
    void TearDown() override
    {
        // The wiring points at a member of this fixture, so it is cut before the fixture goes
        // away.
        Environment::Instance().ToolkitHud.Wire(nullptr);
        GameObjectManager::Instance().ClearAllObjectList();
        FloatingCombatTexts::Instance().Reset();
        SceneConfigProvider::Instance().Reset();
        QORUiRoot::ResetClassState();
        ToolkitFixture::TearDown();
        // Reset both before and after the base teardown, so that nothing the teardown itself
        // leaves behind carries class state into the next test.
        QORUiRoot::ResetClassState();
    }

    static GfxEventChannel& Channel() { return GfxSystem::Instance().EventChannelForGfx(); }

    // A number topic published, and counted as shown or dropped.
    void Number(const std::function<void()>& publish)
    {
        publish();
        // The outcome is read straight after publishing, so the handlers have to run inside
        // publish. A dropped text leaves LastShown null. Each topic needs its own call to Number,
        // because two publishes in one call would count as one.
        Engine::GameObject* shown = FloatingCombatTexts::Instance().LastShown();
        if (!shown) {
            ++m_Seen.Dropped;
            return;
        }
        ++m_Seen.Shown;
        // A text without a label here still counts as shown but keeps the earlier string: the item
        // sale at frame 80 raises Shown to 10 and Last stays "99".
        if (Engine::Transform* label = shown->GetTransform().Find("Label"))
            if (auto* text = label->GetGameObject().GetComponent<Ui::UILabel>())
                m_Seen.Last = text->Text();
    }

    Seen Look(const MonsterHealthBar& small, const MonsterHealthBar& master) const
    {
        Seen seen = m_Seen;
        seen.Small = small.IsVisible();
        seen.Master = master.IsVisible();
        seen.Shields = 0;
        seen.Markers = 0;
        Engine::Transform* panel = &QORUiRoot::Instance()->DynamicWidgetPanel()->GetTransform();
        for (int i = 0; i < panel->ChildCount(); ++i) {
            const Engine::GameObject& child = panel->GetChild(i)->GetGameObject();
            if (child.IsDestroyed())
                continue;
            seen.Shields += child.GetComponent<Sheild>() ? 1 : 0;
            seen.Markers += child.GetComponent<MonsterPrePower>() ? 1 : 0;
        }
        return seen;
    }

    FightHud m_Hud;
    Seen m_Seen;
};

TEST_F(ScriptedFightTest, AHundredFramesOfAFight)
{
    auto original = Engine::Resources::Load<Engine::ObjectTemplate>("UI/QORUiRoot");
    ASSERT_NE(original, nullptr);
    Engine::Instantiate(*original, &UIRoot()->GetTransform());
    RunFrames(1);
    QORUiRoot* root = QORUiRoot::Instance();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->DynamicWidgetPanel(), nullptr);
    root->EnterInScene(c_Stage);
    // Entering the stage fills the pools, so the twenty prepared copies show that the table rows
    // took effect before a topic asks for a text.
    ASSERT_EQ(GameObjectManager::Instance().Count("AttackEffect"), 20u);
    Engine::GameObject* monster = Engine::CreateGameObject("Wolf");
    GfxSystem::Instance().Objects().RememberGameObject(c_Monster, monster, nullptr);
    Engine::GameObject* bars = LoadTemplate("UI/Battle/MonsterHealthBars");
    RunFrames(1);
    auto& small = *bars->GetComponent<SmallMonsterHealthBar>();
    auto& master = *bars->GetComponent<MasterMonsterHealthBar>();

    using namespace GfxTopics;
    // Wraps each hit in its own Number call. In frame 1 the hits at 0 and 3 show and the one at
    // 0.5 is dropped, giving two shown, one dropped and "122" last; in frame 50 the hit at 0.2 is
    // dropped beside the one at 0.
    const auto odamage = [&](float x, int damage) {
        Number([&] { Channel().Publish(GeNpcOdamage, x, 0.0f, 0.0f, damage, true); });
    };
    // The recorded topics, by frame.
    const std::map<int, std::function<void()>> topics = {
        {1, [&] { odamage(0.0f, 120), odamage(0.5f, 121), odamage(3.0f, 122); }},
        {2, [&] { odamage(6.0f, 123); }},
        {3, [&] { Number([&] { Channel().Publish(GeNpcCdamage, 0.0f, 0.0f, 0.0f, 500, true); }); }},
        {4, [&] { Number([&] { Channel().Publish(GeHeroBlood, 0.0f, 0.0f, 0.0f, -30); }); }},
        {5, [&] { Number([&] { Channel().Publish(GeHeroBlood, 0.0f, 0.0f, 0.0f, 45); }); }},
        {6, [&] { Number([&] { Channel().Publish(GeHeroEnergy, 0.0f, 0.0f, 0.0f, 10); }); }},
        {8, [&] { Number([&] { Channel().Publish(GeGainMoney, 0.0f, 0.0f, 0.0f, 250); }); }},
        {10, [&] { Channel().Publish(GeSmallMonsterHealthbar, 300, 500, -200, std::string("Wolf")); }},
        {12, [&] { Channel().Publish(GeStartMonsterSheild, c_Monster, 1); }},
        {13, [&] { Channel().Publish(GeUpdateMonsterSheild, c_Monster, 0.5f); }},
        {15, [&] { Channel().Publish(GeMonsterPower, 1.0f, 0.0f, 1.0f, 0.5f, c_Monster); }},
        {16, [&] { Channel().Publish(GeMonsterPower, 1.0f, 0.0f, 1.0f, 0.0f, c_Monster); }},
        {20,
         [&] {
             // From this frame the master bar takes the small one's place. Counting frame 20
             // itself, the 33 frames up to 52 make 0.99 s and frame 53 brings 1.02 s, so the bar
             // is gone there.
             Channel().Publish("ge_master_monster_healthbar", "ui", MakeArgs(2500, 3000, -300, std::string("Boss"), 3));
         }},
        {30, [&] { Channel().Publish(GeEndMonsterSheild, c_Monster); }},
        {50, [&] { odamage(0.0f, 99), odamage(0.2f, 98); }},
        {80, [&] { Number([&] { Channel().Publish(GeSellItemIncome, 0, 5); }); }},
    };
    // What the screen shows from a frame on (until the next row).
    const std::map<int, Seen> expected = {
        {1, {2, 1, false, false, 0, 0, "122"}},  {2, {3, 1, false, false, 0, 0, "123"}},
        {3, {4, 1, false, false, 0, 0, "500"}},  {4, {5, 1, false, false, 0, 0, "-30"}},
        {5, {6, 1, false, false, 0, 0, "45"}},   {6, {7, 1, false, false, 0, 0, "10"}},
        {8, {8, 1, false, false, 0, 0, "+250"}}, {10, {8, 1, true, false, 0, 0, "+250"}},
        {12, {8, 1, true, false, 1, 0, "+250"}}, {15, {8, 1, true, false, 1, 1, "+250"}},
        {20, {8, 1, false, true, 1, 1, "+250"}}, {30, {8, 1, false, true, 0, 1, "+250"}},
        {31, {8, 1, false, true, 0, 0, "+250"}}, {50, {9, 2, false, true, 0, 0, "99"}},
        {53, {9, 2, false, false, 0, 0, "99"}},  {80, {10, 2, false, false, 0, 0, "99"}},
    };
    Seen want;
    for (int frame = 1; frame <= 100; ++frame) {
        // The topic goes out before the frame runs, so its effect and its first 0.03 s fall under
        // the same frame number. The marker of frame 15 lasts 0.5 s: the 16 frames up to 30 make
        // 0.48 s, and frame 31 brings 0.51 s and removes it. The topic of frame 16, with a
        // duration of zero, adds no second marker.
        if (auto topic = topics.find(frame); topic != topics.end())
            topic->second();
        RunFrames(1, c_Frame);
        // Rows stand where the screen changes; in between the last one holds, so frame 7 is
        // compared with row 6, and an unexpected change fails on the frame where it happens.
        if (auto row = expected.find(frame); row != expected.end())
            want = row->second;
        EXPECT_EQ(Look(small, master), want) << "frame " << frame;
    }
}

}
}
}
