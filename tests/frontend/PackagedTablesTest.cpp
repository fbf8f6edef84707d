// The table loader in both storage modes: loose files inside the editor, the
// built-in table bundle otherwise.  The providers are process-wide, so every
// run that loads real tables starts from emptied providers and a fresh
// engine, and reports what it saw as "key=value" lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/DataTable/Action/SoundConfigProvider.h"
#include "Common/DataTable/Ai/AiRobotConfigProvider.h"
#include "Common/DataTable/DataTableEntry.h"
#include "Common/DataTable/Scene/ScrollMessageConfigProvider.h"
#include "Common/DataTable/Skill/SkillConfigProvider.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/WordFilter.h"
#include "Common/Support/DataRoot.h"
#include "Common/Support/FreshDataTables.h"
#include "FrontendTestSupport.h"
#include "Platform/Engine/Assets/AssetBundle.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Support/FileMaker.h"
#include "frontend/InitData.h"
#include "frontend/LaunchMng.h"
#include "frontend/LaunchSections.h"
#include "frontend/TableLoadSchedule.h"
#include "tools/packtables/TablePacker.h"
#include "TestPaths.h"

namespace {

namespace fs = std::filesystem;
using Report = std::map<std::string, std::string>;

// Runs the section's routine as the launch does, on a component of its own.
class SectionHost : public Engine::Component {
public:
    // Run sets this as its very last act, so a true value means StartSection, the awaited routine
    // and EndSection have all finished; RunInitData polls it after each frame.
    bool Done = false;
    int Frames = 0;
    // Takes the section by reference and keeps using it across suspensions, so the caller has to
    // keep the section alive until Done is set. RunInitData does that by holding it as a local
    // around its frame loop.
    Engine::Routine Run(InitData& section)
    {
        section.StartSection();
        co_await section.ProcessSection();
        section.EndSection();
        Done = true;
    }
};

// LaunchMng keeps the problems of the whole process; a run counts its own.
std::size_t g_ProblemsBefore = 0;

// Steps frames until the section's routine has ended; the frames it took.
int RunInitData()
{
    // The problem list grows over the whole process, so its size is noted before the section
    // starts. ResultLines and RunLoose subtract this number: with 3 problems noted here and 5
    // afterwards, the run reports 2.
    g_ProblemsBefore = LaunchMng::Problems().size();
    InitData section;
    SectionHost* host = Engine::CreateGameObject("host")->AddComponent<SectionHost>();
    host->StartRoutine(host->Run(section));
    int frames = 0;
    // The limit of 500 frames turns a routine that never ends into a failed expectation instead of
    // a hanging test program. Each turn is one engine frame of 0.016 seconds, which gives the
    // awaited routine its chance to go on.
    while (!host->Done && frames < 500) {
        Engine::RunFrame(0.016f);
        ++frames;
    }
    // A count of -1 marks a routine still unfinished at the limit, so it cannot be mistaken for a
    // real number of frames.
    return host->Done ? frames : -1;
}

// Writes one line per registered table, keyed by its root label, such as
// "count.CorpsLevelConfig=0" for a table left empty. The tests build the same key from the entry
// when they compare two runs.
std::string Counts()
{
    std::string text;
    for (const DataTableEntry& entry : AllDataTables())
        text += "count." + entry.m_RootLabel + "=" + std::to_string(entry.m_Count()) + "\n";
    return text;
}

// The key must hold no '=' and neither part a line break, because FreshRun splits the text at line
// ends and then at the first '='. A value may hold further '=' signs, as the sink line of the
// scroll message test does.
std::string Line(const std::string& key, const std::string& value) { return key + "=" + value + "\n"; }
std::string Line(const std::string& key, long value) { return Line(key, std::to_string(value)); }

// Reads the state that the last load left in the process: its result, the bundles still open, the
// word list and the problems since g_ProblemsBefore. It therefore belongs after RunInitData inside
// the same run; otherwise the problem difference is taken from an older snapshot.
std::string ResultLines()
{
    const TableLoadResult& result = InitData::LastResult();
    return Line("loaded", result.TablesLoaded) + Line("failed", result.TablesFailed) +
           Line("order", long(result.Order.size())) + Line("bundleError", result.BundleError) +
           Line("bundlesLeft", long(Engine::AssetBundle::LoadedBundles().size())) +
           Line("words", WordFilter::Instance().WordCount()) +
           Line("problems", long(LaunchMng::Problems().size() - g_ProblemsBefore));
}

class PackagedTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder comes first because both the engine reset and the empty word file below need
        // a path inside it.
        m_Folder = FrontendTests::FreshFolder("tables");
        FrontendTests::ResetEngine(m_Folder);
        Engine::Console::Clear();
        ForgetSensitiveWords();
    }
    void TearDown() override
    {
        // The sink is process-wide, so it is replaced by an empty one here; a callback installed
        // by one test would otherwise still be called by a load in the next.
        InitData::SetScrollMessageSink({});
        Engine::Reset();
        ForgetSensitiveWords();
        // The folder goes last, since ForgetSensitiveWords has just written its empty file into
        // it.
        fs::remove_all(m_Folder);
    }

    // The word list keeps its words until a load replaces them; an empty
    // file replaces them with none.
    void ForgetSensitiveWords()
    {
        const fs::path none = m_Folder / "no-sensitive-words.txt";
        // The temporary stream creates the file and closes it at once, so the load on the next
        // line finds an existing file of zero bytes and not a missing one.
        std::ofstream(none, std::ios::binary).close();
        WordFilter::Instance().Load(none.string());
    }

    // Runs `work` as the launch of a new process would find things: empty
    // table providers and word list, a fresh engine (the test's folders, a
    // device platform, an empty console).  Its "key=value" lines come back
    // as a map.
    Report FreshRun(const std::function<std::string()>& work)
    {
        // Clears what an earlier run in the same test may have left, since one test often calls
        // FreshRun two times and compares the reports. The work must set its own platform and sink
        // afterwards: anything set before this call is undone here.
        ResetAllDataTables();
        ForgetSensitiveWords();
        InitData::SetScrollMessageSink({});
        FrontendTests::ResetEngine(m_Folder);
        Engine::Console::Clear();
        Report report;
        std::string text;
        try {
            text = work();
        } catch (const std::exception& e) {
            // An exception becomes an "error" entry and the lines gathered so far are lost.
            // Callers check for that key first, because at() on a missing key would throw and hide
            // the real reason.
            report["error"] = "the run raised: " + std::string(e.what());
            return report;
        }
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            // Only the first '=' separates key and value: "sink=scroll=4 robots=0" gives the key
            // "sink" and the value "scroll=4 robots=0". A line without the sign is skipped, and a
            // repeated key keeps its last value.
            std::size_t eq = line.find('=');
            if (eq != std::string::npos)
                report[line.substr(0, eq)] = line.substr(eq + 1);
        }
        // Work that returned no usable line also counts as an error, so a run that did nothing
        // cannot pass for a good one.
        if (report.empty())
            report["error"] = "the run reported nothing";
        return report;
    }

    // The packaged application folder of the test; the engine's data path.
    fs::path App() const { return m_Folder / "app"; }
    // The path is asked of the packer itself, so hand-made bundles written by the tests land at
    // the same place as those PackApplication produces for this folder.
    fs::path TableBundle() const { return TablePacker::BundleFolder(App()) / c_TableBundleName; }

    void Pack(const fs::path& dataRoot)
    {
        // The assertion macro returns from the enclosing function, which is why this helper is
        // void. A failure leaves Pack only; the calling test goes on and its own checks then run
        // against whatever was written.
        TablePacker::Report report;
        std::string error;
        ASSERT_TRUE(TablePacker::PackApplication(dataRoot, App(), report, error)) << error;
    }

    // The sample data with the given files taken out.
    fs::path SampleWithout(const std::vector<std::string>& files)
    {
        // The shared sample is copied whole and files are removed from the copy only, so other
        // tests keep the full data. The target name is fixed and existing files are not
        // overwritten, so a second call in one test would throw from fs::copy.
        fs::path copy = m_Folder / "data";
        fs::copy(DataRoot::Sample(), copy, fs::copy_options::recursive);
        for (const std::string& file : files)
            fs::remove(copy / file);
        return copy;
    }

    // One fresh run of the section, in the given mode, over the sample data.
    Report RunMode(TableStorageMode mode, const std::function<std::string()>& extra = {})
    {
        // Capturing by reference is sound here because FreshRun calls the work before it returns
        // and does not keep it.
        return FreshRun([&] {
            // Only the development run has a data root: the packaged one must
            // find everything in the bundle.
            std::optional<DataRoot> root;
            // The optional is declared outside this block so that the data root stays in place
            // during RunInitData and while the lines are built. Packaged mode needs no platform
            // call, as FreshRun has just put a device platform back.
            if (mode == TableStorageMode::Development) {
                Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxEditor);
                root.emplace(DataRoot::Sample());
            }
            int frames = RunInitData();
            // An empty extra function tests as false and adds nothing, which is what the default
            // argument relies on.
            return Line("frames", frames) + ResultLines() + Counts() + (extra ? extra() : std::string());
        });
    }

    // One fresh run of the section from the loose files under `root`, as
    // inside the editor; the problems it reported come back as "problem.N".
    Report RunLoose(const std::string& root)
    {
        return FreshRun([&] {
            Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxEditor);
            // A named object, because the root has to stay in force until the run has ended; an
            // unnamed temporary would be gone at the semicolon.
            DataRoot data(root);
            int frames = RunInitData();
            std::string text = Line("frames", frames) + ResultLines() + Counts();
            // Starts at the snapshot and numbers from zero: if 7 problems stood there before, the
            // entry at index 7 is reported as "problem.0". Tests can then name a problem whatever
            // ran earlier in the process.
            for (std::size_t i = g_ProblemsBefore; i < LaunchMng::Problems().size(); ++i)
                text += Line("problem." + std::to_string(i - g_ProblemsBefore), LaunchMng::Problems()[i].Text);
            return text;
        });
    }

    fs::path m_Folder;
    // No test leaves tables behind for the tests after it.
    FreshDataTables m_Fresh;
};

