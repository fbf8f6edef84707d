/*
 * Checks the static Application, Screen and Device calls together with the host and display back
 * ends that Services hands out behind them. Most values go through a setter or a back end and are
 * read back through the static call, so a test fails if the two sides stop sharing state. The
 * tests assume starting values such as Android, 1920 by 1080 and a frame rate of -1, so settings
 * must not carry over from one test to the next.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Platform/Engine/Core/Device.h"
#include "Platform/Engine/Core/HeadlessDisplay.h"
#include "Platform/Engine/Core/HeadlessHost.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Services.h"
#include "Platform/Support/EngineTestSupport.h"
#include "Platform/Support/FileMaker.h"

namespace EngineTests {
namespace {

using Engine::Application;
using Engine::ConsoleLevel;
using Engine::RuntimePlatform;
using Engine::Screen;

// Adds nothing to EngineTest; googletest groups tests by fixture name, so the empty class gives
// this suite its own.
class ApplicationTest : public EngineTest { };

TEST_F(ApplicationTest, DefaultFoldersLieUnderAFolderTheClientOwns)
{
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied before setenv runs, because the characters getenv pointed at may change once the
    // variable is set again.
    std::string restore = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", (m_Temp / "xdg").c_str(), 1);
    Engine::ApplicationPaths paths = Application::DefaultPaths();
    // EXPECT carries on after a mismatch, so the restore below is still reached; an ASSERT here
    // would return early and leave the variable pointing into m_Temp.
    EXPECT_EQ(paths.PersistentDataPath, (m_Temp / "xdg/mecha-client/persistent").string());
    EXPECT_EQ(paths.TemporaryCachePath, (m_Temp / "xdg/mecha-client/cache").string());
    EXPECT_EQ(paths.DataPath, (m_Temp / "xdg/mecha-client/package").string());
    // The old pointer is only compared with null here, not read. A variable that was not set is
    // removed again rather than left behind as an empty one.
    if (saved)
        ::setenv("XDG_DATA_HOME", restore.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

// What a test saves for "the user" (a preference a window writes, say) stays in
// the test program's own folder: the real user's folder, which the README's
// hand-played battle reads, and other test programs never see it.
TEST_F(ApplicationTest, ATestProgramsDefaultUserFolderIsItsOwn)
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Has to stop the test: building a path from a null pointer is undefined.
    ASSERT_NE(xdg, nullptr);
    std::filesystem::path folder = xdg;
    // rfind with position 0 can match only at the very start, so this is a "starts with" test and
    // the rest of the name is free.
    EXPECT_EQ(folder.filename().string().rfind("mecha-test-user-", 0), 0u) << folder;
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(Application::DefaultPaths().PersistentDataPath, (folder / "mecha-client/persistent").string());
}

TEST_F(ApplicationTest, FoldersAreMadeWhenFirstAskedFor)
{
    // Must come before the first call to PersistentDataPath, since asking for the path is what
    // makes the folder.
    EXPECT_FALSE(std::filesystem::exists(m_Temp / "persistent"));
    EXPECT_EQ(Application::PersistentDataPath(), (m_Temp / "persistent").string());
    EXPECT_TRUE(std::filesystem::is_directory(m_Temp / "persistent"));
    EXPECT_EQ(Application::TemporaryCachePath(), (m_Temp / "cache").string());
    EXPECT_TRUE(std::filesystem::is_directory(m_Temp / "cache"));

    // A regular file as the parent makes creating the folder fail. The path is still returned as
    // set, and the failure shows up as a console error.
    WriteFile(m_Temp / "blocked", "a file where a folder should go");
    Engine::ApplicationPaths paths;
    paths.PersistentDataPath = (m_Temp / "blocked/persistent").string();
    Application::SetPaths(paths);
    EXPECT_EQ(Application::PersistentDataPath(), paths.PersistentDataPath);
    EXPECT_TRUE(Engine::Console::Contains(ConsoleLevel::Error, "cannot make the folder"));
}

TEST_F(ApplicationTest, TheClientRunsAsItsAndroidBuildUnlessToldOtherwise)
{
    EXPECT_EQ(Application::Platform(), RuntimePlatform::Android);
    EXPECT_TRUE(Application::IsMobilePlatform());
    EXPECT_FALSE(Application::IsEditor());
    // Kept for the comparisons after the platform and the paths have changed.
    std::string data = Application::DataPath();
    EXPECT_EQ(Application::StreamingAssetsPath(), "jar:file://" + data + "!/assets");

    Application::SetPlatform(RuntimePlatform::LinuxEditor);
    EXPECT_TRUE(Application::IsEditor());
    EXPECT_FALSE(Application::IsMobilePlatform());
    EXPECT_EQ(Application::StreamingAssetsPath(), data + "/StreamingAssets");

    // Only the streaming path is filled in. It wins over the one derived from the platform, while
    // the empty DataPath field leaves the earlier data path in force.
    Engine::ApplicationPaths paths;
    paths.StreamingAssetsPath = "/opt/assets";
    Application::SetPaths(paths);
    EXPECT_EQ(Application::StreamingAssetsPath(), "/opt/assets");
    EXPECT_EQ(Application::DataPath(), data);
}

TEST_F(ApplicationTest, SettingsAndRequestsAreRecorded)
{
    EXPECT_EQ(Application::TargetFrameRate(), -1);
    Application::SetTargetFrameRate(45);
    EXPECT_EQ(Application::TargetFrameRate(), 45);
    // Zero reads back as -1, the same value as before any rate was set.
    Application::SetTargetFrameRate(0);
    EXPECT_EQ(Application::TargetFrameRate(), -1);
    Application::SetRunInBackground(true);
    EXPECT_TRUE(Application::RunInBackground());

    Application::OpenUrl("https://example.invalid/update");
    EXPECT_EQ(Application::OpenedUrls(), (std::vector<std::string>{"https://example.invalid/update"}));
    // The reference cast throws if the host is of another type, which fails the test at once
    // instead of checking the wrong object.
    auto& host = dynamic_cast<Engine::HeadlessHost&>(Engine::Services::Host());
    EXPECT_EQ(host.OpenedUrls(), Application::OpenedUrls());
    EXPECT_FALSE(Application::IsQuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitRequested());
    // Quit is counted by the host and does not end the process, so the test can go on.
    EXPECT_EQ(host.QuitRequests(), 1);

    EXPECT_EQ(Application::InternetReachability(), Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Changed after a first read, which shows that Application asks the host again instead of
    // keeping the first answer.
    host.SetReachability(Engine::NetworkReachability::NotReachable);
    EXPECT_EQ(Application::InternetReachability(), Engine::NetworkReachability::NotReachable);
    host.SetLanguage(Engine::SystemLanguage::Japanese);
    EXPECT_EQ(Application::GetSystemLanguage(), Engine::SystemLanguage::Japanese);
}

TEST_F(ApplicationTest, TheScreenKeepsValidSettings)
{
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_EQ(Screen::Height(), 1080);
    EXPECT_EQ(Screen::Dpi(), 320.0f);
    Screen::SetResolution(1280, 720, false);
    EXPECT_EQ(Screen::Width(), 1280);
    EXPECT_FALSE(Screen::FullScreen());
    // One bad dimension refuses the whole call, so the width stays at 1280.
    Screen::SetResolution(0, 720, true);
    EXPECT_EQ(Screen::Width(), 1280);
    Screen::SetVSyncCount(2);
    Screen::SetVSyncCount(9);
    EXPECT_EQ(Screen::VSyncCount(), 2);
    Screen::SetSleepTimeout(Screen::NeverSleep);
    Screen::SetSleepTimeout(-7);
    EXPECT_EQ(Screen::SleepTimeout(), Screen::NeverSleep);
    // One error for each refused call: width 0, sync count 9 and timeout -7.
    EXPECT_EQ(Engine::Console::ErrorCount(), 3u);
}

TEST_F(ApplicationTest, ADisplayBackEndCanTakeTheHeadlessOnesPlace)
{
    Engine::Services::SetDisplay(std::make_unique<Engine::HeadlessDisplay>(800, 600, 96.0f));
    EXPECT_EQ(Screen::Width(), 800);
    EXPECT_EQ(Screen::Dpi(), 96.0f);
    // Null brings back a default display, 1920 wide, rather than leaving Screen with none.
    Engine::Services::SetDisplay(nullptr);
    EXPECT_EQ(Screen::Width(), 1920);
}

TEST_F(ApplicationTest, TheDeviceIsTheRealMachine)
{
    // Loose bounds, because the true figures differ from machine to machine.
    EXPECT_GE(Engine::Device::ProcessorCount(), 1);
    EXPECT_GT(Engine::Device::SystemMemorySize(), 0);
    EXPECT_FALSE(Engine::Device::DeviceModel().empty());
    EXPECT_FALSE(Engine::Device::OperatingSystem().empty());
}

TEST_F(ApplicationTest, TheSystemLanguageComesFromTheLocale)
{
    using Engine::SystemLanguage;
    // Chinese is split by territory, and a bare "zh" stays plain Chinese. What follows a dot or an
    // @ does not matter: "de_DE@euro" is German. "C" and "POSIX" count as English, but an
    // unrecognised code such as "xx" gives Unknown.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"ja_JP.UTF-8", SystemLanguage::Japanese},
        {"de_DE@euro", SystemLanguage::German},
        {"ru_RU", SystemLanguage::Russian},
        {"ko_KR.eucKR", SystemLanguage::Korean},
        {"en_US.UTF-8", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},
        {"", SystemLanguage::English},
        {"xx_YY", SystemLanguage::Unknown},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(Engine::HeadlessHost::LanguageFromLocale(locale), language) << locale;
}

}
}
