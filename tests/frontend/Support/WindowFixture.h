#pragma once
// A headless UI scene for window tests: a fresh engine and bridge, the
// sample data's resources as the resource root, the toolkit's components
// registered, the UI root ("UIRoot", tagged so) with its toolkit camera
// ("Camera": a camera and a UICamera) and the three layer containers of the
// hall ("MapUI", "Normal", "AlwaysFirst"), a recorder of both channels and
// the log lines of the logic side.  Windows are loaded from their templates:
// toolkit windows and HUD pieces as the template's copy under a layer, hall
// windows as a window object with the container made from "Window/" + the
// class name attached.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../FrontendTestSupport.h"
#include "ChannelRecorder.h"
#include "Common/Foundation/LogSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "frontend/windows/WindowBase.h"

namespace FrontendTests {

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Engine::GameObject* UIRoot() const { return m_UIRoot; }
    Engine::GameObject* UICameraObject() const { return m_Camera; }
    // "MapUI", "Normal" or "AlwaysFirst".
    Engine::GameObject* Layer(std::string_view name) const;

    // The copy of a template under a layer (null, with a failed expectation,
    // when the template is missing).
    Engine::GameObject* LoadTemplate(std::string_view templatePath, std::string_view layer = "Normal");
    // A toolkit window or HUD piece: the copy of its template, and the
    // window W on its root.
    template <class W>
    W* LoadWindow(std::string_view templatePath, std::string_view layer = "Normal")
    {
        Engine::GameObject* copy = LoadTemplate(templatePath, layer);
        W* window = copy ? copy->GetComponent<W>() : nullptr;
        EXPECT_NE(window, nullptr) << templatePath << " carries no window of the type";
        return window;
    }
    // A hall window: its object under the UI root, and its container (inactive
    // until shown) from templatePath, or "Window/" + the registered type name.
    template <class W>
    W* LoadHallWindow(std::string_view templatePath = {}, std::string_view layer = "Normal")
    {
        Engine::GameObject* object = Engine::CreateGameObject("HallWindow");
        object->GetTransform().SetParent(&m_UIRoot->GetTransform());
        W* window = object->AddComponent<W>();
        const std::string path = templatePath.empty() ? window->TemplatePath() : std::string(templatePath);
        window->SetTemplatePath(path);
        Engine::GameObject* container = LoadTemplate(path, layer);
        if (!container)
            return window;
        container->SetActive(false);
        EXPECT_TRUE(window->AttachContainer(*container));
        return window;
    }

    // Lines the logic side's log received, of one level.
    std::vector<std::string> LogLines(Log_Type type) const;
    // Lines of any level that contain text.
    std::vector<std::string> LogLinesWith(std::string_view text) const;
    void ClearLog() { m_Log->clear(); }

    ChannelRecorder& Recorder() { return *m_Recorder; }
    void RunFrames(int count, float dt = 0.016f) { FrontendTests::RunFrames(count, dt); }

private:
    std::filesystem::path m_Folder;
    Engine::GameObject* m_UIRoot = nullptr;
    Engine::GameObject* m_Camera = nullptr;
    std::vector<Engine::GameObject*> m_Layers;
    std::unique_ptr<ChannelRecorder> m_Recorder;
    std::shared_ptr<std::vector<std::pair<Log_Type, std::string>>> m_Log =
        std::make_shared<std::vector<std::pair<Log_Type, std::string>>>();
};

}
