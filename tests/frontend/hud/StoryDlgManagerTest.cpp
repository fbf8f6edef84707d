// The story dialog tables: the configuration and item tables read from a
// data folder, the "player" replacements, the defaults of missing columns,
// refused file names and the start and end listeners.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../Common/Support/DataRoot.h"
#include "../../Common/Support/FreshDataTables.h"
#include "../../Common/Support/LogCapture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/hud/StoryDlgManager.h"

namespace {

// Gives each test its own data folder and an emptied dialog manager. A test writes its tables with
// Config and Write and then calls Init, which reads them; later changes to the files count only
// after another Init.
class StoryDlgTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name together keep tests that run at the same time in
        // different processes out of each other's folders.
        m_Folder =
            std::filesystem::temp_directory_path() / ("story_dlg_tables_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_Folder / "Client" / "Dialog");
        m_Root = std::make_unique<DataRoot>(m_Folder.string());
        // The manager is a singleton, so dialogs and listeners of an earlier test would otherwise
        // still be there.
        StoryDlgManager::Instance().Reset();
    }
    void TearDown() override
    {
        StoryDlgManager::Instance().Reset();
        // The data root is given up before its folder is deleted, so it never points at a folder
        // that is gone.
        m_Root.reset();
        std::filesystem::remove_all(m_Folder);
    }
    void Write(const std::string& name, const std::string& text)
    {
        // Binary mode keeps the line ends as written on every platform. The temporary stream
        // closes at the end of the statement, so the file is complete before Init reads it.
        std::ofstream(m_Folder / "Client" / "Dialog" / name, std::ios::binary) << text;
    }
    void Config(const std::string& rows)
    {
        Write("StoryDlgConfig.txt", "Id\tStoryName\tDlgType\tIntervalTime\n" + rows);
    }

    std::filesystem::path m_Folder;
    std::unique_ptr<DataRoot> m_Root;
    FreshDataTables m_Tables;
};

// Seven columns. A row must keep its tabs for empty images, as in "1\t-1\t0\tA\t\t\thi", or the
// words would slide into an image column. Columns not named here, such as the tweens, take their
// defaults.
const char* c_Items = "Number\tUnitId\tIntervalTime\tSpeakerName\tImageLeft\tImageRight\tWords\n";

TEST_F(StoryDlgTablesTest, ReadsBothTablesWithTheirDefaults)
{
    // The item table has no IntervalTime, UnitId or tween columns; the
    // configuration table no IntervalTime column.
    Write("StoryDlgConfig.txt", "Id\tStoryName\tDlgType\n7\tIntro\t1\n8\tEmpty\t0\n");
    // The numbers run 3, 1 so that a load which sorted by Number would show. The second row has an
    // empty TexturePath.
    Write("Intro.txt", "Number\tWords\tTexturePath\n3\tOne\tUI/Story/a\n1\tTwo\t\n");
    Write("Empty.txt", "Number\tWords\n");
    StoryDlgManager& m = StoryDlgManager::Instance();
    // Without a player the manager has no name or portrait to put into the texts, which keeps this
    // test to plain reading.
    m.Init(std::nullopt);

    ASSERT_TRUE(m.ExistStory(7));
    const StoryDlgInfo* info = m.GetStoryInfoByID(7);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->DlgType, StoryDlgType::Big);
    EXPECT_EQ(info->StoryName, "Intro");
    // The dialog's own interval falls back to 1, while a step's interval, checked below, falls
    // back to 0.
    EXPECT_FLOAT_EQ(info->IntervalTime, 1.0f);
    ASSERT_TRUE(info->StoryItems);
    ASSERT_EQ(info->StoryItems->size(), 2u);
    // Row order, not sorted by Number.
    const StoryDlgItem& first = (*info->StoryItems)[0];
    EXPECT_EQ(first.Number, 3);
    EXPECT_EQ((*info->StoryItems)[1].Number, 1);
    EXPECT_FLOAT_EQ(first.IntervalTime, 0.0f);
    EXPECT_EQ(first.UnitId, -1);
    // The field is filled from the TexturePath column; the two names differ.
    EXPECT_EQ(first.TextureAnimationPath, "UI/Story/a");
    // Scale and alpha start and end at 1 and the durations are 0, so a table without tween columns
    // describes a picture that does not change.
    EXPECT_FLOAT_EQ(first.FromScale, 1.0f);
    EXPECT_FLOAT_EQ(first.ToScale, 1.0f);
    EXPECT_FLOAT_EQ(first.FromAlpha, 1.0f);
    EXPECT_FLOAT_EQ(first.ToAlpha, 1.0f);
    EXPECT_FLOAT_EQ(first.TweenPosDuration, 0.0f);
    EXPECT_FLOAT_EQ(first.WordDuration, 0.0f);
    // The suffix is added even when there is no image name, so a filled ImageLeftBig does not mean
    // that the step has an image.
    EXPECT_EQ(first.ImageLeftBig, "_big");
    EXPECT_TRUE(info->HasSteps());

    // A header without rows: an empty list, which has no steps to play.
    const StoryDlgInfo* empty = m.GetStoryInfoByID(8);
    ASSERT_NE(empty, nullptr);
    ASSERT_TRUE(empty->StoryItems);
    EXPECT_TRUE(empty->StoryItems->empty());
    EXPECT_FALSE(empty->HasSteps());

    EXPECT_FALSE(m.ExistStory(9));
    EXPECT_EQ(m.GetStoryInfoByID(9), nullptr);
}

