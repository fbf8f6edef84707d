// The scene listener of "FightUI" and its banners: the templates it looks
// paths up in, the boss and checkpoint banners from events as stories and
// the room publish them (values as text, refused when they do not fit), the
// checkpoint-type banner under the HUD's centre and its flight to the fight
// info, the area-clear banner, a missing parent logged once with the
// topic's other handlers still running, the banners' ends, and
// "ge_ui_unsubscribe".
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "BattleHudFixture.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UITools.h"
#include "frontend/hud/ChangJingEffect.h"
#include "frontend/hud/DefenseEffect.h"
#include "frontend/hud/EXVisible.h"
#include "frontend/hud/EndShieldScore.h"
#include "frontend/hud/HudComponents.h"
#include "frontend/hud/SceneListenEffect.h"
#include "frontend/hud/StageClear.h"
#include "frontend/hud/StageClearEffect.h"

namespace FrontendTests {
namespace {

// Publishes event-channel topics at a loaded "FightUI" and inspects the banner objects that
// appear, under the scene listener or, for the checkpoint type, under the HUD's centre. Open has
// to run first in tests that read m_Listener, because it loads the window and finds the listener
// in it. Live then counts banners by component before and after a publish, which tells a shown
// event from a refused one. Banners leave as frames run, so several publishes without RunFrames
// make them pile up.
class SceneListenEffectTest : public BattleHudFixture {
protected:
    void SetUp() override
    {
        BattleHudFixture::SetUp();
        RegisterHudComponents();
    }

    // A failed ASSERT here returns from this helper only, not from the test that called it, so
    // m_Listener may still be null afterwards; Live answers that with an empty list.
    void Open()
    {
        ASSERT_NE(OpenFightUI(), nullptr);
        m_Listener = InFightUI("SceneListen");
        ASSERT_NE(m_Listener, nullptr);
    }
    // Sends a topic by its text name with loosely typed values, so a case can carry a wrong count
    // or type on purpose.
    static void PublishByName(const char* name, const ObjectArray& values)
    {
        GfxSystem::Instance().EventChannelForGfx().Publish(name, "ui_effect", values);
    }
    // The live children of an object that carry T.
    template <class T>
    static std::vector<T*> Live(Engine::GameObject* parent)
    {
        std::vector<T*> found;
        if (!parent)
            return found;
        Engine::Transform& transform = parent->GetTransform();
        // Looks at direct children only and keeps their order, so back() is the newest banner as
        // long as new ones are added at the end.
        for (int i = 0; i < transform.ChildCount(); ++i) {
            Engine::GameObject& child = transform.GetChild(i)->GetGameObject();
            if (T* component = child.GetComponent<T>(); component && !child.IsDestroyPending())
                found.push_back(component);
        }
        return found;
    }
    // Tells whether the node itself is switched on, whatever its parents' state. A path that is
    // not found also gives false, so a check for a hidden group relies on the template test below,
    // which proves that these paths exist.
    static bool Shown(Engine::GameObject& banner, const char* path)
    {
        Engine::Transform* node = banner.GetTransform().Find(path);
        return node && node->GetGameObject().ActiveSelf();
    }