// Works in another folder for its lifetime.
class WorkingFolder {
public:
    // The old folder is stored in the initialiser list, before the body changes it. The working
    // folder belongs to the whole process, so objects of this class have to be nested, the last
    // one made being the first destroyed.
    explicit WorkingFolder(const fs::path& folder)
        : m_Previous(fs::current_path())
    {
        fs::current_path(folder);
    }
    ~WorkingFolder() { fs::current_path(m_Previous); }
    // Copying is ruled out because each copy would restore the folder in its own destructor,
    // possibly long after someone else had moved on.
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    fs::path m_Previous;
};

// LinuxEditor and LinuxPlayer stand on opposite sides, which shows that the editor flag decides
// the mode and not the operating system.
TEST_F(PackagedTablesTest, TheModeFollowsTheEditorFlag)
{
    EXPECT_EQ(InitData::CurrentMode(), TableStorageMode::Packaged);  // the default platform is a device
    for (auto platform : {Engine::RuntimePlatform::LinuxEditor, Engine::RuntimePlatform::WindowsEditor,
                          Engine::RuntimePlatform::OSXEditor}) {
        Engine::Application::SetPlatform(platform);
        EXPECT_EQ(InitData::CurrentMode(), TableStorageMode::Development);
    }
    for (auto platform : {Engine::RuntimePlatform::Android, Engine::RuntimePlatform::IPhonePlayer,
                          Engine::RuntimePlatform::LinuxPlayer}) {
        Engine::Application::SetPlatform(platform);
        EXPECT_EQ(InitData::CurrentMode(), TableStorageMode::Packaged);
    }
}

