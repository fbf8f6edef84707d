/*
 * Brings the bridge's singletons and the engine back to a known state before and after each test,
 * and gives the tests the means to move time and queues on by hand. SetUp writes the templates to
 * a folder of its own, hooks the log, and creates the root object before it starts the graphics
 * system. A test then queues commands, calls Frame() to carry them out, and calls RunLogic() to
 * let the logic side's actions run. The logic queue and the notification recorder are connected
 * only when a test calls InstallLogic(). Log output ends in two places: the static lines of the
 * console component and the typed lines held by the fixture.
 */
#pragma once
// The common ground of the bridge's tests: a fresh engine with a resource
// root of small templates, a fake logic queue that the test drains by hand,
// a notification fake that records every call, and the log lines of both
// sides.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/IGameLogicNotification.h"
#include "GfxLogicBridge/ResUpdateHandler.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxLogicBridge/SceneLoader.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Assets/SceneManager.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"

namespace BridgeTests {

// The root object's console: the graphics side's log lines end here.
class ConsoleRecorder final : public Engine::Component {
public:
    static void DeclareMethods(Engine::MethodTable& methods)
    {
        // The method is found by this string, so renaming the C++ function must leave the string
        // alone.
        methods.Add("LogToConsole", &ConsoleRecorder::LogToConsole);
    }
    void LogToConsole(std::string text) { Lines().push_back(std::move(text)); }
    static std::vector<std::string>& Lines()
    {
        // Static, so the lines belong to no single component: they can be read after the engine
        // has destroyed the root object, and they outlast a test until SetUp clears them.
        static std::vector<std::string> s_Lines;
        return s_Lines;
    }
};

// Records each notification as its name and its values in text.
class RecordingNotification final : public IGameLogicNotification {
public:
    // Guarded by m_Lock. Record and Snapshot take the lock; direct access does not.
    std::vector<std::string> Calls;

    void Record(std::string call)
    {
        std::lock_guard lock(m_Lock);
        Calls.push_back(std::move(call));
    }
    // Returns a copy, so the caller can walk through it while further notifications are being
    // recorded.
    std::vector<std::string> Snapshot()
    {
        std::lock_guard lock(m_Lock);
        return Calls;
    }

