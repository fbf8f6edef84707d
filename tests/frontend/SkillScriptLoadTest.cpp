// The launch section that loads the skill scripts: loose files inside the
// editor, files before sub-folders; the built-in skill bundle otherwise, one
// script per frame; and what a bad script, name or bundle leaves behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Common/Support/DataRoot.h"
#include "Common/Support/LogCapture.h"
#include "FrontendTestSupport.h"
#include "GfxModule/Skill/GfxTriggerTable.h"
#include "Platform/Engine/Assets/AssetBundle.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Core/Console.h"
#include "SkillSystem/SkillConfigManager.h"
#include "SkillSystem/SkillScriptFiles.h"
#include "SkillSystem/SkillTrigerManager.h"
#include "frontend/LaunchMng.h"
#include "frontend/LaunchSections.h"
#include "tools/packtables/TablePacker.h"

namespace {

namespace fs = std::filesystem;

// Carries the launch routine for RunSection. Done is the only signal that the section has ended,
// and it is raised after EndSection, so a run that stalls part way leaves it false.
class SectionHost : public Engine::Component {
public:
    bool Done = false;
    // The routine keeps a reference to the section across its suspensions, so the caller's section
    // has to live until Done is set.
    Engine::Routine Run(InitSkillDSL& section)
    {
        section.StartSection();
        co_await section.ProcessSection();
        section.EndSection();
        Done = true;
    }
};

class SkillScriptLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Folder = FrontendTests::FreshFolder("skills");
        FrontendTests::ResetEngine(m_Folder);
        Engine::Console::Clear();
        // The manager is one instance for the whole process. Skills left by an earlier test would
        // otherwise show up in SectionOf and SkillCount.
        SkillConfigManager::Instance().Clear();
    }
    void TearDown() override
    {
        SkillConfigManager::Instance().Clear();
        Engine::Reset();
        fs::remove_all(m_Folder);
    }

    // Both modes start from this tree: the editor reads its loose files, and RunPackaged packs the
    // same files into Bundle().
    fs::path Root() const { return m_Folder / "data"; }
    fs::path Scripts() const { return Root() / c_SkillScriptFolder; }
    fs::path Bundle() const { return TablePacker::BundleFolder(m_Folder / "app") / c_SkillBundleName; }

    void Write(const fs::path& path, const std::string& text)
    {
        fs::create_directories(path.parent_path());
        // Binary mode keeps every byte as given, which the hand-made archive needs. The temporary
        // stream closes at the end of the statement, so the file is complete before the next step
        // reads it.
        std::ofstream(path, std::ios::binary) << text;
    }
    // Writes one skill with a single section. The duration doubles as a mark of origin: when two
    // scripts share an id, SectionOf tells which of them was stored last.
    void WriteScript(const std::string& relative, int id, int sectionMs = 100)
    {
        Write(Scripts() / relative,
              "skill(" + std::to_string(id) + ") { section(" + std::to_string(sectionMs) + ") { }; };\n");
    }

    // Steps frames until the section has ended; the frames it took.
    int RunSection()
    {
        // Taken before the section starts, so that NewProblems counts only what this run adds.
        m_ProblemsBefore = LaunchMng::Problems().size();
        InitSkillDSL section;
        SectionHost* host = Engine::CreateGameObject("host")->AddComponent<SectionHost>();
        host->StartRoutine(host->Run(section));
        int frames = 0;
        // The limit turns a section that never ends into a result of -1 instead of a hanging test.
        while (!host->Done && frames < 500) {
            Engine::RunFrame(0.016f);
            ++frames;
        }
        return host->Done ? frames : -1;
    }
    int RunEditor()
    {
        // The platform selects the loose files. RunPackaged does not set it, so a test that uses
        // both modes has to run the packaged one first.
        Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxEditor);
        DataRoot root(Root().string());
        return RunSection();
    }
    int RunPackaged()
    {
        TablePacker::Report report;
        std::string error;
        // A fatal ASSERT cannot be used in a function that returns a value, so a failed packing is
        // reported here and the section still runs.
        EXPECT_TRUE(TablePacker::PackSkillBundle(Root(), Bundle(), report, error)) << error;
        return RunSection();
    }
    std::size_t NewProblems() const { return LaunchMng::Problems().size() - m_ProblemsBefore; }
    // Paths below the script folder with forward slashes, the form in which a packaged run lists
    // its scripts, so the orders of both modes can be compared.
    std::vector<std::string> Relative(const std::vector<std::string>& paths) const
    {
        std::vector<std::string> names;
        for (const std::string& path : paths)
            names.push_back(fs::path(path).lexically_relative(Scripts()).generic_string());
        return names;
    }
    // The duration of the first section, or -1 when the skill is not stored or has no section.
    int SectionOf(int id) const
    {
        auto skill = SkillConfigManager::Instance().GetSkillInstanceResource(id);
        return skill && skill->SectionCount() > 0 ? int(skill->Section(0)->Duration()) : -1;
    }

    fs::path m_Folder;
    std::size_t m_ProblemsBefore = 0;
};

