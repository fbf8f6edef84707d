// The level loader over bundles in a cache folder of the test's own: the
// progress it reports while it extracts a level's assets and loads its scene
// bundle.

#include <gtest/gtest.h>

#include <filesystem>

#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Assets/AssetBundle.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Support/FileMaker.h"
#include "frontend/FrontendTestSupport.h"
#include "frontend/resupdate/AssetExManager.h"
#include "frontend/resupdate/ClientResVersionProvider.h"
#include "frontend/resupdate/ResCacheProvider.h"
#include "frontend/resupdate/ResLevelLoader.h"
#include "frontend/resupdate/ResLoadHelper.h"
#include "frontend/resupdate/ResUpdateControler.h"
#include "frontend/resupdate/ResVersionProvider.h"
#include "tools/packtables/ResourceSetPacker.h"

namespace fs = std::filesystem;

namespace {

struct ResLevelLoaderTest : ::testing::Test {
    ResLevelLoaderTest()
    {
        folder = FrontendTests::FreshFolder("level");
        FrontendTests::ResetEngine(folder);
        Forget();
        // The root object outlives the level's scene switch, as the client's does.
        Engine::KeepAcrossSceneLoads(*Engine::CreateGameObject("GfxGameRoot"));
    }
    ~ResLevelLoaderTest() override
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
        ResCacheProvider::Instance().Clear();
        ClientResVersionProvider::Instance().Clear();
        Engine::AssetBundle::UnloadAll(true);
    }

    // Bundles 1 to 25 of one text asset each, all cached but those in missing,
    // and the scene bundle 26; level 7 links to two rows that share asset 13.
    void MakeLevel(const std::vector<int>& missing)
    {
        std::string versions = "Id\tAssetBundleName\tAssetName\tAssetShortName\tMD5\tSize\n";
        for (int id = 1; id <= 26; ++id) {
            const std::string n = std::to_string(id);
            const bool scene = id == 26;
            const std::string bundle = scene ? "level/one.ab" : "ui/t" + n + ".ab";
            const std::string asset = scene ? "one.scene" : "t" + n + ".txt";
            versions += n + "\t" + bundle + "\t" + asset + "\t" + (scene ? "one" : "UI/T" + n) + "\tm\t1\n";
            if (std::find(missing.begin(), missing.end(), id) != missing.end())
                continue;
            std::string bytes;
            std::string error;
            ASSERT_TRUE(ResourceSetPacker::ZipInMemory({{asset, scene ? "{}" : "text " + n}}, bytes, error)) << error;
            EngineTests::WriteFile(fs::path(ResLoadHelper::GetCachedURLAbs()) / bundle, bytes);
            auto entry = std::make_unique<ClientResVersionData>();
            entry->m_Name = bundle;
            entry->m_MD5 = "m";
            ClientResVersionProvider::Instance().AddData(std::move(entry));
        }
        ASSERT_TRUE(ResVersionProvider::Instance().CollectDataFromDBC(std::string_view(versions)));
        ASSERT_TRUE(AssetExManager::Instance().InitAllAssetEx());
        ASSERT_TRUE(ResCacheProvider::Instance().CollectDataFromDBC(
            std::string_view("Id\tChapter\tCacheType\tResId\tAssets\tLinks\n"
                             "100\t1\tlevel\t7\t26\t101;102\n"
                             "101\t1\tnone\t-1\t1;2;3;4;5;6;7;8;9;10;11;12;13\t\n"
                             "102\t1\tnone\t-1\t13;14;15;16;17;18;19;20;21;22;23;24;25\t\n")));
    }

    // Runs the load of level 7; the loading progress seen after each frame, each value once.
    std::vector<float> Load(std::shared_ptr<ResAsyncInfo>& info)
    {
        LogicSystem::UpdateLoadingProgress(-1.0f);
        info = ResLevelLoader::LoadLevelAsync(7);
        std::vector<float> seen;
        for (int frame = 0; frame < 200 && !info->IsDone && !info->IsError; ++frame) {
            float now = LogicSystem::GetLoadingProgress();
            if (seen.empty() || seen.back() != now)
                seen.push_back(now);
            Engine::RunFrame(0.016f);
        }
        seen.push_back(LogicSystem::GetLoadingProgress());
        return seen;
    }

    fs::path folder;
};

// The values seen below 0.5: those of the extraction, which waits a frame after each.
std::vector<float> DuringExtraction(const std::vector<float>& seen)
{
    std::vector<float> values;
    for (float value : seen)
        if (value > 0.0f && value < 0.5f)
            values.push_back(value);
    return values;
}

}

TEST_F(ResLevelLoaderTest, TheExtractionReportsEveryTenthAssetThenTheSceneSteps)
{
    MakeLevel({});
    std::shared_ptr<ResAsyncInfo> info;
    std::vector<float> seen = Load(info);
    ASSERT_TRUE(info->IsDone);
    EXPECT_FALSE(info->IsError);
    // 25 assets, asset 13 once: 10 x 0.5 / 25 and 20 x 0.5 / 25.
    EXPECT_EQ(DuringExtraction(seen), (std::vector<float>{0.2f, 0.4f}));
    for (float step : {0.6f, 0.8f})
        EXPECT_NE(std::find(seen.begin(), seen.end(), step), seen.end()) << step;
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
    for (int id : {1, 13, 25})
        EXPECT_NE(AssetExManager::Instance().GetAsset(id)->GetAssetRef(), nullptr) << id;
}

// An asset that cannot be had keeps its place in the count: with the tenth
// one skipped, the first report is at the twentieth.
TEST_F(ResLevelLoaderTest, ASkippedAssetKeepsItsPlaceInTheCount)
{
    MakeLevel({10});
    std::shared_ptr<ResAsyncInfo> info;
    std::vector<float> seen = Load(info);
    ASSERT_TRUE(info->IsDone);
    EXPECT_FALSE(info->IsError);
    EXPECT_EQ(DuringExtraction(seen), (std::vector<float>{0.4f}));
    EXPECT_EQ(AssetExManager::Instance().GetAsset(10)->GetAssetRef(), nullptr);
    EXPECT_NE(AssetExManager::Instance().GetAsset(11)->GetAssetRef(), nullptr);
}
