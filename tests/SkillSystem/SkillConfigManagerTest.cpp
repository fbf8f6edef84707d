// The template store: loading files and texts, replacing and looking up
// templates, and what a bad script leaves behind.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Common/Foundation/ClientException.h"
#include "Common/Support/LogCapture.h"
#include "SkillSystem/SkillTestSupport.h"

using namespace SkillTests;

namespace {

namespace fs = std::filesystem;

// Gives each test a new log, store and folder, since the framework builds a new fixture object per
// test. The process id and test name in the folder name keep tests running side by side from
// sharing files.
class SkillConfigManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The scripts below use the record trigger, so the test triggers are registered before any
        // test body loads one.
        RegisterTestTrigers();
        m_Folder = fs::temp_directory_path() / ("skills-store-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder left by an earlier run that did not reach TearDown
        // is removed first.
        fs::remove_all(m_Folder);
        fs::create_directories(m_Folder);
    }
    void TearDown() override { fs::remove_all(m_Folder); }

    std::string Write(const std::string& name, const std::string& text)
    {
        const fs::path path = m_Folder / name;
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the path is returned. Binary mode keeps the line ends as written.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    // The name the first section's first trigger records.
    std::string FirstName(int id)
    {
        // An empty result has three possible causes: no template under the id, a template without
        // sections, or a first trigger that is not a RecordTriger.
        auto resource = m_Store.GetSkillInstanceResource(id);
        if (!resource || resource->SectionCount() == 0)
            return "";
        const auto* triger = dynamic_cast<const RecordTriger*>(resource->Section(0)->LoadedTriger(0));
        return triger ? triger->Name() : "";
    }

    // Declared before the store, so it is built first and destroyed last, and covers the store's
    // whole life.
    LogCapture m_Log;
    SkillConfigManager m_Store;
    fs::path m_Folder;
};

TEST_F(SkillConfigManagerTest, LoadingAFileStoresEachSkillAndLogsTheFileAndEachNewId)
{
    // Of the four statements only the last two count: story is another kind of statement, and a
    // skill without an id is passed over without failing the load.
    const std::string file = Write("two.dsl", R"(
        // Not a skill: ignored.
        story(1) { onmessage("start") { }; };
        skill { section(1) { }; };
        skill(10) { section(100) { record(0, "ten"); }; };
        skill(20) { section(100) { record(0, "twenty"); }; };
    )");
    EXPECT_TRUE(m_Store.LoadSkill(file));
    EXPECT_EQ(m_Store.SkillCount(), 2);
    EXPECT_TRUE(m_Store.ExistSkill(10));
    EXPECT_TRUE(m_Store.ExistSkill(20));
    EXPECT_FALSE(m_Store.ExistSkill(1));
    EXPECT_EQ(FirstName(20), "twenty");
    // The whole Info list is compared, so one load may write this single line and nothing else at
    // that level.
    EXPECT_EQ(m_Log.Texts(Log_Type::LT_Info), std::vector<std::string>{"[Info]:loadskill --  " + file});
    EXPECT_EQ(m_Log.CountContaining("[Debug]:ParseSkill 10"), 1u);
    EXPECT_EQ(m_Log.CountContaining("[Debug]:ParseSkill 20"), 1u);
    EXPECT_EQ(m_Log.CountContaining("SkillInstance.Init section num:1 True skill 10"), 1u);
}

TEST_F(SkillConfigManagerTest, LoadingAFileAgainReplacesEveryTemplateWithoutAnotherParseLine)
{
    const std::string file = Write("one.dsl", R"(skill(10) { section(100) { record(0, "ten"); }; };)");
    ASSERT_TRUE(m_Store.LoadSkill(file));
    // Holding this pointer keeps the old template alive through the second load. Otherwise the new
    // one could be given the same address and the comparison below would prove nothing.
    auto before = m_Store.GetSkillInstanceResource(10);
    // The first load logged its own ParseSkill line, which has to go before the second load's
    // lines are counted.
    m_Log.Clear();
    ASSERT_TRUE(m_Store.LoadSkill(file));
    auto after = m_Store.GetSkillInstanceResource(10);
    EXPECT_NE(before, after);
    EXPECT_EQ(m_Store.SkillCount(), 1);
    EXPECT_EQ(m_Log.CountContaining("ParseSkill"), 0u);
    // The template replaced is still whole for whoever holds it.
    EXPECT_EQ(before->SectionCount(), 1);
}

TEST_F(SkillConfigManagerTest, TheLastDefinitionOfAnIdInAFileWins)
{
    ASSERT_TRUE(m_Store.LoadSkillText(R"(
        skill(3) { section(100) { record(0, "first"); }; };
        skill(3) { section(100) { record(0, "second"); }; };
    )"));
    EXPECT_EQ(FirstName(3), "second");
    // The parse line marks an id that is new to the store, so two definitions of skill 3 log it
    // once.
    EXPECT_EQ(m_Log.CountContaining("ParseSkill 3"), 1u);
}

TEST_F(SkillConfigManagerTest, AMalformedSkillIdEndsTheLoadAndKeepsWhatWasStoredBeforeIt)
{
    // Skills are stored one at a time as the statements are walked: 1 is in the store when x1
    // fails, and 3 is not reached.
    const std::string text = R"(
        skill(1) { section(100) { }; };
        skill(x1) { section(100) { }; };
        skill(3) { section(100) { }; };
    )";
    const std::string file = Write("bad-id.dsl", text);
    std::string error;
    // For a file, the exception is caught inside the load and becomes a false result, an error
    // text naming the file and a log line.
    EXPECT_FALSE(m_Store.LoadSkill(file, &error));
    EXPECT_TRUE(m_Store.ExistSkill(1));
    EXPECT_FALSE(m_Store.ExistSkill(3));
    EXPECT_NE(error.find("skill id 'x1'"), std::string::npos) << error;
    EXPECT_NE(error.find(file), std::string::npos) << error;
    EXPECT_EQ(m_Log.CountContaining("[Info]:LoadSkill. throw exception:skill id 'x1' in " + file), 1u);

    // The text form leaves the error to its caller.
    SkillConfigManager other;
    EXPECT_THROW(other.LoadSkillText(text), FormatException);
    EXPECT_TRUE(other.ExistSkill(1));
    EXPECT_FALSE(other.ExistSkill(3));
}

TEST_F(SkillConfigManagerTest, SkillIdsOutsideThirtyTwoBitsAreMalformed)
{
    // The first two values are one step past each end of the signed 32-bit range, -2147483648 to
    // 2147483647. The lower end itself is accepted further down.
    for (const char* id : {"2147483648", "-2147483649", "1.5", "\"\""}) {
        SCOPED_TRACE(id);
        // A new store for each id makes the zero count speak for that id alone.
        SkillConfigManager store;
        EXPECT_THROW(store.LoadSkillText(std::string("skill(") + id + ") { };"), FormatException);
        EXPECT_EQ(store.SkillCount(), 0);
    }
    EXPECT_TRUE(m_Store.LoadSkillText("skill(-2147483648) { };"));
    EXPECT_TRUE(m_Store.ExistSkill(-2147483648));
}

TEST_F(SkillConfigManagerTest, ASectionTimeThatIsNotANumberEndsTheLoadWithTheSkillAndFileNamed)
{
    // Exponent notation is not accepted as a time. Skill 2 fails while being built, before it is
    // stored, so no half-built template is left behind.
    const std::string file = Write("bad-time.dsl", R"(
        skill(1) { section(100) { }; };
        skill(2) { section(1e3) { }; };
    )");
    std::string error;
    EXPECT_FALSE(m_Store.LoadSkill(file, &error));
    EXPECT_TRUE(m_Store.ExistSkill(1));
    EXPECT_FALSE(m_Store.ExistSkill(2));
    EXPECT_NE(error.find("Skill 2 DSL, section time '1e3' is not a 64-bit integer in " + file), std::string::npos)
        << error;
    // 64 bits, signs included.
    EXPECT_TRUE(m_Store.LoadSkillText("skill(4) { section(9000000000) { }; section(-5) { }; section(+7) { }; };"));
    auto skill = m_Store.GetSkillInstanceResource(4);
    ASSERT_EQ(skill->SectionCount(), 3);
    // 9000000000 does not fit in 32 bits, so an intact value shows that the duration keeps its
    // full width.
    EXPECT_EQ(skill->Section(0)->Duration(), 9000000000);
    EXPECT_EQ(skill->Section(1)->Duration(), -5);
    EXPECT_EQ(skill->Section(2)->Duration(), 7);
}

TEST_F(SkillConfigManagerTest, AScriptThatDoesNotParseStoresNothing)
{
    // The first skill is well formed, yet it is not stored: the whole text has to parse before any
    // skill is taken from it. A bad id, by contrast, is found only while storing, which keeps the
    // earlier skills.
    const std::string file = Write("broken.dsl", "skill(1) { section(100) { }; };\nskill(2) { section(100) { ;");
    EXPECT_FALSE(m_Store.LoadSkill(file));
    EXPECT_FALSE(m_Store.LoadSkillText("skill(1) { section(100) { }; }; }"));
    EXPECT_EQ(m_Store.SkillCount(), 0);
}

TEST_F(SkillConfigManagerTest, AMissingFileOrAnEmptyPathLoadsNothingAndNeverThrows)
{
    std::string error;
    EXPECT_FALSE(m_Store.LoadSkill((m_Folder / "none.dsl").string(), &error));
    EXPECT_NE(error.find("none.dsl"), std::string::npos) << error;
    EXPECT_EQ(m_Log.CountContaining("[Info]:LoadSkill. throw exception:"), 1u);
    m_Log.Clear();
    // An empty path returns false before anything is logged, whereas a missing file goes through
    // the exception path and leaves one line.
    EXPECT_FALSE(m_Store.LoadSkill(""));
    EXPECT_TRUE(m_Log.Lines().empty());
    EXPECT_EQ(m_Store.SkillCount(), 0);
}

TEST_F(SkillConfigManagerTest, MalformedPartsOfASkillAreLoggedAndSkippedAndTheRestLoads)
{
    // The first four parts have no body in braces and are refused by name. The sparkle part has a
    // body but an unknown name. None of these stops the load, so section(50) is still added.
    ASSERT_TRUE(m_Store.LoadSkillText(R"(skill(7) {
        section(100);
        onmessage("x");
        onstop;
        oninterrupt(1);
        sparkle(1) { };
        section(50) { record(0, "kept"); };
    };)"));
    const std::vector<std::string> expected{
        "[Error]:Skill 7 DSL, section must be a function !", "[Error]:Skill 7 DSL, onmessage must be a function !",
        "[Error]:Skill 7 DSL, onstop must be a function !",  "[Error]:Skill 7 DSL, oninterrupt must be a function !",
        "[Error]:SkillInstance::Init, unknown part sparkle",
    };
    // Comparing the full list also fixes the order, which follows the parts as they stand in the
    // script.
    EXPECT_EQ(m_Log.Texts(Log_Type::LT_Error), expected);
    auto skill = m_Store.GetSkillInstanceResource(7);
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->SectionCount(), 1);
    EXPECT_EQ(skill->Section(0)->Duration(), 50);
    EXPECT_EQ(skill->MessageHandlerCount(), 0);
    EXPECT_EQ(skill->StopSection(), nullptr);
    EXPECT_EQ(skill->InterruptSection(), nullptr);
}