TEST_F(SkillScriptLoadTest, TheFilesOfAFolderComeByNameBeforeItsSubFoldersDepthFirst)
{
    WriteScript("b.dsl", 1);
    WriteScript("a.dsl", 2);
    WriteScript("z/z1.dsl", 3);
    WriteScript("m/m2.dsl", 4);
    WriteScript("m/m1.dsl", 5);
    WriteScript("m/deep/d.dsl", 6);
    // A folder whose name ends like a script: it has to be entered, not listed as a file.
    WriteScript("dir.dsl/inner.dsl", 7);
    Write(Scripts() / "notes.txt", "not a script");
    // The extension is matched by case, so this file is left out just as the text file is.
    Write(Scripts() / "upper.DSL", "not matched");
    SkillScriptLoadResult result;
    const std::vector<std::string> files = InitSkillDSL::GetFiles(Scripts().string(), result);
    // "m/deep" sorts before "m/m1.dsl" by name, yet comes after it: files go before sub-folders at
    // every level, not only at the top.
    EXPECT_EQ(Relative(files), (std::vector<std::string>{"a.dsl", "b.dsl", "dir.dsl/inner.dsl", "m/m1.dsl", "m/m2.dsl",
                                                         "m/deep/d.dsl", "z/z1.dsl"}));
    EXPECT_EQ(result.ScriptsFailed, 0);
}