TEST_F(PackagedTablesTest, TheBundlePackedFromTheSampleLoadsTheRowsOfTheLooseFiles)
{
    // Packing once is enough for both runs: FreshRun empties the providers but is given the same
    // folder each time. The development run is pointed at the loose sample by its own DataRoot.
    Pack(DataRoot::Sample());
    Report loose = RunMode(TableStorageMode::Development);
    Report packed = RunMode(TableStorageMode::Packaged);
    // The streamed operand is evaluated only when the assertion fails, so indexing the map here
    // does not add an empty "error" entry to a good report.
    ASSERT_EQ(loose.count("error"), 0u) << loose["error"];
    ASSERT_EQ(packed.count("error"), 0u) << packed["error"];

    for (const Report* report : {&loose, &packed}) {
        EXPECT_EQ(report->at("loaded"), "92");
        EXPECT_EQ(report->at("failed"), "0");
        EXPECT_EQ(report->at("problems"), "0");
        EXPECT_NE(report->at("words"), "0");
    }
    // Counting the compared tables guards the loop itself: with an empty table list every
    // comparison inside would pass without having checked anything.
    int tables = 0;
    for (const DataTableEntry& entry : AllDataTables()) {
        const std::string key = "count." + entry.m_RootLabel;
        SCOPED_TRACE(key);
        EXPECT_EQ(packed.at(key), loose.at(key));
        // Equality alone would also hold if both modes had loaded nothing, so the count must be
        // different from zero as well.
        EXPECT_NE(packed.at(key), "0");
        ++tables;
    }
    EXPECT_EQ(tables, 92);
    EXPECT_EQ(packed.at("words"), loose.at("words"));
    // The same steps, plus the fetch and the unload.
    EXPECT_GT(std::stoi(packed.at("frames")), std::stoi(loose.at("frames")));
    EXPECT_EQ(packed.at("bundlesLeft"), "0");
}

