/*
 * Checks how ResLoadHelper builds addresses, decides which bundles need a download and converts
 * paths, along with the name check of ResFileStore and the choice of dictionary text. The fixture
 * fills the shared state those functions read: an engine set up over a fresh folder, the client's
 * version info, and the client and server version tables. Tests add client entries through Entry
 * and write files into the cache folder, then compare the answers. That state outlives a single
 * test, so the fixture resets it both before and after each one. The last two tests do without the
 * fixture.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "../../Common/Support/FreshDataTables.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Platform/Support/FileMaker.h"
#include "frontend/FrontendTestSupport.h"
#include "frontend/resupdate/ClientResVersionProvider.h"
#include "frontend/resupdate/ResFileStore.h"
#include "frontend/resupdate/ResLoadHelper.h"
#include "frontend/resupdate/ResUpdateControler.h"
#include "frontend/resupdate/ResVersionProvider.h"

namespace {
struct ResLoadHelperTest : ::testing::Test {
    ResLoadHelperTest()
    {
        folder = FrontendTests::FreshFolder("helper");
        FrontendTests::ResetEngine(folder);
        ResUpdateControler::Reset();
        VersionInfo live;
        // Server, app, platform and channel return in the expected address
        // "srv/app/android_ch/ui/login.ab". The ResVersion and ResSheet flags are True and the
        // ResCache flag is False, so IsConfigABCached can be seen giving both answers.
        live.Load("mem", std::string_view("[AppSetting]\nVersion=1.2.3\nResServerURL=srv\nAppName=app\n"
                                          "Platform=android\nChannel=ch\n[Runtime]\nCurChapter=0\n"
                                          "IsResVersionConfigCached=True\nIsAssetDBConfigCached=False\n"
                                          "IsResCacheConfigCached=False\nIsResSheetConfigCached=True\n"));
        ResUpdateControler::ClientVersionInfo = live;
        ClientResVersionProvider::Instance().Clear();
        ResVersionProvider::Instance().Clear();
    }
    ~ResLoadHelperTest() override
    {
        ResUpdateControler::Reset();
        ClientResVersionProvider::Instance().Clear();
        ResVersionProvider::Instance().Clear();
    }
    // Records a bundle in the client's table only and writes no file, so a test can set up an
    // entry whose file is missing.
    void Entry(const std::string& name, const std::string& md5, bool buildIn)
    {
        auto data = std::make_unique<ClientResVersionData>();
        data->m_Name = name;
        data->m_MD5 = md5;
        data->m_IsBuildIn = buildIn;
        ClientResVersionProvider::Instance().AddData(std::move(data));
    }
    std::filesystem::path folder;
};
}

TEST_F(ResLoadHelperTest, ServerAndCacheAddresses)
{
    ResVersionData row;
    row.m_AssetBundleName = "ui/login.ab";
    EXPECT_EQ(ResLoadHelper::GetResABURL(&row), "srv/app/android_ch/ui/login.ab");
    // A null row gives an empty address instead of a crash.
    EXPECT_EQ(ResLoadHelper::GetResABURL(nullptr), "");
    EXPECT_EQ(ResLoadHelper::GetCachedResCacheFileURL(), (folder / "persistent").string() + "/ResFile/ResCache.ab");
    EXPECT_TRUE(ResLoadHelper::GetBuildInResSheetFileURL().ends_with("/ResFile/ResSheet.ab"));
}

TEST_F(ResLoadHelperTest, TheTimeStampUsesTheTwentyFourHourClockAndJoinsAnExistingQuery)
{
    std::string stamp = ResLoadHelper::TimeStamp();
    ASSERT_TRUE(std::regex_match(stamp, std::regex("[0-9]{14}")));
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    int hour = std::stoi(stamp.substr(8, 2));
    // The stamp is taken before the clock is read here, so the hour may turn in between: at 14 a
    // stamp of 13 passes, since (14 + 23) % 24 = 13, and at 0 one of 23 does. A twelve-hour stamp
    // fails only in hours where the clocks differ, such as 01 for 13.
    EXPECT_TRUE(hour == local.tm_hour || hour == (local.tm_hour + 23) % 24) << stamp;
    EXPECT_TRUE(
        std::regex_match(ResLoadHelper::GetDynamicUrl("http://h/x"), std::regex("http://h/x\\?time=[0-9]{14}")));
    // An address that already has a query gets the time joined with an ampersand, as a second
    // question mark would not start a new parameter.
    EXPECT_TRUE(std::regex_match(ResLoadHelper::GetDynamicUrl("http://h/x?a=1"),
                                 std::regex("http://h/x\\?a=1&time=[0-9]{14}")));
    ResUpdateControler::s_UseDynmaicUrl = false;
    EXPECT_EQ(ResLoadHelper::GetDynamicUrl("http://h/x"), "http://h/x");
}

TEST_F(ResLoadHelperTest, WhichBundlesNeedADownload)
{
    // File names are appended to this text directly, so it has to end in a separator.
    std::string cache = ResLoadHelper::GetCachedURLAbs();
    Entry("built.ab", "ABCDEF", true);
    Entry("cached.ab", "abc", false);
    Entry("gone.ab", "abc", false);
    EngineTests::WriteFile(cache + "cached.ab", "x");
    // The built-in bundle gets a file in the cache too, so when IsResABCached denies it below, the
    // cause is its flag and not a missing file.
    EngineTests::WriteFile(cache + "built.ab", "x");
    // The sums differ in their last letter only, while the next two checks show that a difference
    // in case does not count.
    EXPECT_TRUE(ResLoadHelper::IsResNeedUpdate("built.ab", "abcdeg"));
    EXPECT_FALSE(ResLoadHelper::IsResNeedUpdate("built.ab", "abcdef"));
    EXPECT_FALSE(ResLoadHelper::IsResNeedUpdate("cached.ab", "ABC"));
    // The sum matches, but no file was written for this entry, so it has to be fetched. A name
    // without an entry needs a download as well, even when the sum asked for is empty.
    EXPECT_TRUE(ResLoadHelper::IsResNeedUpdate("gone.ab", "abc"));
    EXPECT_TRUE(ResLoadHelper::IsResNeedUpdate("unknown.ab", ""));
    EXPECT_FALSE(ResLoadHelper::IsResABCached("built.ab", ""));
    // The recorded sum is "abc", so an empty one asks only whether the bundle is there.
    EXPECT_TRUE(ResLoadHelper::IsResABCached("cached.ab", ""));
    // Config bundles are answered from the flags in the version info, as this test writes no such
    // files. Their names, unlike the sums, must match in case.
    EXPECT_TRUE(ResLoadHelper::IsConfigABCached("ResVersion.ab"));
    EXPECT_FALSE(ResLoadHelper::IsConfigABCached("ResCache.ab"));
    EXPECT_TRUE(ResLoadHelper::IsConfigABCached("ResSheet.ab"));
    EXPECT_FALSE(ResLoadHelper::IsConfigABCached("resversion.ab"));
}

TEST_F(ResLoadHelperTest, SizesAndPathConversions)
{
    ASSERT_TRUE(ResVersionProvider::Instance().CollectDataFromDBC(
        std::string_view("Id\tAssetBundleName\tAssetName\tSize\n1\ta\ta\t5000000000\n2\tb\tb\t7\n")));
    EXPECT_EQ(ResLoadHelper::CaculateABSize({}), 0u);
    // Id 3 has no row and adds nothing: 5000000000 + 7 = 5000000007. The first size alone exceeds
    // 32 bits, so a narrower sum would wrap.
    EXPECT_EQ(ResLoadHelper::CaculateABSize({1, 2, 3}), 5000000007u);
    // Only the part after the last dot goes, so "a.b.tex" keeps its inner dot.
    EXPECT_EQ(ResLoadHelper::GetFullNameWithoutExtention("a.b.tex"), "a.b");
    EXPECT_EQ(ResLoadHelper::GetFullNameWithoutExtention("plain"), "plain");
    EXPECT_EQ(ResLoadHelper::ConvertResourceAssetPathToAbs("UI/x"), "assets/resources/UI/x");
    EXPECT_EQ(ResLoadHelper::ConvertResourceAssetPathToAbs("assets/x"), "assets/x");
    EXPECT_EQ(ResLoadHelper::ConvertSceneName("Scenes/Level/city.unity"), "city");
    std::vector<std::string> patterns{".txt", ".dsl"};
    EXPECT_TRUE(ResLoadHelper::CheckFilePatternEndWith("a/b.dsl", &patterns));
    // The name must end exactly in a pattern, so one trailing blank defeats ".txt". A null pattern
    // list matches nothing.
    EXPECT_FALSE(ResLoadHelper::CheckFilePatternEndWith("a/b.txt ", &patterns));
    EXPECT_FALSE(ResLoadHelper::CheckFilePatternEndWith("a/b.txt", nullptr));
}

TEST(ResFileStoreTest, NamesFromDownloadedDataMustStayUnderTheirRoot)
{
    // Two dots are refused only as a whole path segment, so "a..b/c" passes.
    for (const char* good : {"a.ab", "ui/login.ab", "Client/ServerConfig.txt", "a..b/c"})
        EXPECT_TRUE(ResFileStore::IsSafeRelativeName(good)) << good;
    // Besides parent steps, this covers an empty name, absolute and drive paths, a backslash, a
    // single-dot segment, and the empty segments left by a doubled or trailing slash.
    for (const char* bad : {"", "/etc/passwd", "../x", "a/../../x", "a/./b", "a//b", "c:/x", "a\\b", "a/", ".."})
        EXPECT_FALSE(ResFileStore::IsSafeRelativeName(bad)) << bad;
}

TEST(ResLoadHelperDictText, TheDictionarysTextWhenItHasOneElseTheBuiltInText)
{
    FreshDataTables tables;
    EXPECT_EQ(ResLoadHelper::DictText(22, "built-in {0}"), "built-in {0}");
    // Row 25 has an id but no text, and 28 has no row, so both ways of falling back are reached.
    std::istringstream rows("Id\tString\n22\tDownloaded {0}M of {1}M at {2}\n25\t\n");
    StrDictionaryProvider::Instance().Load(&rows);
    // The placeholders come back unfilled.
    EXPECT_EQ(ResLoadHelper::DictText(22, "built-in {0}"), "Downloaded {0}M of {1}M at {2}");
    // An entry without text, and no entry at all.
    EXPECT_EQ(ResLoadHelper::DictText(25, "checking"), "checking");
    EXPECT_EQ(ResLoadHelper::DictText(28, "retry"), "retry");
}
