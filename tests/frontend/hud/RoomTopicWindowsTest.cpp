// The battle topics a room publishes, sent through the client's own
// publish-event handler into the open "FightUI": the skip button, the
// auto-fight label, the kill count, the check-point and boss banners, the
// skill bar's input window and the multi-player failure window react as a
// player sees them, and every topic the catalogue lets a room publish
// reaches the graphics channel of the running windows.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../../Client/Network/RoomTestSupport.h"
#include "Client/Network/MessageDispatch.h"
#include "Client/Network/NetworkSystem.h"
#include "Client/Network/RoomMessageHandlers.h"
#include "Client/Network/RoomWorld.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/RoomTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "PvePanelFixture.h"
#include "frontend/hud/ChangJingEffect.h"
#include "frontend/hud/DefenseEffect.h"
#include "frontend/hud/HudComponents.h"
#include "frontend/hud/MpveCombatFail.h"
#include "frontend/hud/SceneListenEffect.h"
#include "frontend/hud/SkillBar.h"

namespace FrontendTests {
namespace {

using RoomArgs = RoomEventArgs;

class RoomTopicWindowsTest : public PvePanelFixture {
protected:
    void SetUp() override
    {
        PvePanelFixture::SetUp();
        RegisterHudComponents();
        m_Bar = OpenFightUI();
        ASSERT_NE(m_Bar, nullptr);
    }
    // As the room sends it: values as text with their kinds, through the
    // handler the client registers, then the graphics queue run once.
    void FromRoom(const std::string& name, const std::string& group, const RoomArgs& args)
    {
        RoomContext room{m_Network, m_World};
        Msg_RC_PublishEvent_Handler::Execute(RoomEvent(name, group, args), room);
        GfxSystem::Tick();
    }
    std::string Label(const std::string& path) const
    {
        Engine::GameObject* object = InFightUI(path);
        Ui::UILabel* label = object ? object->GetComponent<Ui::UILabel>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    std::string ShownInFightUI(const std::string& path) const
    {
        Engine::GameObject* object = InFightUI(path);
        return object ? (object->ActiveSelf() ? "shown" : "hidden") : "<none>";
    }
    template <class T>
    std::string LiveChildren(const std::string& path) const
    {
        Engine::GameObject* parent = InFightUI(path);
        if (!parent)
            return "<none>";
        int count = 0;
        Engine::Transform& at = parent->GetTransform();
        for (int i = 0; i < at.ChildCount(); ++i) {
            Engine::GameObject& child = at.GetChild(i)->GetGameObject();
            count += (child.GetComponent<T>() && !child.IsDestroyPending()) ? 1 : 0;
        }
        return std::to_string(count) + " banners";
    }

    static std::string Number(float value) { return std::to_string(value); }

    SkillBar* m_Bar = nullptr;
    NetworkSystem m_Network;
    WorldRoomWorld m_World;
};

TEST_F(RoomTopicWindowsTest, EachBattleTopicFromTheRoomReachesTheWidgetThatWaitsForIt)
{
    struct Case {
        const char* Name;
        const char* Group;
        RoomArgs Args;
        const char* Reaction;
        std::function<std::string()> Seen;
        std::string Before;
        std::string After;
    };
    const std::string info = "UIPanel_3/UIAnchor-TopRight/PveFightInfo/";
    // The multi-player failure window, made hidden as the scene's windows are.
    Engine::GameObject* failed = LoadHidden("MpveCombatFail");
    ASSERT_NE(failed, nullptr);
    // The window, its time-out note and the kind of failure it shows.
    auto failure = [&, failed] {
        Engine::Transform* node = failed->GetTransform().Find("Tuxi");
        return std::string(Shown("MpveCombatFail") ? "window shown" : "window hidden") + ", note " +
               (node && node->GetGameObject().ActiveSelf() ? "shown" : "hidden") + ", kind " +
               std::to_string(failed->GetComponent<MpveCombatFail>()->FailType());
    };
    const std::vector<Case> cases = {
        {"ge_show_skip",
         "ui",
         {{1, "1"}},
         "the skip button shows",
         [&] { return ShownInFightUI("Skip/Button"); },
         "hidden",
         "shown"},
        {"ge_show_skip",
         "ui",
         {{1, "2"}},
         "the skip button hides",
         [&] { return ShownInFightUI("Skip/Button"); },
         "shown",
         "hidden"},
        {"ge_ui_autofight",
         "ui",
         {},
         "the auto-fight label turns to automatic",
         [&] { return Label("Auto"); },
         "手动",
         "自动"},
        {"ge_ui_autofight", "ui", {}, "and back to manual", [&] { return Label("Auto"); }, "自动", "手动"},
        {"ge_scene_kill_count",
         "fightui",
         {{1, "7"}},
         "the kill count reads 7",
         [&] { return Label(info + "KillCount/Label"); },
         "",
         "7"},
        {"pve_checkpoint_type",
         "ui_effect",
         {{1, "3"}},
         "a check-point banner under the HUD's centre",
         [&] { return LiveChildren<DefenseEffect>(SceneListenEffect::c_CenterPath); },
         "0 banners",
         "1 banners"},
        {"pve_boss_enter",
         "ui_effect",
         {{3, "Golem"}},
         "a boss banner under the scene listener",
         [&] { return LiveChildren<ChangJingEffect>("SceneListen"); },
         "0 banners",
         "1 banners"},
        {"ge_cast_input_time",
         "ui",
         {{3, "SkillB"}, {2, "2"}},
         "the second skill button's input window opens for 2 seconds",
         [&] { return Number(m_Bar->GetInputTimeByIndex(1)); },
         Number(0.0f),
         Number(2.0f)},
        {"ge_tuxi_timeout",
         "ui",
         {},
         "the failure window shows the raid time-out",
         failure,
         "window hidden, note shown, kind 0",
         "window shown, note shown, kind 2"},
        {"ge_mpve_misson_failed",
         "ui",
         {},
         "then a failed mission without the note",
         failure,
         "window shown, note shown, kind 2",
         "window shown, note hidden, kind 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + ": " + c.Reaction);
        EXPECT_EQ(c.Seen(), c.Before);
        FromRoom(c.Name, c.Group, c.Args);
        EXPECT_EQ(c.Seen(), c.After);
    }
    EXPECT_EQ(LogLinesWith("is not one a room may publish").size(), 0u);
    EXPECT_EQ(LogLinesWith("refused").size(), 0u);
}

// Every topic the catalogue marks for a room, the ones above and those whose
// windows need a room battle scene of their own (the PvP overlays, the
// victory panels, the indicators on the mechas' views, the story panel, the
// input binding, the expedition windows): sent as a room sends it, each
// passes the handler and reaches a subscriber that takes the topic's
// declared types, as the windows' own handlers do (a handler of other
// types is skipped by the channel, as "ge_touch_dir"'s bool subscribers
// were when a room's 1 arrived as an integer).
TEST_F(RoomTopicWindowsTest, ARoomEventReachesATypedSubscriberOfEveryMarkedTopic)
{
    struct Probe {
        std::string Name;
        std::string Group;
        RoomArgs Args;
        std::function<PublishSubscribeSystem::Receipt(int&)> Subscribe;
    };
    const auto probe = [](const auto& topic, RoomArgs args) {
        return Probe{topic.NameText(), topic.GroupText(), std::move(args), [&topic](int& heard) {
                         return GfxSystem::Instance().EventChannelForGfx().Subscribe(
                             topic, [&heard](const auto&...) { ++heard; });
                     }};
    };
    const RoomArgs none;
    using namespace GfxTopics;
    const std::vector<Probe> probes = {
        probe(AiInputSkillCmd, {{1, "1004"}}),
        probe(AiInputSkillPursuitCmd, {{1, "1004"}}),
        probe(SetTouchEnable, {{1, "1"}}),
        probe(SetJoystickEnable, {{3, "false"}}),
        probe(GeExpeditionAward, {{1, "500"}, {0, ""}, {0, ""}, {1, "0"}}),
        probe(GeExpeditionInfo, {{1, "0"}}),
        probe(GeFinishExpedition, {{1, "3"}, {1, "1"}, {1, "800"}, {1, "200"}, {1, "1000"}, {1, "300"}, {1, "50"}}),
        probe(GeRequestExpeditionFailure, {{1, "17"}}),
        probe(GeSceneKillCount, {{1, "7"}}),
        probe(GeSetIndicatorInvisible, none),
        probe(GeSetIndicatorVisible, none),
        probe(GeHitcount, {{1, "12"}}),
        probe(GeJustCounttime, {{1, "90"}}),
        probe(GeCastInputTime, {{3, "SkillB"}, {2, "2"}}),
        probe(GeExSkill, {{3, "hero_1"}, {1, "1"}}),
        probe(GeKoAnimation, none),
        probe(GePveFightinfo, {{1, "10"}, {1, "0"}, {1, "0"}, {1, "0"}}),
        probe(GeRoleDead, none),
        probe(GeMpveRoleDead, none),
        probe(GeTurnoverCard, {{1, "3001"}, {1, "2"}}),
        probe(GeVictoryPanel, {{1, "1001"},
                               {1, "12"},
                               {1, "3"},
                               {1, "0"},
                               {1, "125"},
                               {1, "100"},
                               {1, "40"},
                               {1, "0"},
                               {0, ""},
                               {0, ""}}),
        probe(GeMpveTollgateSucceed, {{1, "1"}, {1, "2"}, {1, "3"}, {1, "4"}, {1, "5"}}),
        probe(GeMpveProgress, {{1, "2"}, {1, "5"}}),
        probe(GeMpveGoldTollgateSucceed, {{1, "1"}, {1, "2"}, {1, "3"}, {1, "4"}, {1, "5"}}),
        probe(GeMpveMissonFailed, none),
        probe(GeTuxiTimeout, none),
        probe(GePvpResult, {{1, "0"},
                            {1, "2"},
                            {1, "10"},
                            {1, "12"},
                            {1, "9"},
                            {1, "7"},
                            {1, "300"},
                            {1, "200"},
                            {1, "5"},
                            {1, "4"},
                            {3, "Nightjar"}}),
        probe(GeShowMarsloading, none),
        probe(GeShowSkip, {{1, "1"}}),
        probe(GeShowPvpmap, none),
        probe(GeMasterMonsterHealthbar, {{1, "2500"}, {1, "3000"}, {1, "-300"}, {3, "Golem"}, {1, "3"}}),
        probe(GeTouchDir, {{1, "1"}}),
        probe(GeStopCountdown, none),
        probe(GeUiAutofight, none),
        probe(GeStopStory, none),
        probe(GeCountDownAnimation, none),
        probe(PveBossEnter, {{3, "Golem"}}),
        probe(PveCheckpointBegin, {{1, "1"}, {1, "2"}, {1, "3"}}),
        probe(PveCheckpointType, {{1, "2"}}),
    };
    // The probes cover the catalogue's marks exactly: a topic newly marked
    // for a room gets its probe here.
    std::set<std::pair<std::string, std::string>> marked, probed;
    for (const RoomTopicName& topic : RoomTopics::Publishable())
        marked.emplace(topic.Name, topic.Group);
    for (const Probe& p : probes)
        probed.emplace(p.Name, p.Group);
    EXPECT_EQ(probed, marked);

    for (const Probe& p : probes) {
        SCOPED_TRACE(p.Group + "#" + p.Name);
        int heard = 0;
        PublishSubscribeSystem::Receipt receipt = p.Subscribe(heard);
        Recorder().Clear();
        FromRoom(p.Name, p.Group, p.Args);
        EXPECT_EQ(Recorder().Find(EventChannelKind::Gfx, p.Name, p.Group).size(), 1u);
        EXPECT_EQ(heard, 1);
        GfxSystem::Instance().EventChannelForGfx().Unsubscribe(receipt);
    }
    EXPECT_EQ(LogLinesWith("is not one a room may publish").size(), 0u);
    EXPECT_EQ(LogLinesWith("not published").size(), 0u);
}
}
}
