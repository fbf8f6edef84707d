// The whole update against a local resource server that serves what the
// packer made from the sample data, changed between runs.

#include <gtest/gtest.h>

#include <filesystem>

#include "Common/Support/LogCapture.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/ResUpdateHandler.h"
#include "Platform/Engine/Assets/AssetBundle.h"
#include "Platform/Engine/Assets/TextAsset.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Support/FileMaker.h"
#include "Platform/Support/LocalHttpServer.h"
#include "TestPaths.h"
#include "frontend/FrontendTestSupport.h"
#include "frontend/LoadingWidgets.h"
#include "frontend/RunFramesUntil.h"
#include "frontend/resupdate/AssetExManager.h"
#include "frontend/resupdate/ClientResVersionProvider.h"
#include "frontend/resupdate/NoticeConfigLoader.h"
#include "frontend/resupdate/ResCacheProvider.h"
#include "frontend/resupdate/ResDownLoader.h"
#include "frontend/resupdate/ResLoadHelper.h"
#include "frontend/resupdate/ResUpdateControler.h"
#include "frontend/resupdate/ResUpdateSteps.h"
#include "frontend/resupdate/ResVersionProvider.h"
#include "frontend/resupdate/VersionLoader.h"
#include "tools/packtables/ResourceSetPacker.h"

namespace fs = std::filesystem;

namespace {
const fs::path c_DataRoot = fs::path(ClientSourceDir()) / "data" / "sample";

struct ResourceUpdateFlowTest : ::testing::Test {
    ResourceUpdateFlowTest()
    {
        folder = FrontendTests::FreshFolder("update");
        fs::create_directories(folder / "server");
        server = std::make_unique<EngineTests::LocalHttpServer>((folder / "server").string());
        // The client is to ask this server, so its address must be in the options before the
        // package is packed. The port is known only once the server exists.
        options.ResServerURL = "http://127.0.0.1:" + std::to_string(server->Port());
        std::string error;
        // Packed before Serve changes options.Version, so the package keeps the default version,
        // which the tests below expect to be 1.0.0. The server then offers 1.0.1, one resource
        // number ahead, and a plain Run has something to download.
        EXPECT_TRUE(ResourceSetPacker::PackPackage(c_DataRoot, folder / "app", options, error)) << error;
        Serve("1.0.1");
    }
    // The members are destroyed after this body, so the server is still there while the client
    // state and the engine let go of their work.
    ~ResourceUpdateFlowTest() override
    {
        ForgetProcessState();
        Engine::Reset();
    }

    // Packs the server's resource set at that version, from data (default: the sample data).
    void Serve(const std::string& version, const fs::path& dataRoot = c_DataRoot)
    {
        // The version stays in the shared options, which ServerFolder() reads as well. The bundle
        // list is filled anew too, so a reference taken from BundleNamed must not be used across a
        // call of Serve.
        options.Version = version;
        std::string error;
        ASSERT_TRUE(ResourceSetPacker::PackServer(dataRoot, folder / "server", options, bundles, error)) << error;
    }
    fs::path ServerFolder() const { return ResourceSetPacker::ServerFolder(folder / "server", options); }
    fs::path Cache() const { return folder / "persistent" / "ResFile"; }

    // Clears the singletons and statics that a real restart of the client would lose. It touches
    // memory only and leaves the files under the folder alone, so a second Run in the same test
    // stands for a restart over the same cache.
    static void ForgetProcessState()
    {
        AssetExManager::Instance().Reset();
        ResUpdateControler::Reset();
        ClientResVersionProvider::Instance().Clear();
        ResVersionProvider::Instance().Clear();
        ResCacheProvider::Instance().Clear();
        ResDownLoader::s_BundlesDone = ResDownLoader::s_BundlesTotal = 0;
        Engine::AssetBundle::UnloadAll(true);
    }

