// The window manager's look-up by name, with a table of 300 rows, each
// beside a reference in the same run:
//   - showing and hiding a window by name (three row look-ups: the show, the
//     hide and the hide at once) with the rows indexed once, beside the same
//     pair plus the three linear scans of the table that a look-up without
//     the index makes;
//   - one look-up through the index beside one linear scan.
// The windows looked up sit at the end of the table, the scan's worst case.
// The counter vs_reference is the side's time over the reference's (below 1:
// faster than the reference), the median of interleaved turns (TimeRatio.h).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "Common/DataTable/Ui/UiConfigProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UiComponents.h"
#include "bench/Support/TimeRatio.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

constexpr int c_Rows = 300;

// 300 windows of one plain template; the last ten are the ones shown.
class WindowTable {
public:
    WindowTable()
    {
        Engine::Reset();
        Ui::RegisterComponents();
        GfxSystem::Instance().EventChannelForGfx().SetRunInLogicThread(false);
        Engine::Resources::SetRoot(CLIENT_SOURCE_DIR "/data/sample/Resources");
        std::string text = "Id\tWindowName\tWindowPath\tOffsetLeft\tOffsetRight\tOffsetBottom\tOffsetTop\tIsExclusion\t"
                           "IsDynamic\tIsDelayClose\tShowType\tSceneType\tGroup\n";
        for (int i = 1; i <= c_Rows; ++i)
            text += std::to_string(i) + "\tWindow" + std::to_string(i) +
                    "\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\t\t\t0\t1\t" + std::to_string(i % 7) + "\n";
        std::istringstream stream(text);
        m_Table.Load(&stream);
        UIManager& windows = UIManager::Instance();
        windows.Reset();
        windows.UseTable(m_Table);
        m_Root = Engine::CreateGameObject("UIRoot");
        windows.Init(m_Root);
        for (int i = c_Rows - 9; i <= c_Rows; ++i) {
            m_Names.push_back("Window" + std::to_string(i));
            windows.LoadDeactiveWindow(m_Names.back(), nullptr);
        }
        for (const auto& entry : m_Table.GetData())
            m_Rows.push_back(entry.Value);
    }
    ~WindowTable()
    {
        UIManager::Instance().Reset();
        Engine::Reset();
    }
    WindowTable(const WindowTable&) = delete;
    WindowTable& operator=(const WindowTable&) = delete;

    const std::string& Next() { return m_Names[m_Turn++ % m_Names.size()]; }
    // The look-up the table makes without its index: the first row of the name.
    const UiConfig* Scan(const std::string& name) const
    {
        auto it = std::find_if(m_Rows.begin(), m_Rows.end(),
                               [&name](const UiConfig* row) { return row->m_WindowName == name; });
        return it == m_Rows.end() ? nullptr : *it;
    }

private:
    UiConfigProvider m_Table;
    Engine::GameObject* m_Root = nullptr;
    std::vector<std::string> m_Names;
    std::vector<const UiConfig*> m_Rows;
    std::size_t m_Turn = 0;
};

void ShowAndHide(const std::string& name)
{
    UIManager::Instance().ShowWindowByName(name);
    UIManager::Instance().HideWindowByName(name);
}

void BM_ShowAndHideByNameIndexed(benchmark::State& state)
{
    WindowTable table;
    for (auto _ : state)
        ShowAndHide(table.Next());
    state.counters["rows"] = double(UIManager::Instance().RowCount());
    state.counters["vs_reference"] = TimeRatio::Median([&] { ShowAndHide(table.Next()); },
                                                       [&] {
                                                           const std::string& name = table.Next();
                                                           for (int i = 0; i < 3; ++i)
                                                               benchmark::DoNotOptimize(table.Scan(name));
                                                           ShowAndHide(name);
                                                       });
}

void BM_LookUpByNameIndexed(benchmark::State& state)
{
    WindowTable table;
    for (auto _ : state)
        benchmark::DoNotOptimize(UIManager::Instance().GetUiConfigByName(table.Next()));
    state.counters["vs_reference"] =
        TimeRatio::Median([&] { benchmark::DoNotOptimize(UIManager::Instance().GetUiConfigByName(table.Next())); },
                          [&] { benchmark::DoNotOptimize(table.Scan(table.Next())); });
}

void BM_LookUpByNameLinearScan(benchmark::State& state)
{
    WindowTable table;
    for (auto _ : state)
        benchmark::DoNotOptimize(table.Scan(table.Next()));
}

}

BENCHMARK(BM_ShowAndHideByNameIndexed)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_LookUpByNameIndexed)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_LookUpByNameLinearScan)->Unit(benchmark::kNanosecond);
