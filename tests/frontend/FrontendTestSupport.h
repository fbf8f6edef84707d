/*
 * A fixture's SetUp takes an empty folder from FreshFolder and hands it to ResetEngine, which
 * resets the engine and points its three paths at subfolders there; RunFrames then steps that
 * engine.
 */
#pragma once
// A fresh engine per test, its folders in a temporary directory of the test's own.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Engine.h"

namespace FrontendTests {

inline std::filesystem::path FreshFolder(const std::string& tag)
{
    // gtest knows the current test only while one runs, SetUp and TearDown included, so a call
    // from a static initialiser would find null here.
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto folder = std::filesystem::temp_directory_path() / ("frontend-" + tag + "-" + std::to_string(::getpid()) + "-" +
                                                            info->test_suite_name() + "-" + info->name());
    // Leftovers of an earlier run that had the same process id go first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

inline void ResetEngine(const std::filesystem::path& folder)
{
    Engine::Reset();
    Engine::ApplicationPaths paths;
    paths.PersistentDataPath = (folder / "persistent").string();
    paths.TemporaryCachePath = (folder / "cache").string();
    paths.DataPath = (folder / "app").string();
    Engine::Application::SetPaths(paths);
}

inline void RunFrames(int count, float dt = 0.016f)
{
    for (int i = 0; i < count; ++i)
        Engine::RunFrame(dt);
}

}