    // One start of the client: a fresh process state, then the loading task's steps.
    bool Run()
    {
        ForgetProcessState();
        FrontendTests::ResetEngine(folder);
        // The loading tasks live on this object, so it has to exist before they are started. The
        // test of the interrupted run destroys it to stop them.
        Engine::CreateGameObject("GfxGameRoot");
        ResUpdateControler::InitContext();
        ResUpdateControler::InitUpdate();
        auto detect = ResUpdateControler::DetectVersion();
        // The check can end without an error and still forbid going on, when the server asks for a
        // newer application. A false from Run can therefore mean an error, a timeout or a pause;
        // tests tell them apart by s_UpdateError and IsNeedPauseUpdate.
        if (!Wait(detect) || detect->IsError || ResUpdateControler::IsNeedPauseUpdate)
            return false;
        // A chapter below 1 is raised to 1: a stored 0 asks for chapter 1, while a stored 7 stays
        // 7.
        auto update = ResUpdateControler::StartUpdate(std::max(ResUpdateControler::CurChapter(), 1));
        if (!Wait(update) || update->IsError)
            return false;
        // Reached only on success. After a failure the state stays as it is, so a test can read
        // the error, and a download that is still on its way can go on.
        ResUpdateControler::ExitUpdate();
        return true;
    }

    // True says only that the step has ended, possibly with an error, so callers look at IsError
    // themselves. A timeout is recorded as a test failure and gives false, which also keeps a test
    // that expects Run to fail from passing because of a hang.
    static bool Wait(const std::shared_ptr<ResAsyncInfo>& info)
    {
        auto until = ResUpdateSteps::Finished(info);
        // The downloads take wall time, not a number of frames.
        if (FrontendTests::RunFramesUntil([&until] { return until.Condition(); }))
            return true;
        ADD_FAILURE() << "the step did not end within " << FrontendTests::c_OtherThreadTimeout.count() << " s";
        return false;
    }

    // Throws for an unknown name, since there is no bundle to refer to; the test then fails with
    // that name in the message.
    const ResourceSetPacker::Bundle& BundleNamed(const std::string& name) const
    {
        for (const auto& bundle : bundles)
            if (bundle.Name == name)
                return bundle;
        throw std::runtime_error("no bundle " + name);
    }

    fs::path folder;
    std::unique_ptr<EngineTests::LocalHttpServer> server;
    ResourceSetPacker::Options options;
    std::vector<ResourceSetPacker::Bundle> bundles;
};

const std::string c_Screen = "res/ui/loadingscreen.ab";
}

TEST_F(ResourceUpdateFlowTest, AFirstRunDownloadsWhatTheVersionsAskAndASecondRunNothing)
{
    ASSERT_TRUE(server->Running());
    ASSERT_TRUE(Run()) << "update error " << ResUpdateControler::GetUpdateError();
    EXPECT_EQ(ResUpdateControler::ClientVersion(), "1.0.1");
    ASSERT_FALSE(bundles.empty());
    for (const auto& bundle : bundles) {
        EXPECT_TRUE(fs::is_regular_file(Cache() / bundle.Name)) << bundle.Name;
        // The client keeps its own table of what it has stored. The row must carry the MD5 the
        // packer computed, and the bundle counts as not built in because it came by download and
        // not with the package.
        const ClientResVersionData* entry = ClientResVersionProvider::Instance().GetDataByName(bundle.Name);
        ASSERT_NE(entry, nullptr) << bundle.Name;
        EXPECT_EQ(entry->m_MD5, bundle.Md5);
        EXPECT_FALSE(entry->m_IsBuildIn);
    }
    std::string savedList = EngineTests::ReadFile(Cache() / "ClientResVersion_ab.txt");
    // A saved row is the bundle name, its MD5 and the built-in flag, separated by tabs and closed
    // by a line feed. The test looks for the whole row, so a change of the format shows up here.
    EXPECT_NE(savedList.find(c_Screen + "\t" + BundleNamed(c_Screen).Md5 + "\tFalse\n"), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(folder / "persistent" / "DataFile" / "Client" / "ServerConfig.txt"));
    EXPECT_TRUE(fs::is_regular_file(folder / "persistent" / "DataFile" / "Client" / "UiConfig.txt"));

    // The assets now come from the cache folder.
    // The template names the loading widgets, as the root object registers them.
    RegisterLoadingWidgets();
    // The name is given without the res/ prefix, in mixed case and without an extension, and still
    // has to lead to the bundle res/ui/loadingscreen.ab. Source() tells where the asset was really
    // loaded from.
    std::shared_ptr<Engine::Asset> screen =
        AssetExManager::Instance().GetAssetByNameWithoutExtention("UI/LoadingScreen");
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->Source().find("loadingscreen.ab"), std::string::npos) << screen->Source();

    // A second run downloads nothing: the served bundles may even be gone.
    for (const auto& bundle : bundles)
        fs::remove(ServerFolder() / bundle.Name);
    // Run clears the tables in memory first, so the knowledge that nothing is missing has to come
    // from the files the first run saved.
    ASSERT_TRUE(Run()) << "update error " << ResUpdateControler::GetUpdateError();
    EXPECT_EQ(ResUpdateControler::ClientVersion(), "1.0.1");
}

