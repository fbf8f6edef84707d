// The story dialog tables of one scene entry: the configuration table of
// 200 dialogs and their 200 item tables of 8 steps, loaded and turned into
// records, beside reading the same 201 files' bytes alone.  The
// vs_reading_bytes counter is the median ratio of the times of one load to
// one read of the bytes, from interleaved turns in the same run (1: the
// load costs no more than reading its files).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Common/Foundation/FileReaderProxy.h"
#include "Common/Foundation/HomePath.h"
#include "bench/Support/TimeRatio.h"
#include "frontend/hud/StoryDlgManager.h"

namespace {

constexpr int c_Dialogs = 200;
constexpr int c_Steps = 8;

std::optional<std::vector<std::uint8_t>> ReadFromDisk(std::string path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A data folder holding the tables of one scene, made once per run.
class SceneDialogs {
public:
    SceneDialogs()
        : m_Root(std::filesystem::temp_directory_path() / "story_dialog_tables_bench")
    {
        const std::filesystem::path folder = m_Root / "Client" / "Dialog";
        std::filesystem::create_directories(folder);
        std::ofstream config(folder / "StoryDlgConfig.txt", std::ios::binary);
        config << "Id\tStoryName\tDlgType\tIntervalTime\n";
        m_Files.push_back(StoryDlgManager::c_ConfigTable);
        for (int id = 1; id <= c_Dialogs; ++id) {
            const std::string name = "Scene01_" + std::to_string(id);
            config << 10000 + id << "\t" << name << "\t" << id % 2 << "\t1\n";
            m_Files.push_back(std::string(StoryDlgManager::c_DialogFolder) + name + ".txt");
            std::ofstream items(folder / (name + ".txt"), std::ios::binary);
            items << "Number\tUnitId\tIntervalTime\tSpeakerName\tImageLeftAtlas\tImageLeft\tImageRightAtlas\t"
                     "ImageRight\tWords\tTexturePath\tFromOffsetLeft\tToOffsetLeft\tTweenPosDuration\tFromScale\t"
                     "ToScale\tTweenScaleDuration\tFromAlpha\tToAlpha\tTweenAlphaDuration\tWordDuration\n";
            for (int step = 1; step <= c_Steps; ++step)
                items << step << "\t" << (step % 2 ? 20001 : -1) << "\t" << (step == c_Steps ? 2 : 0)
                      << "\tplayer\tUI/Atlas/Portrait\tplayer\tUI/Atlas/Portrait\tnpc_guard_" << step
                      << "\tHold the line, player.[\\n]The drones are close: step " << step
                      << " of the scene.\tUI/Story/story_" << step << "\t0\t-0.2\t4\t1\t1.2\t4\t0\t1\t1\t2.5\n";
        }
        HomePath::SetCurHomePath(m_Root.string());
        FileReaderProxy::RegisterReadFileHandler(delegate_ReadFile(&ReadFromDisk));
    }
    ~SceneDialogs()
    {
        FileReaderProxy::RegisterReadFileHandler({});
        HomePath::SetCurHomePath("");
        std::error_code ignored;
        std::filesystem::remove_all(m_Root, ignored);
    }
    SceneDialogs(const SceneDialogs&) = delete;
    SceneDialogs& operator=(const SceneDialogs&) = delete;

    const std::vector<std::string>& Files() const { return m_Files; }

private:
    std::filesystem::path m_Root;
    std::vector<std::string> m_Files;
};

std::size_t LoadTables()
{
    StoryDlgManager::Instance().Init(StoryDlgPlayer{"Rook", 0});
    return StoryDlgManager::Instance().StoryCount();
}

// The reference: the bytes of the same files, through the same file reader.
std::size_t ReadBytes(const std::vector<std::string>& files)
{
    std::size_t bytes = 0;
    for (const std::string& file : files)
        if (auto data = FileReaderProxy::ReadFileAsArray(HomePath::GetAbsolutePath(file)))
            bytes += data->size();
    return bytes;
}

void BM_Reference_ReadDialogFileBytes(benchmark::State& state)
{
    SceneDialogs scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadBytes(scene.Files()));
}
BENCHMARK(BM_Reference_ReadDialogFileBytes)->Unit(benchmark::kMillisecond);

void BM_StoryDlgManager_InitScene(benchmark::State& state)
{
    SceneDialogs scene;
    if (LoadTables() != std::size_t(c_Dialogs)) {
        state.SkipWithError("the generated dialogs did not all load");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadTables());
    state.counters["dialogs"] = c_Dialogs;
    state.counters["vs_reading_bytes"] = TimeRatio::Median([] { benchmark::DoNotOptimize(LoadTables()); },
                                                           [&] { benchmark::DoNotOptimize(ReadBytes(scene.Files())); });
    StoryDlgManager::Instance().Reset();
}
BENCHMARK(BM_StoryDlgManager_InitScene)->Unit(benchmark::kMillisecond);

}  // namespace