TEST_F(StoryDlgTablesTest, FirstRowOfARepeatedIdWinsAndAPaddedNameReadsTheBareFile)
{
    // The two rows differ in name, type and interval, so each check below tells which row was
    // kept. The spaces around the first name must be cut off for Intro.txt to be found.
    Config("5\t  Intro \t0\t2\n5\tOther\t1\t3\n");
    Write("Intro.txt", std::string(c_Items) + "1\t20001\t1.5\tA\t\t\tfirst\n");
    Write("Other.txt", std::string(c_Items) + "1\t-1\t0\tB\t\t\tsecond\n");
    // Created before Init, because the repeated id is reported while the tables load.
    LogCapture log;
    StoryDlgManager::Instance().Init(std::nullopt);

    const StoryDlgInfo* info = StoryDlgManager::Instance().GetStoryInfoByID(5);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(StoryDlgManager::Instance().StoryCount(), 1u);
    EXPECT_EQ(info->DlgType, StoryDlgType::Small);
    // This 2 comes from the configuration row; the 1.5 checked further down is the step's own
    // interval from the item table. The two are kept apart.
    EXPECT_FLOAT_EQ(info->IntervalTime, 2.0f);
    ASSERT_TRUE(info->HasSteps());
    EXPECT_EQ((*info->StoryItems)[0].Words, "first");
    EXPECT_EQ((*info->StoryItems)[0].UnitId, 20001);
    EXPECT_FLOAT_EQ((*info->StoryItems)[0].IntervalTime, 1.5f);
    EXPECT_EQ(log.CountContaining("repeats an earlier dialog id"), 1u);
}