TEST_F(ResourceUpdateFlowTest, AChangedBundleIsFetchedAgain)
{
    ASSERT_TRUE(Run());
    std::string before = EngineTests::ReadFile(Cache() / c_Screen);
    // The changed data is built in the test's own folder, because the sample data is shared by all
    // tests. It has the Client folder as it is and a single resource, the altered prefab.
    fs::path changed = folder / "data";
    fs::create_directories(changed);
    fs::copy(c_DataRoot / "Client", changed / "Client", fs::copy_options::recursive);
    fs::create_directories(changed / "Resources" / "UI");
    EngineTests::WriteFile(changed / "Resources" / "UI" / "LoadingScreen.prefab", "{\"changed\": true}");
    Serve("1.0.2", changed);
    ASSERT_TRUE(Run()) << "update error " << ResUpdateControler::GetUpdateError();
    EXPECT_EQ(ResUpdateControler::ClientVersion(), "1.0.2");
    EXPECT_EQ(ClientResVersionProvider::Instance().GetDataByName(c_Screen)->m_MD5, BundleNamed(c_Screen).Md5);
    // The row in the table could be updated without the file, so the bytes on disk are compared
    // with those read before the second set was served.
    EXPECT_NE(EngineTests::ReadFile(Cache() / c_Screen), before);
}

TEST_F(ResourceUpdateFlowTest, ACorruptedDownloadIsRefusedByItsChecksumAndTheOldFileStays)
{
    ASSERT_TRUE(Run());
    std::string before = EngineTests::ReadFile(Cache() / c_Screen);
    fs::path changed = folder / "data";
    fs::create_directories(changed);
    fs::copy(c_DataRoot / "Client", changed / "Client", fs::copy_options::recursive);
    fs::create_directories(changed / "Resources" / "UI");
    EngineTests::WriteFile(changed / "Resources" / "UI" / "LoadingScreen.prefab", "{\"changed\": true}");
    Serve("1.0.2", changed);
    // The table names one MD5, the server now sends other bytes.
    std::string served = EngineTests::ReadFile(ServerFolder() / c_Screen);
    // Flipping bits with a nonzero mask always changes the byte, and the length stays the same.
    // The download is therefore complete, and only the checksum can tell that it is wrong.
    served[served.size() / 2] ^= 0x55;
    EngineTests::WriteFile(ServerFolder() / c_Screen, served);
    // Created before the run, so that it sees the messages the run writes.
    LogCapture log;
    EXPECT_FALSE(Run());
    EXPECT_EQ(ResUpdateControler::s_UpdateError, ResUpdateError::ResDownloader_Asset_Error);
    EXPECT_GE(log.CountContaining("the resource version table says"), 1u);
    // The refused bytes must not reach the bundle's final name: the cache still holds the file of
    // 1.0.1, which fits the version that is kept.
    EXPECT_EQ(EngineTests::ReadFile(Cache() / c_Screen), before);
    // The version stays where it was, so the next run tries again.
    EXPECT_EQ(ResUpdateControler::ClientVersion(), "1.0.1");
}

