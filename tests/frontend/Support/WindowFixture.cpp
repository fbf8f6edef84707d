/*
 * Builds and takes down the scene that window tests run in, and holds the lookups they share.
 * SetUp resets the engine and the shared singletons before it creates an object, so the UI tree
 * grows in an emptied engine, and TearDown resets them again for whatever runs next. Log lines
 * land in a list that the output delegate and the fixture hold together; the two log queries copy
 * matches out of it in the order of arrival.
 */
#include "WindowFixture.h"

#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/UICamera.h"
#include "Platform/Ui/UiComponents.h"
#include "TestPaths.h"
#include "WindowHolders.h"

namespace FrontendTests {

void WindowFixture::SetUp()
{
    m_Folder = FreshFolder("window");
    ResetEngine(m_Folder);
    ResetWindowHolders();
    Ui::RegisterComponents();
    GfxSystem::Instance().ResetForTests();
    // As start-up sets it: the graphics channel writes no trace lines.
    GfxSystem::Instance().EventChannelForGfx().SetRunInLogicThread(false);
    Environment::Instance().UnwireAll();
    Engine::Resources::SetRoot(ClientSourcePath("/data/sample/Resources"));
    // The delegate captures its own shared_ptr to the list instead of the fixture, so the list
    // stays alive for as long as the delegate is set.
    auto log = m_Log;
    LogSystem::SetOnOutput(LogSystemOutputDelegation(
        [log](Log_Type type, std::string text) { log->emplace_back(type, std::move(text)); }));
    m_Recorder = std::make_unique<ChannelRecorder>();

    m_UIRoot = Engine::CreateGameObject("UIRoot");
    m_UIRoot->SetTag("UIRoot");
    m_Camera = Engine::CreateGameObject("Camera");
    m_Camera->GetTransform().SetParent(&m_UIRoot->GetTransform());
    m_Camera->AddComponent<Engine::Camera>();
    m_Camera->AddComponent<Ui::UICamera>();
    for (const char* name : {"MapUI", "Normal", "AlwaysFirst"}) {
        Engine::GameObject* layer = Engine::CreateGameObject(name);
        layer->GetTransform().SetParent(&m_UIRoot->GetTransform());
        m_Layers.push_back(layer);
    }
}

void WindowFixture::TearDown()
{
    m_Recorder.reset();
    Environment::Instance().UnwireAll();
    Engine::Reset();
    ResetWindowHolders();
    GfxSystem::Instance().ResetForTests();
    LogSystem::SetOnOutput({});
    // With an error_code the removal reports a failure instead of throwing, so a folder that
    // cannot be deleted does not fail the test.
    std::error_code error;
    std::filesystem::remove_all(m_Folder, error);
}

Engine::GameObject* WindowFixture::Layer(std::string_view name) const
{
    for (Engine::GameObject* layer : m_Layers)
        if (layer->Name() == name)
            return layer;
    return nullptr;
}

Engine::GameObject* WindowFixture::LoadTemplate(std::string_view templatePath, std::string_view layer)
{
    auto original = Engine::Resources::Load<Engine::ObjectTemplate>(templatePath);
    EXPECT_NE(original, nullptr) << "no template " << templatePath;
    if (!original)
        return nullptr;
    // An unknown layer name is no failure: Layer gives null and the copy is made without a parent.
    Engine::GameObject* parent = Layer(layer);
    return Engine::Instantiate(*original, parent ? &parent->GetTransform() : nullptr);
}

std::vector<std::string> WindowFixture::LogLines(Log_Type type) const
{
    std::vector<std::string> lines;
    for (const auto& [level, text] : *m_Log)
        if (level == type)
            lines.push_back(text);
    return lines;
}

std::vector<std::string> WindowFixture::LogLinesWith(std::string_view text) const
{
    std::vector<std::string> lines;
    for (const auto& [level, line] : *m_Log)
        if (line.find(text) != std::string::npos)
            lines.push_back(line);
    return lines;
}

}
