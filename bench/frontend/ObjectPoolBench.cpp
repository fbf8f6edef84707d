// The toolkit's object pools: handing out a pooled floating number (the
// ring step, its deadline and the reset of one still showing) beside
// instantiating the same template for each number, as a pool-less window
// would (made and destroyed again, so the scene does not grow).  10,000
// hand-outs a batch.  The counter vs_reference is the side's time over the
// reference's (below 1: faster), the median of interleaved turns
// (TimeRatio.h).
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>

#include "Common/DataTable/Ui/UiConfigProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UiComponents.h"
#include "bench/Support/TimeRatio.h"
#include "frontend/hud/BloodAnimationScript.h"
#include "frontend/hud/HudComponents.h"
#include "frontend/toolkitui/GameObjectManager.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

constexpr int c_HandOuts = 10000;

class Pools {
public:
    Pools()
    {
        Engine::Reset();
        Ui::RegisterComponents();
        RegisterHudComponents();
        GfxSystem::Instance().EventChannelForGfx().SetRunInLogicThread(false);
        Engine::Resources::SetRoot(CLIENT_SOURCE_DIR "/data/sample/Resources");
        std::istringstream stream("Id\tWindowName\tWindowPath\tOffsetLeft\tOffsetRight\tOffsetBottom\tOffsetTop\t"
                                  "IsExclusion\tIsDynamic\tIsDelayClose\tShowType\tSceneType\tGroup\n"
                                  "1\tAttackEffect\tUI/Battle/AttackEffect\t\t\t\t\t\t\t\t-1\t\t\n");
        m_Table.Load(&stream);
        UIManager::Instance().Reset();
        UIManager::Instance().UseTable(m_Table);
        m_Panel = Engine::CreateGameObject("DynamicWidget");
        GameObjectManager::Instance().NewObject("AttackEffect", 20, m_Panel);
        m_Template = std::dynamic_pointer_cast<Engine::ObjectTemplate>(
            ResourceSystem::GetSharedResource("UI/Battle/AttackEffect", true));
        Engine::RunFrame(1.0f / 60.0f);
    }
    ~Pools()
    {
        GameObjectManager::Instance().ClearAllObjectList();
        UIManager::Instance().Reset();
        Engine::Reset();
    }
    Pools(const Pools&) = delete;
    Pools& operator=(const Pools&) = delete;

    void HandOut()
    {
        for (int i = 0; i < c_HandOuts; ++i) {
            Engine::GameObject* number = GameObjectManager::Instance().NewObject("AttackEffect", 10.0f);
            number->GetComponent<BloodAnimationScript>()->SetText("1234");
            benchmark::DoNotOptimize(number);
        }
    }
    void Instantiate()
    {
        for (int i = 0; i < c_HandOuts; ++i) {
            Engine::GameObject* number = Engine::Instantiate(*m_Template, &m_Panel->GetTransform());
            number->GetComponent<BloodAnimationScript>()->SetText("1234");
            benchmark::DoNotOptimize(number);
            Engine::DestroyNow(number);
        }
    }

private:
    UiConfigProvider m_Table;
    Engine::GameObject* m_Panel = nullptr;
    std::shared_ptr<Engine::ObjectTemplate> m_Template;
};

void BM_PoolHandOuts(benchmark::State& state)
{
    Pools pools;
    for (auto _ : state)
        pools.HandOut();
    state.counters["vs_reference"] = TimeRatio::Median([&] { pools.HandOut(); }, [&] { pools.Instantiate(); }, 5);
}

void BM_InstantiateEachNumber(benchmark::State& state)
{
    Pools pools;
    for (auto _ : state)
        pools.Instantiate();
}

}

BENCHMARK(BM_PoolHandOuts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InstantiateEachNumber)->Unit(benchmark::kMillisecond);
