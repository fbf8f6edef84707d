#include <gtest/gtest.h>

#include <filesystem>

#include "Common/Support/LogCapture.h"
#include "GfxLogicBridge/ResUpdateHandler.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Support/FileMaker.h"
#include "frontend/FrontendTestSupport.h"
#include "frontend/resupdate/ClientResVersionProvider.h"
#include "frontend/resupdate/CoroutineInsManager.h"
#include "frontend/resupdate/NormLog.h"
#include "frontend/resupdate/ResLoadHelper.h"
#include "frontend/resupdate/ResUpdateControler.h"
#include "frontend/resupdate/ResUpdateTool.h"

namespace fs = std::filesystem;

namespace {
struct ResUpdateToolTest : ::testing::Test {
    ResUpdateToolTest()
    {
        folder = FrontendTests::FreshFolder("tool");
        FrontendTests::ResetEngine(folder);
        ResUpdateControler::Reset();
        ClientResVersionProvider::Instance().Clear();
    }
    ~ResUpdateToolTest() override
    {
        ResUpdateControler::Reset();
        ClientResVersionProvider::Instance().Clear();
        Engine::Reset();
    }
    fs::path Cache() const { return folder / "persistent" / "ResFile"; }
    fs::path folder;
};
}

TEST_F(ResUpdateToolTest, SizesAndSpeedsOfTheLoadingTip)
{
    EXPECT_EQ(ResUpdateTool::FormatSpeed(1023), "1,023.00B/S");
    EXPECT_EQ(ResUpdateTool::FormatSpeed(1024), "1.00KB/S");
    EXPECT_EQ(ResUpdateTool::FormatSpeed(1048576), "1.00M/S");
    EXPECT_EQ(ResUpdateTool::FormatNumber(1234.5), "1,234.50");
}

