// Where the launch reads "Config.ini" from: the built-in configuration
// bundle of a packaged application, the loose file only inside the editor.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "Client/ApplicationConfig.h"
#include "Common/Foundation/FileReaderProxy.h"
#include "Common/Foundation/HomePath.h"
#include "Common/Support/DataRoot.h"
#include "FrontendTestSupport.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Engine.h"
#include "frontend/LaunchMng.h"
#include "frontend/LaunchSections.h"
#include "tools/packtables/TablePacker.h"

namespace {

namespace fs = std::filesystem;

// Section processing is a routine that can span frames, so it needs a component to run on. Done is
// set after EndSection, which makes it the sign that the whole start, process and end sequence has
// finished.
class ConfigSectionHost : public Engine::Component {
public:
    bool Done = false;
    Engine::Routine Run(LoadLocalConfig& section)
    {
        section.StartSection();
        co_await section.ProcessSection();
        section.EndSection();
        Done = true;
    }
};

// Bundle and loose file carry different ids, so the AppId after a run tells the source: 1001 for
// the bundle, 2002 for the loose file, 0 when neither was applied.
class LoadLocalConfigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Folder = FrontendTests::FreshFolder("config");
        FrontendTests::ResetEngine(m_Folder);
        // The bundle is packed from the sample (AppId 1001); the loose file
        // under the data root says otherwise.
        TablePacker::Report report;
        std::string error;
        ASSERT_TRUE(TablePacker::PackConfigBundle(
            DataRoot::Sample(), TablePacker::BundleFolder(m_Folder / "app") / "conf.assetbundle", report, error))
            << error;
        fs::create_directories(m_Folder / "data");
        std::ofstream(m_Folder / "data" / "Config.ini") << "[Application]\nAppId=2002\n";
        HomePath::SetCurHomePath((m_Folder / "data").string());
        // The configuration is a singleton; an id left by an earlier test could otherwise pass for
        // one read here.
        ApplicationConfig::Instance().SetAppId(0);
        // The reader the logic facade installs at start-up.
        FileReaderProxy::RegisterReadFileHandler(
            delegate_ReadFile([](std::string path) -> std::optional<std::vector<std::uint8_t>> {
                std::ifstream file(path, std::ios::binary);
                // A file that cannot be opened gives nullopt, which stays distinct from an empty
                // file with its empty vector.
                if (!file)
                    return std::nullopt;
                return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(file)),
                                                 std::istreambuf_iterator<char>());
            }));
    }
    void TearDown() override
    {
        Engine::Reset();
        // The reader, the home path and the AppId are process-wide, so they are put back for
        // whatever test runs next.
        FileReaderProxy::RegisterReadFileHandler({});
        HomePath::SetCurHomePath("");
        ApplicationConfig::Instance().SetAppId(0);
        fs::remove_all(m_Folder);
    }

    void RunSection()
    {
        // The routine holds the section by reference, so this local has to stay alive until the
        // loop has seen Done.
        LoadLocalConfig section;
        auto* host = Engine::CreateGameObject("host")->AddComponent<ConfigSectionHost>();
        host->StartRoutine(host->Run(section));
        for (int frame = 0; frame < 100 && !host->Done; ++frame)
            Engine::RunFrame(0.016f);
        // A fatal assertion in a helper leaves just the helper; the calling test still goes on to
        // its own checks.
        ASSERT_TRUE(host->Done);
    }

    fs::path m_Folder;
};

TEST_F(LoadLocalConfigTest, APackagedApplicationReadsTheBundleEvenBesideALooseFile)
{
    RunSection();
    EXPECT_EQ(ApplicationConfig::Instance().AppId(), 1001);
}

TEST_F(LoadLocalConfigTest, InsideTheEditorTheLooseFileStandsForTheBundle)
{
    // Set after SetUp, whose engine reset leaves the default platform, an Android build.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxEditor);
    RunSection();
    EXPECT_EQ(ApplicationConfig::Instance().AppId(), 2002);
}

TEST_F(LoadLocalConfigTest, WithoutTheBundleTheSettingsKeepTheirZeroValuesAndTheLaunchGoesOn)
{
    // The loose file with id 2002 is still in place, so an AppId of 0 also proves that a packaged
    // application does not fall back to it.
    fs::remove_all(m_Folder / "app");
    // The problem list is shared by the whole process and may hold entries already, so the test
    // compares the growth, not the size.
    std::size_t problems = LaunchMng::Problems().size();
    RunSection();
    EXPECT_EQ(ApplicationConfig::Instance().AppId(), 0);
    EXPECT_GT(Engine::Console::ErrorCount(), 0u);
    EXPECT_EQ(LaunchMng::Problems().size(), problems + 1);
}

// The screen as the section leaves it: an Android build takes 1136 x 640 at
// 45 Hz and every platform keeps the screen awake, but only once the bundle
// was there; without it the section ends and the screen is left alone.
TEST_F(LoadLocalConfigTest, TheScreenSettingsFollowThePlatformOnceTheConfigurationIsThere)
{
    struct Case {
        const char* Name;
        std::optional<Engine::RuntimePlatform> Platform;  // none: the default, an Android build
        bool RemoveBundle;
        int Width, Height, RefreshRate, SleepTimeout;
    };
    const int awake = Engine::Screen::NeverSleep;
    const int system = Engine::Screen::SystemSetting;
    // The expected values differ from the 1920 x 1080 start just for Android with its bundle. The
    // editor case keeps the size and still gets the awake setting, which separates the two rules.
    for (Case c : {Case{"android", std::nullopt, false, 1136, 640, 45, awake},
                   Case{"android without the bundle", std::nullopt, true, 1920, 1080, 0, system},
                   Case{"editor", Engine::RuntimePlatform::LinuxEditor, false, 1920, 1080, 0, awake}}) {
        SCOPED_TRACE(c.Name);
        // Screen values and platform last across rounds, so each case starts from a reset engine;
        // the two assertions below confirm that start.
        FrontendTests::ResetEngine(m_Folder);
        ASSERT_EQ(Engine::Screen::Width(), 1920);
        ASSERT_EQ(Engine::Screen::SleepTimeout(), system);
        if (c.Platform)
            Engine::Application::SetPlatform(*c.Platform);
        const fs::path bundle = TablePacker::BundleFolder(m_Folder / "app") / "conf.assetbundle";
        // The bundle is moved away instead of deleted because SetUp packs it once and the editor
        // case still follows the one without it.
        const fs::path aside = m_Folder / "conf.assetbundle.aside";
        if (c.RemoveBundle)
            fs::rename(bundle, aside);
        RunSection();
        if (c.RemoveBundle)
            fs::rename(aside, bundle);
        EXPECT_EQ(Engine::Screen::Width(), c.Width);
        EXPECT_EQ(Engine::Screen::Height(), c.Height);
        EXPECT_TRUE(Engine::Screen::FullScreen());
        EXPECT_EQ(Engine::Screen::PreferredRefreshRate(), c.RefreshRate);
        EXPECT_EQ(Engine::Screen::SleepTimeout(), c.SleepTimeout);
    }
}

}
