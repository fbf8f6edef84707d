/*
 * Checks how the sign-in step of the launch waits for the host's answer, on Android, iOS, desktop
 * and in the editor. A small component runs the section's routine while the fixture advances
 * frames of 0.1 s and measures the game time taken. The answer comes back through a named callback
 * and fills static login state, which outlives the section. That state and the host's scripted
 * answer are therefore reset around each test, and a test sets its answer before it starts the
 * section.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Common/Foundation/LogSystem.h"
#include "FrontendTestSupport.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Native/HostActivity.h"
#include "frontend/GameNativeSDK.h"
#include "frontend/NativeLogin.h"

namespace {

using Engine::RuntimePlatform;

// Runs the section as the launch does, on a component of its own, and
// returns the game time its routine took.
class SectionHost : public Engine::Component {
public:
    bool Done = false;
    float EndTime = 0;
    Engine::Routine Run(NativeLogin& section)
    {
        section.StartSection();
        co_await section.ProcessSection();
        section.EndSection();
        // Taken inside the routine at the moment the section ends, so the measured length does not
        // depend on when the frame loop notices Done.
        EndTime = Engine::Time::GameTime();
        Done = true;
    }
};

class NativeLoginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FrontendTests::ResetEngine(FrontendTests::FreshFolder("login"));
        Native::HostActivity::Reset();
        NativeLogin::Reset();
        // The handler captures the fixture, so TearDown must remove it before the fixture is
        // destroyed.
        LogSystem::SetOnOutput(LogSystemOutputDelegation([this](Log_Type type, std::string text) {
            if (type == Log_Type::LT_Error)
                m_Errors.push_back(text);
        }));
    }
    void TearDown() override
    {
        LogSystem::SetOnOutput({});
        Native::HostActivity::Reset();
        NativeLogin::Reset();
        Engine::Reset();
    }

    // Frames of 0.1 s until the section ends (bounded); its game-time length.
    float RunSection(RuntimePlatform platform)
    {
        Engine::Application::SetPlatform(platform);
        // Called for its effect, with the result dropped: the host is told to answer to
        // "GameNativeSDK", so the instance should exist before the section asks.
        GameNativeSDK::Instance();
        SectionHost* host = Engine::CreateGameObject("host")->AddComponent<SectionHost>();
        // One frame before the clock is read, so that setting up the host object does not count
        // towards the section's time.
        Engine::RunFrame(0.1f);
        float started = Engine::Time::GameTime();
        host->StartRoutine(host->Run(m_Section));
        // 200 frames are 20 s, four times the longest wait expected, so a section that never ends
        // fails instead of hanging.
        for (int i = 0; i < 200 && !host->Done; ++i)
            Engine::RunFrame(0.1f);
        EXPECT_TRUE(host->Done);
        return host->EndTime - started;
    }

    // A member, because the running routine refers to it across frames.
    NativeLogin m_Section;
    std::vector<std::string> m_Errors;
};

TEST_F(NativeLoginTest, AnAnswerFromTheHostEndsTheWaitWithThePlayerId)
{
    Native::HostActivity::SetSignInAnswer(std::string("player-42"), 1.0f);
    float took = RunSection(RuntimePlatform::Android);

    ASSERT_EQ(Native::HostActivity::Calls().size(), 1u);
    EXPECT_EQ(Native::HostActivity::Calls()[0].Method, "VerifyGameCenter");
    EXPECT_EQ(Native::HostActivity::Calls()[0].Arguments,
              (std::vector<std::string>{"GameNativeSDK", "OnReceiveGameCenterLoginMsg"}));
    EXPECT_TRUE(NativeLogin::Logined());
    EXPECT_EQ(NativeLogin::NativePlayerId(), "player-42");
    // The bounds leave room for the frame step: an answer due after 1.0 s is noticed up to a few
    // frames of 0.1 s around it.
    EXPECT_GE(took, 0.9f);
    EXPECT_LT(took, 1.5f);
    EXPECT_TRUE(Engine::Console::Contains("OnReceiveGameCenterLoginMsg: player-42"));
}

TEST_F(NativeLoginTest, WithoutAnAnswerTheSectionGivesUpAfterFiveSecondsOfGameTime)
{
    float took = RunSection(RuntimePlatform::Android);
    EXPECT_FALSE(NativeLogin::Logined());
    EXPECT_EQ(NativeLogin::NativePlayerId(), "");
    EXPECT_GE(took, 4.9f);
    EXPECT_LE(took, 5.2f);
}

TEST_F(NativeLoginTest, AFailingHostCallIsLoggedAndTheSectionWaitsItsFiveSeconds)
{
    Native::HostActivity::SetActivityPresent(false);
    float took = RunSection(RuntimePlatform::Android);
    ASSERT_EQ(m_Errors.size(), 1u);
    // The failed call ends up in the log, not in the section's flow; without an answer the usual 5
    // s still pass.
    EXPECT_NE(m_Errors[0].find("no current activity"), std::string::npos);
    EXPECT_GE(took, 4.9f);
    EXPECT_LE(took, 5.2f);
}

TEST_F(NativeLoginTest, IosAsksNothingAndWaitsTheFullTime)
{
    Native::HostActivity::SetSignInAnswer(std::string("ignored"));
    float took = RunSection(RuntimePlatform::IPhonePlayer);
    EXPECT_TRUE(Native::HostActivity::Calls().empty());
    EXPECT_GE(took, 4.9f);
}

TEST_F(NativeLoginTest, DesktopAndEditorNeedNoSignInAndEndAtOnce)
{
    for (RuntimePlatform platform : {RuntimePlatform::LinuxPlayer, RuntimePlatform::LinuxEditor}) {
        // The login flag is static, so without this the second platform would find itself already
        // signed in by the first.
        NativeLogin::Reset();
        float took = RunSection(platform);
        EXPECT_TRUE(NativeLogin::Logined());
        // Exactly zero: the routine has to finish without game time moving on at all.
        EXPECT_EQ(took, 0.0f);
        EXPECT_TRUE(Native::HostActivity::Calls().empty());
    }
}

TEST_F(NativeLoginTest, ALateAnswerStillSetsThePlayerId)
{
    Native::HostActivity::SetSignInAnswer(std::string("late"), 8.0f);
    RunSection(RuntimePlatform::Android);
    EXPECT_EQ(NativeLogin::NativePlayerId(), "");
    // The section gave up at about 5 s. These 40 frames add 4 s and pass the 8 s mark, where the
    // answer sets the id although nobody waits for it.
    FrontendTests::RunFrames(40, 0.1f);
    EXPECT_EQ(NativeLogin::NativePlayerId(), "late");
}

}
