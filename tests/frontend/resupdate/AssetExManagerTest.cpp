// The bundle cache's own rules over bundles in a cache folder of the test's
// own: what an extraction keeps, a second look-up, repeated short names and
// ids, the ids of a list of entries, and the asynchronous load of a scene
// bundle.

#include <gtest/gtest.h>

#include <filesystem>

#include "Common/Support/LogCapture.h"
#include "Platform/Engine/Assets/AssetBundle.h"
#include "Platform/Engine/Assets/TextAsset.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Support/FileMaker.h"
#include "frontend/FrontendTestSupport.h"
#include "frontend/RunFramesUntil.h"
#include "frontend/resupdate/AssetExManager.h"
#include "frontend/resupdate/ClientResVersionProvider.h"
#include "frontend/resupdate/ResLoadHelper.h"
#include "frontend/resupdate/ResUpdateControler.h"
#include "frontend/resupdate/ResUpdateSteps.h"
#include "frontend/resupdate/ResVersionProvider.h"
#include "tools/packtables/ResourceSetPacker.h"

namespace fs = std::filesystem;

namespace {

const char* c_Header = "Id\tAssetBundleName\tAssetName\tAssetShortName\tMD5\tSize\n";
// Two rows share a short name; row 3 is a scene bundle; row 4 is never downloaded.
const char* c_Rows = "1\tui/a.ab\ta.txt\tUI/A\tm\t1\n"
                     "2\tui/b.ab\tb.txt\tUI/A\tm\t1\n"
                     "3\tlevel/one.ab\tone.scene\tone\tm\t1\n"
                     "4\tui/m.ab\tm.txt\tUI/M\tm\t1\n";

struct AssetExManagerTest : ::testing::Test {
    AssetExManagerTest()
    {
        folder = FrontendTests::FreshFolder("assetex");
        FrontendTests::ResetEngine(folder);
        Forget();
        Engine::CreateGameObject("GfxGameRoot");
        Bundle("ui/a.ab", {{"a.txt", "text of a"}});
        Bundle("ui/b.ab", {{"b.txt", "text of b"}});
        Bundle("level/one.ab", {{"one.scene", "{}"}});
        EXPECT_TRUE(
            ResVersionProvider::Instance().CollectDataFromDBC(std::string_view(std::string(c_Header) + c_Rows)));
        EXPECT_TRUE(Manager().InitAllAssetEx());
    }
    ~AssetExManagerTest() override
    {
        Forget();
        Engine::Reset();
        fs::remove_all(folder);
    }
    static void Forget()
    {
        AssetExManager::Instance().Reset();
        ResUpdateControler::Reset();
        ResVersionProvider::Instance().Clear();
        ClientResVersionProvider::Instance().Clear();
        Engine::AssetBundle::UnloadAll(true);
    }
    static AssetExManager& Manager() { return AssetExManager::Instance(); }

    // A bundle downloaded into the cache folder and recorded as such.
    void Bundle(const std::string& name, const std::vector<std::pair<std::string, std::string>>& entries)
    {
        std::string bytes;
        std::string error;
        ASSERT_TRUE(ResourceSetPacker::ZipInMemory(entries, bytes, error)) << error;
        EngineTests::WriteFile(fs::path(ResLoadHelper::GetCachedURLAbs()) / name, bytes);
        auto entry = std::make_unique<ClientResVersionData>();
        entry->m_Name = name;
        entry->m_MD5 = "m";
        ClientResVersionProvider::Instance().AddData(std::move(entry));
    }
    static std::size_t LoadedBundles() { return Engine::AssetBundle::LoadedBundles().size(); }
    static std::string TextOf(const std::shared_ptr<Engine::Asset>& asset)
    {
        auto text = std::dynamic_pointer_cast<Engine::TextAsset>(asset);
        return text ? std::string(text->Text()) : std::string("(no text asset)");
    }
    static bool Wait(const std::shared_ptr<ResAsyncInfo>& info)
    {
        auto until = ResUpdateSteps::Finished(info);
        return FrontendTests::RunFramesUntil([&until] { return until.Condition(); });
    }

