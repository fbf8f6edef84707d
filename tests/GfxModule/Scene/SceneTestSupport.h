/*
 * Resets the bridge, the resource pool and the engine, in that order, before and after a test, and
 * clears the console only before it. Derived fixtures call these from their own SetUp and
 * TearDown.
 */
#pragma once
// A fresh engine and bridge per test of the scene components.

#include <gtest/gtest.h>

#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Engine.h"

namespace SceneTests {

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GfxSystem::Instance().ResetForTests();
        ResourceManager::Instance().CleanupResourcePool();
        Engine::Reset();
        Engine::Console::Clear();
    }
    void TearDown() override
    {
        GfxSystem::Instance().ResetForTests();
        ResourceManager::Instance().CleanupResourcePool();
        Engine::Reset();
    }
    // Runs the engine only; commands queued in the bridge wait for GfxSystem::Tick.
    static void Frame(float seconds = 0.1f) { Engine::RunFrame(seconds); }
    static void Frames(int count, float seconds = 0.1f)
    {
        for (int i = 0; i < count; ++i)
            Engine::RunFrame(seconds);
    }
};

}
