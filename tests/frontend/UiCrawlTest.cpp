// The crawl over a window whose entry cells are held off while their unlock
// effect plays on every showing: it waits for them as a player does, and
// tells the 3v3 entry from the 5v5 one although their paths differ only in
// digits; and it checks every button of the windows it opens against the
// screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/UIButton.h"
#include "Support/WindowDriver.h"
#include "frontend/UiCrawl.h"
#include "frontend/pvp/UIPvPEntrance.h"
#include "frontend/toolkitui/UIManager.h"
#include "pvp/ArenaTestSupport.h"

namespace FrontendTests {
namespace {

// Every entry open at level 30.
constexpr const char* c_Locks = "17\tArenaButton\t5\t0\t16\t2\tarena\t2\n"
                                "18\tMarsButton\t6\t0\t14\t2\tMars\t1\n"
                                "21\tMars3v3\t0\t3\t20\t0\t3v3\t0\n"
                                "22\tMars5v5\t0\t3\t25\t0\t5v5\t0\n";

class UiCrawlTest : public ArenaFixture {
protected:
    void SetUp() override
    {
        ArenaFixture::SetUp();
        SetUpDriverCamera(*UICameraObject());
    }
    // Runs the crawl to its end, one frame at a time.
    void Crawl(UiCrawl& crawl)
    {
        crawl.SetReport([this](const std::string& line) { m_Notes += line + "\n"; });
        for (int frame = 0; frame < c_MaxFrames && !crawl.Finished(); ++frame) {
            crawl.QueueFrame();
            RunFrames(1);
        }
        ASSERT_TRUE(crawl.Finished()) << m_Notes;
    }
    static constexpr int c_MaxFrames = 20000;
    std::string m_Notes;
};

TEST_F(UiCrawlTest, TheEntrancesHeldCellsAreWaitedForAndEachOpensItsOwnWindow)
{
    LoadLevelLocks(c_Locks);
    EnterRole([](RoleInfo& role) { role.m_Level = 30; });
    LoadCityWindows();
    ASSERT_NE(Windows().TryGetWindowGameObject("PartnerPvp"), nullptr);
    // The city's entrance that shows the window, pressed again to come back to it.
    Engine::GameObject* opener = Engine::CreateGameObject("Opener");
    opener->GetTransform().SetParent(&UIRoot()->GetTransform());
    opener->GetTransform().SetLocalPosition({0.0f, -280.0f, 0.0f});
    opener->AddComponent<Engine::BoxCollider>()->SetSize({120.0f, 60.0f, 1.0f});
    opener->AddComponent<Ui::UIButton>()->onClick.Add(
        [] { UIManager::Instance().ShowWindowByName(UIPvPEntrance::c_WindowName); });
    UiCrawl::Limits limits;
    // Only what the entrance opens, each window noted, not explored.
    limits.Depth = 0;
    limits.Presses = 12;
    limits.GoneWait = 1.0;
    UiCrawl crawl(limits);
    crawl.SetStartPresses({"UIRoot/Opener"});
    Crawl(crawl);
    EXPECT_EQ(crawl.Error(), "") << m_Notes;
    for (const char* window : {"Mars", "Mars3v3", "Mars5v5", "PartnerPvp"})
        EXPECT_TRUE(crawl.Reached().count(window)) << window << " not reached\n" << m_Notes;
}

// Every button of a window the crawl has open is checked against the
// client's 1136 x 640 screen: the PvP entrance's windows at the level that
// unlocks every entry press inside it.
TEST_F(UiCrawlTest, EveryButtonOfTheWindowsItOpensIsCheckedAgainstTheScreen)
{
    LoadLevelLocks(c_Locks);
    EnterRole([](RoleInfo& role) { role.m_Level = 30; });
    LoadCityWindows();
    ASSERT_NE(Windows().TryGetWindowGameObject("PartnerPvp"), nullptr);
    Engine::GameObject* opener = Engine::CreateGameObject("Opener");
    opener->GetTransform().SetParent(&UIRoot()->GetTransform());
    opener->GetTransform().SetLocalPosition({0.0f, -280.0f, 0.0f});
    opener->AddComponent<Engine::BoxCollider>()->SetSize({120.0f, 60.0f, 1.0f});
    opener->AddComponent<Ui::UIButton>()->onClick.Add(
        [] { UIManager::Instance().ShowWindowByName(UIPvPEntrance::c_WindowName); });
    UiCrawl::Limits limits;
    limits.Depth = 0;
    limits.Presses = 12;
    limits.GoneWait = 1.0;
    UiCrawl crawl(limits);
    crawl.SetStartPresses({"UIRoot/Opener"});
    Crawl(crawl);
    EXPECT_EQ(crawl.Error(), "") << m_Notes;
    ASSERT_TRUE(crawl.Reached().count("PartnerPvp")) << m_Notes;
    for (const UiCrawl::OffScreenButton& off : crawl.OffScreen())
        ADD_FAILURE() << off.Path << " of " << off.Window << " is pressed at (" << off.Point.x << ", " << off.Point.y
                      << "), off the screen";
    EXPECT_TRUE(crawl.BroughtIn().empty());
    const auto checked = [&](const std::string& tail) {
        return std::any_of(crawl.ButtonsChecked().begin(), crawl.ButtonsChecked().end(),
                           [&](const std::string& path) { return path.ends_with(tail); });
    };
    for (const char* button : {"PartnerPvp(Clone)/Right/BtnRecord", "PartnerPvp(Clone)/Close"})
        EXPECT_TRUE(checked(button)) << button << " was not checked\n" << m_Notes;
}

}
}