TEST_F(PackagedTablesTest, ALooseDataRootRelativeToTheWorkingFolderLoadsEveryTable)
{
    Report absolute = RunLoose(DataRoot::Sample());
    // Declared outside the block so that the report outlives the WorkingFolder. The old folder is
    // back before the first assertion, which could leave the test early.
    Report relative;
    {
        // As a user types it: client --editor --data data/sample
        WorkingFolder source(ClientSourceDir());
        relative = RunLoose("data/sample");
    }
    ASSERT_EQ(absolute.count("error"), 0u) << absolute["error"];
    ASSERT_EQ(relative.count("error"), 0u) << relative["error"];
    EXPECT_EQ(relative.at("loaded"), "92");
    EXPECT_EQ(relative.at("failed"), "0");
    EXPECT_EQ(relative.at("problems"), "0") << relative["problem.0"];
    EXPECT_EQ(relative.at("words"), absolute.at("words"));
    for (const DataTableEntry& entry : AllDataTables()) {
        const std::string key = "count." + entry.m_RootLabel;
        SCOPED_TRACE(key);
        EXPECT_NE(relative.at(key), "0");
        EXPECT_EQ(relative.at(key), absolute.at(key));
    }
}

TEST_F(PackagedTablesTest, AMissingLooseFileFailsItsTableAndTheNextTablesLoad)
{
    // Takes out one table file and the word list, two things that are counted differently: the
    // table lowers "loaded" from 92 to 91 and raises "failed" to 1, while the word list touches
    // neither.
    const fs::path root = SampleWithout({"Public/Corps/CorpsLevelConfig.txt", c_SensitiveDictionaryFile});
    Report loose = RunLoose(root.string());
    ASSERT_EQ(loose.count("error"), 0u) << loose["error"];
    EXPECT_EQ(loose.at("count.CorpsLevelConfig"), "0");
    EXPECT_NE(loose.at("count.CorpsMemberConfig"), "0");
    EXPECT_EQ(loose.at("loaded"), "91");
    EXPECT_EQ(loose.at("failed"), "1");
    // One problem for the table and one for the word list. The table comes first because the word
    // list is loaded after it, and the texts below rely on that order.
    EXPECT_EQ(loose.at("problems"), "2");
    EXPECT_EQ(loose.at("problem.0"),
              "table CorpsLevelConfig: no file " + (root / "Public/Corps/CorpsLevelConfig.txt").string());
    EXPECT_EQ(loose.at("problem.1"),
              "sensitive words: Could not find file '" + (root / c_SensitiveDictionaryFile).string() + "'.");
}

// Order lists the tables that were tried, not those that succeeded, so it still reaches 92
// although none loaded. The problems are 92 tables plus the word list, which makes 93.
TEST_F(PackagedTablesTest, ALooseDataRootThatDoesNotExistFailsEveryTable)
{
    Report loose = RunLoose((m_Folder / "no-such-root").string());
    ASSERT_EQ(loose.count("error"), 0u) << loose["error"];
    EXPECT_EQ(loose.at("loaded"), "0");
    EXPECT_EQ(loose.at("failed"), "92");
    EXPECT_EQ(loose.at("order"), "92");
    EXPECT_EQ(loose.at("problems"), "93");  // and the word list
}

