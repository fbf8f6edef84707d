// The composition root as a production launch runs it: every entry of the
// environment with its state, and only the entries whose subsystem is not
// built yet left on their null implementation.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Client/World/WorldObservers.h"
#include "GfxLogicBridge/Environment.h"
#include "app/CompositionRoot.h"
#include "frontend/HardWareQuality.h"
#include "frontend/Interfaces/IMainCity.h"
#include "frontend/maincity/MainCityFrontend.h"
#include "frontend/resupdate/ResUpdateControler.h"
#include "tests/frontend/FrontendTestSupport.h"

namespace {

// The entries whose implementing subsystem does not exist yet.  An entry
// leaves this list in the change that builds its subsystem and wires it.
const std::map<std::string, std::string>& NotBuiltYet()
{
    static const std::map<std::string, std::string> s_Entries = {};
    return s_Entries;
}

// One line per entry, in the environment's order: "IName wired" or "IName null".
std::string States(const Environment& env)
{
    const std::vector<std::string> unwired = env.UnwiredNames();
    std::string lines;
    for (const std::string& name : env.Names()) {
        const bool wired = std::find(unwired.begin(), unwired.end(), name) == unwired.end();
        lines += name + (wired ? " wired\n" : " null\n");
    }
    return lines;
}

class CompositionRootTest : public ::testing::Test {
protected:
    void SetUp() override { CompositionRoot::Wire(); }
    void TearDown() override { CompositionRoot::Unwire(); }
};

TEST_F(CompositionRootTest, AProductionLaunchWiresEveryEntryButThoseWhoseSubsystemIsNotBuiltYet)
{
    const Environment& env = Environment::Instance();
    const std::vector<std::string> names = env.Names();
    const std::vector<std::string> unwired = env.UnwiredNames();
    const std::string states = States(env);
    for (const std::string& name : names) {
        const bool wired = std::find(unwired.begin(), unwired.end(), name) == unwired.end();
        EXPECT_EQ(wired, NotBuiltYet().count(name) == 0) << name << "\n" << states;
    }
    // Every name on the list is an entry: a renamed entry cannot hide behind it.
    for (const auto& [name, subsystem] : NotBuiltYet())
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name << " (" << subsystem << ")";
}

TEST_F(CompositionRootTest, TheEnvironmentHoldsTheUpwardCallsOnly)
{
    // Calls down or sideways in the library order are plain calls: the room
    // client, the player control, the current scene of the scene components,
    // the resource updater and the mecha battle driver have no entry.
    EXPECT_EQ(
        Environment::Instance().Names(),
        (std::vector<std::string>{
            "IStoryConfigStore", "ILaunchProgress",     "ILobbyClient",  "IClientStoryCommands", "IWorldViews",
            "IWorldRoomClient",  "IWindowManager",      "IHallFrontend", "IStoryDialogs",        "IMainCity",
            "IAdsController",    "IClickNpcManager",    "ITaskGuide",    "IStoreSwitch",         "IBeginnerGuide",
            "ISystemTips",       "IForgeChecks",        "ISkillSetting", "IInputSwitches",       "IToolkitRootHost",
            "INewbieGuide",      "IToolkitHudHandlers", "IPvpOverlays",  "ICorpsWarResult",      "IPlayerBadges",
            "IBattleWindow",     "IBattleResultWindow", "IReportWindow", "IMechaWindows",
            "IMallPanel",        "ITaskAward",          "IDynamicFriend", "IShowRoleProperty",
            "IVerificationDialog"}));
}

TEST_F(CompositionRootTest, UnwireReturnsEveryEntryToItsNullImplementation)
{
    CompositionRoot::Unwire();
    EXPECT_EQ(Environment::Instance().UnwiredNames(), Environment::Instance().Names());
    // Wiring again is allowed (a second launch in one process).
    CompositionRoot::Wire();
    EXPECT_EQ(Environment::Instance().UnwiredNames().size(), NotBuiltYet().size());
}

TEST_F(CompositionRootTest, TheOfflineBattleWatchesTheWorldWhileWired)
{
    EXPECT_TRUE(WorldObservers::Instance().IsWatched());
    CompositionRoot::Unwire();
    EXPECT_FALSE(WorldObservers::Instance().IsWatched());
    CompositionRoot::Wire();
    EXPECT_TRUE(WorldObservers::Instance().IsWatched());
}

TEST_F(CompositionRootTest, TheToolkitLoginWiresTheMainCitysFrontEnd)
{
    CompositionRoot::Unwire();
    CompositionRoot::Wire(true);
    const std::vector<std::string> unwired = Environment::Instance().UnwiredNames();
    EXPECT_EQ(std::count(unwired.begin(), unwired.end(), "IMainCity"), 0);
    EXPECT_EQ(unwired.size(), NotBuiltYet().size());
    // The main city's front end is wired under either login (its local
    // notifications); only the toolkit choice opens the toolkit login.
    EXPECT_TRUE(MainCityFrontend::Instance().ToolkitLogin());
    CompositionRoot::Unwire();
    CompositionRoot::Wire();
    EXPECT_FALSE(Environment::Instance().MainCity->ShowToolkitLogin()) << "the hall's login by default";
}

TEST_F(CompositionRootTest, TheMachinesDownloadCapReachesTheResourceUpdater)
{
    const std::filesystem::path folder = FrontendTests::FreshFolder("cap");
    FrontendTests::ResetEngine(folder);
    HardWareQuality::ComputeHardwarePerformance();
    HardWareQuality::Clear();
    struct Case {
        std::int32_t Tier;
        int Cap;
    };
    for (Case c : {Case{0, 15}, Case{1, 12}, Case{2, 8}, Case{3, 5}}) {
        ResUpdateControler::s_AsyncCoroutineMax = 2;
        HardWareQuality::SetQualityLevel(c.Tier);
        HardWareQuality::SetAsyncCoroutineMax();
        EXPECT_EQ(ResUpdateControler::s_AsyncCoroutineMax, c.Cap) << "tier " << c.Tier;
    }
    ResUpdateControler::s_AsyncCoroutineMax = 2;
    HardWareQuality::SetQualityLevel(0);
    Engine::Reset();
    std::filesystem::remove_all(folder);
}

}  // namespace
