#pragma once
// Set-up shared by the loading-screen tests: a fresh engine, bridge, hall
// cache, joystick switch and environment per test, the loading
// widgets registered, the sample data's resources as the resource root, a
// small text dictionary in place of the loaded one, and a record of what
// reaches the graphics channel.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "FrontendTestSupport.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/Console.h"
#include "frontend/LoadingWidgets.h"
#include "frontend/hallui/UIDataCache.h"
#include "frontend/input/JoyStickInputProvider.h"
#include "TestPaths.h"

namespace FrontendTests {

class LoadingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Published.clear();
        m_Folder = FreshFolder("loading");
        ResetEngine(m_Folder);
        RegisterLoadingWidgets();
        GfxSystem::Instance().ResetForTests();
        Environment::Instance().UnwireAll();
        UIDataCache::Instance() = UIDataCache{};
        JoyStickInputProvider::SetJoyStickEnable(true);
        Engine::Resources::SetRoot(ClientSourcePath("/data/sample/Resources"));
        // The widgets' dictionary texts (144 and 650 to 659) in a table of the
        // test's own; whatever was loaded before is put back afterwards, so
        // that no other test (nor a child process forked by one) sees them.
        m_SavedTexts.emplace(std::move(StrDictionaryProvider::Instance()));
        StrDictionaryProvider::Instance() = StrDictionaryProvider();
        std::string table = "Id\tString\n144\tWait\n";
        for (int id = 650; id <= 659; ++id)
            table += std::to_string(id) + "\tNotice " + std::to_string(id) + "\n";
        std::istringstream in(table);
        StrDictionaryProvider::Instance().Load(&in);
        GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
        for (const GfxTopic<>* topic : {&GfxTopics::GeShowMarsloading, &GfxTopics::GeCountDownAnimation,
                                        &GfxTopics::GePlayBackgroudMusic, &GfxTopics::GeLoadingFinish}) {
            std::string label = topic->GroupText() + "#" + topic->NameText();
            channel.Subscribe(*topic, MyAction<>([this, label] { m_Published.push_back(label); }));
        }
    }

    void TearDown() override
    {
        // First: a test's window manager may already be gone.
        Environment::Instance().UnwireAll();
        Engine::Reset();
        GfxSystem::Instance().ResetForTests();
        UIDataCache::Instance() = UIDataCache{};
        JoyStickInputProvider::SetJoyStickEnable(true);
        if (m_SavedTexts) {
            StrDictionaryProvider::Instance() = std::move(*m_SavedTexts);
            m_SavedTexts.reset();
        }
        std::error_code error;
        std::filesystem::remove_all(m_Folder, error);
    }

    std::vector<std::string> TakePublished() { return std::exchange(m_Published, {}); }

    std::filesystem::path m_Folder;
    std::vector<std::string> m_Published;
    std::optional<StrDictionaryProvider> m_SavedTexts;
};

}