TEST_F(ResourceUpdateFlowTest, ATruncatedDownloadFailsClearly)
{
    // An empty file with this suffix beside a bundle makes the test server break off the response
    // for that bundle.
    EngineTests::WriteFile(ServerFolder() / (c_Screen + ".truncate"), "");
    LogCapture log;
    EXPECT_FALSE(Run());
    EXPECT_EQ(ResUpdateControler::s_UpdateError, ResUpdateError::ResDownloader_Asset_Error);
    EXPECT_GE(log.CountContaining("cut short"), 1u);
    EXPECT_FALSE(fs::exists(Cache() / c_Screen));
    // This is the first run, so the version to stay at is the package's 1.0.0 and not the 1.0.1
    // that the server offers.
    EXPECT_EQ(ResUpdateControler::ClientVersion(), "1.0.0");
}

TEST_F(ResourceUpdateFlowTest, AListWithAClimbingNameIsRefused)
{
    // A resource version table whose one bundle climbs out of the cache folder.
    std::string payload = "evil";
    std::string inner;
    std::string served;
    std::string error;
    // The archive is well formed, and the table below gives its true MD5 and size, so the name is
    // the only reason left to refuse it.
    ASSERT_TRUE(ResourceSetPacker::ZipInMemory({{"evil.ab", payload}}, served, error));
    EngineTests::WriteFile(ServerFolder() / "evil.ab", served);
    // Seen from persistent/ResFile, the name ../../evil.ab leads to evil.ab directly in the test
    // folder. The row has to be built here, because served is reused below for the zipped table
    // and would then give the wrong MD5 and size.
    std::string table = "Id\tAssetBundleName\tAssetName\tAssetShortName\tMD5\tSize\n1\t../../evil.ab\tx\tx\t" +
                        ResourceSetPacker::Md5Hex(served) + "\t" + std::to_string(served.size()) + "\n";
    // The table is wrapped twice: the text goes into an inner archive, and that archive becomes
    // the entry ResVersion.ab of the outer one that is served.
    ASSERT_TRUE(ResourceSetPacker::ZipInMemory({{"ResVersion_ab.txt", table}}, inner, error));
    ASSERT_TRUE(ResourceSetPacker::ZipInMemory({{"ResVersion.ab", inner}}, served, error));
    EngineTests::WriteFile(ServerFolder() / "ResVersion.ab", served);
    LogCapture log;
    EXPECT_FALSE(Run());
    EXPECT_GE(log.CountContaining("leaves the cache folder"), 1u);
    // Two steps up from the cache folder is the test folder, one step up is persistent. Neither
    // may have received the file.
    EXPECT_FALSE(fs::exists(folder / "evil.ab"));
    EXPECT_FALSE(fs::exists(folder / "persistent" / "evil.ab"));
}

TEST_F(ResourceUpdateFlowTest, ACorruptPersistentVersionFileIsReplacedFromThePackage)
{
    // The version in this file is fine, but CurChapter=x is not a number and the other runtime
    // keys are absent, so the file as a whole cannot be loaded. The run has to continue from the
    // package's 1.0.0 to arrive at 1.0.1.
    EngineTests::WriteFile(Cache() / "ClientVersion.txt", "[AppSetting]\nVersion=1.0.0\n[Runtime]\nCurChapter=x\n");
    ASSERT_TRUE(Run()) << "update error " << ResUpdateControler::GetUpdateError();
    EXPECT_EQ(ResUpdateControler::ClientVersion(), "1.0.1");
}