TEST_F(PackagedTablesTest, AFailedFetchLoadsNoTableAndEndsTheRoutine)
{
    // No bundle under the application folder: nothing is loaded.
    int frames = RunInitData();
    // Fewer than 5 frames shows that the routine stops after the failed fetch and does not walk
    // through the 48 steps of the packaged schedule with nothing to read.
    EXPECT_GT(frames, 0);
    EXPECT_LT(frames, 5);
    const TableLoadResult& result = InitData::LastResult();
    EXPECT_EQ(result.Mode, TableStorageMode::Packaged);
    EXPECT_EQ(result.TablesLoaded, 0);
    // Every table the bundle should have held is missing.
    EXPECT_EQ(result.TablesFailed, 92);
    // No table was even tried, unlike the missing loose root, where each one is tried and fails.
    // The count of 92 failures above is therefore not derived from Order.
    EXPECT_TRUE(result.Order.empty());
    ASSERT_FALSE(result.BundleError.empty());
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, result.BundleError));
    EXPECT_EQ(SoundConfigProvider::Instance().GetCount(), 0);
    // The checks below call back(), which is undefined on an empty list, so this has to be an
    // assertion that ends the test.
    ASSERT_FALSE(LaunchMng::Problems().empty());
    EXPECT_EQ(LaunchMng::Problems().back().Section, "InitData");
    EXPECT_NE(LaunchMng::Problems().back().Text.find(c_TableBundleName), std::string::npos);
}

TEST_F(PackagedTablesTest, AMissingAssetIsNamedOnTheErrorConsoleAndTheNextTablesLoad)
{
    Pack(SampleWithout({"Public/Corps/CorpsLevelConfig.txt", c_SensitiveDictionaryFile}));
    Report packed = FreshRun([] {
        RunInitData();
        std::string text = ResultLines() + Counts();
        // rfind with position 0 tests for a prefix. The prefix is 29 characters long with its
        // final space, so substr(29) leaves the asset name: a line ending in "CorpsLevelConfig"
        // becomes "missing.CorpsLevelConfig=1".
        for (const std::string& line : Engine::Console::Texts(Engine::ConsoleLevel::Error))
            if (line.rfind("Table Does Not has TextAset: ", 0) == 0)
                text += Line("missing." + line.substr(29), "1");
        return text;
    });
    ASSERT_EQ(packed.count("error"), 0u) << packed["error"];
    EXPECT_EQ(packed.at("missing.CorpsLevelConfig"), "1");
    EXPECT_EQ(packed.at("missing.SensitiveDictionary"), "1");
    EXPECT_EQ(packed.at("count.CorpsLevelConfig"), "0");
    EXPECT_NE(packed.at("count.CorpsCommonConfig"), "0");  // before it in its step
    EXPECT_NE(packed.at("count.CorpsMemberConfig"), "0");  // after it
    // The missing table still appears in "order", so 91 loaded and 1 failed add up to the 92
    // tried. The word list again counts as a problem but not as a failed table, hence 2 problems
    // below.
    EXPECT_EQ(packed.at("loaded"), "91");
    EXPECT_EQ(packed.at("failed"), "1");
    EXPECT_EQ(packed.at("order"), "92");
    EXPECT_EQ(packed.at("words"), "0");
    EXPECT_EQ(packed.at("problems"), "2");
    EXPECT_EQ(packed.at("bundlesLeft"), "0");
}

// Calls LoadStep directly on a hand-made bundle with recording entries, so that what each loader
// receives can be seen without real providers. The loader of a missing asset is still called, but
// with a null stream.
TEST_F(PackagedTablesTest, AStepHandsEachTableItsOwnAssetAndNoStreamForAMissingOne)
{
    ASSERT_TRUE(EngineTests::MakeZip(TableBundle(), {{"First.txt", "Id\n1\n"}, {"sub/Third.TXT", "Id\n3\n"}}));
    std::string error;
    auto bundle = Engine::AssetBundle::LoadFromFile(TableBundle().string(), &error);
    ASSERT_TRUE(bundle) << error;

    std::vector<std::string> seen;
    // The recording vector is captured by reference because the loaders run after this lambda has
    // returned. The label is a parameter that is gone by then, so the stream loader keeps a copy.
    // The file loader records "file!", which would show up below if a bundle step ever used it.
    auto entry = [&seen](const std::string& label, const std::string& asset) {
        return DataTableEntry{"Public/" + label + ".txt",
                              label,
                              [&seen](const std::string&, const std::string&) { seen.push_back("file!"); },
                              [] { return 0; },
                              [&seen, label](std::istream* stream) {
                                  // The stream has to be tested before it is read: a null pointer
                                  // is how a loader learns that its asset is missing.
                                  std::string text;
                                  if (stream)
                                      text.assign(std::istreambuf_iterator<char>(*stream),
                                                  std::istreambuf_iterator<char>());
                                  seen.push_back(label + ":" + (stream ? text : "none"));
                              },
                              asset};
    };
    // Asset names are matched by file name without extension, ignoring case.
    std::vector<DataTableEntry> entries = {entry("A", "first"), entry("B", "Second"), entry("C", "THIRD")};
    TableLoadResult result;
    // "first" finds "First.txt" and "THIRD" finds "sub/Third.TXT", so neither case nor folder
    // matters. "Second" has no counterpart, which gives 2 loaded and 1 failed.
    InitData::LoadStep({"A", "B", "C"}, entries, *bundle, result);

    EXPECT_EQ(seen, (std::vector<std::string>{"A:Id\n1\n", "B:none", "C:Id\n3\n"}));
    EXPECT_EQ(result.TablesLoaded, 2);
    EXPECT_EQ(result.TablesFailed, 1);
    EXPECT_EQ(Engine::Console::Texts(Engine::ConsoleLevel::Error),
              (std::vector<std::string>{"Table Does Not has TextAset: Second"}));
    bundle->Unload(true);
}

