/*
 * Checks how version texts are read and compared, and how the version file that contains them is
 * loaded and saved. A VersionNum never throws but marks a bad text as not valid; VersionInfo turns
 * that mark into a ClientException, so a bad version cannot pass for 0.0.0. The comparisons are
 * tested apart from the packed value, because they use the full numbers. The file tests share one
 * complete sample text and alter copies of it.
 */
#include <gtest/gtest.h>

#include "Common/Foundation/ClientException.h"
#include "Platform/Support/FileMaker.h"
#include "frontend/FrontendTestSupport.h"
#include "frontend/resupdate/ConfigFile.h"
#include "frontend/resupdate/VersionInfo.h"
#include "frontend/resupdate/VersionNum.h"

TEST(VersionNumTest, ParsesThreePartsAndRefusesOtherCounts)
{
    struct Case {
        const char* text;
        int channel, master, res;
        bool valid;
    };
    const Case cases[] = {
        {" 1.2.3 ", 1, 2, 3, true}, {"1..2.3", 1, 2, 3, true},    {"1.2", 0, 0, 0, false}, {"1.2.3.4", 0, 0, 0, false},
        {"1.x.3", 1, 0, 0, false},  {"-1.+2. 3", -1, 2, 3, true}, {"", 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        VersionNum v(c.text);
        EXPECT_EQ(v.AppChannel, c.channel) << c.text;
        EXPECT_EQ(v.AppMaster, c.master) << c.text;
        EXPECT_EQ(v.ResBase, c.res) << c.text;
        EXPECT_EQ(v.IsValid, c.valid) << c.text;
    }
    EXPECT_EQ(VersionNum("1.x.3").GetVersionStr(), "1.0.0");
}

TEST(VersionNumTest, DerivedValuesAndTexts)
{
    EXPECT_EQ(VersionNum("1.2.3").GetVersionValue(), 131075);
    // The first number is left out of the value; the second keeps its low 8 bits and the third its
    // low 16. Here 258 becomes 2 and 70000 becomes 4464, and 2 * 65536 + 4464 is 135536.
    EXPECT_EQ(VersionNum("1.258.70000").GetVersionValue(), 135536);
    VersionNum v("7.8.9");
    EXPECT_EQ(v.GetAppVersionStr(), "7.8");
    EXPECT_EQ(v.GetAppVersionForceStr(), "8");
    EXPECT_EQ(v.GeResVersionStr(), "9");
}

TEST(VersionNumTest, ComparesFullNumbersSo256IsNewerThan0)
{
    // In the packed value 256 is cut to 0, so both versions would look the same. The comparison
    // must use the numbers themselves, and likewise for 65536 in the next line.
    EXPECT_LT(VersionNum::CompareApp(VersionNum("1.0.0"), VersionNum("1.256.0")), 0);
    EXPECT_LT(VersionNum::CompareRes(VersionNum("1.2.0"), VersionNum("1.2.65536")), 0);
    EXPECT_LT(VersionNum::CompareApp(VersionNum("1.2.5"), VersionNum("1.258.9")), 0);
    EXPECT_EQ(VersionNum::CompareApp(VersionNum("1.2.5"), VersionNum("9.2.7")), 0);
    EXPECT_GT(VersionNum::CompareRes(VersionNum("1.2.7"), VersionNum("1.2.5")), 0);
    EXPECT_FALSE(VersionNum::SameAppAndRes(VersionNum("1.0.0"), VersionNum("1.256.0")));
    EXPECT_TRUE(VersionNum::SameAppAndRes(VersionNum("1.2.3"), VersionNum("9.2.3")));
}

namespace {
// The flags are written in several ways on purpose, as True, TRUE and false between spaces, and
// all of them must load. Extra is a key that VersionInfo does not know.
const char* c_Full = "[AppSetting]\nVersion=1.2.30\nPlatform=android\nAppName=app\nChannel=ch\n"
                     "ResServerURL=http://srv\nForceDownloadURL=http://dl/{0}_{1}.apk\n"
                     "[Runtime]\nCurChapter=3\nIsResVersionConfigCached=True\nIsAssetDBConfigCached= false \n"
                     "IsResCacheConfigCached=TRUE\nIsResSheetConfigCached=False\nExtra=kept\n";
}

TEST(VersionInfoTest, LoadsEveryField)
{
    VersionInfo info;
    info.Load("v.txt", std::string_view(c_Full));
    EXPECT_EQ(info.Version->GetVersionStr(), "1.2.30");
    EXPECT_EQ(info.Platform, "android");
    EXPECT_EQ(info.AppName, "app");
    EXPECT_EQ(info.Channel, "ch");
    EXPECT_EQ(info.ResServerURL, "http://srv");
    EXPECT_EQ(info.ForceDownloadURL, "http://dl/{0}_{1}.apk");
    EXPECT_EQ(info.CurChapter, 3);
    EXPECT_TRUE(info.IsResVersionConfigCached);
    EXPECT_FALSE(info.IsAssetDBConfigCached);
    EXPECT_TRUE(info.IsResCacheConfigCached);
    EXPECT_FALSE(info.IsResSheetConfigCached);
}

TEST(VersionInfoTest, RuntimeKeysMustBePresentAndConvert)
{
    std::string full = c_Full;
    auto without = [&](const std::string& line) {
        std::string text = full;
        text.erase(text.find(line), line.size());
        return text;
    };
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = full;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // One text lacks a key, one has a flag that is neither true nor false, one has a chapter that
    // is no number.
    for (const std::string& text :
         {without("CurChapter=3\n"), replaced("=True\n", "=yes\n"), replaced("CurChapter=3", "CurChapter=three")}) {
        VersionInfo info;
        EXPECT_THROW(info.Load("v.txt", text), ClientException);
        // A failed load leaves the version unset, so the object cannot be taken for a loaded one.
        EXPECT_FALSE(info.Version.has_value());
    }
    VersionInfo info;
    // Unlike the runtime keys, the download address may be absent and is then empty.
    EXPECT_NO_THROW(info.Load("v.txt", without("ForceDownloadURL=http://dl/{0}_{1}.apk\n")));
    EXPECT_EQ(info.ForceDownloadURL, "");
}

// A version text that does not parse is an error of the file that holds it,
// never a version 0 that asks for no update.
TEST(VersionInfoTest, AVersionThatDoesNotParseFailsTheFile)
{
    struct Case {
        const char* text;
        bool valid;
        const char* shown;
    };
    // 2147483647 is the largest 32-bit signed number and is accepted; one more is refused. A minus
    // sign is refused in the second and third part.
    const Case cases[] = {
        {"1.2.3", true, "1.2.3"},
        {" 0.0.0 ", true, "0.0.0"},
        {"1.2147483647.65535", true, "1.2147483647.65535"},
        {"abc", false, nullptr},
        {"1.2.3.4.5", false, nullptr},
        {"", false, nullptr},
        {"1.2.2147483648", false, nullptr},
        {"1.99999999999999999999.3", false, nullptr},
        {"1.-3.7", false, nullptr},
        {"1.3.-7", false, nullptr},
    };
    const std::string full = c_Full;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(VersionNum(c.text).IsValid, c.valid);
        std::string text = full;
        text.replace(text.find("Version=1.2.30"), 14, std::string("Version=") + c.text);
        VersionInfo info;
        if (c.valid) {
            ASSERT_NO_THROW(info.Load("v.txt", text));
            EXPECT_EQ(info.Version->GetVersionStr(), c.shown);
            continue;
        }
        try {
            info.Load("v.txt", text);
            ADD_FAILURE() << "loaded";
        } catch (const ClientException& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("v.txt: [AppSetting] Version \"") + c.text + "\" is not a version of three numbers");
        }
        EXPECT_FALSE(info.Version.has_value());
    }
}