    void OnGfxSendStoryMessage(std::string msgId, ObjectArray args) override
    {
        // Keeps only the number of arguments, so two messages with the same id and count give the
        // same text.
        Record(StringFormat("OnGfxSendStoryMessage {0} {1}", msgId, static_cast<int>(args.size())));
    }
    void OnGfxControlMoveStart(int objId, int id, bool isSkill) override
    {
        Record(StringFormat("OnGfxControlMoveStart {0} {1} {2}", objId, id, isSkill));
    }
    void OnGfxHitTarget(int id, int impactId, int targetId, int hitCount, int skillId, int duration, float x, float y,
                        float z, float dir, std::int64_t hit_count_id) override
    {
        // The values stand in the order of the parameters. Expected strings are compared as whole
        // text, so changing this order changes what a test has to expect.
        Record(StringFormat("OnGfxHitTarget {0} {1} {2} {3} {4} {5} {6} {7} {8} {9} {10}", id, impactId, targetId,
                            hitCount, skillId, duration, x, y, z, dir, hit_count_id));
    }
    void OnGfxMoveMeetObstacle(int id) override { Record(StringFormat("OnGfxMoveMeetObstacle {0}", id)); }
    void OnGfxSkillPress(SkillPress press) override { Record(StringFormat("OnGfxSkillPress {0}", press)); }
    void OnGfxStopSkill(int id, int skillId) override { Record(StringFormat("OnGfxStopSkill {0} {1}", id, skillId)); }
    void OnGfxStartAttack(int id, float x, float y, float z) override
    {
        Record(StringFormat("OnGfxStartAttack {0} {1} {2} {3}", id, x, y, z));
    }
    void OnGfxStopAttack(int id) override { Record(StringFormat("OnGfxStopAttack {0}", id)); }
    void OnGfxSkillBreakSection(int id, int skillid, int breaktype, int startime, int endtime, bool isinterrupt,
                                std::string skillmessage) override
    {
        Record(StringFormat("OnGfxSkillBreakSection {0} {1} {2} {3} {4} {5} {6}", id, skillid, breaktype, startime,
                            endtime, isinterrupt, skillmessage));
    }
    void OnGfxStopImpact(int id, int impactId) override
    {
        Record(StringFormat("OnGfxStopImpact {0} {1}", id, impactId));
    }
    void OnGfxSetCrossFadeTime(int id, std::string fadeTargetAnim, float crossTime) override
    {
        Record(StringFormat("OnGfxSetCrossFadeTime {0} {1} {2}", id, fadeTargetAnim, crossTime));
    }
    void OnGfxAddLockInputTime(int id, SkillCategory category, float lockinputtime) override
    {
        Record(StringFormat("OnGfxAddLockInputTime {0} {1} {2}", id, category, lockinputtime));
    }
    void OnGfxSummonNpc(int owner_id, int owner_skill_id, int npc_type_id, std::string model, int skillid,
                        int ailogicid, bool followsummonerdead, float x, float y, float z, std::string aiparamstr,
                        int signforskill, bool isSimulate, int owner_targetId) override
    {
        // Fourteen parameters, placeholders {0} to {13}: a parameter added to the interface needs
        // its place in both the format and the argument list.
        Record(StringFormat("OnGfxSummonNpc {0} {1} {2} {3} {4} {5} {6} {7} {8} {9} {10} {11} {12} {13}", owner_id,
                            owner_skill_id, npc_type_id, model, skillid, ailogicid, followsummonerdead, x, y, z,
                            aiparamstr, signforskill, isSimulate, owner_targetId));
    }
    void OnGfxDestroyObj(int id) override { Record(StringFormat("OnGfxDestroyObj {0}", id)); }
    void OnGfxDestroySummonObject(int id) override { Record(StringFormat("OnGfxDestroySummonObject {0}", id)); }
    void OnGfxSetObjLifeTime(int id, std::int64_t t) override
    {
        Record(StringFormat("OnGfxSetObjLifeTime {0} {1}", id, t));
    }
    void OnGfxSimulateMove(int id) override { Record(StringFormat("OnGfxSimulateMove {0}", id)); }
    void OnGfxChangeSkillControlMode(int id, SkillControlMode mode) override
    {
        Record(StringFormat("OnGfxChangeSkillControlMode {0} {1}", id, mode));
    }
    void OnGfxForbidNextSkill(int id) override { Record(StringFormat("OnGfxForbidNextSkill {0}", id)); }
    void OnGfxSonsReleaseSkill(int owner_id, int signskill, int skillid, int targetID) override
    {
        Record(StringFormat("OnGfxSonsReleaseSkill {0} {1} {2} {3}", owner_id, signskill, skillid, targetID));
    }
    void OnGfxRemoveSkillBreakSection(int objid, int skillid, int breaktype) override
    {
        Record(StringFormat("OnGfxRemoveSkillBreakSection {0} {1} {2}", objid, skillid, breaktype));
    }

private:
    std::mutex m_Lock;
};

// Replaces the file if it exists. The folders are made first, because a file stream does not
// create them, and the temporary stream is closed at the end of its statement, so the file is
// complete on return.
inline void WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A derived fixture that overrides SetUp has to call this one first: it empties the folder and
// resets the engine, which would undo anything prepared earlier.
class BridgeFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A test that moved the local clock on would otherwise make the next
        // test's first tick write the 10-second queue report.
        TimeUtility::SetLocalMillisecondsForTest(0);
        // The same resets as in TearDown, repeated here so that a test does not depend on what ran
        // before it in this process.
        GfxSystem::Instance().ResetForTests();
        ResourceManager::Instance().CleanupResourcePool();
        ResUpdateHandler::ClearAll();
        SceneLoader::Release();
        Environment::Instance().StoryStore.Unwire();
        Engine::Reset();
        GlobalVariables::Instance().SetIsPublish(false);
        ConsoleRecorder::Lines().clear();
        // The process id keeps parallel runs apart and the test's name keeps tests apart. The name
        // does not include the suite.
        m_Root =
            std::filesystem::temp_directory_path() / ("gfxbridge-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was cut short never reached TearDown; a folder left under the same name would
        // mix its files with the new ones.
        std::filesystem::remove_all(m_Root);
        // Tests rely on these shapes: the scale of 2, Head nested below Body for the search by
        // name, and the two weapon nodes directly under the root.
        WriteText(
            m_Root / "Resources/Prefabs/Box.prefab",
            R"({"name":"Box","scale":[2,2,2],"children":[{"name":"Body","children":[{"name":"Head"}]},{"name":"Weapon_001"},{"name":"Weapon_002"}]})");
        // WeaponPoint_1 is nested and off the origin, so a gun bound to a slot has to be lined up
        // by that point.
        WriteText(
            m_Root / "Resources/Prefabs/Gun.prefab",
            R"({"name":"Gun","children":[{"name":"Barrel","children":[{"name":"WeaponPoint_1","position":[0,0,1]}]}]})");
        WriteText(m_Root / "Resources/Scenes/empty.scene", R"({"objects":[]})");
        WriteText(m_Root / "Resources/Scenes/Battle.scene", R"({"objects":[{"name":"BattleRoot"}]})");
        // Template names are relative to this folder and carry no extension: "Prefabs/Box" is
        // Resources/Prefabs/Box.prefab.
        Engine::Resources::SetRoot((m_Root / "Resources").string());
        Engine::SceneManager::SetSceneFolder((m_Root / "Resources/Scenes").string());

        // The delegate captures this fixture, so it must not stay installed longer than the
        // fixture lives; TearDown removes it.
        LogSystem::SetOnOutput(LogSystemOutputDelegation([this](Log_Type type, std::string text) {
            std::lock_guard lock(m_LogLock);
            m_LogLines.push_back({type, std::move(text)});
        }));
        Engine::GameObject* root = Engine::CreateGameObject("GfxGameRoot");
        root->AddComponent<ConsoleRecorder>();
        // Keeps the console in place when a test loads another scene.
        Engine::KeepAcrossSceneLoads(*root);
        GfxSystem::Init();
    }

