// The monster health bars: the master bar's layers (3000 in 3 layers, five
// sprites for 3 layers, a layer beyond the sprites), the small bar's
// fractions and state, the back bar after a hit and a heal, one bar hiding
// the other, the auto-hides, and the checked values of the story topic.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "../Support/WindowFixture.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/hud/HudComponents.h"
#include "frontend/hud/MasterMonsterHealthBar.h"
#include "frontend/hud/MonsterHealthBar.h"
#include "frontend/hud/SmallMonsterHealthBar.h"

namespace FrontendTests {
// Its own namespace: the test programs build in unity batches.
namespace MonsterHealthBarCases {
namespace {

// Loads one template whose root carries both bars. The tests either call a bar's UpdateHealthBar
// or publish to its topic, then read labels and values back through paths below that root.
class MonsterHealthBarTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        RegisterHudComponents();
        m_Bars = LoadTemplate("UI/Battle/MonsterHealthBars");
        RunFrames(1);
        ASSERT_NE(m_Bars, nullptr);
        m_Small = m_Bars->GetComponent<SmallMonsterHealthBar>();
        m_Master = m_Bars->GetComponent<MasterMonsterHealthBar>();
        ASSERT_NE(m_Small, nullptr);
        ASSERT_NE(m_Master, nullptr);
    }

    std::string Text(const char* path) const
    {
        return m_Bars->GetTransform().Find(path)->GetGameObject().GetComponent<Ui::UILabel>()->Text();
    }
    // One flag per layer sprite, in the order of Bloods(), so a whole row of layers can be
    // compared at once.
    std::vector<bool> ActiveLayers() const
    {
        std::vector<bool> active;
        for (const auto& layer : m_Master->Bloods())
            active.push_back(layer->GetGameObject().ActiveSelf());
        return active;
    }
    Ui::UIProgressBar* MasterProgress() const { return m_Master->progressBar.Resolve(*m_Master); }
    // Leaves only the first `count` layer sprites (a layout with fewer).
    void KeepLayers(int count)
    {
        Engine::Transform* list = m_Bars->GetTransform().Find("Master/View/Bloods");
        // Removes from the end, so the indices of the remaining sprites hold. It has to be
        // DestroyNow: the loop reads ChildCount() again, and a removal put off to the end of the
        // frame would never let it finish.
        while (list->ChildCount() > count)
            Engine::DestroyNow(&list->GetChild(list->ChildCount() - 1)->GetGameObject());
        // The bars are made anew from the trimmed object, so that the master bar gathers its
        // layers from the sprites that are left.
        Engine::GameObject* copy = Engine::Instantiate(*m_Bars, m_Bars->GetTransform().Parent());
        Engine::Destroy(m_Bars);
        m_Bars = copy;
        RunFrames(1);
        // The old pointers belong to the object just destroyed and have to be fetched again from
        // the copy.
        m_Small = m_Bars->GetComponent<SmallMonsterHealthBar>();
        m_Master = m_Bars->GetComponent<MasterMonsterHealthBar>();
    }
    // Sends an untyped array under the topic's plain name, so a test can also send too few values
    // or wrong types.
    void PublishMaster(const ObjectArray& values)
    {
        GfxSystem::Instance().EventChannelForGfx().Publish("ge_master_monster_healthbar", "ui", values);
    }