TEST_F(SkillConfigManagerTest, AStatementThatIsNotASkillIsRefusedByInit)
{
    // Init is called directly, because the store passes over a story statement without reporting
    // it.
    ScriptableData::ScriptableDataFile file;
    ASSERT_TRUE(file.LoadFromString("story(1) { };", "test"));
    SkillInstance instance;
    EXPECT_FALSE(instance.Init(*file.ScriptableDatas().front()));
    EXPECT_EQ(m_Log.Texts(Log_Type::LT_Error),
              std::vector<std::string>{"[Error]:SkillInstance::Init, isn't skill DSL"});
}

TEST_F(SkillConfigManagerTest, LookUpsCopiesAndClearing)
{
    const std::string file = Write("a.dsl", R"(skill(8) { section(100) { record(0, "a"); }; };)");
    m_Store.LoadSkillIfNotExist(8, file);
    EXPECT_TRUE(m_Store.ExistSkill(8));
    // Present already: the file is not read again, even when it changed.
    Write("a.dsl", R"(skill(8) { section(100) { record(0, "b"); }; };)");
    // Cleared so that the count below covers only the second call; the first one did read the file
    // and log it.
    m_Log.Clear();
    m_Store.LoadSkillIfNotExist(8, file);
    EXPECT_EQ(m_Log.CountContaining("loadskill"), 0u);
    EXPECT_EQ(FirstName(8), "a");

    EXPECT_EQ(m_Store.NewSkillInstance(9), nullptr);
    EXPECT_EQ(m_Store.GetSkillInstanceResource(9), nullptr);
    // An instance made here is the caller's own, while an unknown id gives null from both
    // look-ups.
    auto copy = m_Store.NewSkillInstance(8);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->SkillId(), 8);

    m_Store.Clear();
    EXPECT_EQ(m_Store.SkillCount(), 0);
    EXPECT_FALSE(m_Store.ExistSkill(8));
    EXPECT_EQ(m_Store.NewSkillInstance(8), nullptr);
}

}  // namespace
