/*
 * Checks that stored preferences survive saving, reloading, a moved data path, shutdown, damaged
 * files and interrupted or failed saves. The usual pattern is to set values, save, and then
 * reload, so that the checks see what the file holds and not what was left in memory. Two fixture
 * helpers write and verify the same three values, and a third returns the raw file text for tests
 * that damage it or compare it. Tests that touch the file directly must call Reload before they
 * read values again.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "Platform/Engine/Core/Preferences.h"
#include "Platform/Support/EngineTestSupport.h"
#include "Platform/Support/FileMaker.h"

namespace EngineTests {
namespace {

using Engine::ConsoleLevel;
using Engine::Preferences;

class PreferencesTest : public EngineTest {
protected:
    // The values a saved store holds, to check it survived.
    void WriteKnownValues()
    {
        Preferences::SetInt("FirstLaunch", 1);
        Preferences::SetFloat("sensitivitySliderX", 0.625f);
        Preferences::SetString("LastLoginServerId", "s-17");
        // A failed ASSERT returns only from this helper, so the calling test carries on.
        ASSERT_TRUE(Preferences::Save());
    }

    void ExpectKnownValues()
    {
        EXPECT_EQ(Preferences::GetInt("FirstLaunch"), 1);
        // 0.625 is 5/8 and exact in binary, so comparing with plain equality is sound.
        EXPECT_EQ(Preferences::GetFloat("sensitivitySliderX"), 0.625f);
        EXPECT_EQ(Preferences::GetString("LastLoginServerId"), "s-17");
    }

    std::string SavedText() { return ReadFile(Preferences::FilePath()); }
};

TEST_F(PreferencesTest, ValuesRoundTripThroughTheFile)
{
    EXPECT_FALSE(Preferences::HasKey("FirstLaunch"));
    EXPECT_EQ(Preferences::GetInt("FirstLaunch", 7), 7);
    WriteKnownValues();
    // Tabs separate fields and newlines separate records in the file, so both have to be escaped
    // in keys and values, as does the backslash itself.
    Preferences::SetString("odd \t key\n", "line one\nline two\t\\end\r");
    // The smallest normal float shows whether the text form keeps enough digits to give back the
    // same bits.
    Preferences::SetFloat("tiny", 1.17549435e-38f);
    Preferences::SetInt("min", INT32_MIN);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_FALSE(Preferences::HasUnsavedChanges());

    // Drops the values in memory, so the checks below depend on the file alone.
    Preferences::Reload();
    ExpectKnownValues();
    EXPECT_EQ(Preferences::GetString("odd \t key\n"), "line one\nline two\t\\end\r");
    EXPECT_EQ(Preferences::GetFloat("tiny"), 1.17549435e-38f);
    EXPECT_EQ(Preferences::GetInt("min"), INT32_MIN);
    EXPECT_EQ(Engine::Console::ErrorCount(), 0u);
    EXPECT_EQ(Preferences::FilePath(), Engine::Application::PersistentDataPath() + "/Preferences.kv");
}

TEST_F(PreferencesTest, AValueReadAsAnotherTypeGivesTheDefault)
{
    Preferences::SetInt("count", 3);
    EXPECT_EQ(Preferences::GetFloat("count", 1.5f), 1.5f);
    EXPECT_EQ(Preferences::GetString("count", "none"), "none");
    // Setting a key again replaces its type as well as its value: count stops being an integer,
    // and the integer read falls back to -1.
    Preferences::SetString("count", "three");
    EXPECT_EQ(Preferences::GetInt("count", -1), -1);
    EXPECT_EQ(Preferences::GetString("count"), "three");
}

TEST_F(PreferencesTest, DeletedKeysStayDeletedAfterSaving)
{
    WriteKnownValues();
    Preferences::DeleteKey("FirstLaunch");
    // Deleting a key that does not exist must do no harm, and the save after it still succeeds.
    Preferences::DeleteKey("never there");
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("FirstLaunch"));
    EXPECT_TRUE(Preferences::HasKey("LastLoginServerId"));
    Preferences::DeleteAll();
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("LastLoginServerId"));
}

TEST_F(PreferencesTest, UnsavedValuesGoToTheirFileWhenTheDataPathMoves)
{
    Preferences::SetInt("vosk_plb_player_uid", 1234);
    // Taken before SetPaths, because FilePath follows the current data path.
    std::string oldFile = Preferences::FilePath();
    Engine::ApplicationPaths paths;
    paths.PersistentDataPath = (m_Temp / "elsewhere").string();
    Engine::Application::SetPaths(paths);
    EXPECT_FALSE(Preferences::HasKey("vosk_plb_player_uid"));
    // The test never calls Save, so the pending value must have been written to the old location
    // as part of the move.
    EXPECT_NE(ReadFile(oldFile).find("vosk_plb_player_uid\t1234"), std::string::npos);
}

TEST_F(PreferencesTest, ShutdownSavesTheStore)
{
    Preferences::SetInt("INPUT_MODE", 2);
    Engine::Shutdown();
    // Nothing here saves explicitly. The 2 read back after this reload can only come from the save
    // done by Shutdown.
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("INPUT_MODE"), 2);
}

TEST_F(PreferencesTest, ADamagedFileIsReportedSetAsideAndTreatedAsEmpty)
{
    WriteKnownValues();
    const std::string good = SavedText();
    struct Case {
        const char* Name;
        std::string Content;
        const char* Reason;
    };
    std::string flipped = good;
    // Turns s-17 into x-17. Length and record count stay the same, so only the checksum can reveal
    // the change.
    flipped[flipped.find("s-17")] = 'x';
    std::string wrongCount = good;
    // The known values make three records, hence the end line with 3. Adding a record to
    // WriteKnownValues means changing this search text, since replace throws when find returns
    // npos.
    wrongCount.replace(wrongCount.find("end\t3"), 5, "end\t4");
    const Case cases[] = {
        {"cut in half", good.substr(0, good.size() / 2), "no end line"},
        {"last byte missing", good.substr(0, good.size() - 1), "no end line"},
        {"a value changed", flipped, "checksum does not match"},
        {"a count that does not match", wrongCount, "where its end line says 4"},
        {"empty", "", "preferences header"},
        {"another file", "PNG\x89 binary junk", "preferences header"},
        {"header only", "MechaClientPreferences 1\n", "no end line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::Console::Clear();
        // Removes the copy set aside by the previous case, so the comparison below can only match
        // a file made by this one.
        std::filesystem::remove(Preferences::FilePath() + ".corrupt");
        WriteFile(Preferences::FilePath(), c.Content);
        Preferences::Reload();
        EXPECT_FALSE(Preferences::HasKey("FirstLaunch"));
        EXPECT_TRUE(Engine::Console::Contains(ConsoleLevel::Error, "is damaged"));
        EXPECT_TRUE(Engine::Console::Contains(ConsoleLevel::Error, c.Reason))
            << Engine::Console::Texts(ConsoleLevel::Error)[0];
        // The damaged content is kept byte for byte under the new name, and the original path is
        // left free.
        EXPECT_EQ(ReadFile(Preferences::FilePath() + ".corrupt"), c.Content);
        EXPECT_FALSE(std::filesystem::exists(Preferences::FilePath()));
    }
    // A fresh store saves over the damage.
    WriteKnownValues();
    Preferences::Reload();
    ExpectKnownValues();
}

TEST_F(PreferencesTest, ACrashAtAnyPointOfASaveLosesNothing)
{
    // In this style the child process starts the test program afresh instead of only forking,
    // which matters if other threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    using Stage = Preferences::SaveStage;
    // All three stages come before the rename, so the real file must still hold the old values at
    // each of them.
    for (Stage stage : {Stage::TemporaryWritten, Stage::TemporaryFlushed, Stage::BeforeRename}) {
        SCOPED_TRACE(static_cast<int>(stage));
        Engine::Console::Clear();
        Preferences::Reload();
        WriteKnownValues();
        const std::string before = SavedText();
        // The statement runs in a child process. Its hook and its changed values never reach the
        // memory of this one.
        EXPECT_EXIT(
            {
                Preferences::SetSaveStageHook([stage](Stage reached) {
                    // _exit skips destructors and exit handlers, so nothing can finish the save on
                    // the way out. Code 7 proves the stage was reached; a save that ran to its end
                    // would exit with 0.
                    if (reached == stage)
                        _exit(7);
                });
                Preferences::SetString("LastLoginServerId", "s-99");
                Preferences::SetInt("FirstLaunch", 0);
                Preferences::Save();
                _exit(0);
            },
            ::testing::ExitedWithCode(7), "");
        // The process that "crashed" left the old file whole.
        EXPECT_EQ(SavedText(), before);
        Preferences::Reload();
        ExpectKnownValues();
        EXPECT_EQ(Engine::Console::ErrorCount(), 0u);
        // A temporary file left by the child must be gone after the reload.
        EXPECT_FALSE(std::filesystem::exists(Preferences::FilePath() + ".tmp"));
    }
}

TEST_F(PreferencesTest, AFailedSaveKeepsTheOldFileAndTheValuesInMemory)
{
    WriteKnownValues();
    const std::string before = SavedText();
    // A folder in the way of the temporary file.
    std::filesystem::create_directories(Preferences::FilePath() + ".tmp/blocker");
    Preferences::SetInt("FirstLaunch", 5);
    // The blocking folder is not empty, so a plain remove of the temporary path fails as well.
    EXPECT_FALSE(Preferences::Save());
    EXPECT_TRUE(Engine::Console::Contains(ConsoleLevel::Error, "Preferences: cannot save"));
    // After the failure memory holds 5 and the file still holds 1. The store stays marked as
    // unsaved, so the new value is not mistaken for a stored one.
    EXPECT_TRUE(Preferences::HasUnsavedChanges());
    EXPECT_EQ(Preferences::GetInt("FirstLaunch"), 5);
    EXPECT_EQ(SavedText(), before);
}

}
}