TEST_F(StoryDlgTablesTest, PlayerIsReplacedByTheEscapedNicknameAndTheHeroPortrait)
{
    // Supplies the portrait for hero id 3, the id passed to Init below; the word "player" in an
    // image column turns into this portrait name.
    std::istringstream heroes("Id\tName\tPortrait\n3\tHero\thero_03\n");
    PlayerConfigProvider::Instance().LoadPlayerConfig(&heroes);
    Config("1\tTalk\t0\t1\n");
    // "npc_player" shows that the word is also replaced inside a longer name, and "Player?" that
    // the match is case-sensitive.
    Write("Talk.txt", std::string(c_Items) + "1\t20001\t0\tplayer\tplayer\tnpc_player\tplayer, player! Player?\n");

    struct Case {
        std::string nickname;
    };
    // The nicknames cover plain text, complete markup, one that contains the replaced word itself
    // and a lone bracket. "the player" would grow to "the the player" if the inserted text were
    // searched again.
    for (const Case& c : {Case{"Rook"}, Case{"[ff0000]Red[-]"}, Case{"the player"}, Case{"a[b"}}) {
        SCOPED_TRACE(c.nickname);
        // Each Init reads the files anew, so the word "player" is back in the texts for every
        // nickname.
        StoryDlgManager::Instance().Init(StoryDlgPlayer{c.nickname, 3});
        const StoryDlgInfo* info = StoryDlgManager::Instance().GetStoryInfoByID(1);
        ASSERT_NE(info, nullptr);
        ASSERT_TRUE(info->HasSteps());
        const StoryDlgItem& item = (*info->StoryItems)[0];
        const std::string escaped = Ui::Markup::Escape(c.nickname);
        EXPECT_EQ(item.SpeakerName, escaped);
        EXPECT_EQ(item.Words, escaped + ", " + escaped + "! Player?");
        // The escaped nickname prints as it stands, whatever it holds.
        EXPECT_EQ(Ui::Markup::Parse(item.SpeakerName).Printed, c.nickname);
        EXPECT_EQ(item.ImageLeft, "hero_03");
        // The suffixed names are built from the replaced name: "player" becomes "hero_03" and then
        // "hero_03_big".
        EXPECT_EQ(item.ImageLeftBig, "hero_03_big");
        EXPECT_EQ(item.ImageLeftSmall, "hero_03_small");
        EXPECT_EQ(item.ImageRight, "npc_hero_03");
        EXPECT_EQ(item.ImageRightSmall, "npc_hero_03_small");
    }

    // Without a player the texts of the previous load stay; an unknown hero
    // keeps the portrait name.
    StoryDlgManager::Instance().Init(std::nullopt);
    EXPECT_EQ(StoryDlgManager::Instance().HeroName(), "a[b");
    StoryDlgManager::Instance().Init(StoryDlgPlayer{"Ash", 99});
    // Name and portrait are updated separately: the new nickname is taken although hero 99 has no
    // row.
    EXPECT_EQ(StoryDlgManager::Instance().HeroName(), "Ash");
    EXPECT_EQ(StoryDlgManager::Instance().HeroStr(), "hero_03");
}

TEST_F(StoryDlgTablesTest, InitReadsTheLobbysCurrentRole)
{
    Config("1\tTalk\t0\t1\n");
    Write("Talk.txt", std::string(c_Items) + "1\t20001\t0\tplayer\t\t\thi\n");
    auto role = std::make_unique<RoleInfo>();
    role->m_Nickname = "Vega";
    LobbyClient::Instance().SetCurrentRole(std::move(role));
    // Init without an argument takes the player from the lobby's current role, which therefore has
    // to be set first.
    StoryDlgManager::Instance().Init();
    // The role is dropped before the checks: the nickname is already in the loaded items, so they
    // do not depend on the role any more.
    LobbyClient::Instance().Reset();
    const StoryDlgInfo* info = StoryDlgManager::Instance().GetStoryInfoByID(1);
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->HasSteps());
    EXPECT_EQ((*info->StoryItems)[0].SpeakerName, "Vega");
}

