/*
 * Builds small zip bundles in the temporary folder and checks how AssetBundle opens them, finds
 * and decodes their entries, and lets them go again. A bundle is opened from a file, an address or
 * memory, joins the list of loaded bundles, answers look-ups by name and kind, and leaves the list
 * on Unload. Scenes take a separate path: SceneManager finds them by name while their bundle is
 * loaded. Opening and reading are separate steps, so one damaged entry does not stop the rest.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Assets/AssetBundle.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Assets/SceneManager.h"
#include "Platform/Engine/Assets/TextAsset.h"
#include "Platform/Engine/Core/ZipReader.h"
#include "Platform/Engine/Rendering/Texture.h"
#include "Platform/Support/EngineTestSupport.h"
#include "Platform/Support/FileMaker.h"

namespace EngineTests {
namespace {

using Engine::AssetBundle;
using Engine::AssetBundleRequest;
using Engine::ConsoleLevel;
using Engine::TextAsset;

// The order matters, because tests index the text assets by position. "Icon" is there as an image
// and as a text to test choosing by kind, and Arena.scene must not be counted among the assets.
const ZipEntries kSceneBundle = {
    {"Unit.txt", "unit table"},
    {"SceneLogic.txt", "scene logic table"},
    {"story/Story_1.dsl", "story text"},
    {"Arena.scene", R"({"objects": [{"name": "ArenaRoot"}]})"},
    {"Icon.png", PngHeader(16, 8)},
    {"Icon.txt", "icon notes"},
    {"prefabs/Crate.prefab", R"({"name": "Crate", "components": [{"type": "Mover", "fields": {"speed": 9}}]})"},
};

class AssetBundleTest : public EngineTest {
protected:
    // Writes the entries as a zip under m_Temp and returns its path. Tests that alter bytes on
    // disk pass store = true, which leaves the content uncompressed and so findable as plain text.
    std::filesystem::path MakeBundle(const std::string& name, const ZipEntries& entries = kSceneBundle,
                                     bool store = false)
    {
        std::filesystem::path path = m_Temp / name;
        EXPECT_TRUE(MakeZip(path, entries, store));
        return path;
    }
};

TEST_F(AssetBundleTest, ABundleYieldsItsTextAssetsInArchiveOrder)
{
    auto bundle = AssetBundle::LoadFromFile(MakeBundle("scene.ab").string());
    ASSERT_NE(bundle, nullptr);
    EXPECT_TRUE(bundle->IsLoaded());
    // Seven entries less the scene, which is listed under SceneNames instead.
    EXPECT_EQ(bundle->AssetNames().size(), 6u);
    EXPECT_EQ(bundle->SceneNames(), (std::vector<std::string>{"Arena"}));
    auto texts = bundle->LoadAllAssets<TextAsset>();
    // Unit, SceneLogic, Story_1 and Icon: the .dsl entry counts as text, while the image and the
    // prefab are left out.
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0]->Name(), "Unit");
    EXPECT_EQ(texts[0]->Text(), "unit table");
    EXPECT_EQ(texts[2]->Name(), "Story_1");
    EXPECT_EQ(texts[3]->Name(), "Icon");
    EXPECT_EQ(texts[1]->Bytes(), "scene logic table");
    EXPECT_EQ(Engine::Console::ErrorCount(), 0u);
}

TEST_F(AssetBundleTest, AssetsAreFoundByPathByNameWithoutExtensionAndIgnoringCase)
{
    auto bundle = AssetBundle::LoadFromFile(MakeBundle("scene.ab").string());
    ASSERT_NE(bundle, nullptr);
    const char* names[] = {"Unit", "unit", "Unit.txt", "UNIT.TXT"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        auto unit = bundle->LoadAsset<TextAsset>(name);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->Text(), "unit table");
    }
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("story/Story_1.dsl")->Text(), "story text");
    // Compares the pointers, not the text: both forms of the name must give the same object, not
    // two decoded copies.
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("Story_1"), bundle->LoadAsset<TextAsset>("story/Story_1"));
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("AiPathPoint"), nullptr);
    EXPECT_FALSE(bundle->Contains("AiPathPoint"));
    EXPECT_TRUE(bundle->Contains("SceneLogic"));
    // The kind asked for picks among entries of one name.
    EXPECT_EQ(bundle->LoadAsset<Engine::Texture>("Icon")->Width(), 16);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("Icon")->Text(), "icon notes");
    // Scenes are not assets.
    EXPECT_EQ(bundle->LoadAsset("Arena"), nullptr);

    auto crate = bundle->LoadAsset<Engine::ObjectTemplate>("Crate");
    ASSERT_NE(crate, nullptr);
    // The prefab loads as a template, and the speed of 9 in its JSON must reach the Mover of the
    // instantiated copy.
    Engine::GameObject* copy = Engine::Instantiate(*crate);
    EXPECT_EQ(copy->GetComponent<Mover>()->Speed, 9.0f);
}

TEST_F(AssetBundleTest, UnloadingKeepsOrDestroysTheLoadedAssetsAsAsked)
{
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "with the loaded objects" : "keeping the loaded objects");
        auto bundle = AssetBundle::LoadFromFile(MakeBundle("scene.ab").string());
        auto unit = bundle->LoadAsset<TextAsset>("Unit");
        EXPECT_EQ(AssetBundle::LoadedBundles().size(), 1u);
        bundle->Unload(destroy);
        EXPECT_FALSE(bundle->IsLoaded());
        EXPECT_TRUE(AssetBundle::LoadedBundles().empty());
        EXPECT_EQ(unit->IsDestroyed(), destroy);
        // The test still holds the asset, so reading it after destruction is allowed and gives an
        // empty text.
        EXPECT_EQ(unit->Text(), destroy ? "" : "unit table");
        // The flag decides the fate of assets already loaded; the bundle itself gives out nothing
        // more in either case.
        EXPECT_EQ(bundle->LoadAsset<TextAsset>("Unit"), nullptr);
        EXPECT_TRUE(bundle->LoadAllAssets<TextAsset>().empty());
    }
}

TEST_F(AssetBundleTest, BundlesLoadFromPathsAndAddresses)
{
    std::filesystem::path bundlePath = MakeBundle("conf.assetbundle", {{"Config.ini", "[a]\nb=1\n"}});
    std::filesystem::path folderPackage = m_Temp / "package";
    WriteFile(folderPackage / "assets/data/conf.assetbundle", ReadFile(bundlePath));
    std::filesystem::path zipPackage = m_Temp / "game.apk";
    ASSERT_TRUE(MakeZip(zipPackage, {{"assets/data/conf.assetbundle", ReadFile(bundlePath)}}));

    // A plain path, a file address, and an entry inside a folder package and inside a zip package.
    // All four lead to the same bytes.
    const std::string addresses[] = {
        bundlePath.string(),
        "file://" + bundlePath.string(),
        "jar:file://" + folderPackage.string() + "!/assets/data/conf.assetbundle",
        "jar:file://" + zipPackage.string() + "!/assets/data/conf.assetbundle",
    };
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        std::string error;
        auto bundle = AssetBundle::LoadFromAddress(address, &error);
        ASSERT_NE(bundle, nullptr) << error;
        EXPECT_EQ(bundle->LoadAsset<TextAsset>("Config")->Text(), "[a]\nb=1\n");
        bundle->Unload(true);
    }
}

TEST_F(AssetBundleTest, ABadBundleOrAddressGivesAnErrorText)
{
    std::filesystem::path good = MakeBundle("good.ab", {{"a.txt", "a"}});
    std::string bytes = ReadFile(good);
    WriteFile(m_Temp / "random.ab", "this is not a zip archive at all, only some text");
    // A zip keeps its end record and directory at the end, so half of the file has lost what a
    // reader needs to open it.
    WriteFile(m_Temp / "truncated.ab", bytes.substr(0, bytes.size() / 2));
    WriteFile(m_Temp / "empty.ab", "");
    std::filesystem::path package = m_Temp / "game.apk";
    ASSERT_TRUE(MakeZip(package, {{"assets/other.ab", bytes}}));

    struct Case {
        std::string Address;
        const char* Fragment;
    };
    // good.ab really lies next to game.apk, so the "../good.ab" row is refused because of its path
    // and not because the file is missing.
    const Case cases[] = {
        {(m_Temp / "missing.ab").string(), "no such file"},
        {(m_Temp / "random.ab").string(), "not a valid bundle"},
        {(m_Temp / "truncated.ab").string(), "not a valid bundle"},
        {(m_Temp / "empty.ab").string(), "not a valid bundle"},
        {m_Temp.string(), "not a file"},
        {"http://example.invalid/a.ab", "unsupported address"},
        {"jar:file://" + package.string(), "needs \"!/\""},
        {"jar:file://" + package.string() + "!/assets/none.ab", "no entry assets/none.ab"},
        {"jar:file://" + package.string() + "!/../good.ab", "climbs out of its package"},
        {"jar:file://" + (m_Temp / "nothing.apk").string() + "!/a.ab", "cannot open the package"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Address);
        // Without this the console error of an earlier case would satisfy the check at the end of
        // the loop.
        Engine::Console::Clear();
        std::string error;
        EXPECT_EQ(AssetBundle::LoadFromAddress(c.Address, &error), nullptr);
        EXPECT_NE(error.find(c.Fragment), std::string::npos) << error;
        EXPECT_TRUE(Engine::Console::Contains(ConsoleLevel::Error, "AssetBundle: cannot load"));
    }
    // A failed load must not leave a half-made bundle on the list.
    EXPECT_TRUE(AssetBundle::LoadedBundles().empty());
}

TEST_F(AssetBundleTest, AnEntryThatClimbsOutOfTheBundleIsRefused)
{
    // "ok/../../up.txt" goes down one folder and up two, ending one level above the bundle, so
    // looking at the start of a path is not enough. The three bad entries are dropped on opening,
    // with one error each, and good.txt stays.
    auto bundle = AssetBundle::LoadFromFile(
        MakeBundle("evil.ab", {{"../../evil.txt", "x"}, {"/abs.txt", "y"}, {"ok/../../up.txt", "z"}, {"good.txt", "g"}})
            .string());
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->AssetNames(), (std::vector<std::string>{"good.txt"}));
    EXPECT_EQ(bundle->LoadAsset("evil"), nullptr);
    EXPECT_EQ(bundle->LoadAllAssets<TextAsset>().size(), 1u);
    EXPECT_EQ(Engine::Console::Texts(ConsoleLevel::Error).size(), 3u);
    EXPECT_TRUE(Engine::Console::Contains(ConsoleLevel::Error, "entry ../../evil.txt climbs out of the bundle"));
}

TEST_F(AssetBundleTest, ADamagedEntryFailsOnItsOwn)
{
    // Stored uncompressed so that the entry's text can be found in the file and changed in place.
    std::filesystem::path path =
        MakeBundle("damaged.ab", {{"a.txt", "first entry text"}, {"b.txt", "second entry"}}, true);
    std::string bytes = ReadFile(path);
    std::size_t at = bytes.find("first entry text");
    ASSERT_NE(at, std::string::npos);
    // Changing one letter keeps all sizes and offsets right but no longer fits the entry's
    // checksum.
    bytes[at] = 'F';
    WriteFile(path, bytes);
    auto bundle = AssetBundle::LoadFromFile(path.string());
    // Opening still succeeds, since the directory is intact; the damage comes to light when the
    // entry is read.
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("a"), nullptr);
    EXPECT_TRUE(Engine::Console::Contains(ConsoleLevel::Error, "cannot read a.txt"));
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("b")->Text(), "second entry");
}

// A loop over the entries reads each into one string: every read gives
// exactly its entry, whatever the string held, and a failed one leaves it
// empty rather than holding the last entry's or half of its own.
TEST_F(AssetBundleTest, EntriesReadIntoOneStringGiveExactlyTheirBytes)
{
    std::filesystem::path path = MakeBundle(
        "reused.ab", {{"long.txt", std::string(3000, 'x')}, {"short.txt", "ab"}, {"bad.txt", "damaged entry"}}, true);
    std::string bytes = ReadFile(path);
    std::size_t at = bytes.find("damaged entry");
    ASSERT_NE(at, std::string::npos);
    bytes[at] = 'D';
    WriteFile(path, bytes);
    std::string error;
    auto reader = Engine::Detail::ZipReader::OpenFile(path.string(), error);
    ASSERT_NE(reader, nullptr) << error;

    // Starts out non-empty, so a read that appended instead of replacing would be noticed.
    std::string read = "what the string held";
    ASSERT_TRUE(reader->Read("long.txt", read, error)) << error;
    EXPECT_EQ(read, std::string(3000, 'x'));
    // Two bytes after 3000: leftovers of the longer entry would show here.
    ASSERT_TRUE(reader->Read("short.txt", read, error)) << error;
    EXPECT_EQ(read, "ab");
    EXPECT_FALSE(reader->Read("bad.txt", read, error));
    EXPECT_TRUE(read.empty());
    EXPECT_NE(error.find("bad.txt"), std::string::npos) << error;
    // Filled again because the failed read has just emptied it; otherwise the last check would
    // pass without Read doing anything.
    read = "what the string held";
    EXPECT_FALSE(reader->Read("missing.txt", read, error));
    EXPECT_TRUE(read.empty());
}

// Waits for the request, then notes its outcome and the frame, for example "bundle@1". The request
// is taken by value so that the coroutine shares ownership of it while suspended; trace is a plain
// pointer, so the vector must outlive the routine.
Engine::Routine WaitForBundle(std::shared_ptr<AssetBundleRequest> request, std::vector<std::string>* trace)
{
    co_await request;
    trace->push_back((request->Bundle() ? "bundle@" : "error@") + std::to_string(Engine::Time::FrameCount()));
}

TEST_F(AssetBundleTest, AnAsynchronousLoadFinishesTheNextFrame)
{
    std::vector<std::string> trace;
    auto owner = Engine::CreateGameObject("Loader")->AddComponent<Ticker>();
    auto request = AssetBundleRequest::LoadFromFileAsync(MakeBundle("scene.ab").string());
    auto missing = AssetBundleRequest::LoadFromAddressAsync("file://" + (m_Temp / "none.ab").string());
    // Reads the file that MakeBundle wrote two statements earlier, so this has to come after the
    // first request.
    auto memory = AssetBundleRequest::LoadFromMemoryAsync(ReadFile(m_Temp / "scene.ab"), "in memory");
    owner->StartRoutine(WaitForBundle(request, &trace));
    owner->StartRoutine(WaitForBundle(missing, &trace));
    // Checked before any frame has run: even a load that could finish at once must not be done
    // yet.
    EXPECT_FALSE(request->IsDone());
    RunFrames(1);
    EXPECT_TRUE(request->IsDone());
    ASSERT_NE(request->Bundle(), nullptr);
    EXPECT_EQ(request->Bundle()->LoadAsset<TextAsset>("Unit")->Text(), "unit table");
    EXPECT_TRUE(missing->IsDone());
    EXPECT_TRUE(missing->HasError());
    EXPECT_NE(missing->Error().find("no such file"), std::string::npos);
    // No routine waits for this request, yet its bundle is there after the same single frame.
    ASSERT_NE(memory->Bundle(), nullptr);
    EXPECT_EQ(memory->Bundle()->Name(), "in memory");
    // Both routines resume in frame 1, in the order they were started, and a failed load wakes its
    // waiter just as a good one does.
    EXPECT_EQ(trace, (std::vector<std::string>{"bundle@1", "error@1"}));
}

TEST_F(AssetBundleTest, AScenePackedInALoadedBundleLoadsByName)
{
    // Moves the resource root to a folder without scenes, so that Arena can come from the bundle
    // alone. The check before loading confirms this.
    Engine::Resources::SetRoot((m_Temp / "empty-root").string());
    EXPECT_FALSE(Engine::SceneManager::SceneExists("Arena"));
    auto bundle = AssetBundle::LoadFromFile(MakeBundle("scene.ab").string());
    EXPECT_TRUE(Engine::SceneManager::SceneExists("Arena"));
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Arena"));
    EXPECT_NE(Engine::GameObject::FindActive("ArenaRoot"), nullptr);
    EXPECT_EQ(Engine::SceneManager::ActiveScene().Source, bundle->Name());
    bundle->Unload(false);
    // Once the bundle is unloaded its scene cannot be loaded again, even though the flag spared
    // the objects already loaded.
    EXPECT_FALSE(Engine::SceneManager::LoadScene("Arena"));
}

}
}