// A server version that does not parse fails the version check with the
// server version's error, so the run reports a failed update.
TEST_F(ResourceUpdateFlowTest, AServerVersionThatDoesNotParseFailsTheVersionCheck)
{
    const std::string served = EngineTests::ReadFile(ServerFolder() / "ServerVersion.txt");
    ASSERT_NE(served.find("Version=1.0.1"), std::string::npos);
    // Each text fails in its own way: no number, five parts, nothing at all, a number that is too
    // large, a negative middle part. 4294967296 is 2 to the power of 32 and would become 0 if it
    // were cut to 32 bits, which would look like the valid version 1.0.0.
    for (const char* bad : {"abc", "1.2.3.4.5", "", "1.0.4294967296", "1.-3.7"}) {
        SCOPED_TRACE(bad);
        // Every round starts from the text as first served. After one round the file on the server
        // no longer contains Version=1.0.1, and a search in it would find nothing to replace.
        std::string text = served;
        text.replace(text.find("Version=1.0.1"), 13, std::string("Version=") + bad);
        EngineTests::WriteFile(ServerFolder() / "ServerVersion.txt", text);
        LogCapture log;
        EXPECT_FALSE(Run());
        EXPECT_EQ(ResUpdateControler::s_UpdateError, ResUpdateError::RequestServerVersion_Load_Error);
        EXPECT_GE(log.CountContaining(std::string("Version \"") + bad + "\" is not a version of three numbers"), 1u);
        EXPECT_FALSE(ResUpdateControler::IsNeedUpdate);
    }
}

TEST_F(ResourceUpdateFlowTest, ThePersistentClientVersionIsReplacedOnAChannelChangeAndKeptOnEqualVersions)
{
    // The package holds version 1.0.0 of channel "official"; a kept file keeps its chapter 7.
    struct Case {
        std::string version, channel;
        bool replaced;
    };
    // Against the package's 1.0.0 of channel official, a different channel or a different middle
    // number replaces the file. The row 1.1.0 is replaced although it is newer than the package.
    const std::vector<Case> cases = {
        {"1.0.0", "official", false},
        {"1.0.0", "other", true},
        // Only the app and resource numbers count: the first one alone changes nothing.
        {"2.0.0", "official", false},
        {"1.1.0", "official", true},
        // A newer resource number of the same app stays.
        {"1.0.5", "official", false},
    };
    const fs::path persist = Cache() / "ClientVersion.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version + " " + c.channel);
        // All keys are present so that the file loads without an error. The text is kept in a
        // variable because a file that stays must match it byte for byte afterwards, line ends
        // included.
        const std::string mine = "[AppSetting]\r\nVersion=" + c.version + "\r\nPlatform=" + options.Platform +
                                 "\r\nAppName=" + options.AppName + "\r\nChannel=" + c.channel +
                                 "\r\nResServerURL=" + options.ResServerURL +
                                 "\r\nForceDownloadURL=\r\n\r\n[Runtime]\r\nCurChapter=7\r\n"
                                 "IsResVersionConfigCached=False\r\nIsAssetDBConfigCached=False\r\n"
                                 "IsResCacheConfigCached=False\r\nIsResSheetConfigCached=False\r\n";
        EngineTests::WriteFile(persist, mine);
        ForgetProcessState();
        FrontendTests::ResetEngine(folder);
        Engine::CreateGameObject("GfxGameRoot");
        ResUpdateControler::InitContext();
        ResUpdateControler::InitUpdate();
        // Only the client's version is requested, without the server's, so the outcome depends on
        // nothing but the persistent file and the package.
        auto step = VersionLoader::RequestClientVersion();
        ASSERT_TRUE(Wait(step));
        ASSERT_FALSE(step->IsError) << "update error " << ResUpdateControler::GetUpdateError();
        EXPECT_EQ(ResUpdateControler::IsNeedSyncPackage, c.replaced);
        EXPECT_EQ(ResUpdateControler::ClientVersion(), c.replaced ? "1.0.0" : c.version);
        // Chapter 7 marks the data of the persistent file: it survives when the file is kept and
        // gives way to the package's chapter when the file is replaced.
        EXPECT_EQ(ResUpdateControler::CurChapter(), c.replaced ? options.Chapter : 7);
        if (!c.replaced) {
            EXPECT_EQ(EngineTests::ReadFile(persist), mine);
        }
    }
}

