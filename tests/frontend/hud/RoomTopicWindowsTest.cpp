// The battle topics a room publishes, sent through the client's own
// publish-event handler into the open "FightUI": the skip button, the
// auto-fight label, the kill count, the check-point and boss banners, the
// skill bar's input window and the multi-player failure window react as a
// player sees them, and every topic the catalogue lets a room publish
// reaches the graphics channel of the running windows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../../Client/Network/RoomTestSupport.h"
#include "Client/Network/MessageDispatch.h"
#include "Client/Network/NetworkSystem.h"
#include "Client/Network/RoomMessageHandlers.h"
#include "Client/Network/RoomWorld.h"
#include "GfxLogicBridge/GfxSystem.h"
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
// victory panels, the indicators on the mechas' views, the story panel):
// each passes the handler and is published on the graphics channel where
// those windows subscribe.
TEST_F(RoomTopicWindowsTest, EveryTopicMarkedForARoomReachesTheGraphicsChannel)
{
    for (const RoomTopicName& topic : RoomTopics::Publishable()) {
        const std::string name(topic.Name), group(topic.Group);
        SCOPED_TRACE(group + "#" + name);
        Recorder().Clear();
        FromRoom(name, group, {});
        EXPECT_EQ(Recorder().Find(EventChannelKind::Gfx, name, group).size(), 1u);
    }
    EXPECT_EQ(LogLinesWith("is not one a room may publish").size(), 0u);
}

}
}