    Engine::GameObject* m_Bars = nullptr;
    SmallMonsterHealthBar* m_Small = nullptr;
    MasterMonsterHealthBar* m_Master = nullptr;
};

TEST_F(MonsterHealthBarTest, TheTemplateHasEveryWidgetOfBothBars)
{
    EXPECT_EQ(CheckWindowTemplate<SmallMonsterHealthBar>("UI/Battle/MonsterHealthBars"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<MasterMonsterHealthBar>("UI/Battle/MonsterHealthBars"), std::vector<std::string>{});
    // The rows with five sprites in the layer test depend on this number.
    EXPECT_EQ(m_Master->Bloods().size(), 5u);
    // Both bars start hidden and wait for their first update.
    EXPECT_FALSE(m_Small->IsVisible());
    EXPECT_FALSE(m_Master->IsVisible());
}

// The health is split into equal layers; the bar shows the fill of the current one, and the back
// bar adds the last hit to it.
TEST_F(MonsterHealthBarTest, MasterLayersFollowTheHealth)
{
    struct Case {
        int Sprites;
        int Cur;
        int Max;
        int Change;
        int Layers;
        int Foreground;  // index of the sprite in use, -1: left as it was
        float Fraction;
        float Back;
        std::vector<bool> Active;  // empty: left as they were
        const char* Count;
    };
    // First row: 3000 / 3 = 1000 a layer, so 2500 lies in the third, half full, and the hit of 300
    // puts the back bar at 0.5 + 0.3 = 0.8. Second row: 2000 is a full second layer, not an empty
    // third, and the back bar stops at 1 instead of 1.5. Fourth row: 1000 / 3 is cut to 333, three
    // layers use up 999, and the 1 left over gives 1/333.
    const std::vector<Case> cases = {
        {5, 2500, 3000, -300, 3, 2, 0.5f, 0.8f, {true, true, true, false, false}, " x 3"},
        {5, 2000, 3000, -500, 3, 1, 1.0f, 1.0f, {true, true, false, false, false}, " x 2"},
        {5, 0, 3000, -2000, 3, -1, 0.0f, 1.0f, {}, "Dead"},
        // p = 333: cur 1000 is layer 3, shown as layer 0.
        {5, 1000, 1000, 0, 3, 3, 1.0f / 333.0f, 1.0f / 333.0f, {true, false, false, false, false}, " x 1"},
        // The same with three sprites: the foreground takes the last one.
        {3, 1000, 1000, 0, 3, 2, 1.0f / 333.0f, 1.0f / 333.0f, {true, false, false}, " x 1"},
        // More layers than sprites: layer 3 of 5 is in use and shown.
        {3, 3500, 5000, -100, 5, 2, 0.5f, 0.6f, {true, true, true}, " x 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Sprites) + " sprites, " + std::to_string(c.Cur) + " of " + std::to_string(c.Max));
        // KeepLayers can only take sprites away, so rows with five sprites have to come before
        // rows with three.
        if (static_cast<int>(m_Master->Bloods().size()) != c.Sprites)
            KeepLayers(c.Sprites);
        // Taken before the update, for the row that expects the layers to stay as they were.
        const std::vector<bool> before = ActiveLayers();
        Ui::UIWidget* foregroundBefore = MasterProgress()->ForegroundWidget();
        m_Master->UpdateHealthBar(c.Cur, c.Max, c.Change, "Boss", c.Layers);
        EXPECT_TRUE(m_Master->IsVisible());
        EXPECT_EQ(Text("Master/View/Name"), "Boss");
        EXPECT_EQ(Text("Master/View/Health"), std::to_string(c.Cur) + "/" + std::to_string(c.Max));
        // The number counts layers from 1, while the sprite index in the table counts from 0; no
        // health left reads "Dead".
        EXPECT_EQ(Text("Master/View/Layers"), c.Count);
        EXPECT_NEAR(m_Master->ForeBloodValue(), c.Fraction, 1e-5f);
        EXPECT_NEAR(m_Master->BackBloodValue(), c.Back, 1e-5f);
        EXPECT_NEAR(MasterProgress()->Value(), c.Fraction, 1e-5f);
        if (c.Foreground >= 0)
            EXPECT_EQ(MasterProgress()->ForegroundWidget(), m_Master->Bloods()[c.Foreground].Get());
        else
            EXPECT_EQ(MasterProgress()->ForegroundWidget(), m_Master->Bloods()[0].Get()) << foregroundBefore;
        EXPECT_EQ(ActiveLayers(), c.Active.empty() ? before : c.Active);
    }
}

TEST_F(MonsterHealthBarTest, SmallBarFractionsAndState)
{
    struct Case {
        int Cur;
        int Max;
        int Change;
        const char* Health;
        const char* State;
        float Fraction;
        float Back;
    };
    // Max 0: shown with its name and shaken, the numbers left as they were.
    m_Small->UpdateHealthBar(400, 500, -100, "Wolf");
    // Back bar: 0 of 500 after a hit of 100 gives 100 / 500 = 0.2, and 250 after a hit of 50 gives
    // 300 / 500 = 0.6. The row with a maximum of 0 keeps the 0.2 of the row before; no frame runs
    // in between that could drain it.
    for (const Case c : {Case{0, 500, -100, "0/500", "Dead", 0.0f, 0.2f}, Case{7, 0, -1, "0/500", "Dead", 0.0f, 0.2f},
                         Case{250, 500, -50, "250/500", "x1", 0.5f, 0.6f}}) {
        SCOPED_TRACE(std::to_string(c.Cur) + " of " + std::to_string(c.Max));
        m_Small->UpdateHealthBar(c.Cur, c.Max, c.Change, "Bear");
        EXPECT_TRUE(m_Small->IsVisible());
        EXPECT_EQ(Text("Small/View/Name"), "Bear");
        EXPECT_EQ(Text("Small/View/Health"), c.Health);
        EXPECT_EQ(Text("Small/View/State"), c.State);
        EXPECT_NEAR(m_Small->ForeBloodValue(), c.Fraction, 1e-5f);
        EXPECT_NEAR(m_Small->BackBloodValue(), c.Back, 1e-5f);
    }
}

TEST_F(MonsterHealthBarTest, TheBackBarDrainsAfterAHitAndJumpsAfterAHeal)
{
    // 400 of 1000 after a hit of 200: the bar stands at 0.4 and the back bar at 0.6, where the
    // health was before the hit.
    m_Small->UpdateHealthBar(400, 1000, -200, "Wolf");
    auto* back = m_Small->backBlood.Resolve(*m_Small);
    RunFrames(1);
    // One frame takes 0.008 off the back bar, and the region its sprite draws shrinks with it to
    // 0.592.
    EXPECT_NEAR(m_Small->BackBloodValue(), 0.6f - 0.008f, 1e-5f);
    EXPECT_NEAR(back->DrawRegion().z, 0.592f, 1e-5f);
    // 25 frames of 0.008 make 0.2, just the distance from 0.6 to 0.4; rounding may leave it one
    // step away, hence the wide tolerance.
    RunFrames(24);
    EXPECT_NEAR(m_Small->BackBloodValue(), 0.4f, 0.008f);
    // Two more frames settle that, and the back bar must then equal the bar exactly and not run
    // below it.
    RunFrames(2);
    EXPECT_FLOAT_EQ(m_Small->BackBloodValue(), m_Small->ForeBloodValue());
    // A heal: the back bar is below the bar and follows it at the next frame.
    m_Small->UpdateHealthBar(700, 1000, 300, "Wolf");
    // The heal of 300 is taken off 700, so the back bar starts at 0.4, the health before the heal.
    EXPECT_NEAR(m_Small->BackBloodValue(), 0.4f, 1e-5f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(m_Small->BackBloodValue(), 0.7f);
    EXPECT_NEAR(back->DrawRegion().z, 0.7f, 1e-5f);
}

TEST_F(MonsterHealthBarTest, OneBarHidesTheOtherAndEachHidesAfterItsWait)
{
    // The small bar is shown first so that the master bar has something to hide; further down the
    // order is turned round.
    m_Small->UpdateHealthBar(10, 100, -5, "Wolf");
    m_Master->UpdateHealthBar(2500, 3000, -300, "Boss", 3);
    EXPECT_FALSE(m_Small->IsVisible());
    EXPECT_TRUE(m_Master->IsVisible());
    // The master bar hides after 1 s of real time.
    RunFrames(50, 0.016f);
    // 50 frames of 0.016 s are 0.8 s; the 20 after them make 1.12 s, past the wait.
    EXPECT_TRUE(m_Master->IsVisible());
    RunFrames(20, 0.016f);
    EXPECT_FALSE(m_Master->IsVisible());
    m_Small->UpdateHealthBar(10, 100, -5, "Wolf");
    m_Master->UpdateHealthBar(2500, 3000, -300, "Boss", 3);
    m_Small->UpdateHealthBar(9, 100, -1, "Wolf");
    EXPECT_FALSE(m_Master->IsVisible());
    EXPECT_TRUE(m_Small->IsVisible());
    // 180 frames of 0.016 s are 2.88 s and the bar still shows; ten more make 3.04 s and it is
    // gone, so the small bar waits longer than the master bar.
    RunFrames(180, 0.016f);
    EXPECT_TRUE(m_Small->IsVisible());
    RunFrames(10, 0.016f);
    EXPECT_FALSE(m_Small->IsVisible());
}

TEST_F(MonsterHealthBarTest, TheTopicsReachTheBarsAndTheStoryTopicIsChecked)
{
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeSmallMonsterHealthbar, 30, 60, -10,
                                                       std::string("Wolf"));
    EXPECT_TRUE(m_Small->IsVisible());
    EXPECT_EQ(Text("Small/View/Health"), "30/60");
    // A complete set of five values gives the " x 2" that the refused ones are compared with.
    PublishMaster(MakeArgs(2000, 3000, -500, std::string("Boss"), 3));
    EXPECT_TRUE(m_Master->IsVisible());
    EXPECT_EQ(Text("Master/View/Layers"), " x 2");
    // Cleared here so that the count of refusals covers only the four arrays below.
    ClearLog();
    // In turn: the layer count is missing, the health is a double, the name is a number, and
    // nothing at all. The third would read " x 1" if it were taken. The first two would read " x
    // 2" either way, so for them the log lines counted below are the proof.
    for (const ObjectArray& bad :
         {MakeArgs(2000, 3000, -500, std::string("Boss")), MakeArgs(2000.0, 3000, -500, std::string("Boss"), 3),
          MakeArgs(1000, 3000, -500, 7, 3), ObjectArray{}}) {
        PublishMaster(bad);
        EXPECT_EQ(Text("Master/View/Layers"), " x 2") << "refused values change nothing";
    }
    EXPECT_EQ(LogLinesWith("ge_master_monster_healthbar refused").size(), 4u);
    // Unsubscribed: the bars take nothing more.
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeUiUnsubscribe);
    // 500 of 3000 would read " x 1", so the unchanged text shows that the message wasn't taken.
    PublishMaster(MakeArgs(500, 3000, -500, std::string("Boss"), 3));
    EXPECT_EQ(Text("Master/View/Layers"), " x 2");
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeSmallMonsterHealthbar, 1, 60, -10,
                                                       std::string("Wolf"));
    EXPECT_EQ(Text("Small/View/Health"), "30/60");
}

TEST_F(MonsterHealthBarTest, ABarWithoutItsProgressBarIsNamedInTheEnginesErrorLogAndStillShows)
{
    // Takes the progress bar from both bars; the copy made below then starts without them.
    for (const char* path : {"Small/View/Progress", "Master/View/Progress"})
        Engine::DestroyNow(&m_Bars->GetTransform().Find(path)->GetGameObject());
    // Cleared before the copy is made, so the count covers only what the copy's two bars report.
    Engine::Console::Clear();
    Engine::GameObject* copy = Engine::Instantiate(*m_Bars, m_Bars->GetTransform().Parent());
    Engine::Destroy(m_Bars);
    m_Bars = copy;
    RunFrames(1);
    const std::vector<std::string> errors = Engine::Console::Texts(Engine::ConsoleLevel::Error);
    // The whole text has to match, and each of the two bars reports it once.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), std::string("Can Not Find HealthBar")), 2) << "one a bar";
    // Fetched into locals, because the fixture's m_Small and m_Master still point into the object
    // that was replaced.
    auto* small = m_Bars->GetComponent<SmallMonsterHealthBar>();
    auto* master = m_Bars->GetComponent<MasterMonsterHealthBar>();
    // The update has to get past the missing progress bar and still write the labels. Text() reads
    // through m_Bars, which is why that was set to the copy.
    small->UpdateHealthBar(30, 60, -10, "Wolf");
    EXPECT_TRUE(small->IsVisible());
    EXPECT_EQ(Text("Small/View/Health"), "30/60");
    master->UpdateHealthBar(2000, 3000, -500, "Boss", 3);
    EXPECT_TRUE(master->IsVisible());
    EXPECT_EQ(Text("Master/View/Layers"), " x 2");
}

}
}
}