    fs::path folder;
};

}

TEST_F(AssetExManagerTest, AnExtractionReturnsTheAssetAndKeepsWhatItsFlagsDoNotRelease)
{
    struct Case {
        bool ReleaseAsset;
        bool ReleaseBundle;
    };
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "release asset " << c.ReleaseAsset << ", bundle " << c.ReleaseBundle);
        AssetEx* entry = Manager().GetAsset(1);
        ASSERT_NE(entry, nullptr);
        entry->Clear();
        std::shared_ptr<Engine::Asset> asset = entry->ExtractAsset(c.ReleaseAsset, c.ReleaseBundle);
        EXPECT_EQ(TextOf(asset), "text of a");
        EXPECT_EQ(entry->GetAssetRef() != nullptr, !c.ReleaseAsset);
        if (!c.ReleaseAsset) {
            EXPECT_EQ(entry->GetAssetRef(), asset);
        }
        EXPECT_EQ(entry->GetAssetbundleRef() != nullptr, !c.ReleaseBundle);
        // A released bundle is unloaded, not only forgotten.
        EXPECT_EQ(LoadedBundles(), c.ReleaseBundle ? 0u : 1u);
        entry->Clear();
        EXPECT_EQ(LoadedBundles(), 0u);
    }
    // A bundle that was never downloaded gives nothing and loads nothing.
    EXPECT_EQ(Manager().GetAsset(4)->ExtractAsset(false, false), nullptr);
    EXPECT_EQ(LoadedBundles(), 0u);
}

TEST_F(AssetExManagerTest, ASecondLookUpReturnsTheHeldAssetWithoutTheBundle)
{
    std::shared_ptr<Engine::Asset> first = Manager().GetAssetByNameWithoutExtention("UI/A.prefab");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Manager().GetAsset(1)->GetAssetbundleRef(), nullptr);
    EXPECT_EQ(LoadedBundles(), 0u);
    // With the bundle gone from the cache, only the held asset can answer.
    fs::remove(fs::path(ResLoadHelper::GetCachedURLAbs()) / "ui/a.ab");
    EXPECT_EQ(Manager().GetAssetByNameWithoutExtention("UI/A"), first);
    EXPECT_EQ(LoadedBundles(), 0u);
    // An empty name and a name without an entry touch no bundle.
    Manager().GetAsset(1)->Clear();
    for (const char* name : {"", "UI/None", "UI"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Manager().GetAssetByNameWithoutExtention(name), nullptr);
        EXPECT_EQ(LoadedBundles(), 0u);
    }
}

TEST_F(AssetExManagerTest, TheFirstRowKeepsARepeatedShortNameAndARepeatedId)
{
    // Rows 1 and 2 share "UI/A": the name stands for row 1.
    EXPECT_EQ(TextOf(Manager().GetAssetByNameWithoutExtention("UI/A")), "text of a");
    EXPECT_NE(Manager().GetAsset(1)->GetAssetRef(), nullptr);
    EXPECT_EQ(Manager().GetAsset(2)->GetAssetRef(), nullptr);
    // The table takes the rows of a second text beside its own: id 1 twice.
    ASSERT_TRUE(ResVersionProvider::Instance().CollectDataFromDBC(
        std::string_view(std::string(c_Header) + "1\tui/b.ab\tb.txt\tUI/B\tm\t1\n")));
    ASSERT_EQ(ResVersionProvider::Instance().GetData().size(), 5u);
    ASSERT_TRUE(Manager().InitAllAssetEx());
    // The rebuild released what the old entries held.
    EXPECT_EQ(Manager().GetAsset(1)->GetAssetRef(), nullptr);
    EXPECT_EQ(Manager().GetAsset(1)->AssetBundleName(), "ui/a.ab");
    EXPECT_EQ(Manager().GetAsset(std::vector<int>{1, 1, 2, 3, 4, 9}).size(), 5u);
    // The second row of id 1 has no entry, so its short name has none either.
    EXPECT_EQ(Manager().GetAssetByNameWithoutExtention("UI/B"), nullptr);
}

