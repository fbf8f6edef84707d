/*
 * Gives each engine test a clean engine, journal and folder, and supplies components whose effects
 * a test can read back. EngineTest resets the engine before and after the test, and RunFrames
 * drives it by hand, so time passes only when the test asks. Recorder hooks append to one journal
 * shared by the whole process, which TakeJournal empties to split a test into stages. A fixture
 * that overrides SetUp has to call the base version before it creates objects.
 */
#pragma once
// Shared set-up of the engine tests: a fresh engine per test, with its
// folders in a temporary directory of the test's own, and a few components
// that record what happens to them.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Engine.h"
#include "TestPaths.h"

namespace EngineTests {

// Every hook a component received, in order, as "<name>.<hook>".
inline std::vector<std::string>& Journal()
{
    // A local static of an inline function is one object for the whole program, so test files and
    // components all see the same journal.
    static std::vector<std::string> s_Journal;
    return s_Journal;
}

// Records every hook; answers the messages "Ping" (no argument), "Take"
// (an int) and "Say" (a string).
class Recorder : public Engine::Component {
public:
    std::string Label;
    int Taken = 0;
    std::string Said;
    int Pings = 0;

    static void DeclareMethods(Engine::MethodTable& methods)
    {
        // These strings are the names senders must use; they are bound to members here and are not
        // derived from them.
        methods.Add("Ping", &Recorder::Ping);
        methods.Add("Take", &Recorder::Take);
        methods.Add("Say", &Recorder::Say);
    }

    void Ping() { ++Pings, Note("Ping"); }
    // Values add up, so messages with 2 and 3 leave 5, while Say keeps just the last text. The
    // comma puts the change before the note.
    void Take(int value) { Taken += value, Note("Take"); }
    void Say(const std::string& text) { Said = text, Note("Say"); }

    void OnCreate() override { Note("OnCreate"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnStart() override { Note("OnStart"); }
    void OnFixedUpdate() override { Note("OnFixedUpdate"); }
    void OnUpdate() override { Note("OnUpdate"); }
    void OnLateUpdate() override { Note("OnLateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnBecameVisible() override { Note("OnBecameVisible"); }
    void OnBecameInvisible() override { Note("OnBecameInvisible"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }
    void OnApplicationPause(bool paused) override
    {
        Note(paused ? "OnApplicationPause(true)" : "OnApplicationPause(false)");
    }

    void ReadFields(Engine::FieldReader& fields) override { fields.Read("label", Label); }

    // An empty label falls back to the component's name, so a Recorder on the object "R" writes
    // "R.OnUpdate".
    void Note(const std::string& hook) { Journal().push_back((Label.empty() ? Name() : Label) + "." + hook); }
};

// A component with authored fields and no per-frame hooks.
class Mover : public Engine::Component {
public:
    float Speed = 1.0f;
    int Lives = 3;
    bool Armed = false;
    std::string Target;
    Engine::Vector3 Offset;
    Engine::Color Tint;
    std::vector<int> Waypoints;

    void ReadFields(Engine::FieldReader& fields) override
    {
        // The keys are lower case, unlike the members, and must match the authored data.
        fields.Read("speed", Speed);
        fields.Read("lives", Lives);
        fields.Read("armed", Armed);
        fields.Read("target", Target);
        fields.Read("offset", Offset);
        fields.Read("tint", Tint);
        fields.Read("waypoints", Waypoints);
    }
};

// Counts its updates; the component the frame benchmarks and tests use.
class Ticker : public Engine::Component {
public:
    int Updates = 0;
    void OnUpdate() override { ++Updates; }
};

inline void RegisterTestComponents()
{
    // The initialiser runs on the first call only, so the set-up of later tests registers nothing
    // twice.
    static bool s_Registered = [] {
        Engine::ComponentRegistry::Register<Recorder>("Recorder");
        Engine::ComponentRegistry::Register<Mover>("Mover");
        Engine::ComponentRegistry::Register<Ticker>("Ticker");
        return true;
    }();
    (void)s_Registered;
}

inline std::string FixtureDir() { return std::string(ClientFixtureDir()) + "/Platform"; }

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterTestComponents();
        Engine::Reset();
        // Cleared after the reset, so that entries written by hooks during the reset are dropped
        // too.
        Journal().clear();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        // Parameterized tests have slashes in their names, which would make nested folders:
        // "Sizes/ImageTest.Reads/0" becomes "Sizes_ImageTest.Reads_0".
        for (char& c : name)
            if (c == '/')
                c = '_';
        // The process id keeps test programs that run at the same time out of each other's
        // folders.
        m_Temp = std::filesystem::temp_directory_path() / ("engine-tests-" + std::to_string(::getpid())) / name;
        std::filesystem::remove_all(m_Temp);
        std::filesystem::create_directories(m_Temp);
        Engine::ApplicationPaths paths;
        paths.PersistentDataPath = (m_Temp / "persistent").string();
        paths.TemporaryCachePath = (m_Temp / "cache").string();
        paths.DataPath = (m_Temp / "package").string();
        Engine::Application::SetPaths(paths);
    }

    void TearDown() override
    {
        // The engine is reset while its folders still exist. The removal then takes an error code,
        // so a failure there doesn't throw out of the clean-up.
        Engine::Reset();
        std::error_code error;
        std::filesystem::remove_all(m_Temp, error);
    }

    // With the default delta, ten frames make one second of unscaled time.
    void RunFrames(int count, float delta = 0.1f)
    {
        for (int i = 0; i < count; ++i)
            Engine::RunFrame(delta);
    }

    // The journal since the last call.
    std::vector<std::string> TakeJournal()
    {
        // A moved-from vector holds an unspecified value, so the journal is cleared explicitly
        // afterwards.
        std::vector<std::string> taken = std::move(Journal());
        Journal().clear();
        return taken;
    }

    std::filesystem::path m_Temp;
};

}
