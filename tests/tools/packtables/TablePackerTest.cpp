/*
 * Packs sample and hand-made data roots into asset bundles in a scratch folder, then loads the
 * bundles back through the engine and compares the asset text with the source files byte for byte.
 * The fixture gives each test its own folder and clears loaded bundles afterwards. Success tests
 * assert the pack result before opening a bundle, since the later checks mean nothing without it.
 * Failure tests look at the returned flag, the error text, and in some cases the missing list and
 * what is left on disk.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Common/DataTable/DataTableEntry.h"
#include "Platform/Engine/Assets/AssetBundle.h"
#include "Platform/Engine/Assets/TextAsset.h"
#include "Platform/Engine/Engine.h"
#include "tools/packtables/TablePacker.h"
#include "TestPaths.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps line endings as they are, so the comparisons are of raw bytes. A file that
// cannot be opened reads as an empty string rather than failing, so two absent files would compare
// equal: assert that the pack succeeded before comparing.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The scratch folder's name joins the process id and the test name, so tests run side by side in
// separate processes do not share files.
class TablePackerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_Folder = fs::temp_directory_path() / ("packtables-" + std::to_string(::getpid()) + "-" + info->name());
        // A run that died before its teardown can leave a folder whose process id comes up again;
        // stale files in it would upset the checks for absent bundles.
        fs::remove_all(m_Folder);
        fs::create_directories(m_Folder);
    }
    void TearDown() override
    {
        // The tests leave the bundles they load open, so they are released here, before the files
        // behind them are deleted.
        Engine::AssetBundle::UnloadAll(true);
        fs::remove_all(m_Folder);
    }

    // A data root holding the given files of the sample data.
    fs::path Fixture(const std::vector<std::string>& files)
    {
        fs::path root = m_Folder / "data";
        for (const std::string& file : files) {
            // copy_file does not create parent folders. It also throws when the target exists or
            // the source does not, so a file may be listed only once per test and must be in the
            // sample.
            fs::create_directories((root / file).parent_path());
            fs::copy_file(m_Sample / file, root / file);
        }
        return root;
    }

    // Shared by the tests as input only; whatever they write goes under m_Folder.
    const fs::path m_Sample = fs::path(ClientSourceDir()) / "data/sample";
    fs::path m_Folder;
};

TEST_F(TablePackerTest, EveryTableOfTheSampleBecomesATextAssetOfItsNameWithTheFileBytes)
{
    TablePacker::Report report;
    std::string error;
    ASSERT_TRUE(TablePacker::PackApplication(m_Sample, m_Folder / "app", report, error)) << error;
    EXPECT_TRUE(report.Missing.empty());

    // Where the client's default platform looks for its built-in bundles.
    const fs::path folder = m_Folder / "app/assets/data";
    EXPECT_EQ(TablePacker::BundleFolder(m_Folder / "app"), folder);
    auto tables = Engine::AssetBundle::LoadFromFile((folder / c_TableBundleName).string());
    ASSERT_TRUE(tables);
    std::vector<DataTableEntry> entries = AllDataTables();
    // The extra one is SoundConfig, which is packed beside the listed tables.
    EXPECT_EQ(tables->AssetNames().size(), entries.size() + 1);
    for (const DataTableEntry& entry : entries) {
        SCOPED_TRACE(entry.m_RootLabel);
        auto asset = tables->LoadAsset<Engine::TextAsset>(entry.m_AssetName);
        ASSERT_TRUE(asset);
        EXPECT_EQ(asset->Text(), ReadAll(m_Sample / entry.m_File));
    }
    // The sound configuration is its own asset, with the skill sound file's bytes.
    auto soundConfig = tables->LoadAsset<Engine::TextAsset>("SoundConfig");
    ASSERT_TRUE(soundConfig);
    EXPECT_EQ(soundConfig->Text(), ReadAll(m_Sample / "Public/Skill/SoundData.txt"));
    auto words = tables->LoadAsset<Engine::TextAsset>(c_SensitiveDictionaryAsset);
    ASSERT_TRUE(words);
    EXPECT_EQ(words->Text(), ReadAll(m_Sample / c_SensitiveDictionaryFile));

    auto conf = Engine::AssetBundle::LoadFromFile((folder / "conf.assetbundle").string());
    ASSERT_TRUE(conf);
    auto config = conf->LoadAsset<Engine::TextAsset>("Config.ini");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->Text(), ReadAll(m_Sample / "Config.ini"));
}

TEST_F(TablePackerTest, PackingTheSameDataTwiceGivesTheSameBytes)
{
    TablePacker::Report report;
    std::string error;
    ASSERT_TRUE(TablePacker::PackTableBundle(m_Sample, m_Folder / "one.assetbundle", report, error)) << error;
    ASSERT_TRUE(TablePacker::PackTableBundle(m_Sample, m_Folder / "two.assetbundle", report, error)) << error;
    // Anything that varies between runs, such as a time stamp or an unsorted container's order,
    // would break this equality.
    EXPECT_EQ(ReadAll(m_Folder / "one.assetbundle"), ReadAll(m_Folder / "two.assetbundle"));
}

TEST_F(TablePackerTest, MissingFilesAreListedAndLeftOutAndTheOthersPacked)
{
    fs::path root = Fixture({"Public/ActionConfig.txt", "Public/Skill/SoundData.txt"});
    TablePacker::Report report;
    std::string error;
    ASSERT_TRUE(TablePacker::PackTableBundle(root, m_Folder / "t.assetbundle", report, error)) << error;
    // Three assets from two files: the action table, the skill sound data and
    // the sound configuration.
    std::vector<std::string> written = report.Entries;
    // Sorted because the packing order is not what is checked here. The report's entries carry the
    // file extension, while the lookups below use the bare asset name.
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::string>{"ActionConfig.txt", "SoundConfig.txt", "SoundData.txt"}));
    // Counted in assets, not files: the listed tables plus SoundConfig, less the three written.
    // With 20 listed tables that would be 21 assets and 18 missing.
    EXPECT_EQ(report.Missing.size(), AllDataTables().size() + 1 - 3);
    auto bundle = Engine::AssetBundle::LoadFromFile((m_Folder / "t.assetbundle").string());
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(bundle->Contains("ActionConfig"));
    EXPECT_TRUE(bundle->Contains("SoundConfig"));
    EXPECT_FALSE(bundle->Contains("NpcConfig"));
}

TEST_F(TablePackerTest, ADataRootWithoutTheFilesGivesAnErrorAndNoBundle)
{
    struct Case {
        const char* Name;
        // Both packers share this signature, so one body covers them.
        bool (*Pack)(const fs::path&, const fs::path&, TablePacker::Report&, std::string&);
    };
    for (const Case& c :
         {Case{"tables", &TablePacker::PackTableBundle}, Case{"config", &TablePacker::PackConfigBundle}}) {
        SCOPED_TRACE(c.Name);
        TablePacker::Report report;
        std::string error;
        const fs::path bundle = m_Folder / "out" / c.Name;
        EXPECT_FALSE(c.Pack(m_Folder / "no-such-root", bundle, report, error));
        EXPECT_NE(error.find("no-such-root"), std::string::npos) << error;
        EXPECT_FALSE(report.Missing.empty());
        EXPECT_FALSE(fs::exists(bundle));
        // A failed pack must not leave a partly written temporary file next to the destination
        // either.
        EXPECT_FALSE(fs::exists(bundle.string() + ".tmp"));
    }
}

TEST_F(TablePackerTest, AnUnwritableDestinationIsAnErrorNotACrash)
{
    // A folder stands where the bundle should go.
    fs::create_directories(m_Folder / "taken.assetbundle" / "inside");
    TablePacker::Report report;
    std::string error;
    EXPECT_FALSE(TablePacker::PackConfigBundle(m_Sample, m_Folder / "taken.assetbundle", report, error));
    EXPECT_FALSE(error.empty());
    // The inner folder keeps the destination from being empty, so a plain remove could not clear
    // it. Its survival shows that the failed pack did not delete what stood there.
    EXPECT_TRUE(fs::is_directory(m_Folder / "taken.assetbundle" / "inside"));
}

TEST_F(TablePackerTest, EachSceneFolderBecomesABundleOfTheAssetsTheSceneLoaderAsksFor)
{
    TablePacker::Report report;
    std::string error;
    ASSERT_TRUE(TablePacker::PackSceneBundles(m_Sample, m_Folder / "app", report, error)) << error;
    EXPECT_TRUE(report.Missing.empty());

    const fs::path scenes = TablePacker::BundleFolder(m_Folder / "app") / "scene";
    std::vector<std::string> folders;
    for (const auto& item : fs::directory_iterator(scenes))
        folders.push_back(item.path().filename().string());
    // Directory iteration has no specified order.
    std::sort(folders.begin(), folders.end());
    // The server-select scene has no scene data of its own, so no bundle.
    EXPECT_EQ(folders, (std::vector<std::string>{"Arena", "FirstBattle", "MainCity", "Stage_1001", "Training"}));

    auto stage = Engine::AssetBundle::LoadFromFile((scenes / "Stage_1001/scene.ab").string());
    ASSERT_TRUE(stage);
    struct Asset {
        const char* Name;  // as the loader names it
        const char* File;  // under the data root
    };
    // Tables are asked for without their extension, the story file with it. The story's folder
    // carries the scene's number, not its folder name: MainCity below takes its story from
    // Scene_1.
    for (const Asset& asset :
         {Asset{"Unit", "Scene/Stage_1001/Unit.txt"}, Asset{"SceneLogic", "Scene/Stage_1001/SceneLogic.txt"},
          Asset{"AiPathPoint", "Scene/Stage_1001/AiPathPoint.txt"},
          Asset{"Story_1001.dsl", "Public/Story/Scene_1001/Story_1001.dsl"}}) {
        SCOPED_TRACE(asset.Name);
        auto text = stage->LoadAsset<Engine::TextAsset>(asset.Name);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->Text(), ReadAll(m_Sample / asset.File));
    }
    auto city = Engine::AssetBundle::LoadFromFile((scenes / "MainCity/scene.ab").string());
    ASSERT_TRUE(city);
    // The city's three tables and its one story file.
    EXPECT_EQ(city->AssetNames().size(), 4u);
    auto cityStory = city->LoadAsset<Engine::TextAsset>("Story_1.dsl");
    ASSERT_TRUE(cityStory);
    EXPECT_EQ(cityStory->Text(), ReadAll(m_Sample / "Public/Story/Scene_1/Story_1.dsl"));
}

TEST_F(TablePackerTest, ScenesWithoutASceneTableOrWithMissingFilesAreReported)
{
    TablePacker::Report report;
    std::string error;
    EXPECT_FALSE(TablePacker::PackSceneBundles(m_Folder / "no-such-root", m_Folder / "app", report, error));
    EXPECT_NE(error.find("scene table"), std::string::npos) << error;

    fs::path root = Fixture({"Public/SceneConfig.txt", "Scene/Arena/Unit.txt"});
    error.clear();
    // Without the reset, entries left from the first call could satisfy the check on the missing
    // list below.
    report = {};
    // Every other scene's files are missing: the folders with nothing left
    // fail the run, and the missing files are listed.
    EXPECT_FALSE(TablePacker::PackSceneBundles(root, m_Folder / "app", report, error));
    EXPECT_FALSE(report.Missing.empty());
}

TEST_F(TablePackerTest, TheSkillBundleHoldsEveryScriptOfTheFolderByItsPathFilesBeforeSubFolders)
{
    fs::path root = m_Folder / "data";
    const fs::path scripts = root / "Public/SkillDsl";
    auto write = [&](const std::string& relative, const std::string& text) {
        fs::create_directories((scripts / relative).parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // the packer reads them.
        std::ofstream(scripts / relative, std::ios::binary) << text;
    };
    // Written out of order, b before a, so the expected list cannot come from creation order.
    write("b.dsl", "skill(2) { };");
    write("a.dsl", "skill(1) { };");
    write("hero/c.dsl", "skill(3) { };");
    write("boss/hero.dsl", "skill(4) { };");
    write("readme.txt", "not a script");
    TablePacker::Report report;
    std::string error;
    const fs::path bundle = m_Folder / "skill.assetbundle";
    ASSERT_TRUE(TablePacker::PackSkillBundle(root, bundle, report, error)) << error;
    const std::vector<std::string> expected{"a.dsl", "b.dsl", "boss/hero.dsl", "hero/c.dsl"};
    EXPECT_EQ(report.Entries, expected);
    auto loaded = Engine::AssetBundle::LoadFromFile(bundle.string());
    ASSERT_TRUE(loaded);
    // Compared unsorted, since the order inside the bundle is part of what is tested.
    EXPECT_EQ(loaded->AssetNames(), expected);
    auto asset = loaded->LoadAsset<Engine::TextAsset>("hero/c.dsl");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->Text(), "skill(3) { };");

    // The packaged application gets the sample's scripts the same way.
    TablePacker::Report sampleReport;
    ASSERT_TRUE(TablePacker::PackApplication(m_Sample, m_Folder / "app", sampleReport, error)) << error;
    auto sample =
        Engine::AssetBundle::LoadFromFile((TablePacker::BundleFolder(m_Folder / "app") / "skill.assetbundle").string());
    ASSERT_TRUE(sample);
    std::vector<std::string> files;
    // This listing does not descend into sub-folders, so the comparison holds only while the
    // sample keeps its scripts directly in this folder.
    for (const auto& entry : fs::directory_iterator(m_Sample / "Public/SkillDsl"))
        if (entry.path().extension() == ".dsl")
            files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    EXPECT_EQ(sample->AssetNames(), files);
}

TEST_F(TablePackerTest, AFolderWithoutSkillScriptsGivesAnErrorAndNoSkillBundle)
{
    fs::path root = m_Folder / "data";
    fs::create_directories(root / "Public/SkillDsl");
    std::ofstream(root / "Public/SkillDsl/readme.txt") << "no scripts";
    // Two ways to have no scripts: the folder exists but holds only another kind of file, or the
    // whole root is absent. In both the error has to name the data root.
    for (const fs::path& dataRoot : {root, m_Folder / "no-such-root"}) {
        SCOPED_TRACE(dataRoot.string());
        TablePacker::Report report;
        std::string error;
        const fs::path bundle = m_Folder / "out/skill.assetbundle";
        EXPECT_FALSE(TablePacker::PackSkillBundle(dataRoot, bundle, report, error));
        EXPECT_NE(error.find(dataRoot.string()), std::string::npos) << error;
        EXPECT_FALSE(fs::exists(bundle));
    }
}

}  // namespace
