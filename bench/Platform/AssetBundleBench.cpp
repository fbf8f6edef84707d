// Loading every text asset of a 4,000-entry bundle by its asset name, as the
// table loader does, against the floor of the same work done with libzip
// alone: open the same bytes, find each entry by its full name through
// libzip's own hashed look-up, inflate it and wrap it in a text asset.
// Both sides open, read and free everything inside the timed loop; the
// engine's row prints its ratio to the reference measured in the same run.
#include <benchmark/benchmark.h>

#include <zip.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Assets/AssetBundle.h"
#include "Platform/Engine/Assets/TextAsset.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Engine.h"
#include "bench/Support/TimeRatio.h"

namespace {

constexpr int kEntries = 4000;

struct Fixture {
    std::string Bytes;
    std::vector<std::string> AssetNames;
    std::vector<std::string> EntryNames;
};

std::string EntryText(int i)
{
    std::string text = "id\tname\tvalue\n";
    for (int row = 0; row < 4; ++row)
        text += std::to_string(i * 10 + row) + "\trow " + std::to_string(row) + "\t" + std::to_string(i * row) + "\n";
    return text;
}

const Fixture& Bundle()
{
    static const Fixture s_Fixture = [] {
        Fixture fixture;
        std::filesystem::path path = std::filesystem::temp_directory_path() / "asset-bundle-bench.ab";
        int code = 0;
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        std::vector<std::string> texts;
        texts.reserve(kEntries);
        for (int i = 0; i < kEntries; ++i) {
            char name[32];
            std::snprintf(name, sizeof(name), "T%04d", i);
            fixture.AssetNames.emplace_back(name);
            fixture.EntryNames.push_back("tables/" + std::string(name) + ".txt");
            texts.push_back(EntryText(i));
            zip_source_t* source = zip_source_buffer(archive, texts.back().data(), texts.back().size(), 0);
            zip_file_add(archive, fixture.EntryNames.back().c_str(), source, ZIP_FL_ENC_UTF_8);
        }
        zip_close(archive);
        std::ifstream file(path, std::ios::binary);
        fixture.Bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        std::filesystem::remove(path);
        return fixture;
    }();
    return s_Fixture;
}

// Every asset of the bundle by name, through the engine; the number found.
std::int64_t OwnLoadAll(const Fixture& fixture, std::size_t& total)
{
    std::int64_t found = 0;
    auto bundle = Engine::AssetBundle::LoadFromMemory(fixture.Bytes, "bench.ab");
    for (const std::string& name : fixture.AssetNames) {
        if (auto text = bundle->LoadAsset<Engine::TextAsset>(name)) {
            total += text->Size();
            ++found;
        }
    }
    bundle->Unload(true);
    benchmark::DoNotOptimize(total);
    return found;
}

// The same through libzip by hand.
void LibzipLoadAll(const Fixture& fixture, std::size_t& total)
{
    std::string bytes = fixture.Bytes;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    std::vector<std::shared_ptr<Engine::TextAsset>> assets;
    for (std::size_t i = 0; i < fixture.EntryNames.size(); ++i) {
        zip_int64_t index = zip_name_locate(archive, fixture.EntryNames[i].c_str(), 0);
        zip_stat_t stat;
        zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat);
        std::string content(static_cast<std::size_t>(stat.size), '\0');
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
        zip_fread(file, content.data(), content.size());
        zip_fclose(file);
        assets.push_back(std::make_shared<Engine::TextAsset>(fixture.AssetNames[i], std::move(content)));
        total += assets.back()->Size();
    }
    zip_discard(archive);
    zip_error_fini(&error);
    benchmark::DoNotOptimize(total);
}

// Prints its ratio to libzip by hand (vs_libzip: the engine's time over
// libzip's), measured in the same run in alternating batches.
void BM_LoadAllAssetsByName(benchmark::State& state)
{
    const Fixture& fixture = Bundle();
    Engine::Console::SetEchoToStderr(false);
    std::size_t total = 0;
    std::int64_t found = 0;
    for (auto _ : state)
        found += OwnLoadAll(fixture, total);
    if (found != state.iterations() * kEntries)
        state.SkipWithError("an asset was not found");
    state.SetItemsProcessed(state.iterations() * kEntries);
    state.counters["vs_libzip"] =
        TimeRatio::Median([&] { OwnLoadAll(fixture, total); }, [&] { LibzipLoadAll(fixture, total); });
    Engine::Reset();
}
BENCHMARK(BM_LoadAllAssetsByName)->Unit(benchmark::kMillisecond);

void BM_LoadAllAssetsByName_Libzip(benchmark::State& state)
{
    const Fixture& fixture = Bundle();
    std::size_t total = 0;
    for (auto _ : state)
        LibzipLoadAll(fixture, total);
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_LoadAllAssetsByName_Libzip)->Unit(benchmark::kMillisecond);

}
