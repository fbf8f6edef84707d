/*
 * Checks the helpers behind the resource update: number formatting, storing downloaded bundles,
 * channel names, the task host, the controller's run state, sheet extraction and the event record.
 * Nearly all of that state sits in statics and singletons, so the fixture points the engine at a
 * fresh folder and clears the controller and the client list before and after a case. Extraction
 * cases go through Extract(), which zips the given entries into a bundle, runs the coroutine on
 * the task host and samples the loading progress between frames. Expected files are then read back
 * from the persistent folder, not from memory.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Common/Support/LogCapture.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResUpdateHandler.h"
#include "Platform/Engine/Assets/AssetBundle.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Support/FileMaker.h"
#include "frontend/FrontendTestSupport.h"
#include "frontend/Support/ChannelRecorder.h"
#include "frontend/resupdate/ClientResVersionProvider.h"
#include "frontend/resupdate/CoroutineInsManager.h"
#include "frontend/resupdate/NormLog.h"
#include "frontend/resupdate/ResLoadHelper.h"
#include "frontend/resupdate/ResUpdateControler.h"
#include "frontend/resupdate/ResUpdateTool.h"

namespace fs = std::filesystem;

namespace {
// Base of the cases that touch the update state. Construction leaves no GfxGameRoot object, so a
// case that needs the task host has to create that object itself.
struct ResUpdateToolTest : ::testing::Test {
    ResUpdateToolTest()
    {
        folder = FrontendTests::FreshFolder("tool");
        // After this the engine's persistent data lies in the "persistent" subfolder of the
        // folder, and every path the cases check is built on that.
        FrontendTests::ResetEngine(folder);
        ResUpdateControler::Reset();
        ClientResVersionProvider::Instance().Clear();
    }
    ~ResUpdateToolTest() override
    {
        // The statics outlive the fixture, so they are cleared again for whatever test runs next
        // in the process.
        ResUpdateControler::Reset();
        ClientResVersionProvider::Instance().Clear();
        Engine::Reset();
    }
    // Where stored bundles land; a bundle name such as "sub/a.ab" is a path relative to this
    // folder.
    fs::path Cache() const { return folder / "persistent" / "ResFile"; }
    fs::path folder;
};
}

TEST_F(ResUpdateToolTest, SizesAndSpeedsOfTheLoadingTip)
{
    // The unit changes exactly at 1024: 1023 is still counted in bytes, with a thousands comma,
    // and 1024 becomes 1.00KB/S. The next step is 1024 * 1024 = 1048576, which reads 1.00M/S.
    EXPECT_EQ(ResUpdateTool::FormatSpeed(1023), "1,023.00B/S");
    EXPECT_EQ(ResUpdateTool::FormatSpeed(1024), "1.00KB/S");
    EXPECT_EQ(ResUpdateTool::FormatSpeed(1048576), "1.00M/S");
    // Two decimals are filled up even when the value has one: 1234.5 gives 1,234.50.
    EXPECT_EQ(ResUpdateTool::FormatNumber(1234.5), "1,234.50");
}

TEST_F(ResUpdateToolTest, Md5OfBytes)
{
    // The digest is written in lower-case hexadecimal, two digits a byte, so 16 bytes make 32
    // characters. Code that compares digests as text depends on that case.
    EXPECT_EQ(ResUpdateTool::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ResUpdateTool::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(ResUpdateToolTest, SaveCacheABRecordsOneEntryPerNameAndCountsStores)
{
    // Nothing here creates "sub" beforehand, so the store has to make the folders its name asks
    // for.
    ASSERT_TRUE(ResUpdateTool::SaveCacheAB(std::string_view("raw"), "sub/a.ab", "m1", false));
    EXPECT_EQ(EngineTests::ReadFile(Cache() / "sub/a.ab"), "raw");
    // A second store under the same name overwrites the entry in place: its MD5 goes from m1 to m2
    // and the list stays at one entry.
    ASSERT_TRUE(ResUpdateTool::SaveCacheAB(std::string_view("again"), "sub/a.ab", "m2", false));
    ClientResVersionProvider& list = ClientResVersionProvider::Instance();
    // Asserted, not expected, because the next lines dereference the result of the lookup by name.
    ASSERT_EQ(list.GetArray().size(), 1u);
    EXPECT_EQ(list.GetDataByName("sub/a.ab")->m_MD5, "m2");
    EXPECT_FALSE(list.GetDataByName("sub/a.ab")->m_IsBuildIn);
    // The counter follows successful stores, not names, so two saves of one bundle make 2.
    EXPECT_EQ(ResUpdateControler::DownLoadNum, 2);
    // Zipping off: the bytes land unchanged even when marked zipped.
    ResUpdateControler::s_EnableZip = false;
    ASSERT_TRUE(ResUpdateTool::SaveCacheAB(std::string_view("plain"), "b.ab", "", true));
    EXPECT_EQ(EngineTests::ReadFile(Cache() / "b.ab"), "plain");
}

TEST_F(ResUpdateToolTest, SaveCacheABRefusesMissingBytesBadArchivesAndClimbingNames)
{
    LogCapture log;
    // std::nullopt means that there are no bytes at all; it is refused before any file or entry is
    // made.
    EXPECT_FALSE(ResUpdateTool::SaveCacheAB(std::nullopt, "a.ab", "m", false));
    // The last argument marks the bytes as zipped, so they must open as an archive.
    EXPECT_FALSE(ResUpdateTool::SaveCacheAB(std::string_view("not a zip"), "a.ab", "m", true));
    // Three ways out of the cache folder: a direct climb, an absolute path, and a climb hidden
    // behind a folder. "a/../../escape.ab" goes one level down and two up, so it ends one level
    // above the cache.
    for (const char* name : {"../escape.ab", "/abs.ab", "a/../../escape.ab"})
        EXPECT_FALSE(ResUpdateTool::SaveCacheAB(std::string_view("x"), name, "m", false)) << name;
    // From persistent/ResFile, "../escape.ab" would land here, in persistent/.
    EXPECT_FALSE(fs::exists(folder / "persistent" / "escape.ab"));
    EXPECT_FALSE(fs::exists(folder / "escape.ab"));
    // A refused store leaves neither an entry nor a count, so a later completed update has nothing
    // extra to save.
    EXPECT_TRUE(ClientResVersionProvider::Instance().GetArray().empty());
    EXPECT_EQ(ResUpdateControler::DownLoadNum, 0);
    // At least one line for each of the three climbing names.
    EXPECT_GE(log.CountContaining("leaves the cache folder"), 3u);
}

TEST_F(ResUpdateToolTest, ChannelNames)
{
    // Right after the controller's reset the channel name is the default one.
    EXPECT_EQ(ResUpdateTool::GetChannelName(), ResUpdateControler::s_DefaultChannelName);
    ResUpdateTool::SetChannelNameByChannelId(ResUpdateTool::c_StoreChannelId);
    EXPECT_EQ(ResUpdateTool::GetChannelName(), ResUpdateTool::c_StoreChannelName);
    // An emptied name falls back to the default instead of being returned empty.
    ResUpdateControler::s_ChannelName.clear();
    EXPECT_EQ(ResUpdateTool::GetChannelName(), ResUpdateControler::s_DefaultChannelName);
    ResUpdateControler::s_ChannelName = ResUpdateControler::s_DefaultChannelName;
}

TEST_F(ResUpdateToolTest, TheTaskHostIsOneComponentAndAStoppedWaitNeverCallsBack)
{
    // Without the GfxGameRoot object there is no host: the lookup answers null, so callers must
    // have created that object first.
    EXPECT_EQ(CoroutineInsManager::Instance(), nullptr);
    Engine::CreateGameObject("GfxGameRoot");
    // With the object present the lookup yields the host, and asking again gives the same pointer,
    // so handles stay tied to one component.
    CoroutineInsManager* host = CoroutineInsManager::Instance();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(CoroutineInsManager::Instance(), host);
    // The two callbacks add different amounts, so the sum names who ran: 1 is the kept wait once,
    // 11 would be both, 10 only the stopped one.
    int called = 0;
    Engine::RoutineHandle kept = host->Wait(MyAction<>([&] { ++called; }), 0.1f);
    Engine::RoutineHandle stopped = host->Wait(MyAction<>([&] { called += 10; }), 0.1f);
    host->StopRoutine(stopped);
    // The frames have to span more than the 0.1 second wait, or the kept callback would not have
    // run yet.
    FrontendTests::RunFrames(20);
    EXPECT_EQ(called, 1);
    (void)kept;
}

TEST_F(ResUpdateToolTest, ControllerRunStateAndProgressRange)
{
    ResUpdateControler::InitUpdate();
    ResUpdateControler::OnUpdateProgress(0.5f);
    // The range is given as start and span, not as start and end: 0.5 and 0.25 cover 0.5 to 0.75.
    ResUpdateControler::SetUpdateProgressRange(0.5f, 0.25f, 0);
    ResUpdateControler::OnUpdateProgress(0.5f);
    // Half way through the range is 0.5 + 0.25 * 0.5 = 0.625.
    EXPECT_FLOAT_EQ(ResUpdateControler::ProgressStart + ResUpdateControler::ProgressMax * 0.5f, 0.625f);
    // The pause request survives ExitUpdate and is cleared only by the next InitUpdate, so code
    // that reads it after the exit still sees it.
    ResUpdateControler::IsNeedPauseUpdate = true;
    ResUpdateControler::ExitUpdate();
    EXPECT_TRUE(ResUpdateControler::IsNeedPauseUpdate);
    ResUpdateControler::InitUpdate();
    EXPECT_FALSE(ResUpdateControler::IsNeedPauseUpdate);
    // The live client version's properties need the client version file.
    EXPECT_THROW(ResUpdateControler::CurChapter(), std::exception);
    // The text comes from memory and "mem" stands where a path would. The SetCurChapter call
    // further down counts on its save failing.
    VersionInfo live;
    live.Load("mem", std::string_view("[AppSetting]\nVersion=1.2.3\nChannel=ch\n[Runtime]\nCurChapter=2\n"
                                      "IsResVersionConfigCached=False\nIsAssetDBConfigCached=False\n"
                                      "IsResCacheConfigCached=False\nIsResSheetConfigCached=False\n"));
    ResUpdateControler::ClientVersionInfo = live;
    // The client is already at chapter 2, so the request is answered at once: done, progress 1, no
    // coroutine to wait for and no target chapter set.
    auto finished = ResUpdateControler::StartUpdateChapter(2);
    EXPECT_TRUE(finished->IsDone);
    EXPECT_FLOAT_EQ(finished->Progress, 1.0f);
    EXPECT_FALSE(finished->CurCoroutine.IsValid());
    EXPECT_EQ(ResUpdateControler::TargetChapter, 0);
    // A setter whose save fails passes the failure on and keeps the value.
    EXPECT_THROW(ResUpdateControler::SetCurChapter(5), std::exception);
    // The new chapter is set in memory even though the save threw, so memory and file can differ
    // after a failure.
    EXPECT_EQ(ResUpdateControler::CurChapter(), 5);
    ResUpdateControler::ServerVersionInfo = live;
    ResUpdateControler::ServerVersionInfo->ForceDownloadURL = "";
    // The "ch" in the address is the Channel that both version infos carry; the part after it is
    // the channel name of GetChannelName().
    EXPECT_EQ(ResUpdateControler::ForceDownloadAddress(),
              "http://download.mecha-client.invalid/zq/qor_ch_" + ResUpdateTool::GetChannelName() + "_ab.apk");
    // A "no" leaves the loading stopped; a "yes" opens the address and quits.
    ResUpdateControler::OnForceDownload(false);
    EXPECT_TRUE(Engine::Application::OpenedUrls().empty());
    EXPECT_FALSE(Engine::Application::IsQuitRequested());
    ResUpdateControler::OnForceDownload(true);
    // The whole list is compared, so exactly one address was opened and it is the one
    // ForceDownloadAddress() gives.
    EXPECT_EQ(Engine::Application::OpenedUrls(), std::vector<std::string>{ResUpdateControler::ForceDownloadAddress()});
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
    // Drops the opened address and the quit request, so the next checks start from nothing.
    Engine::Application::Reset();
    // The server's own address, formatted; one that is no web address is not opened.
    ResUpdateControler::ServerVersionInfo->ForceDownloadURL = "https://dl/{0}/{1}.apk";
    EXPECT_EQ(ResUpdateControler::ForceDownloadAddress(), "https://dl/ch/" + ResUpdateTool::GetChannelName() + ".apk");
    ResUpdateControler::ServerVersionInfo->ForceDownloadURL = "file:///sdcard/{0}.apk";
    ResUpdateControler::OnForceDownload(true);
    EXPECT_TRUE(Engine::Application::OpenedUrls().empty());
    // The quit does not hang on the address: the file: address is not opened, yet the application
    // is still asked to quit.
    EXPECT_TRUE(Engine::Application::IsQuitRequested());
    Engine::Application::Reset();
}

TEST_F(ResUpdateToolTest, ACompletedUpdateStoresTheServersVersionAndTheTargetChapter)
{
    // Both files lie in the cache folder, next to the bundles whose version they describe.
    const fs::path ini = folder / "persistent" / "ResFile" / "ClientVersion.txt";
    const fs::path list = folder / "persistent" / "ResFile" / "ClientResVersion_ab.txt";
    // Here the version file exists on disk, so the saves made on completion and by the setters can
    // succeed.
    EngineTests::WriteFile(ini, "[AppSetting]\nVersion=1.2.30\nChannel=ch\n[Runtime]\nCurChapter=3\n"
                                "IsResVersionConfigCached=False\nIsAssetDBConfigCached=False\n"
                                "IsResCacheConfigCached=False\nIsResSheetConfigCached=False\n");
    VersionInfo live;
    live.Load(ini.string());
    ResUpdateControler::ClientVersionInfo = live;
    ResUpdateControler::OnUpdateVersionInfo();
    // The shown text is the version, then in brackets the chapter before the dot: 3 here, 4 once
    // the update has completed.
    EXPECT_EQ(GfxSystem::Instance().Loading().GetVersionInfo(), "版本号:1.2.30 (3.16847105)");
    // The server's info differs from the client's only in its version, so 1.2.31 in the saved file
    // can only have come from the server.
    VersionInfo server = live;
    server.Version = VersionNum("1.2.31");
    ResUpdateControler::ServerVersionInfo = server;
    ResUpdateControler::TargetChapter = 4;
    // A load of the local tables touches no file.
    const std::string before = EngineTests::ReadFile(ini);
    // The three values are set away from their resting state, so that the resets below are
    // visible. The count of 3 also shows that stored bundles alone do not cause a save when the
    // argument is false.
    ResUpdateControler::ReconnectNum = 2;
    ResUpdateControler::IsNeedSyncPackage = true;
    ResUpdateControler::DownLoadNum = 3;
    ResUpdateControler::OnUpdateCompleted(false);
    EXPECT_EQ(EngineTests::ReadFile(ini), before);
    EXPECT_EQ(ResUpdateControler::ReconnectNum, 0);
    EXPECT_FALSE(ResUpdateControler::IsNeedSyncPackage);
    EXPECT_FALSE(fs::exists(list));
    // A download update with nothing stored saves the version and the chapter, not the list.
    ResUpdateControler::DownLoadNum = 0;
    ResUpdateControler::OnUpdateCompleted(true);
    // The result is read back from disk, since the controller's own copy would not show whether
    // the save took place.
    VersionInfo saved;
    saved.Load(ini.string());
    EXPECT_EQ(saved.Version->GetVersionStr(), "1.2.31");
    EXPECT_EQ(saved.CurChapter, 4);
    EXPECT_FALSE(fs::exists(list));
    EXPECT_EQ(GfxSystem::Instance().Loading().GetVersionInfo(), "版本号:1.2.31 (4.16847105)");
    // With bundles stored, the list is saved too.
    ResUpdateControler::DownLoadNum = 2;
    ResUpdateControler::OnUpdateCompleted(true);
    EXPECT_TRUE(fs::is_regular_file(list));
    // The count goes back to 0 once the list is saved; otherwise the next completed update would
    // save the list again without a new bundle.
    EXPECT_EQ(ResUpdateControler::DownLoadNum, 0);
    // Each setter over the live client version saves the file.
    ResUpdateControler::SetResServerURL("http://srv");
    ResUpdateControler::SetAppName("app");
    ResUpdateControler::SetPlatform("android");
    ResUpdateControler::SetChannel("other");
    ResUpdateControler::SetIsResCacheConfigCached(true);
    saved.Load(ini.string());
    EXPECT_EQ(saved.ResServerURL, "http://srv");
    EXPECT_EQ(saved.AppName, "app");
    EXPECT_EQ(saved.Platform, "android");
    EXPECT_EQ(saved.Channel, "other");
    EXPECT_TRUE(saved.IsResCacheConfigCached);
}

namespace {
// Runs the extraction of the sheet bundle made of entries on the task host;
// the loading progress seen after each frame, each value once.
struct Extraction {
    // Shared with the coroutine, so the outcome can still be read after the task has ended.
    std::shared_ptr<ResAsyncInfo> info = std::make_shared<ResAsyncInfo>();
    std::vector<float> progress;
    // Stays false when the task is still running after the last permitted frame.
    bool ended = false;
};
// Steps the coroutine by hand, frame by frame, because the progress it reports within the run
// would otherwise be lost.
Extraction Extract(const fs::path& folder, const EngineTests::ZipEntries& entries)
{
    Extraction run;
    const fs::path file = folder / "ResSheet.ab";
    // These checks are EXPECT and not ASSERT because a function that returns a value cannot use
    // gtest's fatal assertions.
    EXPECT_TRUE(EngineTests::MakeZip(file, entries));
    std::shared_ptr<Engine::AssetBundle> bundle = Engine::AssetBundle::LoadFromFile(file.string());
    EXPECT_NE(bundle, nullptr);
    // One case calls Extract twice under the same engine, so the root object of the first call is
    // used again.
    if (!Engine::GameObject::FindActive("GfxGameRoot"))
        Engine::CreateGameObject("GfxGameRoot");
    CoroutineInsManager* host = CoroutineInsManager::Instance();
    // Zero means "nothing reported yet" to the loop below, so a value left by an earlier
    // extraction has to go first.
    LogicSystem::UpdateLoadingProgress(0.0f);
    Engine::RoutineHandle task = host->StartRoutine(ResUpdateTool::ExtractResSheet(run.info, bundle));
    // The limit makes a task that never ends show up as ended == false instead of hanging the
    // test.
    for (int frame = 0; frame < 100; ++frame) {
        // Read before the check for the task's end, so that a value reported in its very last
        // frame is still recorded.
        float now = LogicSystem::GetLoadingProgress();
        // A value held over several frames is recorded once. Exact comparison is enough, since an
        // unchanged float compares equal to itself.
        if (now != 0.0f && (run.progress.empty() || run.progress.back() != now))
            run.progress.push_back(now);
        if (!host->IsRoutineRunning(task)) {
            run.ended = true;
            break;
        }
        Engine::RunFrame(0.016f);
    }
    return run;
}
}

TEST_F(ResUpdateToolTest, ExtractResSheetWritesTheListedDataFilesTenAFrame)
{
    EngineTests::ZipEntries entries;
    // The first line of the list is the number of names that follow, one on each line.
    std::string list = "25\n";
    for (int i = 1; i <= 25; ++i) {
        const std::string name = "Client/t" + std::to_string(i) + ".txt";
        list += name + "\n";
        entries.emplace_back(name, "row " + std::to_string(i));
    }
    // The list is the last entry of the archive; it is looked up by name, so its position does not
    // matter.
    entries.emplace_back("list.txt", list);
    Extraction run = Extract(folder, entries);
    ASSERT_TRUE(run.ended);
    EXPECT_TRUE(run.info->IsDone);
    EXPECT_FALSE(run.info->IsError);
    const fs::path data = folder / "persistent" / "DataFile";
    // The list itself is also written to the data folder, unchanged.
    EXPECT_EQ(EngineTests::ReadFile(data / "list.txt"), list);
    for (int i = 1; i <= 25; ++i)
        EXPECT_EQ(EngineTests::ReadFile(data / "Client" / ("t" + std::to_string(i) + ".txt")),
                  "row " + std::to_string(i));
    // Progress at lines 10 and 20 only: 0.3 + i * 0.2 / 25.
    ASSERT_EQ(run.progress.size(), 2u);
    EXPECT_FLOAT_EQ(run.progress[0], 0.38f);
    EXPECT_FLOAT_EQ(run.progress[1], 0.46f);
}

TEST_F(ResUpdateToolTest, ExtractResSheetSkipsWhatNoPatternTakesAndPassesOverMissingAssets)
{
    const fs::path data = folder / "persistent" / "DataFile";
    {
        // A .bin line and a line with a trailing blank are skipped with a line each; a listed
        // file the bundle lacks is passed over; a line after the count is not read.
        LogCapture log;
        // The count of 4 ends the reading after Map/m.tmx, which leaves late.dsl out. The bundle
        // holds b.txt both with and without the blank, so the absence of both files shows that the
        // line was refused and not merely that an asset was missing.
        Extraction run = Extract(folder, {{"list.txt", "4\r\nClient/a.bin\r\nClient/b.txt \r\nClient/gone.map\r\n"
                                                       "Map/m.tmx\r\nClient/late.dsl\r\n"},
                                          {"Client/a.bin", "a"},
                                          {"Client/b.txt ", "b"},
                                          {"Client/b.txt", "b"},
                                          {"Map/m.tmx", "m"},
                                          {"Client/late.dsl", "late"}});
        ASSERT_TRUE(run.ended);
        EXPECT_TRUE(run.info->IsDone);
        EXPECT_FALSE(run.info->IsError);
        // The last counted line is still written, so skipped and missing files do not stop the
        // run.
        EXPECT_EQ(EngineTests::ReadFile(data / "Map" / "m.tmx"), "m");
        for (const char* absent :
             {"Client/a.bin", "Client/b.txt", "Client/b.txt ", "Client/gone.map", "Client/late.dsl"})
            EXPECT_FALSE(fs::exists(data / absent)) << absent;
        EXPECT_GE(log.CountContaining("ExtractResSheet skip file:Client/a.bin"), 1u);
        EXPECT_GE(log.CountContaining("ExtractResSheet skip file:Client/b.txt "), 1u);
        // A missing asset leaves no log line, unlike a name that no pattern takes.
        EXPECT_EQ(log.CountContaining("gone.map"), 0u);
    }
    {
        // No list: done, no error, no file.
        fs::remove_all(data);
        // The data folder was emptied first, so a file found now could only come from this second
        // run.
        Extraction run = Extract(folder, {{"Client/a.txt", "a"}});
        ASSERT_TRUE(run.ended);
        EXPECT_TRUE(run.info->IsDone);
        EXPECT_FALSE(run.info->IsError);
        EXPECT_FALSE(fs::exists(data / "Client" / "a.txt"));
    }
}

TEST_F(ResUpdateToolTest, ExtractResSheetStopsAtAFileItCannotWriteAndKeepsWhatItWrote)
{
    const fs::path data = folder / "persistent" / "DataFile";
    // A folder where the second file belongs.
    fs::create_directories(data / "Client" / "second.txt");
    LogCapture log;
    // The good files stand on both sides of the blocked one, which shows what is kept and where
    // the run stops.
    Extraction run = Extract(folder, {{"list.txt", "3\nClient/first.txt\nClient/second.txt\nClient/third.txt\n"},
                                      {"Client/first.txt", "1"},
                                      {"Client/second.txt", "2"},
                                      {"Client/third.txt", "3"}});
    ASSERT_TRUE(run.ended);
    // A failed write ends the run with an error and without IsDone, whereas a skipped or missing
    // file still lets it finish as done.
    EXPECT_TRUE(run.info->IsError);
    EXPECT_FALSE(run.info->IsDone);
    EXPECT_EQ(ResUpdateControler::s_UpdateError, ResUpdateError::LoadResSheet_Extract_Error);
    // The file written before the failure is not rolled back, and the one after it is never
    // reached.
    EXPECT_EQ(EngineTests::ReadFile(data / "Client" / "first.txt"), "1");
    EXPECT_FALSE(fs::exists(data / "Client" / "third.txt"));
    // This line has a blank before its colon and carries the exception text; the line for a name
    // no pattern takes has neither.
    EXPECT_GE(log.CountContaining("ExtractResSheet skip file :Client/second.txt ex:"), 1u);
}

// No fixture here: the record is a singleton, so the test resets it at both ends.
TEST(NormLogTest, RecordsAndTheirText)
{
    NormLog& log = NormLog::Instance();
    log.Reset();
    // Fields that are not set hold the word "null", which is also what the built text shows for
    // them.
    EXPECT_EQ(log.Info().appkey, "null");
    EXPECT_EQ(log.Info().memoryusage, "null");
    log.Init();
    std::string header = log.Build(101);
    // Fields are joined by the byte 1. The literals are split after \x01 because a hex escape
    // takes in every hex digit that follows: "\x011.4.20" would not start with byte 1 and the
    // character 1.
    EXPECT_EQ(header, std::string(NormLog::c_AppKey) + "\x01" + "1.4.20\x01" + "android\x01" + NormLog::c_ChannelId +
                          "\x01null\x01null\x01null");
    log.UpdateDeviceInfo("X1", "", "", "", "");
    // This record is its number followed by the five device values; the four that were given empty
    // read "null".
    EXPECT_EQ(log.Build(7), "7\x01X1\x01null\x01null\x01null\x01null");
    EXPECT_EQ(log.Info().time.size(), 14u);
    // Record() writes the number as a quoted string, not as a JSON number.
    EXPECT_EQ(log.Record(3), "{\"actionSign\":\"3\"}");
    // The address and the channel go to the lobby connection; an empty channel keeps the record's.
    FrontendTests::ChannelRecorder channels;
    // Called after the recorder was set up, which is what lets it see both events.
    log.UpdateIpAndChannelAndDeviceid("1.2.3.4", "", "dev");
    EXPECT_EQ(log.Info().gamechannel, NormLog::c_ChannelId);
    log.UpdateIpAndChannelAndDeviceid("5.6.7.8", "store", "");
    EXPECT_EQ(channels.Keys(EventChannelKind::Logic),
              (std::vector<std::string>{"client#ge_set_ip_and_channel", "client#ge_set_ip_and_channel"}));
    auto published = channels.Of(LogicTopics::GeSetIpAndChannel);
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(published[0]->Arg<std::string>(0), "1.2.3.4");
    // The event passes the channel on as it was given, even when empty; only the record falls back
    // to its own channel.
    EXPECT_EQ(published[0]->Arg<std::string>(1), "");
    EXPECT_EQ(published[1]->Arg<std::string>(1), "store");
    EXPECT_EQ(log.Info().gamechannel, "store");
    // The empty device id of the second call did not overwrite the one from the first.
    EXPECT_EQ(log.Info().deviceid, "dev");
    log.Reset();
}