TEST_F(StoryDlgTablesTest, RefusedAndMissingItemFilesLeaveTheDialogWithoutSteps)
{
    struct Case {
        std::string name;
        const char* logged;  // empty: the file is only missing
    };
    // Some names break several rules, and the logged reason shows which is tested first:
    // "/etc/passwd" and "\share" also hold separators but count as rooted, while "../x" is
    // reported for its separator and not for "..".
    const std::vector<Case> cases = {
        {"../x", "a path separator"},
        {"a/b", "a path separator"},
        {"a\\b", "a path separator"},
        {"/etc/passwd", "a rooted path"},
        {"\\share", "a rooted path"},
        {"C:x", "a drive"},
        {"..", "\"..\""},
        {"Missing", ""},
    };
    // A file the refused names would reach if they were followed.
    std::ofstream(m_Folder / "Client" / "x.txt") << c_Items << "1\t-1\t0\tA\t\t\tescaped\n";
    // An output stream does not create folders, so this one must exist before a/b.txt is written
    // into it.
    std::filesystem::create_directories(m_Folder / "Client" / "Dialog" / "a");
    Write("a/b.txt", std::string(c_Items) + "1\t-1\t0\tA\t\t\tescaped\n");
    std::string rows;
    for (std::size_t i = 0; i < cases.size(); ++i)
        rows += std::to_string(100 + i) + "\t" + cases[i].name + "\t0\t1\n";
    Config(rows);
    LogCapture log;
    StoryDlgManager::Instance().Init(std::nullopt);

    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const int id = 100 + static_cast<int>(i);
        const StoryDlgInfo* info = StoryDlgManager::Instance().GetStoryInfoByID(id);
        ASSERT_NE(info, nullptr);
        // No list at all, unlike a table with a header but no rows, which gives an empty list.
        // Neither has steps; the dialog itself stays known under its id.
        EXPECT_FALSE(info->StoryItems.has_value());
        EXPECT_FALSE(info->HasSteps());
        const std::string row = "line " + std::to_string(i + 2) + " (id " + std::to_string(id) + ")";
        if (*cases[i].logged) {
            EXPECT_EQ(log.CountContaining(row + " names the dialog file \"" + cases[i].name + "\", which holds " +
                                          cases[i].logged + "; it is refused"),
                      1u);
        } else {
            EXPECT_EQ(log.CountContaining(row + " names the dialog file"), 1u);
            // One such message in the whole log, although eight rows have no items: for the seven
            // refused names no load is even tried.
            EXPECT_EQ(log.CountContaining("cannot be loaded"), 1u);
        }
    }
}

TEST_F(StoryDlgTablesTest, AMissingConfigurationTableLeavesNoDialogs)
{
    Config("1\tTalk\t0\t1\n");
    Write("Talk.txt", std::string(c_Items) + "1\t-1\t0\tA\t\t\thi\n");
    // A first load that succeeds is needed, since otherwise the missing dialog below would not
    // show that a failed reload drops the old ones.
    StoryDlgManager::Instance().Init(std::nullopt);
    ASSERT_TRUE(StoryDlgManager::Instance().ExistStory(1));
    std::filesystem::remove(m_Folder / "Client" / "Dialog" / "StoryDlgConfig.txt");
    LogCapture log;
    StoryDlgManager::Instance().Init(std::nullopt);
    EXPECT_FALSE(StoryDlgManager::Instance().ExistStory(1));
    EXPECT_EQ(StoryDlgManager::Instance().StoryCount(), 0u);
    EXPECT_EQ(log.CountContaining("no story dialogs"), 1u);
}

// Writes its calls into a list shared by several recorders, so the entries show the order across
// objects. It does not own the list, which must outlive it.
struct Recorder {
    std::vector<std::string>* calls;
    void Ended(std::int32_t id) { calls->push_back("end " + std::to_string(id)); }
    void Ended2(std::int32_t id) { calls->push_back("end2 " + std::to_string(id)); }
    void Started() { calls->push_back("start"); }
    void Throws(std::int32_t) { throw std::runtime_error("listener failed"); }
};

