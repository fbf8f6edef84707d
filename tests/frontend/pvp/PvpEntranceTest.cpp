// The PvP entrance: its template; entries open from their unlock level on
// (equal counts) and a locked click only tips the level at the top; the
// ranked entries' open hours from the second time row (none, one row, a
// single-digit hour, the sample's) and never on the arena; unlock effects on
// every show until the action is done; the open state of the last show
// deciding a click; a missing level-lock row; coins over every bag entry;
// the currency and store buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "PvpTestSupport.h"
#include "Platform/Ui/UIButton.h"
#include "frontend/Interfaces/IMallPanel.h"
#include "frontend/pvp/UIPvPEntrance.h"
#include "frontend/stages/TrialUnit.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

namespace FrontendTests {
namespace {

// Tab-separated lock rows that go under the header LoadLevelLocks adds. The first column is the id
// and the fifth the unlock level, so row 17 opens the arena at 16, row 18 Mars at 14, row 21
// Mars3v3 at 20 and row 22 Mars5v5 at 25. The role levels in the tests work against these four
// numbers; changing one changes the expected states and tips.
constexpr const char* c_Locks = "17\tArenaButton\t5\t0\t16\t2\tarena\t2\n"
                                "18\tMarsButton\t6\t0\t14\t2\tMars\t1\n"
                                "21\tMars3v3\t0\t3\t20\t0\t3v3\t0\n"
                                "22\tMars5v5\t0\t3\t25\t0\t5v5\t0\n";

class PvpEntranceTest : public PvpFixture {
protected:
    // EXPECT_NE does not stop the test, so a null window still comes back, and the tests that keep
    // the pointer assert it before use. Show has run one frame by then.
    UIPvPEntrance* Open()
    {
        UIPvPEntrance* window = Show<UIPvPEntrance>(UIPvPEntrance::c_WindowName);
        EXPECT_NE(window, nullptr);
        return window;
    }
    // Null when the path or the component is missing. The effect test dereferences the result
    // directly, so the entry name has to exist in the template.
    static TrialUnit* Cell(UIPvPEntrance& window, const char* entry)
    {
        Engine::GameObject* button = At(window, std::string("Entries/") + entry);
        return button ? button->GetComponent<TrialUnit>() : nullptr;
    }
    // Gathers the texts of the aligned tips recorded so far and checks each one's position on the
    // way. A test that counts the tips of one click has to clear the recorder first, or rely on
    // nothing having tipped earlier.
    std::vector<std::string> Tips()
    {
        std::vector<std::string> tips;
        for (const RecordedEvent* tip : Recorder().Of(GfxTopics::GeScreenTipAligned)) {
            EXPECT_EQ(tip->Arg<UIScreenTipPosEnum>(1), UIScreenTipPosEnum::AlignTop);
            tips.push_back(tip->Arg<std::string>(0));
        }
        return tips;
    }
};

TEST_F(PvpEntranceTest, TemplatesHoldEveryPathTheWindowsLookUp)
{
    // Compared with an empty vector rather than tested for emptiness, so a failure prints the
    // strings the check returned.
    EXPECT_EQ(CheckWindowTemplate<UIPvPEntrance>("UI/Pvp/PvPEntrance"), std::vector<std::string>());
    Engine::GameObject* copy = LoadTemplate("UI/Pvp/PvPEntrance");
    ASSERT_NE(copy, nullptr);
    for (const char* entry : {"Mars", "Mars3v3", "Mars5v5", "Arena"}) {
        const std::string path = std::string("Entries/") + entry;
        ASSERT_NE(copy->GetTransform().Find(path), nullptr) << path;
        EXPECT_NE(copy->GetTransform().Find(path)->GetGameObject().GetComponent<TrialUnit>(), nullptr) << path;
        for (const char* child : {"Label", "Lock", "Lock/Label"})
            EXPECT_NE(copy->GetTransform().Find(path + "/" + child), nullptr) << path << "/" << child;
    }
    EXPECT_EQ(copy->GetTransform().Find("Entries/Arena/Time"), nullptr) << "the arena shows no open time";
}

TEST_F(PvpEntranceTest, EntriesOpenFromTheirUnlockLevelAndALockedClickOnlyTipsTheLevel)
{
    LoadLevelLocks(c_Locks);
    // Level 20 sits exactly on the Mars3v3 limit: 14, 16 and 20 are open because equality counts
    // as reached, and 25 stays locked.
    EnterRole([](RoleInfo& role) { role.m_Level = 20; });
    UIPvPEntrance* window = Open();
    ASSERT_NE(window, nullptr);
    struct Case {
        UIPvPEntrance::Entry Entry;
        const char* Name;
        int Level;
        bool Open;
    };
    const Case cases[] = {
        {UIPvPEntrance::Mars, "Mars", 14, true},
        {UIPvPEntrance::Mars3v3, "Mars3v3", 20, true},
        {UIPvPEntrance::Mars5v5, "Mars5v5", 25, false},
        {UIPvPEntrance::Arena, "Arena", 16, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(window->UnlockLevel(c.Entry), c.Level) << c.Name;
        EXPECT_EQ(window->IsUnlocked(c.Entry), c.Open) << c.Name;
        // The lock's label is filled for open entries too; the active state of the Lock object is
        // what tells them apart. For Mars the text "T877 {0}" becomes "T877 14".
        EXPECT_EQ(Text(*window, std::string("Entries/") + c.Name + "/Lock/Label"), "T877 " + std::to_string(c.Level));
        EXPECT_EQ(At(*window, std::string("Entries/") + c.Name + "/Lock")->ActiveSelf(), !c.Open) << c.Name;
    }
    // Cleared so that the tip checks below see just the two clicks.
    Recorder().Clear();
    window->On3v3Click();
    EXPECT_TRUE(Windows().IsWindowVisible("Mars3v3")) << "level 20 equals the unlock level";
    EXPECT_TRUE(Tips().empty());
    window->On5v5Click();
    EXPECT_FALSE(Windows().IsWindowVisible("Mars5v5"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"T1200 25"});
}

TEST_F(PvpEntranceTest, OpenHoursComeFromTheSecondTimeRowAndNeverReachTheArena)
{
    struct Case {
        const char* Rows;
        const char* Text;
    };
    // The columns are id, type, then hour, minute and second of the start and of the end. With
    // fewer than two rows the text is the fixed 00:00-24:00, while a second row from 0 to 24
    // prints 0:00-24:00: the hour is not padded but the minute is, so 9 and 5 give 9:05. The
    // 12:00-13:30 of the third row is not used.
    const Case cases[] = {
        {"", "00:00-24:00"},
        {"1\t1\t0\t0\t0\t24\t0\t0\n", "00:00-24:00"},
        {"1\t1\t0\t0\t0\t24\t0\t0\n2\t2\t0\t0\t0\t24\t0\t0\n", "0:00-24:00"},
        {"1\t1\t0\t0\t0\t24\t0\t0\n2\t2\t9\t5\t0\t22\t0\t0\n3\t2\t12\t0\t0\t13\t30\t0\n", "9:05-22:00"},
    };
    for (const Case& c : cases) {
        // Without the reset, rows of one case could still be there in the next, and the case would
        // no longer test its own row count.
        ResetAllDataTables();
        LoadOpenTimes(c.Rows);
        EXPECT_EQ(UIPvPEntrance::OpenTimeText(), c.Text) << c.Rows;
    }
    // The window opens on the tables the last case left, hence 9:05-22:00 below. A case added at
    // the end would change that expectation.
    UIPvPEntrance* window = Open();
    ASSERT_NE(window, nullptr);
    for (const char* entry : {"Mars", "Mars3v3", "Mars5v5"})
        EXPECT_EQ(Text(*window, std::string("Entries/") + entry + "/Time"), "9:05-22:00") << entry;
}

TEST_F(PvpEntranceTest, UnlockEffectsPlayOnEveryShowUntilTheActionIsDone)
{
    LoadLevelLocks(c_Locks);
    // At level 16 Mars (14) and the arena (16) are open and Mars3v3 (20) is not, so one show has
    // entries with and without an effect.
    EnterRole([](RoleInfo& role) { role.m_Level = 16; });
    UIPvPEntrance* window = Open();
    ASSERT_NE(window, nullptr);
    // Kept to compare with the effects of the next show; once the window has been hidden these two
    // pointers are compared but not dereferenced.
    Engine::GameObject* mars = Cell(*window, "Mars")->UnLockEffect();
    Engine::GameObject* arena = Cell(*window, "Arena")->UnLockEffect();
    ASSERT_NE(mars, nullptr);
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(Cell(*window, "Mars3v3")->UnLockEffect(), nullptr) << "locked";
    // The effect holds its entry's button while it plays.
    EXPECT_FALSE(Cell(*window, "Mars")->GetGameObject().GetComponent<Ui::UIButton>()->IsEnabled());
    Windows().HideWindowByName(UIPvPEntrance::c_WindowName);
    Open();
    // Played again from its start: a new effect on each entry.
    ASSERT_NE(Cell(*window, "Mars")->UnLockEffect(), nullptr);
    EXPECT_NE(Cell(*window, "Mars")->UnLockEffect(), mars);
    EXPECT_NE(Cell(*window, "Arena")->UnLockEffect(), arena);
    EXPECT_EQ(Cell(*window, "Mars3v3")->UnLockEffect(), nullptr) << "locked";
    // Action bit 1 done ends the ranked entries' effect; bit 2 the arena's.
    EnterRole([](RoleInfo& role) { role.Progress().m_GuideFlag = 1u << 1; });
    // The call above changed the same role, so its level is still 16 and just the flag differs: 1u
    // << 1 is 2, which leaves bit 2 clear. Both running effects are finished before the hide, so
    // an effect found after the next show is not a leftover.
    Cell(*window, "Mars")->UnLockFinish();
    Cell(*window, "Arena")->UnLockFinish();
    Windows().HideWindowByName(UIPvPEntrance::c_WindowName);
    Open();
    EXPECT_EQ(Cell(*window, "Mars")->UnLockEffect(), nullptr);
    EXPECT_NE(Cell(*window, "Arena")->UnLockEffect(), nullptr);
    EXPECT_TRUE(Cell(*window, "Mars")->GetGameObject().GetComponent<Ui::UIButton>()->IsEnabled());
}

TEST_F(PvpEntranceTest, AClickUsesTheOpenStateOfTheLastShow)
{
    LoadLevelLocks(c_Locks);
    EnterRole([](RoleInfo& role) { role.m_Level = 10; });
    UIPvPEntrance* window = Open();
    ASSERT_NE(window, nullptr);
    // The level-up happens while the window is hidden, so the entry keeps the state worked out at
    // level 10, and the click tips although the role has reached 14.
    Windows().HideWindowByName(UIPvPEntrance::c_WindowName);
    EnterRole([](RoleInfo& role) { role.m_Level = 14; });
    window->OnSinglePvpClick();
    EXPECT_FALSE(Windows().IsWindowVisible("Mars")) << "no show since the level-up";
    EXPECT_EQ(Tips(), std::vector<std::string>{"T1200 14"});
    // This show compares level 14 with the limit of 14, and the same click on the same window
    // object now opens Mars.
    Open();
    window->OnSinglePvpClick();
    EXPECT_TRUE(Windows().IsWindowVisible("Mars"));
}

TEST_F(PvpEntranceTest, AMissingLevelLockRowOpensItsEntryAtLevelZeroWithOneLine)
{
    // With row 18 alone in the table, 17, 21 and 22 are the missing rows behind the three log
    // lines.
    LoadLevelLocks("18\tMarsButton\t6\t0\t14\t2\tMars\t1\n");
    EnterRole([](RoleInfo& role) { role.m_Level = 1; });
    UIPvPEntrance* window = Open();
    ASSERT_NE(window, nullptr);
    // A missing row counts as level 0, which a role of level 1 passes, while Mars at 14 stays
    // locked. These lookups run before the log is counted, so asking for a missing row again must
    // not add a line.
    EXPECT_EQ(window->UnlockLevel(UIPvPEntrance::Arena), 0);
    EXPECT_TRUE(window->IsUnlocked(UIPvPEntrance::Arena));
    EXPECT_FALSE(window->IsUnlocked(UIPvPEntrance::Mars));
    EXPECT_EQ(LogLinesWith("no level-lock row 17").size(), 1u);
    EXPECT_EQ(LogLinesWith("no level-lock row").size(), 3u);
}

TEST_F(PvpEntranceTest, CoinsAreCountedOverEveryBagEntry)
{
    UIPvPEntrance* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Text(*window, "Coin/Num"), "0") << "no role: the template's text";
    Windows().HideWindowByName(UIPvPEntrance::c_WindowName);
    // Another item's 50 must not reach the coin text. The bag changes while the window is hidden,
    // and the number is read after the next show.
    EnterRole([](RoleInfo& role) { Give(role, 101, 50); });
    Open();
    EXPECT_EQ(Text(*window, "Coin/Num"), "0");
    Windows().HideWindowByName(UIPvPEntrance::c_WindowName);
    EnterRole([](RoleInfo& role) {
        // Two bag entries with the same item id, 3 and 4, add up to 7. The last argument of the
        // second call, also 7, is a random property and not a count.
        Give(role, UIPvPEntrance::c_CurrencyId, 3);
        Give(role, UIPvPEntrance::c_CurrencyId, 4, 7);
    });
    Open();
    EXPECT_EQ(Text(*window, "Coin/Num"), "7");
}

// Keeps the type of each InitPanel call in order, so the test sees which page was asked for and
// how often.
class RecordingMallPanel final : public IMallPanel {
public:
    bool InitPanel(Engine::GameObject&, std::int32_t type) override
    {
        Types.push_back(type);
        return true;
    }
    std::vector<std::int32_t> Types;
};

TEST_F(PvpEntranceTest, TheCurrencyButtonAsksForItsSourcesAndTheStoreOpensTheMallOnHonour)
{
    UIPvPEntrance* window = Open();
    ASSERT_NE(window, nullptr);
    window->CurrencyButton();
    const auto asked = Recorder().Of(GfxTopics::GeItemComeFrom);
    // Fatal, because the next line indexes the list.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->Arg<std::int32_t>(0), 200007);

    // On the null mall the store only closes the entrance and shows "Mall".
    window->ClickStore();
    EXPECT_FALSE(Windows().IsWindowVisible(UIPvPEntrance::c_WindowName));
    EXPECT_TRUE(Windows().IsWindowVisible("Mall"));
    Windows().HideWindowByName("Mall");
    RecordingMallPanel mall;
    // The environment is a singleton and mall is a local, so Unwire has to run before the test
    // returns. A fatal assertion between the two calls could leave the test early with the pointer
    // still wired.
    Environment::Instance().MallPanel.Wire(&mall);
    Open();
    window->ClickStore();
    Environment::Instance().MallPanel.Unwire();
    // An exact match, so a second InitPanel call fails here just as a wrong type does.
    EXPECT_EQ(mall.Types, std::vector<std::int32_t>{IMallPanel::c_Honor});
}

}
}