TEST_F(ResourceUpdateFlowTest, ALeftoverTemporaryFileIsNeverTrusted)
{
    // What an interrupted store leaves: a temporary file beside the name it meant to replace.
    ASSERT_TRUE(Run());
    fs::remove(Cache() / c_Screen);
    EngineTests::WriteFile(Cache() / (c_Screen + ".4242.0.part"), "half");
    ASSERT_TRUE(Run());  // the same version: nothing to update, and the bundle is missing...
    // The .part file beside the missing bundle does not count as the bundle, so the bundle is
    // still reported as needed.
    EXPECT_TRUE(ResLoadHelper::IsResNeedUpdate(c_Screen, BundleNamed(c_Screen).Md5));
    // ...so a newer version fetches it again.
    Serve("1.0.2");
    ASSERT_TRUE(Run());
    EXPECT_TRUE(fs::is_regular_file(Cache() / c_Screen));
    EXPECT_FALSE(ResLoadHelper::IsResNeedUpdate(c_Screen, BundleNamed(c_Screen).Md5));
}

TEST_F(ResourceUpdateFlowTest, AnOlderPackageStopsTheLoadingWithTheQuestion)
{
    // The server is ahead in the middle number, 1 against the package's 0. That asks for a new
    // application and not for a download, so Run returns false through the pause flag and no
    // update is announced.
    Serve("1.1.0");
    EXPECT_FALSE(Run());
    EXPECT_TRUE(ResUpdateControler::IsNeedPauseUpdate);
    EXPECT_FALSE(ResUpdateControler::IsNeedUpdate);
}

// The check compares the application versions, then the resource versions;
// the first part of the version takes no part.
TEST_F(ResourceUpdateFlowTest, TheVersionCheckComparesTheApplicationThenTheResourceVersion)
{
    // The package's client version 1.2.5, the server's as each case says.
    const fs::path package = folder / "app" / "assets" / "ResFile" / "ClientVersion.txt";
    std::string client = EngineTests::ReadFile(package);
    ASSERT_NE(client.find("Version=1.0.0"), std::string::npos);
    // Changed before the first start, while there is no persistent version file yet, so the client
    // takes 1.2.5 from the package.
    client.replace(client.find("Version=1.0.0"), 13, "Version=1.2.5");
    EngineTests::WriteFile(package, client);
    Serve("1.2.5");
    const std::string served = EngineTests::ReadFile(ServerFolder() / "ServerVersion.txt");
    struct Case {
        const char* server;
        bool needUpdate;
        bool pause;
    };
    // With the client at 1.2.5, 1.3.0 pauses because 3 is above 2. For 9.2.7 the middle numbers
    // are equal and 7 is above 5, so it updates, and the 9 is ignored. For 1.1.9 the 9 is above 5,
    // but the older application number has already settled that there is nothing to do.
    const Case cases[] = {
        {"1.3.0", false, true},  {"9.2.7", true, false},  {"1.2.6", true, false},
        {"1.2.5", false, false}, {"1.2.3", false, false}, {"1.1.9", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.server);
        std::string text = served;
        text.replace(text.find("Version=1.2.5"), 13, std::string("Version=") + c.server);
        EngineTests::WriteFile(ServerFolder() / "ServerVersion.txt", text);
        ForgetProcessState();
        FrontendTests::ResetEngine(folder);
        Engine::CreateGameObject("GfxGameRoot");
        std::vector<std::string> asked;
        MyAction<bool> answer;
        // The handler is skipped once this case's token is gone.
        auto alive = std::make_shared<int>(0);
        GfxSystem::Instance().EventChannelForGfx().Subscribe(
            GfxTopics::GeShowYesornot,
            MyAction<std::string, std::string, MyAction<bool>>(
                [&](std::string message, std::string button, MyAction<bool> reply) {
                    asked = {message, button};
                    answer = reply;
                }),
            std::weak_ptr<const void>(alive));
        ResUpdateControler::InitContext();
        ResUpdateControler::InitUpdate();
        // The check runs without StartUpdate, so the client stays at 1.2.5 and each round compares
        // with the same version.
        auto detect = ResUpdateControler::DetectVersion();
        ASSERT_TRUE(Wait(detect));
        EXPECT_TRUE(detect->IsDone);
        EXPECT_FALSE(detect->IsError);
        EXPECT_EQ(ResUpdateControler::IsNeedUpdate, c.needUpdate);
        EXPECT_EQ(ResUpdateControler::IsNeedPauseUpdate, c.pause);
        if (!c.pause) {
            EXPECT_TRUE(asked.empty());
            continue;
        }
        EXPECT_EQ(asked, (std::vector<std::string>{"版本过旧，你需要更新一下", "更新"}));
        // A "yes" opens the package address and quits.
        ASSERT_FALSE(answer.IsEmpty());
        // The reply is kept and called after the handler has returned, as when a player answers
        // the dialog some time later.
        answer(true);
        EXPECT_EQ(Engine::Application::OpenedUrls(),
                  std::vector<std::string>{ResUpdateControler::ForceDownloadAddress()});
        EXPECT_TRUE(Engine::Application::IsQuitRequested());
    }
}