    Engine::GameObject* m_Listener = nullptr;
};

TEST_F(SceneListenEffectTest, EveryPathTheBannersLookUpIsInTheirTemplates)
{
    EXPECT_EQ(CheckWindowTemplate<ChangJingEffect>(ChangJingEffect::c_Template), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<DefenseEffect>(DefenseEffect::c_Template), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<StageClear>(StageClear::c_Template), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<EndShieldScore>("UI/Battle/EndShieldScore"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<EXVisible>("UI/Battle/FightUI", "EXVisible"), std::vector<std::string>{});
    struct Node {
        const char* Template;
        const char* Path;
    };
    // The groups, nodes and shared templates found by name rather than by a widget row.
    for (const Node& n :
         {Node{ChangJingEffect::c_Template, "Boss"}, Node{ChangJingEffect::c_Template, "name"},
          Node{DefenseEffect::c_Template, "pos"}, Node{StageClearEffect::c_Template, "little_clear"},
          Node{StageClearEffect::c_Template, "StageClear"}, Node{StageClearEffect::c_Template, "minClearEffect"},
          Node{StageClearEffect::c_Template, "maxClearEffect"},
          Node{"UI/Battle/FightUI", SceneListenEffect::c_CenterPath}, Node{"UI/Battle/FightUI", "SceneListen"},
          Node{StageBurst::c_Template, ""}, Node{"UI/ReturnBack", ""}}) {
        SCOPED_TRACE(std::string(n.Template) + " " + n.Path);
        Engine::GameObject* copy = LoadTemplate(n.Template);
        ASSERT_NE(copy, nullptr);
        // An empty path stands for the template's root: the copy's own transform is compared, so
        // such a row proves just that the template loads.
        EXPECT_NE(*n.Path ? copy->GetTransform().Find(n.Path) : &copy->GetTransform(), nullptr);
        Engine::Destroy(copy);
    }
    Engine::GameObject* fight = LoadTemplate("UI/Battle/FightUI");
    ASSERT_NE(fight, nullptr);
    Engine::Transform* listen = fight->GetTransform().Find("SceneListen");
    ASSERT_NE(listen, nullptr);
    SceneListenEffect* listener = listen->GetGameObject().GetComponent<SceneListenEffect>();
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->GoEffect(), "UI/YesOrNot/Changjing");
    EXPECT_EQ(listener->DefensEffect(), DefenseEffect::c_Template);
    EXPECT_EQ(listener->ClearEffect(), StageClearEffect::c_Template);
}

TEST_F(SceneListenEffectTest, BossAndCheckpointBannersFromStoryAndRoomValues)
{
    Open();
    struct Case {
        const char* Topic;
        ObjectArray Values;
        bool Shows;
        const char* Group;   // the group shown
        const char* Text;    // its label
        const char* Number;  // the section picture ("" for the boss banner)
    };
    // The third checkpoint value picks the picture: 2 and 3 give "d3", and the texts "7" and "12"
    // give "d12". "x" cannot be read as a number, 3.5f is not taken for a whole one, and two
    // values are one too few.
    const std::vector<Case> cases = {
        {"pve_boss_enter", MakeArgs(std::string("Golem")), true, "Boss", "Golem", ""},
        {"pve_boss_enter", MakeArgs(std::string("[ff0000]Red")), true, "Boss", "[ff0000]Red", ""},
        {"pve_boss_enter", MakeArgs(std::string()), false, "", "", ""},
        {"pve_boss_enter", MakeArgs(std::int32_t{5}), false, "", "", ""},
        {"pve_checkpoint_begin", MakeArgs(std::string("Cave"), std::int32_t{2}, std::int32_t{3}), true, "name", "Cave",
         "d3"},
        // As the room sends it when the values travel as text.
        {"pve_checkpoint_begin", MakeArgs(std::string("Cave"), std::string("7"), std::string("12")), true, "name",
         "Cave", "d12"},
        {"pve_checkpoint_begin", MakeArgs(std::string("Cave"), std::string("x"), std::int32_t{3}), false, "", "", ""},
        {"pve_checkpoint_begin", MakeArgs(std::string("Cave"), std::int32_t{2}, 3.5f), false, "", "", ""},
        {"pve_checkpoint_begin", MakeArgs(std::string("Cave"), std::int32_t{2}), false, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Topic) + " #" + std::to_string(&c - cases.data()));
        ClearLog();
        const std::vector<ChangJingEffect*> before = Live<ChangJingEffect>(m_Listener);
        PublishByName(c.Topic, c.Values);
        const std::vector<ChangJingEffect*> after = Live<ChangJingEffect>(m_Listener);
        // Counts are compared with the row's own start because earlier banners are still there:
        // the third row, an empty boss name, starts with two and must end with two.
        ASSERT_EQ(after.size(), before.size() + (c.Shows ? 1 : 0));
        if (!c.Shows) {
            // A wrong count never reaches the handler; a wrong type is refused in one line.
            const std::size_t count = std::string(c.Topic) == "pve_boss_enter" ? 1u : 3u;
            // An empty boss name has the right count of one and so expects one refusal line, as a
            // wrong type does; the checkpoint row with two values expects none, since 2 is not 3.
            EXPECT_EQ(LogLinesWith("refused").size(), c.Values.size() == count ? 1u : 0u);
            continue;
        }
        ChangJingEffect* banner = after.back();
        Engine::GameObject& object = banner->GetGameObject();
        const bool boss = std::string(c.Group) == "Boss";
        EXPECT_EQ(Shown(object, "Boss"), boss);
        EXPECT_EQ(Shown(object, "name"), !boss);
        Ui::UILabel* label = boss ? banner->m_BossName.Resolve(*banner) : banner->m_SceneName.Resolve(*banner);
        ASSERT_NE(label, nullptr);
        // The row "[ff0000]Red" is there for this line: its brackets have to survive as characters
        // instead of being read as a colour code.
        EXPECT_EQ(label->PrintedText(), c.Text) << "outside text prints as it was sent";
        if (!boss) {
            EXPECT_EQ(banner->m_Number.Resolve(*banner)->SpriteName(), c.Number);
        }
    }
}

TEST_F(SceneListenEffectTest, AnOpenTypeOtherThanBossOrCheckpointLeavesTheTemplateAsItIs)
{
    ChangJingEffect* banner = LoadWindow<ChangJingEffect>(ChangJingEffect::c_Template);
    ASSERT_NE(banner, nullptr);
    // The cast makes a value that is neither kind of banner. The call then has to change nothing:
    // both groups stay on, though a known kind leaves just one on, and the label keeps the
    // template's "Boss" rather than taking the "X" passed in.
    banner->OpenEffectType(static_cast<ChangJingEffect::OpenSceneType>(3), "X", 1, 1);
    EXPECT_TRUE(Shown(banner->GetGameObject(), "Boss"));
    EXPECT_TRUE(Shown(banner->GetGameObject(), "name"));
    EXPECT_EQ(banner->m_BossName.Resolve(*banner)->Text(), "Boss");
    EXPECT_EQ(banner->m_Number.Resolve(*banner)->SpriteName(), "d1");
}

TEST_F(SceneListenEffectTest, ABannerEndsAfterItsShow)
{
    Open();
    PublishByName("pve_boss_enter", MakeArgs(std::string("Golem")));
    ASSERT_EQ(Live<ChangJingEffect>(m_Listener).size(), 1u);
    // The reference turns null once the object is destroyed, so it can be asked after the banner
    // is gone, where a plain pointer would dangle.
    Engine::ObjectRef<Engine::GameObject> banner(&Live<ChangJingEffect>(m_Listener).front()->GetGameObject());
    RunFrames(20, 0.1f);
    EXPECT_NE(banner.Get(), nullptr) << "still showing at 2 s";
    // Twenty frames of 0.1 s make 2.0 s and these six bring it to 2.6 s, so the show has to end
    // between the two.
    RunFrames(6, 0.1f);
    EXPECT_EQ(banner.Get(), nullptr) << "gone at the end of its show";
}

TEST_F(SceneListenEffectTest, CheckpointTypeBannersUnderTheCentreFlyToTheFightInfo)
{
    Open();
    Engine::GameObject* center = InFightUI(SceneListenEffect::c_CenterPath);
    ASSERT_NE(center, nullptr);
    // The fight info's time group, as its panel puts it in "FightUI".
    Engine::GameObject* node = InFightUI("UIPanel_3");
    ASSERT_NE(node, nullptr);
    for (const char* name : {"UIAnchor-TopRight", "PveFightInfo", "TimeOrSome", "Sprite", "pos"}) {
        // Walks down one name at a time, reusing a node that is already there and adding it where
        // it is missing. The loop ends with node at "pos", the target of the flight.
        Engine::Transform* next = node->GetTransform().Find(name);
        node = next ? &next->GetGameObject() : Ui::UITools::AddChild(*node, name);
    }
    node->GetTransform().SetPosition(Engine::Vector3(300.0f, 200.0f, 0.0f));
    struct Case {
        ObjectArray Values;
        bool Shows;
        const char* First;
        const char* Second;
        bool Fangyu;
        bool Tuxi;
    };
    // Kinds 0, 1 and 2 show the zd_fsan pictures and kind 3 the zd_txan ones; fangyuLabel is on
    // for 1 alone and tuxiLabel for 3 alone. The text "2" is read as a number, while "x" adds no
    // banner.
    for (const Case& c : {Case{MakeArgs(std::int32_t{0}), true, "zd_fsan1", "zd_fsan2", false, false},
                          Case{MakeArgs(std::int32_t{1}), true, "zd_fsan1", "zd_fsan2", true, false},
                          Case{MakeArgs(std::string("2")), true, "zd_fsan1", "zd_fsan2", false, false},
                          Case{MakeArgs(std::int32_t{3}), true, "zd_txan1", "zd_txan2", false, true},
                          // The template's pictures stay for a kind it does not know.
                          Case{MakeArgs(std::int32_t{5}), true, "zd_fsan1", "zd_fsan2", false, false},
                          Case{MakeArgs(std::string("x")), false, "", "", false, false}}) {
        SCOPED_TRACE(c.First);
        const std::size_t before = Live<DefenseEffect>(center).size();
        PublishByName("pve_checkpoint_type", c.Values);
        const std::vector<DefenseEffect*> after = Live<DefenseEffect>(center);
        ASSERT_EQ(after.size(), before + (c.Shows ? 1 : 0));
        if (!c.Shows)
            continue;
        DefenseEffect* banner = after.back();
        EXPECT_EQ(banner->character1.Resolve(*banner)->SpriteName(), c.First);
        EXPECT_EQ(banner->character2.Resolve(*banner)->SpriteName(), c.Second);
        EXPECT_EQ(banner->fangyuLabel.Resolve(*banner)->GetGameObject().ActiveSelf(), c.Fangyu);
        EXPECT_EQ(banner->tuxiLabel.Resolve(*banner)->GetGameObject().ActiveSelf(), c.Tuxi);
        Ui::TweenPosition* tween = banner->tweenContainer.Resolve(*banner);
        Engine::Transform* pos = banner->GetTransform().Find("pos");
        ASSERT_NE(pos, nullptr);
        EXPECT_NEAR(pos->Position().x, 300.0f, 1e-3f);
        // The tween works in local coordinates, so its end is compared with the local position of
        // "pos"; the world position, 300, is checked on its own above.
        EXPECT_NEAR(tween->To().x, pos->LocalPosition().x, 1e-3f) << "the tween ends at the time group";
    }
    // Each banner's animation removes it.
    RunFrames(20, 0.1f);
    // No frame runs inside the loop, so the five accepted banners are all still present when it
    // ends, and these 2 s have to clear them together.
    EXPECT_EQ(Live<DefenseEffect>(center).size(), 0u);
}

TEST_F(SceneListenEffectTest, AMissingParentIsLoggedOnceAndTheTopicsOtherHandlersStillRun)
{
    Engine::GameObject* hud = LoadTemplate("UI/Battle/FightUI");
    ASSERT_NE(hud, nullptr);
    RunFrames(1);
    int others = 0;
    auto receipt = GfxSystem::Instance().EventChannelForGfx().Subscribe(GfxTopics::PveCheckpointType,
                                                                        [&](const std::any&) { ++others; });
    ClearLog();
    // "FightUI" is not loaded through the window manager: no centre to put the banner under.
    for (int i = 0; i < 3; ++i)
        PublishByName("pve_checkpoint_type", MakeArgs(std::int32_t{3}));
    // The handler holds a reference to the local counter, so it is taken off the channel before
    // the test ends; a later publish would otherwise write to a dead variable.
    GfxSystem::Instance().EventChannelForGfx().Unsubscribe(receipt);
    EXPECT_EQ(LogLinesWith("checkpoint-type banner is skipped").size(), 1u);
    EXPECT_EQ(others, 3);
    // The other banners of the same listener still show.
    Engine::GameObject* listen = &hud->GetTransform().Find("SceneListen")->GetGameObject();
    PublishByName("pve_boss_enter", MakeArgs(std::string("Golem")));
    EXPECT_EQ(Live<ChangJingEffect>(listen).size(), 1u);
}

TEST_F(SceneListenEffectTest, AreaClearBannersByTheWorldsType)
{
    Open();
    struct Case {
        std::int32_t Type;
        bool Little;
        bool Big;
        std::vector<std::string> Sounds;
    };
    // Type 0 turns on the small pair of nodes and type 1 the big pair. Type 2 turns on neither and
    // plays nothing, yet its banner object is still created and still has to remove itself.
    for (const Case& c :
         {Case{0, true, false, {"audio0"}}, Case{1, false, true, {"audio1"}}, Case{2, false, false, {}}}) {
        SCOPED_TRACE(c.Type);
        GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::PveAreaClear, c.Type);
        std::vector<StageClearEffect*> shown = Live<StageClearEffect>(m_Listener);
        ASSERT_EQ(shown.size(), 1u);
        Engine::GameObject& banner = shown.back()->GetGameObject();
        EXPECT_EQ(Shown(banner, "little_clear"), c.Little);
        EXPECT_EQ(Shown(banner, "minClearEffect"), c.Little);
        EXPECT_EQ(Shown(banner, "StageClear"), c.Big);
        EXPECT_EQ(Shown(banner, "maxClearEffect"), c.Big);
        EXPECT_EQ(shown.back()->Played(), c.Sounds);
        // Eleven frames give 1.1 s, just past the second sound at 1 s but before the banner may
        // end, as the pointer in shown is still used below.
        RunFrames(11, 0.1f);
        if (c.Type == 1) {
            std::vector<std::string> both = {"audio1", "audio2"};
            EXPECT_EQ(shown.back()->Played(), both) << "the big form's second sound 1 s later";
        }
        // Another 1.1 s makes 2.2 s in all, by which time the banner must be gone; that also
        // leaves the listener empty for the next row, which expects exactly one.
        RunFrames(11, 0.1f);
        EXPECT_EQ(Live<StageClearEffect>(m_Listener).size(), 0u) << "its end animation removes it";
    }
}

TEST_F(SceneListenEffectTest, AfterUiUnsubscribeNoBannerShows)
{
    Open();
    // The topics sent after this one carry valid values, of the kind that show banners in the
    // tests above. With bad values they would be refused anyway, and the empty lists would prove
    // nothing about the unsubscribe.
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeUiUnsubscribe);
    PublishByName("pve_boss_enter", MakeArgs(std::string("Golem")));
    PublishByName("pve_checkpoint_begin", MakeArgs(std::string("Cave"), std::int32_t{1}, std::int32_t{1}));
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::PveAreaClear, 0);
    EXPECT_EQ(Live<ChangJingEffect>(m_Listener).size(), 0u);
    EXPECT_EQ(Live<StageClearEffect>(m_Listener).size(), 0u);
}

}
}