TEST_F(PackagedTablesTest, AnAssetThatCannotBeReadIsReportedWithTheArchivesReasonNotAsMissing)
{
    ASSERT_TRUE(EngineTests::MakeZip(TableBundle(), {{"A.txt", "Id\n1\n"}, {"B.txt", "Id\n2\nthe rows of B\n"}}, true));
    // Damage B's stored bytes: its checksum no longer matches.
    std::string bytes = EngineTests::ReadFile(TableBundle());
    // The rows can be found as plain text only if the archive keeps the entry uncompressed, and
    // the assertion below confirms that before any byte is changed.
    std::size_t rows = bytes.find("the rows of B");
    ASSERT_NE(rows, std::string::npos);
    // Exchanges one letter for another of the same length. Sizes and offsets in the archive stay
    // right, so the bundle still opens and the damage comes to light only when B is read.
    bytes[rows] = 'T';
    std::ofstream(TableBundle(), std::ios::binary | std::ios::trunc) << bytes;
    std::string error;
    auto bundle = Engine::AssetBundle::LoadFromFile(TableBundle().string(), &error);
    ASSERT_TRUE(bundle) << error;

    std::vector<std::string> seen;
    // The loose-file loader is left empty because a bundle step works with the stream loader
    // alone. No asset name is given either, and the tables are still expected to find the files
    // named after their labels.
    auto entry = [&seen](const std::string& name) {
        return DataTableEntry{
            "Public/" + name + ".txt",
            name,
            {},
            [] { return 0; },
            [&seen, name](std::istream* stream) { seen.push_back(name + (stream ? ":stream" : ":none")); }};
    };
    std::vector<DataTableEntry> entries = {entry("A"), entry("B")};
    // Problems from earlier tests are still in the list, so only the growth from here on can be
    // checked.
    std::size_t problemsBefore = LaunchMng::Problems().size();
    TableLoadResult result;
    InitData::LoadStep({"A", "B"}, entries, *bundle, result);
    bundle->Unload(true);

    EXPECT_EQ(seen, (std::vector<std::string>{"A:stream", "B:none"}));
    EXPECT_EQ(result.TablesLoaded, 1);
    EXPECT_EQ(result.TablesFailed, 1);
    ASSERT_EQ(LaunchMng::Problems().size(), problemsBefore + 1);
    const std::string& problem = LaunchMng::Problems().back().Text;
    // Only the start is compared, as the archive's own reason follows the asset name. The loop
    // below then makes sure that an unreadable asset is not also announced as a missing one.
    EXPECT_EQ(problem.rfind("table B: B.txt", 0), 0u) << problem;
    for (const std::string& line : Engine::Console::Texts(Engine::ConsoleLevel::Error))
        EXPECT_EQ(line.find("Table Does Not has TextAset"), std::string::npos) << line;
}