TEST_F(ResUpdateToolTest, Md5OfBytes)
{
    EXPECT_EQ(ResUpdateTool::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ResUpdateTool::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(ResUpdateToolTest, SaveCacheABRecordsOneEntryPerNameAndCountsStores)
{
    ASSERT_TRUE(ResUpdateTool::SaveCacheAB(std::string_view("raw"), "sub/a.ab", "m1", false));
    EXPECT_EQ(EngineTests::ReadFile(Cache() / "sub/a.ab"), "raw");
    ASSERT_TRUE(ResUpdateTool::SaveCacheAB(std::string_view("again"), "sub/a.ab", "m2", false));
    ClientResVersionProvider& list = ClientResVersionProvider::Instance();
    ASSERT_EQ(list.GetArray().size(), 1u);
    EXPECT_EQ(list.GetDataByName("sub/a.ab")->m_MD5, "m2");
    EXPECT_FALSE(list.GetDataByName("sub/a.ab")->m_IsBuildIn);
    EXPECT_EQ(ResUpdateControler::DownLoadNum, 2);
    // Zipping off: the bytes land unchanged even when marked zipped.
    ResUpdateControler::s_EnableZip = false;
    ASSERT_TRUE(ResUpdateTool::SaveCacheAB(std::string_view("plain"), "b.ab", "", true));
    EXPECT_EQ(EngineTests::ReadFile(Cache() / "b.ab"), "plain");
}

TEST_F(ResUpdateToolTest, SaveCacheABRefusesMissingBytesBadArchivesAndClimbingNames)
{
    LogCapture log;
    EXPECT_FALSE(ResUpdateTool::SaveCacheAB(std::nullopt, "a.ab", "m", false));
    EXPECT_FALSE(ResUpdateTool::SaveCacheAB(std::string_view("not a zip"), "a.ab", "m", true));
    for (const char* name : {"../escape.ab", "/abs.ab", "a/../../escape.ab"})
        EXPECT_FALSE(ResUpdateTool::SaveCacheAB(std::string_view("x"), name, "m", false)) << name;
    EXPECT_FALSE(fs::exists(folder / "persistent" / "escape.ab"));
    EXPECT_FALSE(fs::exists(folder / "escape.ab"));
    EXPECT_TRUE(ClientResVersionProvider::Instance().GetArray().empty());
    EXPECT_EQ(ResUpdateControler::DownLoadNum, 0);
    EXPECT_GE(log.CountContaining("leaves the cache folder"), 3u);
}

TEST_F(ResUpdateToolTest, ChannelNames)
{
    EXPECT_EQ(ResUpdateTool::GetChannelName(), ResUpdateControler::s_DefaultChannelName);
    ResUpdateTool::SetChannelNameByChannelId(ResUpdateTool::c_StoreChannelId);
    EXPECT_EQ(ResUpdateTool::GetChannelName(), ResUpdateTool::c_StoreChannelName);
    ResUpdateControler::s_ChannelName.clear();
    EXPECT_EQ(ResUpdateTool::GetChannelName(), ResUpdateControler::s_DefaultChannelName);
    ResUpdateControler::s_ChannelName = ResUpdateControler::s_DefaultChannelName;
}

TEST_F(ResUpdateToolTest, TheTaskHostIsOneComponentAndAStoppedWaitNeverCallsBack)
{
    EXPECT_EQ(CoroutineInsManager::Instance(), nullptr);
    Engine::CreateGameObject("GfxGameRoot");
    CoroutineInsManager* host = CoroutineInsManager::Instance();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(CoroutineInsManager::Instance(), host);
    int called = 0;
    Engine::RoutineHandle kept = host->Wait(MyAction<>([&] { ++called; }), 0.1f);
    Engine::RoutineHandle stopped = host->Wait(MyAction<>([&] { called += 10; }), 0.1f);
    host->StopRoutine(stopped);
    FrontendTests::RunFrames(20);
    EXPECT_EQ(called, 1);
    (void)kept;
}

TEST_F(ResUpdateToolTest, ControllerRunStateAndProgressRange)
{
    ResUpdateControler::InitUpdate();
    ResUpdateControler::OnUpdateProgress(0.5f);
    ResUpdateControler::SetUpdateProgressRange(0.5f, 0.25f, 0);
    ResUpdateControler::OnUpdateProgress(0.5f);
    EXPECT_FLOAT_EQ(ResUpdateControler::ProgressStart + ResUpdateControler::ProgressMax * 0.5f, 0.625f);
    ResUpdateControler::IsNeedPauseUpdate = true;
    ResUpdateControler::ExitUpdate();
    EXPECT_TRUE(ResUpdateControler::IsNeedPauseUpdate);
    ResUpdateControler::InitUpdate();
    EXPECT_FALSE(ResUpdateControler::IsNeedPauseUpdate);
    // The live client version's properties need the client version file.
    EXPECT_THROW(ResUpdateControler::CurChapter(), std::exception);
    VersionInfo live;
    live.Load("mem", std::string_view("[AppSetting]\nVersion=1.2.3\nChannel=ch\n[Runtime]\nCurChapter=2\n"
                                      "IsResVersionConfigCached=False\nIsAssetDBConfigCached=False\n"
                                      "IsResCacheConfigCached=False\nIsResSheetConfigCached=False\n"));
    ResUpdateControler::ClientVersionInfo = live;
    auto finished = ResUpdateControler::StartUpdateChapter(2);
    EXPECT_TRUE(finished->IsDone);
    EXPECT_FLOAT_EQ(finished->Progress, 1.0f);
    EXPECT_FALSE(finished->CurCoroutine.IsValid());
    EXPECT_EQ(ResUpdateControler::TargetChapter, 0);
    // A setter whose save fails passes the failure on and keeps the value.
    EXPECT_THROW(ResUpdateControler::SetCurChapter(5), std::exception);
    EXPECT_EQ(ResUpdateControler::CurChapter(), 5);
    ResUpdateControler::ServerVersionInfo = live;
    ResUpdateControler::ServerVersionInfo->ForceDownloadURL = "";
    EXPECT_EQ(ResUpdateControler::ForceDownloadAddress(),
              "http://download.mecha-client.invalid/zq/qor_ch_" + ResUpdateTool::GetChannelName() + "_ab.apk");
    // The address is shown, never opened on its own.
    ResUpdateControler::OnForceDownload(true);
    EXPECT_TRUE(Engine::Application::OpenedUrls().empty());
}

TEST(NormLogTest, RecordsAndTheirText)
{
    NormLog& log = NormLog::Instance();
    log.Reset();
    EXPECT_EQ(log.Info().appkey, "null");
    EXPECT_EQ(log.Info().memoryusage, "null");
    log.Init();
    std::string header = log.Build(101);
    EXPECT_EQ(header, std::string(NormLog::c_AppKey) + "\x01" + "1.4.20\x01" + "android\x01" + NormLog::c_ChannelId +
                          "\x01null\x01null\x01null");
    log.UpdateDeviceInfo("X1", "", "", "", "");
    EXPECT_EQ(log.Build(7), "7\x01X1\x01null\x01null\x01null\x01null");
    EXPECT_EQ(log.Info().time.size(), 14u);
    EXPECT_EQ(log.Record(3), "{\"actionSign\":\"3\"}");
    log.UpdateIpAndChannelAndDeviceid("1.2.3.4", "", "dev");
    EXPECT_EQ(log.Info().gamechannel, NormLog::c_ChannelId);
    EXPECT_EQ(log.Info().deviceid, "dev");
    log.Reset();
}
