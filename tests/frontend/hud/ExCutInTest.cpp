// The ex-skill cut-in of "FightUI": hidden at x = -1688 after its first
// frame, a start that slides it in and out over 1.2 s on unscaled time, a
// flag of false changing nothing, a restart while it shows, refused values,
// and "ge_ui_unsubscribe" detaching it for good.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>

#include "BattleHudFixture.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/hud/EXVisible.h"
#include "frontend/hud/HudComponents.h"

namespace FrontendTests {
namespace {

class ExCutInTest : public BattleHudFixture {
protected:
    void SetUp() override
    {
        BattleHudFixture::SetUp();
        RegisterHudComponents();
        ASSERT_NE(OpenFightUI(), nullptr);
        Engine::GameObject* object = InFightUI("EXVisible");
        ASSERT_NE(object, nullptr);
        m_Cut = object->GetComponent<EXVisible>();
        ASSERT_NE(m_Cut, nullptr);
        // Its first frame, whichever frame the window's opening gave it.
        RunFrames(1);
    }
    static void Ex(const ObjectArray& values)
    {
        GfxSystem::Instance().EventChannelForGfx().Publish("ge_ex_skill", "ui", values);
    }
    float X() const { return m_Cut->GetTransform().LocalPosition().x; }
    bool Showing() const { return m_Cut->GetGameObject().ActiveSelf(); }
    std::string Hero() const { return m_Cut->m_Hero.Resolve(*m_Cut)->SpriteName(); }

    EXVisible* m_Cut = nullptr;
};

TEST_F(ExCutInTest, AStartSlidesTheStripInAndOutOverOneAndAFifthSeconds)
{
    EXPECT_FALSE(Showing()) << "hidden after its first frame";
    EXPECT_FLOAT_EQ(X(), EXVisible::c_Offset);
    Ex(MakeArgs(std::string("hero_ex_2"), true));
    EXPECT_TRUE(Showing());
    EXPECT_EQ(Hero(), "hero_ex_2");
    // The game slowed: the cut-in keeps its pace on unscaled time.
    Engine::Time::SetTimeScale(0.2f);
    struct Step {
        int Frames;
        float X;
        bool Shown;
    };
    // Frames of 0.05 s: 0.05 s half-way in; at 0.1 s it stays a little short of 0 (x of the
    // last slide-in step); 1.15 s half-way out; past 1.2 s hidden at -1688.
    for (const Step& s : {Step{1, -844.0f, true}, Step{1, -844.0f, true}, Step{19, -844.0f, true},
                          Step{2, -844.0f, true}, Step{2, EXVisible::c_Offset, false}}) {
        RunFrames(s.Frames, 0.05f);
        EXPECT_NEAR(X(), s.X, 1.0f) << "at " << m_Cut->Time();
        EXPECT_EQ(Showing(), s.Shown);
    }
    // The next start slides it in again from there.
    Ex(MakeArgs(std::string("hero_ex_3"), true));
    RunFrames(1, 0.05f);
    EXPECT_NEAR(X(), -844.0f, 1.0f);
    EXPECT_EQ(Hero(), "hero_ex_3");
}

TEST_F(ExCutInTest, AFalseFlagChangesNothingAndANewStartRestarts)
{
    Ex(MakeArgs(std::string("hero_ex_1"), false));
    EXPECT_FALSE(Showing());
    EXPECT_EQ(Hero(), "ex_hero");
    Ex(MakeArgs(std::string("hero_ex_1"), true));
    RunFrames(10, 0.05f);
    const float time = m_Cut->Time();
    Ex(MakeArgs(std::string("hero_ex_2"), false));
    EXPECT_FLOAT_EQ(m_Cut->Time(), time) << "also while it shows";
    EXPECT_EQ(Hero(), "hero_ex_1");
    // Stories may write the flag as an int.
    Ex(MakeArgs(std::string("hero_ex_2"), std::int32_t{1}));
    EXPECT_FLOAT_EQ(m_Cut->Time(), 0.0f);
    EXPECT_EQ(Hero(), "hero_ex_2");
    ClearLog();
    Ex(MakeArgs(std::string(), true));
    Ex(MakeArgs(std::string("hero_ex_3"), 2.5f));
    EXPECT_EQ(LogLinesWith("ge_ex_skill refused").size(), 2u);
    EXPECT_EQ(Hero(), "hero_ex_2");
}

TEST_F(ExCutInTest, AfterUiUnsubscribeItNoLongerReacts)
{
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeUiUnsubscribe);
    Ex(MakeArgs(std::string("hero_ex_1"), true));
    EXPECT_FALSE(Showing());
    EXPECT_EQ(m_Cut->ReceiptCount(), 0u);
    EXPECT_NE(InFightUI("EXVisible"), nullptr) << "the cut-in stays";
}

}
}
