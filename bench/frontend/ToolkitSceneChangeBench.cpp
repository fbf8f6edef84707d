// A scene change of the toolkit window root beside a reference in the same
// run: every window unloaded and the 40 windows of the next scene made from
// their cached templates (the window root's scene entry: the table walk,
// the placement and the bookkeeping of the window manager), beside
// instantiating the same 40 templates directly under the same root and
// destroying them.  The counter vs_reference is the scene change's time
// over the reference's, the median of interleaved turns (TimeRatio.h).
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Common/DataTable/Ui/UiConfigProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UiComponents.h"
#include "bench/Support/TimeRatio.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/ToolkitUiComponents.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

constexpr int c_Windows = 40;
constexpr const char* c_Template = "UI/Fixture/PlainToolkitWindow";

// A started window root whose table makes 40 windows for the PvP kind.
class SceneChange {
public:
    SceneChange()
    {
        Engine::Reset();
        Ui::RegisterComponents();
        RegisterToolkitUiComponents();
        GfxSystem::Instance().EventChannelForGfx().SetRunInLogicThread(false);
        Engine::Resources::SetRoot(CLIENT_SOURCE_DIR "/data/sample/Resources");
        std::string text = "Id\tWindowName\tWindowPath\tOffsetLeft\tOffsetRight\tOffsetBottom\tOffsetTop\tIsExclusion\t"
                           "IsDynamic\tIsDelayClose\tShowType\tSceneType\tGroup\n";
        for (int i = 1; i <= c_Windows; ++i)
            text += std::to_string(i) + "\tWindow" + std::to_string(i) + "\t" + c_Template + "\t\t\t\t\t\t\t\t" +
                    (i % 2 ? "1" : "0") + "\t4\t\n";
        std::istringstream stream(text);
        m_Table.Load(&stream);
        UIManager& windows = UIManager::Instance();
        windows.Reset();
        windows.UseTable(m_Table);
        auto original =
            std::dynamic_pointer_cast<Engine::ObjectTemplate>(ResourceSystem::GetSharedResource("UI/QORUiRoot", true));
        m_RootObject = Engine::Instantiate(*original);
        Engine::RunFrame(0.016f);
        m_Root = m_RootObject->GetComponent<QORUiRoot>();
        m_Template =
            std::dynamic_pointer_cast<Engine::ObjectTemplate>(ResourceSystem::GetSharedResource(c_Template, true));
        // Cached from here on.
        Change();
    }
    ~SceneChange()
    {
        UIManager::Instance().Reset();
        Engine::Reset();
    }
    SceneChange(const SceneChange&) = delete;
    SceneChange& operator=(const SceneChange&) = delete;

    void Change()
    {
        UIManager::Instance().UnLoadAllWindow();
        m_Root->LoadUiInGame(static_cast<std::int32_t>(UISceneType::PvpScene));
    }
    void Direct()
    {
        for (Engine::GameObject* window : m_Direct)
            Engine::DestroyNow(window);
        m_Direct.clear();
        for (int i = 0; i < c_Windows; ++i)
            m_Direct.push_back(Engine::Instantiate(*m_Template, &m_RootObject->GetTransform()));
    }
    std::size_t Loaded() const { return UIManager::Instance().LoadedNames().size(); }

private:
    UiConfigProvider m_Table;
    Engine::GameObject* m_RootObject = nullptr;
    QORUiRoot* m_Root = nullptr;
    std::shared_ptr<Engine::ObjectTemplate> m_Template;
    std::vector<Engine::GameObject*> m_Direct;
};

void BM_ToolkitSceneChange(benchmark::State& state)
{
    SceneChange scene;
    for (auto _ : state)
        scene.Change();
    state.counters["windows"] = double(scene.Loaded());
    state.counters["vs_reference"] = TimeRatio::Median([&] { scene.Change(); }, [&] { scene.Direct(); });
}

void BM_ToolkitSceneChangeReferenceDirect(benchmark::State& state)
{
    SceneChange scene;
    for (auto _ : state)
        scene.Direct();
}

}

BENCHMARK(BM_ToolkitSceneChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ToolkitSceneChangeReferenceDirect)->Unit(benchmark::kMicrosecond);