TEST(VersionInfoTest, SaveKeepsUnknownKeysInUpperCase)
{
    auto folder = FrontendTests::FreshFolder("version");
    std::string path = (folder / "ClientVersion.txt").string();
    EngineTests::WriteFile(path, c_Full);
    VersionInfo info;
    info.Load(path);
    // Save writes the changed fields back to the path that Load was given, so the file has to be
    // loaded first.
    info.CurChapter = 4;
    info.Version = VersionNum("1.2.31");
    info.Save();
    ConfigFile saved(path);
    // Names of sections and keys are found in any case, so the kept key can be read although it
    // was written as Extra.
    EXPECT_EQ(saved.GetSetting("RUNTIME", "EXTRA"), "kept");
    EXPECT_EQ(saved.GetSetting("runtime", "curchapter"), "4");
    EXPECT_EQ(saved.GetSetting("runtime", "IsAssetDBConfigCached"), "False");
    VersionInfo again;
    again.Load(path);
    EXPECT_EQ(again.Version->GetVersionStr(), "1.2.31");
    EXPECT_TRUE(again.IsResCacheConfigCached);
}

TEST(VersionInfoTest, SaveFailsWhenTheFileIsGone)
{
    auto folder = FrontendTests::FreshFolder("version");
    std::string path = (folder / "ClientVersion.txt").string();
    VersionInfo info;
    // The text is passed in directly, so loading succeeds without a file. Save needs the file to
    // exist and throws instead of creating it.
    info.Load(path, std::string_view(c_Full));
    EXPECT_THROW(info.Save(), ClientException);
}