TEST_F(ResourceUpdateFlowTest, ALevelLoadsItsCachedAssetsAndSkipsWhatCannotBeHad)
{
    ASSERT_TRUE(Run());
    RegisterLoadingWidgets();
    // The packed cache table gives level 1 every bundle; a level without a row is done at once.
    auto none = ResUpdateHandler::CacheResByConfig(99);
    ASSERT_NE(none, nullptr);
    ASSERT_TRUE(Wait(none));
    EXPECT_TRUE(none->IsDone);
    EXPECT_FLOAT_EQ(none->Progress, 1.0f);
    auto level = ResUpdateHandler::CacheResByConfig(1);
    ASSERT_TRUE(Wait(level));
    EXPECT_TRUE(level->IsDone);
    EXPECT_FALSE(level->IsError);
    AssetEx* screen = AssetExManager::Instance().GetAsset(BundleNamed(c_Screen).Id);
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->GetAssetRef(), nullptr);
    // Once the asset is loaded, the entry keeps the asset but no longer its bundle.
    EXPECT_EQ(screen->GetAssetbundleRef(), nullptr);
    // With the weak check off, a bundle that is neither cached nor built in fails the load.
    fs::remove(Cache() / c_Screen);
    // The first load left the screen asset in memory. It is dropped so that the second load has to
    // look for the file that was just removed.
    AssetExManager::Instance().ClearAllAssetEx();
    ResUpdateControler::s_EnableWeakCheck = false;
    auto strict = ResUpdateHandler::CacheResByConfig(1);
    ASSERT_TRUE(Wait(strict));
    // Put back as soon as the step has ended, because the flag is static and outlives this test.
    ResUpdateControler::s_EnableWeakCheck = true;
    EXPECT_TRUE(strict->IsError);
    EXPECT_EQ(ResUpdateControler::s_UpdateError, ResUpdateError::ResLevelLoader_Extract_Error);
}