TEST_F(AssetExManagerTest, TheIdsOfAListOfEntriesSkipNullOnes)
{
    std::vector<AssetEx*> entries = Manager().GetAsset(std::vector<int>{3, 7, 1});
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(Manager().GetAsset(entries), (std::vector<int>{3, 1}));
    EXPECT_EQ(Manager().GetAsset(std::vector<AssetEx*>{nullptr, entries[1], nullptr, entries[0]}),
              (std::vector<int>{1, 3}));
    EXPECT_TRUE(Manager().GetAsset(std::vector<AssetEx*>{}).empty());
}

TEST_F(AssetExManagerTest, AHeldBundleCompletesAnAsynchronousLoadAtOnce)
{
    // A scene bundle loads from memory over a frame, then is held.
    AssetEx* scene = Manager().GetAsset(3);
    ASSERT_TRUE(scene->IsSceneBundle());
    auto load = scene->CacheAssetBundleAsync();
    EXPECT_FALSE(load->IsDone);
    ASSERT_TRUE(Wait(load));
    EXPECT_TRUE(load->IsDone);
    EXPECT_FALSE(load->IsError);
    std::shared_ptr<Engine::AssetBundle> held = scene->GetAssetbundleRef();
    ASSERT_NE(held, nullptr);
    // Asked again, scene or not, with its bundle held: done before any frame, the bundle kept.
    AssetEx* plain = Manager().GetAsset(1);
    plain->ExtractAsset(false, false);
    ASSERT_NE(plain->GetAssetbundleRef(), nullptr);
    for (AssetEx* entry : {scene, plain}) {
        SCOPED_TRACE(entry->AssetBundleName());
        std::shared_ptr<Engine::AssetBundle> before = entry->GetAssetbundleRef();
        auto again = entry->CacheAssetBundleAsync();
        EXPECT_TRUE(again->IsDone);
        EXPECT_FLOAT_EQ(again->Progress, 1.0f);
        EXPECT_FALSE(again->IsError);
        EXPECT_EQ(entry->GetAssetbundleRef(), before);
    }
    EXPECT_EQ(LoadedBundles(), 2u);
}

TEST_F(AssetExManagerTest, AnEmptySceneBundleFailsItsLoad)
{
    EngineTests::WriteFile(fs::path(ResLoadHelper::GetCachedURLAbs()) / "level/one.ab", "");
    LogCapture log;
    auto load = Manager().GetAsset(3)->CacheAssetBundleAsync();
    ASSERT_TRUE(Wait(load));
    EXPECT_TRUE(load->IsError);
    EXPECT_FALSE(load->IsDone);
    EXPECT_GE(log.CountContaining("CacheAssetBundleAsyncImpl bytes null url:"), 1u);
    EXPECT_EQ(Manager().GetAsset(3)->GetAssetbundleRef(), nullptr);
}

TEST_F(AssetExManagerTest, ASceneBundleWhoseEntryWentWhileItWasMadeFailsTheTakeAndIsNotLeftLoaded)
{
    LogCapture log;
    auto load = Manager().GetAsset(3)->CacheAssetBundleAsync();
    ASSERT_FALSE(load->IsDone);
    // The table is loaded again meanwhile: every entry is made anew.
    ASSERT_TRUE(Manager().InitAllAssetEx());
    ASSERT_TRUE(Wait(load));
    EXPECT_TRUE(load->IsError);
    EXPECT_TRUE(load->IsDone);
    EXPECT_GE(log.CountContaining("CacheAssetBundleAsyncImpl failed url:"), 1u);
    EXPECT_EQ(Manager().GetAsset(3)->GetAssetbundleRef(), nullptr);
    EXPECT_EQ(LoadedBundles(), 0u);
}
