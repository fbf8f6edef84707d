/*
 * Checks that one SceneConfigProvider can serve lookups while two threads load map data into it.
 * The scene rows are loaded first, on one thread, because LoadSceneConfig needs a scene's row. Two
 * loaders then walk the ids in opposite directions while a reader polls the same ids and inspects
 * each map it gets. The done flag ends the reader after both loaders have finished.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <string>
#include <thread>

#include "Common/DataTable/Scene/SceneConfigProvider.h"

namespace {

constexpr int c_SceneCount = 200;

// The scene loader fills the map data of new scenes while the logic thread
// looks up the scenes already loaded: a reader sees either none or a whole
// map, never a half-built one.
TEST(SceneConfigProviderConcurrency, LookupsWhileScenesLoad)
{
    SceneConfigProvider provider;
    std::string scenes = "Id\tType\n";
    for (int id = 1; id <= c_SceneCount; ++id)
        scenes += std::to_string(id) + "\t1\n";
    std::istringstream sceneText(scenes);
    provider.Load(&sceneText);

    std::atomic<bool> done{false};
    std::atomic<int> seen{0};
    std::thread reader([&] {
        do {
            for (int id = 1; id <= c_SceneCount; ++id) {
                const MapDataProvider* map = provider.GetMapDataBySceneResId(id);
                if (!map)
                    continue;
                // Each loader feeds three unit rows, the scene's own id, -1 and -2, so a smaller
                // count here would mean a map became visible before it was filled.
                EXPECT_EQ(map->GetUnitMgr().GetDataCount(), 3);
                const auto* unit = dynamic_cast<const Data_Unit*>(map->ExtractData(DataMap_Type::DT_Unit, id));
                ASSERT_NE(unit, nullptr);
                EXPECT_EQ(unit->m_LinkId, id);
                seen.fetch_add(1);
            }
        } while (!done.load());
    });
    std::thread secondLoader([&] {
        // Counting down makes both loaders ask for the same ids, so each scene is requested twice.
        for (int id = c_SceneCount; id >= 1; --id) {
            std::istringstream units("Id\tLinkId\n" + std::to_string(id) + "\t" + std::to_string(id) +
                                     "\n-1\t0\n-2\t0\n");
            provider.LoadSceneConfig(id, nullptr, &units, nullptr, nullptr);
        }
    });
    for (int id = 1; id <= c_SceneCount; ++id) {
        std::istringstream units("Id\tLinkId\n" + std::to_string(id) + "\t" + std::to_string(id) + "\n-1\t0\n-2\t0\n");
        ASSERT_NE(provider.LoadSceneConfig(id, nullptr, &units, nullptr, nullptr), nullptr);
    }
    // Joining this loader before setting done keeps the reader polling for the whole loading
    // phase.
    secondLoader.join();
    done.store(true);
    reader.join();
    for (int id = 1; id <= c_SceneCount; ++id)
        ASSERT_NE(provider.GetMapDataBySceneResId(id), nullptr);
    EXPECT_GT(seen.load(), 0);
}

}  // namespace