TEST_F(PackagedTablesTest, ATableThatThrowsFromTheBundleIsReportedAndTheOthersLoad)
{
    ASSERT_TRUE(EngineTests::MakeZip(TableBundle(), {{"A.txt", "a"}, {"B.txt", "b"}, {"C.txt", "c"}}));
    auto bundle = Engine::AssetBundle::LoadFromFile(TableBundle().string());
    ASSERT_TRUE(bundle);
    std::vector<std::string> loaded;
    auto entry = [&loaded](const std::string& name, bool throws) {
        return DataTableEntry{"Public/" + name + ".txt",
                              name,
                              {},
                              [] { return 0; },
                              [&loaded, name, throws](std::istream*) {
                                  if (throws)
                                      throw std::runtime_error("bad cell in " + name);
                                  loaded.push_back(name);
                              }};
    };
    std::vector<DataTableEntry> entries = {entry("A", false), entry("B", true), entry("C", false)};
    std::size_t problemsBefore = LaunchMng::Problems().size();
    TableLoadResult result;
    // "Missing" names a table that has no entry at all. It counts as failed beside B, which gives
    // 2 failures and 2 problems; B comes earlier in the step, so its problem is the first of the
    // two.
    InitData::LoadStep({"A", "B", "Missing", "C"}, entries, *bundle, result);

    EXPECT_EQ(loaded, (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(result.TablesLoaded, 2);
    EXPECT_EQ(result.TablesFailed, 2);
    ASSERT_EQ(LaunchMng::Problems().size(), problemsBefore + 2);
    EXPECT_EQ(LaunchMng::Problems()[problemsBefore].Text, "table B: bad cell in B");
    bundle->Unload(true);
}

TEST_F(PackagedTablesTest, TheSoundConfigurationReadsItsOwnAssetFromTheBundle)
{
    const std::string soundData = EngineTests::ReadFile(fs::path(DataRoot::Sample()) / "Public/Skill/SoundData.txt");
    // The bundle's sound configuration is the header and the row of id 1 only.
    std::size_t rowOne = soundData.find("\n1\t");
    ASSERT_NE(rowOne, std::string::npos);
    // Header and row are both cut with their line breaks. rowOne is the break before the row, so
    // with rowOne 10 and the next break at 25 the cut starts at 11 and takes 15 characters, up to
    // and including position 25.
    const std::string oneRow = soundData.substr(0, soundData.find('\n') + 1) +
                               soundData.substr(rowOne + 1, soundData.find('\n', rowOne + 1) - rowOne);
    ASSERT_TRUE(EngineTests::MakeZip(TableBundle(), {{"SoundData.txt", soundData}, {"SoundConfig.txt", oneRow}}));
    Report packed = FreshRun([this] {
        auto bundle = Engine::AssetBundle::LoadFromFile(TableBundle().string());
        TableLoadResult result;
        if (bundle)
            InitData::LoadStep({"SoundData", "SoundConfig"}, AllDataTables(), *bundle, result);
        return Line("bundle", bundle ? "yes" : "no") + Line("failed", result.TablesFailed) +
               Line("loaded", result.TablesLoaded) + Line("sound", SoundConfigProvider::Instance().GetCount()) +
               Line("skillSound", SkillConfigProvider::Instance().SoundLogicDataMgr().GetDataCount());
    });
    EXPECT_EQ(packed.at("bundle"), "yes");
    EXPECT_EQ(packed.at("loaded"), "2");
    // The two assets hold different numbers of rows on purpose. Exactly 1 here and more than 1 for
    // the skill sounds is possible only if each provider read its own asset.
    EXPECT_EQ(packed.at("sound"), "1");
    EXPECT_GT(std::stoi(packed.at("skillSound")), 1);
}

TEST_F(PackagedTablesTest, ScrollMessagesReachTheWorldOneStepEarlierFromTheBundleWithTheRobotTables)
{
    Pack(DataRoot::Sample());
    // Has to be called inside the work of a run, since FreshRun removes the sink just before. The
    // values are taken at the moment of the call, because after the load both modes look alike.
    auto sinkState = [] {
        // At the hand-over: what the world would see, and how far the load is.
        InitData::SetScrollMessageSink(MyAction<>([] {
            Engine::Console::Log(
                StringFormat("sink scroll={0} robots={1} order={2} bundles={3} frame={4}",
                             int(ScrollMessageConfigProvider::Instance().ScrollMessageConfigMgr().GetData().size()),
                             AiRobotConfigProvider::Instance().GetCount(), int(InitData::LastResult().Order.size()),
                             int(Engine::AssetBundle::LoadedBundles().size()), Engine::Time::FrameCount()));
        }));
        return std::string();
    };
    auto sinkLines = [] {
        std::string text;
        int calls = 0;
        // The sink's console lines are turned back into report lines with the leading "sink " of 5
        // characters cut off. Counting the calls matters because the report map would keep just
        // the last of several equal keys.
        for (const std::string& line : Engine::Console::Texts(Engine::ConsoleLevel::Log))
            if (line.rfind("sink ", 0) == 0) {
                text += Line("sink", line.substr(5));
                ++calls;
            }
        return text + Line("calls", calls);
    };
    Report loose = FreshRun([&] {
        sinkState();
        Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxEditor);
        DataRoot root(DataRoot::Sample());
        RunInitData();
        return sinkLines();
    });
    Report packed = FreshRun([&] {
        sinkState();
        RunInitData();
        return sinkLines();
    });
    ASSERT_EQ(loose.at("calls"), "1");
    ASSERT_EQ(packed.at("calls"), "1");
    // In the loose run the sink is called with 90 of the 92 tables tried and the robot table still
    // empty. In the packed run the last two tables are already in, so it sees 92, and the bundle
    // is still open.
    EXPECT_NE(loose.at("sink").find("robots=0 order=90 bundles=0"), std::string::npos) << loose.at("sink");
    EXPECT_EQ(loose.at("sink").find("scroll=0"), std::string::npos) << loose.at("sink");
    EXPECT_EQ(packed.at("sink").find("robots=0"), std::string::npos) << packed.at("sink");
    EXPECT_NE(packed.at("sink").find("order=92 bundles=1"), std::string::npos) << packed.at("sink");
}

TEST(PackagedTableScheduleTest, TheSameTablesInTheSameOrderWithTheRobotTablesOneStepEarlier)
{
    const auto& loose = TableLoadSchedule(TableStorageMode::Development);
    const auto& packed = TableLoadSchedule(TableStorageMode::Packaged);
    ASSERT_EQ(packed.size(), 48u);
    std::vector<std::string> looseOrder, packedOrder;
    for (std::size_t i = 0; i < loose.size(); ++i) {
        // Joins the steps into one flat list per mode. Comparing the flat lists shows that the
        // modes differ only in where the steps are divided, not in the order of the tables.
        looseOrder.insert(looseOrder.end(), loose[i].Tables.begin(), loose[i].Tables.end());
        packedOrder.insert(packedOrder.end(), packed[i].Tables.begin(), packed[i].Tables.end());
        // Indices 0 to 45 are steps 1 to 46, which are the same in both modes and carry no extra
        // work in the packed one. The last two packed steps are checked one by one after the loop.
        if (i < 46) {
            EXPECT_EQ(packed[i].Tables, loose[i].Tables) << "step " << i + 1;
            EXPECT_FALSE(packed[i].HandScrollMessagesToWorld || packed[i].LoadSensitiveWords) << "step " << i + 1;
        }
    }
    EXPECT_EQ(packedOrder, looseOrder);
    EXPECT_EQ(packed[46].Tables, (std::vector<std::string>{"AiRobotConfig", "AdvertisementConfig"}));
    EXPECT_TRUE(packed[46].HandScrollMessagesToWorld);
    EXPECT_FALSE(packed[46].LoadSensitiveWords);
    EXPECT_TRUE(packed[47].Tables.empty());
    EXPECT_TRUE(packed[47].LoadSensitiveWords);
    EXPECT_FALSE(packed[47].HandScrollMessagesToWorld);
}

TEST(PackagedTableScheduleTest, EveryTableHasAStreamLoaderAndAnAssetNameOfItsOwn)
{
    std::map<std::string, std::string> byLowerName;
    for (const DataTableEntry& entry : AllDataTables()) {
        SCOPED_TRACE(entry.m_RootLabel);
        EXPECT_TRUE(entry.m_LoadStream);
        EXPECT_EQ(entry.m_AssetName, entry.m_RootLabel);
        std::string lower = entry.m_AssetName;
        // The character goes through unsigned char because std::tolower is undefined for negative
        // values, which a plain char can have.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        // Names are compared in lower case since assets are matched ignoring case. emplace reports
        // false when the name is taken and leaves the old value in place, so the message can name
        // the table that had it first.
        EXPECT_TRUE(byLowerName.emplace(lower, entry.m_RootLabel).second)
            << "shares its asset with " << byLowerName[lower];
    }
    EXPECT_EQ(byLowerName.size(), 92u);
    EXPECT_EQ(byLowerName.count("soundconfig"), 1u);
    EXPECT_EQ(byLowerName.count("sounddata"), 1u);
}

}