    void TearDown() override
    {
        // Comes first, so that nothing logged by the resets below reaches the fixture's list.
        LogSystem::SetOnOutput({});
        TimeUtility::FreezeLocalMilliseconds(-1);
        TimeUtility::SetLocalMillisecondsForTest(0);
        GfxSystem::Instance().ResetForTests();
        ResourceManager::Instance().CleanupResourcePool();
        ResUpdateHandler::ClearAll();
        SceneLoader::Release();
        Environment::Instance().StoryStore.Unwire();
        Engine::Reset();
        std::filesystem::remove_all(m_Root);
    }

    // Hands over plain pointers to members of this fixture, so they are valid only while the
    // fixture lives. Tests that look at notifications or at the logic log call this first.
    void InstallLogic()
    {
        GfxSystem::SetLogicInvoker(&m_Logic);
        GfxSystem::SetGameLogicNotification(&m_Notification);
    }
    // One engine frame and the bridge's tick, as the root object runs them.
    void Frame(float dt = 0.02f)
    {
        // The engine goes first and the tick second: commands queued before this call are carried
        // out after the engine's frame, yet are visible when Frame returns.
        Engine::RunFrame(dt);
        GfxSystem::Tick();
    }
    // Frame does not run the logic side's actions. Without this call, notifications posted to the
    // queue stay there and the recorder remains empty.
    void RunLogic() { m_Logic.HandleActions(1 << 20); }

    std::vector<std::string> Console() const { return ConsoleRecorder::Lines(); }
    // Copies the texts of one type in the order they were logged, under the lock.
    std::vector<std::string> LogLines(Log_Type type)
    {
        std::lock_guard lock(m_LogLock);
        std::vector<std::string> lines;
        for (const auto& [t, text] : m_LogLines)
            if (t == type)
                lines.push_back(text);
        return lines;
    }
    void ClearLog()
    {
        std::lock_guard lock(m_LogLock);
        m_LogLines.clear();
    }

    GfxSystem& Gfx() { return GfxSystem::Instance(); }

    std::filesystem::path m_Root;
    ClientAsyncActionProcessor m_Logic;
    RecordingNotification m_Notification;
    // Guards m_LogLines in the log delegate, LogLines and ClearLog.
    std::mutex m_LogLock;
    std::vector<std::pair<Log_Type, std::string>> m_LogLines;
};

}