TEST_F(ResourceUpdateFlowTest, AnInterruptedRunLeavesNoHalfWrittenFileThatALaterRunTrusts)
{
    // The steps of Run are written out here, because the test has to step in between StartUpdate
    // and its end and needs the root object to do it.
    ForgetProcessState();
    FrontendTests::ResetEngine(folder);
    Engine::GameObject* root = Engine::CreateGameObject("GfxGameRoot");
    ResUpdateControler::InitContext();
    ResUpdateControler::InitUpdate();
    auto detect = ResUpdateControler::DetectVersion();
    ASSERT_TRUE(Wait(detect));
    auto update = ResUpdateControler::StartUpdate(1);
    // Stop the client while bundles are arriving: the host object goes, and its tasks with it.
    ASSERT_TRUE(FrontendTests::RunFramesUntil([] { return ResDownLoader::s_BundlesDone >= 3; }))
        << ResDownLoader::s_BundlesDone << " bundles within " << FrontendTests::c_OtherThreadTimeout.count() << " s";
    // If every bundle had arrived already, nothing would be interrupted and the checks below would
    // prove nothing.
    ASSERT_LT(ResDownLoader::s_BundlesDone, static_cast<int>(bundles.size()));
    Engine::Destroy(root);
    FrontendTests::RunFrames(3);
    // With its host gone the update stays unfinished. It must not be reported as done, since
    // bundles are still missing.
    EXPECT_FALSE(update->IsDone);
    // Whatever the cache holds under a bundle's name is a whole bundle.
    for (const auto& entry : fs::recursive_directory_iterator(Cache())) {
        if (!entry.is_regular_file())
            continue;
        EXPECT_EQ(entry.path().string().find(".part"), std::string::npos) << entry.path();
        if (entry.path().extension() == ".ab") {
            auto bundle = Engine::AssetBundle::LoadFromFile(entry.path().string());
            EXPECT_NE(bundle, nullptr) << entry.path();
            if (bundle)
                bundle->Unload(true);
        }
    }
    // The next start completes the update.
    ASSERT_TRUE(Run()) << "update error " << ResUpdateControler::GetUpdateError();
    for (const auto& bundle : bundles)
        EXPECT_FALSE(ResLoadHelper::IsResNeedUpdate(bundle.Name, bundle.Md5)) << bundle.Name;
}

TEST_F(ResourceUpdateFlowTest, AFailedBundleStopsTheRunAndTheOtherDownloadStillStoresItsBundle)
{
    ASSERT_GE(bundles.size(), 2u);
    // The first bundle fails at once; the second is still on its way when it does.
    EngineTests::WriteFile(ServerFolder() / (bundles[0].Name + ".truncate"), "");
    // This suffix makes the test server delay the bundle, so its transfer is still open when the
    // first one fails.
    EngineTests::WriteFile(ServerFolder() / (bundles[1].Name + ".slow"), "");
    EXPECT_FALSE(Run());
    EXPECT_EQ(ResUpdateControler::s_UpdateError, ResUpdateError::ResDownloader_Asset_Error);
    // Run has returned on the first failure, and the second bundle has no row yet. Run resets the
    // state only when it starts, so the open transfer lives on and can finish in the frames that
    // follow.
    EXPECT_EQ(ClientResVersionProvider::Instance().GetDataByName(bundles[1].Name), nullptr);
    // A reload of the table while the download is on its way: the download keeps its own row.
    ResVersionProvider::Instance().Clear();
    const ClientResVersionData* entry = nullptr;
    EXPECT_TRUE(FrontendTests::RunFramesUntil([&] {
        entry = ClientResVersionProvider::Instance().GetDataByName(bundles[1].Name);
        return entry != nullptr;
    }));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_MD5, bundles[1].Md5);
    EXPECT_FALSE(entry->m_IsBuildIn);
    EXPECT_TRUE(fs::is_regular_file(Cache() / bundles[1].Name));
    // The failed bundle leaves no file, even though the download beside it went on to succeed.
    EXPECT_FALSE(fs::exists(Cache() / bundles[0].Name));
}

TEST_F(ResourceUpdateFlowTest, TheNoticeIsKeptInMemoryAndEmptiedByAFailedRequest)
{
    ASSERT_TRUE(Run());
    auto notice = NoticeConfigLoader::RequestNoticeConfig();
    ASSERT_TRUE(Wait(notice));
    EXPECT_TRUE(notice->IsDone);
    EXPECT_EQ(NoticeConfigLoader::s_NoticeContent, "Resource set 1.0.1\n");
    // The first notice is still in memory when the file goes, so the empty text at the end shows
    // that the failed request cleared it.
    fs::remove(ServerFolder() / "Notice.txt");
    auto missing = NoticeConfigLoader::RequestNoticeConfig();
    ASSERT_TRUE(Wait(missing));
    EXPECT_TRUE(missing->IsError);
    EXPECT_EQ(ResUpdateControler::s_UpdateError, ResUpdateError::RequestNoticeConfig_WWW_Error);
    EXPECT_EQ(NoticeConfigLoader::s_NoticeContent, "");
}