TEST_F(SkillScriptLoadTest, TheEditorLoadsEveryLooseScriptInOneFrameAndSkipsTheBadOnesWithTheirFiles)
{
    WriteScript("a_first.dsl", 1, 100);
    // The first skill is well formed and the second is not, so the file counts as failed although
    // skill 2 stays stored.
    Write(Scripts() / "b_bad_id.dsl", "skill(2) { section(1) { }; };\nskill(two) { section(1) { }; };\n");
    Write(Scripts() / "c_broken.dsl", "skill(3) { section(1) { ;\n");
    // The bytes 0xff 0xfe are not valid UTF-8. The text itself parses, so it is the name that
    // makes this file fail.
    Write(Scripts() / std::string("d_\xff\xfe.dsl"), "skill(4) { };");
    WriteScript("sub/again.dsl", 1, 300);  // the same id, later in the order
    LogCapture log;
    const int frames = RunEditor();
    const SkillScriptLoadResult& result = InitSkillDSL::LastResult();
    EXPECT_EQ(result.Mode, TableStorageMode::Development);
    // Every file as the section starts; it ends in the next frame.
    EXPECT_EQ(frames, 1);
    // Scripts that fail to parse keep their place in the order; the file with the bad name never
    // enters it. Four entries and that one file make up the 2 loaded and 3 failed below.
    EXPECT_EQ(Relative(result.Order),
              (std::vector<std::string>{"a_first.dsl", "b_bad_id.dsl", "c_broken.dsl", "sub/again.dsl"}));
    EXPECT_EQ(result.ScriptsLoaded, 2);
    EXPECT_EQ(result.ScriptsFailed, 3);
    EXPECT_EQ(result.SkillsLoaded, 2);
    // The script in the sub-folder comes last, so its 300 replaces the 100 of a_first.dsl.
    EXPECT_EQ(SectionOf(1), 300);
    EXPECT_EQ(SectionOf(2), 1);  // stored before the malformed id ended the file
    EXPECT_FALSE(SkillConfigManager::Instance().ExistSkill(3));
    EXPECT_EQ(NewProblems(), 3u);
    for (const char* file : {"b_bad_id.dsl", "c_broken.dsl", "d_"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(log.CountContaining(std::string("[Error]:InitSkillDSL: skill script ") + (Scripts() / file).string()),
                  1u);
    }
    EXPECT_EQ(log.CountContaining("[Info]:LoadSkill. throw exception:skill id 'two' in "), 1u);
    EXPECT_TRUE(Engine::Console::Contains("StartSection...InitSkillDSL"));
    EXPECT_TRUE(Engine::Console::Contains((Scripts() / "a_first.dsl").string()));
    EXPECT_TRUE(Engine::Console::Contains("EndSection...InitSkillDSL"));
}

TEST_F(SkillScriptLoadTest, AnEditorWithoutTheScriptFolderLoadsNothingAndGoesOn)
{
    // The data root exists and only the script folder under it is absent. That counts as one
    // failed script and one launch problem, and the section still ends in its usual single frame.
    fs::create_directories(Root());
    EXPECT_EQ(RunEditor(), 1);
    const SkillScriptLoadResult& result = InitSkillDSL::LastResult();
    EXPECT_EQ(result.ScriptsLoaded, 0);
    EXPECT_EQ(result.ScriptsFailed, 1);
    EXPECT_EQ(NewProblems(), 1u);
    EXPECT_EQ(SkillConfigManager::Instance().SkillCount(), 0);
}

TEST_F(SkillScriptLoadTest, APackagedLaunchParsesOneScriptOfTheBundlePerFrameAndUnloadsIt)
{
    WriteScript("a.dsl", 1);
    // The bad script stands between good ones, so the three loaded scripts show that parsing goes
    // on after a failure.
    Write(Scripts() / "b.dsl", "skill(oops) { };");
    WriteScript("c.dsl", 3);
    WriteScript("sub/d.dsl", 4);
    LogCapture log;
    const int frames = RunPackaged();
    const SkillScriptLoadResult& result = InitSkillDSL::LastResult();
    EXPECT_EQ(result.Mode, TableStorageMode::Packaged);
    EXPECT_EQ(result.Order, (std::vector<std::string>{"a.dsl", "b.dsl", "c.dsl", "sub/d.dsl"}));
    EXPECT_EQ(result.ScriptsLoaded, 3);
    EXPECT_EQ(result.ScriptsFailed, 1);
    EXPECT_EQ(result.SkillsLoaded, 3);
    EXPECT_TRUE(result.BundleError.empty());
    EXPECT_EQ(log.CountContaining("[Error]:InitSkillDSL: skill script b.dsl is skipped: skill id 'oops'"), 1u);
    EXPECT_EQ(NewProblems(), 1u);
    // The fetch ends in the first frame, which parses a script as it resumes
    // and another at its end; every later script takes a frame of its own,
    // and the section ends in the frame after the unload.
    EXPECT_EQ(frames, 1 + 3 + 1);
    EXPECT_TRUE(Engine::AssetBundle::LoadedBundles().empty());
    EXPECT_TRUE(Engine::Console::Contains(BuiltinBundleLocation(c_SkillBundleName)));
}

TEST_F(SkillScriptLoadTest, AMissingBundleLoadsNoScriptAndTheSectionEnds)
{
    LogCapture log;
    // A result of -1 would mean that the section never ended. The exact number of frames is left
    // open here.
    EXPECT_GT(RunSection(), 0);
    const SkillScriptLoadResult& result = InitSkillDSL::LastResult();
    EXPECT_FALSE(result.BundleError.empty());
    EXPECT_EQ(result.ScriptsLoaded, 0);
    EXPECT_EQ(result.SkillsLoaded, 0);
    // Fatal, because the last line calls back() on the problem list, which must not be empty.
    ASSERT_EQ(NewProblems(), 1u);
    // Beside the engine's own line on the fetch, the section writes one empty
    // line to the error console; the reason is the launch problem's.
    const std::vector<std::string> errors = Engine::Console::Texts(Engine::ConsoleLevel::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "");
    EXPECT_EQ(std::count(errors.begin(), errors.end(), std::string()), 1);
    EXPECT_NE(LaunchMng::Problems().back().Text.find(result.BundleError), std::string::npos);
}

// The signature and 18 zero bytes form the 22-byte end record of a zip archive, with its entry
// counts at zero. Unlike a missing bundle, such a file opens without an error and adds no launch
// problem.
TEST_F(SkillScriptLoadTest, AnEmptyBundleIsUnloadedAtOnceAndTheSectionEndsOneFrameLater)
{
    // An archive with no entry: the end-of-directory record alone.
    Write(Bundle(), std::string("PK\x05\x06", 4) + std::string(18, '\0'));
    const int frames = RunSection();
    const SkillScriptLoadResult& result = InitSkillDSL::LastResult();
    ASSERT_TRUE(result.BundleError.empty()) << result.BundleError;
    EXPECT_EQ(frames, 1 + 1);
    EXPECT_EQ(result.ScriptsLoaded + result.ScriptsFailed, 0);
    EXPECT_TRUE(Engine::AssetBundle::LoadedBundles().empty());
    EXPECT_EQ(NewProblems(), 0u);
}

TEST_F(SkillScriptLoadTest, EverySampleSkillLoadsInBothModesWithNoFailure)
{
    // The client registers every trigger keyword before the launch loads scripts.
    RegisterGfxTriggers(SkillTrigerManager::Instance());
    fs::copy(DataRoot::Sample(), Root(), fs::copy_options::recursive);
    RunPackaged();
    // Copied by value, so that the figures of the packaged run survive the editor run that
    // follows.
    const SkillScriptLoadResult packaged = InitSkillDSL::LastResult();
    // Without this the editor run would start with the packaged run's skills already stored.
    SkillConfigManager::Instance().Clear();
    RunEditor();
    const SkillScriptLoadResult editor = InitSkillDSL::LastResult();
    for (const SkillScriptLoadResult* result : {&packaged, &editor}) {
        SCOPED_TRACE(result == &packaged ? "packaged" : "editor");
        EXPECT_EQ(result->ScriptsFailed, 0);
        EXPECT_GT(result->ScriptsLoaded, 0);
        // Every listed script was loaded, so none was dropped without being counted as a failure.
        EXPECT_EQ(result->ScriptsLoaded, std::int32_t(result->Order.size()));
    }
    EXPECT_EQ(packaged.SkillsLoaded, editor.SkillsLoaded);
    std::vector<std::string> editorOrder = Relative(editor.Order);
    EXPECT_EQ(packaged.Order, editorOrder);
}

}  // namespace