TEST_F(StoryDlgTablesTest, ListenersAreKeptOnceInOrderAndSurviveAReload)
{
    std::vector<std::string> calls;
    Recorder a{&calls};
    Recorder b{&calls};
    StoryDlgManager& m = StoryDlgManager::Instance();
    // Listeners are compared by object and method together: the second add repeats the first and
    // is dropped, while another method on the same object or the same method on another object
    // counts as new. The empty delegate is not stored, which leaves 3 of 5 adds.
    m.AddStoryEndListener(StoryEndDelegate::Bind<&Recorder::Ended>(a));
    m.AddStoryEndListener(StoryEndDelegate::Bind<&Recorder::Ended>(a));
    m.AddStoryEndListener(StoryEndDelegate::Bind<&Recorder::Ended2>(a));
    m.AddStoryEndListener(StoryEndDelegate::Bind<&Recorder::Ended>(b));
    m.AddStoryStartListener(StoryStartDelegate::Bind<&Recorder::Started>(a));
    m.AddStoryStartListener(StoryStartDelegate::Bind<&Recorder::Started>(a));
    m.AddStoryEndListener(StoryEndDelegate());
    EXPECT_EQ(m.StoryEndListenerCount(), 3u);
    EXPECT_EQ(m.StoryStartListenerCount(), 1u);

    // A configuration with no rows is enough here: the reload replaces the dialogs and leaves the
    // listeners alone.
    Config("");
    m.Init(std::nullopt);
    m.FireStoryStartMsg();
    m.FireStoryEndMsg(42);
    // Order of adding: a's Ended, a's Ended2, then b's Ended. The last entry equals the first
    // because both recorders write the same text.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "end 42", "end2 42", "end 42"}));

    // A throwing listener skips the rest and reaches the caller.
    calls.clear();
    m.ClearListener();
    m.AddStoryEndListener(StoryEndDelegate::Bind<&Recorder::Ended>(a));
    // Placed between two recording listeners, so the list shows that the one before it ran and the
    // one after it did not.
    m.AddStoryEndListener(StoryEndDelegate::Bind<&Recorder::Throws>(a));
    m.AddStoryEndListener(StoryEndDelegate::Bind<&Recorder::Ended2>(a));
    EXPECT_THROW(m.FireStoryEndMsg(1), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"end 1"}));

    // Also leaves the singleton without delegates to the local recorders, which are destroyed
    // before TearDown runs.
    m.ClearListener();
    calls.clear();
    m.FireStoryEndMsg(1);
    // No start listener was added after the first ClearListener, so silence here shows that
    // clearing drops that kind too.
    m.FireStoryStartMsg();
    EXPECT_TRUE(calls.empty());
}

TEST(StoryDlgSampleTables, EveryDialogOfTheSampleDataHasSteps)
{
    DataRoot root(DataRoot::Sample());
    FreshDataTables tables;
    // This test does not use the fixture above, so it resets the singleton itself, here and at its
    // end.
    StoryDlgManager::Instance().Reset();
    LogCapture log;
    StoryDlgManager::Instance().Init(StoryDlgPlayer{"Rook", 0});
    EXPECT_EQ(StoryDlgManager::Instance().StoryCount(), 3u);
    for (int id : {1001, 1002, 1003}) {
        const StoryDlgInfo* info = StoryDlgManager::Instance().GetStoryInfoByID(id);
        ASSERT_NE(info, nullptr) << id;
        EXPECT_TRUE(info->HasSteps()) << id;
    }
    EXPECT_EQ(StoryDlgManager::Instance().GetStoryInfoByID(1002)->DlgType, StoryDlgType::Big);
    // The nickname passed to Init arrives as the speaker, so the replacement also runs on the
    // sample tables.
    EXPECT_EQ((*StoryDlgManager::Instance().GetStoryInfoByID(1001)->StoryItems)[0].SpeakerName, "Rook");
    // A refused name, a repeated id or a missing table would leave a message, so an empty log
    // covers every row and not just the three ids above.
    EXPECT_TRUE(log.Texts(Log_Type::LT_Warn).empty());
    EXPECT_TRUE(log.Texts(Log_Type::LT_Error).empty());
    StoryDlgManager::Instance().Reset();
}

}  // namespace
