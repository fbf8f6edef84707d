/*
 * Turns small maps of column values into table text, feeds it to the config providers and drives
 * the impact system frame by frame. A test loads its rows with LoadImpacts, which also starts the
 * system, registers characters, sends impacts and advances time with Step. Results are then read
 * from the shared records, the animation states and the stop reports that reached the logic. The
 * impact system, sound manager and config providers are reached through global instances, so state
 * has to be cleared around each test.
 */
#pragma once
// The common ground of the hit reaction tests: the bridge's fresh engine and
// logic queue, characters registered with shared records and animation
// clips of known lengths, the collision layers the reactions use, and small
// impact and effect tables written as columns and values.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Common/DataTable/Action/ActionConfigProvider.h"
#include "Common/DataTable/Action/HitSoundConfigProvider.h"
#include "Common/DataTable/Skill/SkillConfigProvider.h"
#include "Common/Support/FreshDataTables.h"
#include "GfxLogicBridge/Support/BridgeFixture.h"
#include "GfxModule/Impact/GfxImpactSoundManager.h"
#include "GfxModule/Impact/GfxImpactSystem.h"
#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Physics/CharacterController.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Mesh.h"

namespace ImpactTests {

// SetUp gives these layer numbers their names; AddGround also puts its quad on the terrain one.
constexpr int kPlayerLayer = 8;
constexpr int kTerrainLayer = 9;
constexpr int kMonsterLayer = 10;
constexpr int kNoBlockPlayerLayer = 11;
constexpr int kNoBlockMonsterLayer = 12;
// Links the action row from LoadActions to the AnimConfigId that AddCharacter sets; both must use
// the same id.
constexpr int kModelId = 1;

// Clip lengths (seconds) of the test model.
constexpr float kHurtLength = 0.5f;
constexpr float kFlyDownGroundLength = 1.0f;
constexpr float kGetUpLength = 0.8f;

// Columns of one impact row; unnamed columns are empty (the row's defaults).
using Row = std::map<std::string, std::string>;

// Builds a header line and one line per row, with tabs between cells. Columns Id and PeriodTime
// with a row holding only Id 0 give a line of 0, a tab and an empty cell. A row key that is not in
// the header is dropped silently, and values are not escaped, so they must hold no tab or line
// break.
inline std::string TableText(const std::vector<std::string>& header, const std::vector<Row>& rows)
{
    std::string text;
    for (std::size_t i = 0; i < header.size(); ++i)
        text += (i ? "\t" : "") + header[i];
    text += "\n";
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < header.size(); ++i) {
            auto it = row.find(header[i]);
            text += (i ? "\t" : "") + (it == row.end() ? std::string() : it->second);
        }
        text += "\n";
    }
    return text;
}

// A derived fixture that overrides SetUp must call this one before it adds characters or loads
// impacts.
class ImpactFixture : public BridgeTests::BridgeFixture {
protected:
    void SetUp() override
    {
        BridgeFixture::SetUp();
        InstallLogic();
        // A failed assertion returns from this SetUp only, skipping the steps below; the rest of a
        // derived SetUp would still run, but GoogleTest then skips the test body.
        ASSERT_TRUE(Engine::LayerMask::DefineLayer(kPlayerLayer, "Player"));
        ASSERT_TRUE(Engine::LayerMask::DefineLayer(kTerrainLayer, "Terrains"));
        ASSERT_TRUE(Engine::LayerMask::DefineLayer(kMonsterLayer, "Monster"));
        ASSERT_TRUE(Engine::LayerMask::DefineLayer(kNoBlockPlayerLayer, "NoBlockPlayer"));
        ASSERT_TRUE(Engine::LayerMask::DefineLayer(kNoBlockMonsterLayer, "NoBlockMonster"));
        // Both instances outlive a single test, so anything an earlier one left running or counted
        // is dropped here.
        Impacts().Clear();
        GfxImpactSoundManager::Instacne().Reset();
        LoadActions();
    }

    void TearDown() override
    {
        // The reverse of SetUp: the impact state goes before the base takes down its own part.
        Impacts().Clear();
        GfxImpactSoundManager::Instacne().Reset();
        BridgeFixture::TearDown();
    }

    static GfxImpactSystem& Impacts() { return GfxImpactSystem::Instance(); }

    static void LoadActions()
    {
        // The values name the clips that AddCharacter adds, such as Hurt_0 to Hurt0, so a renamed
        // clip has to change in both places. ActionPrefix has no value and stays empty.
        std::istringstream text(TableText({"ModelId", "ActionPrefix", "FlyUp", "FlyDown", "FlyDownGround", "OnGround",
                                           "Grab", "Hurt_0", "Hurt_1", "Hurt_2", "GetUp_0"},
                                          {{{"ModelId", std::to_string(kModelId)},
                                            {"FlyUp", "FlyUp"},
                                            {"FlyDown", "FlyDown"},
                                            {"FlyDownGround", "FlyDownGround"},
                                            {"OnGround", "OnGround"},
                                            {"Grab", "Grab"},
                                            {"Hurt_0", "Hurt0"},
                                            {"Hurt_1", "Hurt1"},
                                            {"Hurt_2", "Hurt2"},
                                            {"GetUp_0", "GetUp"}}}));
        ActionConfigProvider::Instance().Load(&text);
    }

    // Loads the impact rows (and effect rows) and starts the system on them.
    static void LoadImpacts(const std::vector<Row>& rows, const std::vector<Row>& effects = {})
    {
        // A column that a test sets must be listed here, or TableText leaves it out and the row
        // keeps its default.
        std::istringstream impacts(
            TableText({"Id",           "GfxLogicId",   "IgnoreBlock", "ImpactTime",   "AnimationInfo",  "LockFrameInfo",
                       "CurveMove",    "MoveMode",     "AdjustPoint", "AdjustAppend", "AdjustDegreeXZ", "AdjustDegreeY",
                       "FallDownTime", "OnGroundTime", "GetUpTime",   "HitSoundProb", "Effect0",        "Effect1",
                       "Effect2",      "Effect3",      "Effect4",     "AnimationType"},
                      rows));
        SkillConfigProvider::Instance().LoadImpactConfig(&impacts);
        // Without effect rows the effect table is left as it is, not replaced by an empty one.
        if (!effects.empty()) {
            std::istringstream text(TableText({"Id", "Prefab", "Delay", "PlayTime", "MountPoint", "RelativePos",
                                               "RotateWithTarget", "RelativeRotation", "DelWithImpact"},
                                              effects));
            SkillConfigProvider::Instance().LoadEffectConfig(&text);
        }
        // Init comes last, so that the system starts with both tables in place.
        Impacts().Init();
    }

    // A character registered under `id` (its actor id; logic id id + 1000)
    // with the model's clips; optionally with a character controller.
    Engine::GameObject* AddCharacter(int id, Engine::Vector3 pos = {}, bool controller = false)
    {
        Engine::GameObject* obj = Engine::CreateGameObject("Char" + std::to_string(id));
        obj->GetTransform().SetPosition(pos);
        auto* animation = obj->AddComponent<Engine::Animation>();
        const std::vector<std::pair<std::string, float>> clips = {
            {"FlyUp", 1.0f},        {"FlyDown", 1.0f},      {"FlyDownGround", kFlyDownGroundLength},
            {"OnGround", 1.0f},     {"Grab", 1.0f},         {"Hurt0", kHurtLength},
            {"Hurt1", kHurtLength}, {"Hurt2", kHurtLength}, {"GetUp", kGetUpLength}};
        // The lengths decide when a reaction's animation ends, so tests that count on the timing
        // should use the constants above.
        for (const auto& [name, length] : clips) {
            auto clip = std::make_shared<Engine::AnimationClip>(name);
            clip->SetLength(length);
            animation->AddClip(clip, name);
        }
        if (controller) {
            auto* cc = obj->AddComponent<Engine::CharacterController>();
            cc->SetRadius(0.3f);
            cc->SetHeight(1.0f);
            // With height 1 and its centre at 0.5, the capsule spans 0 to 1 above the object's
            // position, which puts its feet at the origin.
            cc->SetCenter({0.0f, 0.5f, 0.0f});
        }
        // The registry is handed this same shared record; tests fetch it through Info to change
        // such things as HitSounds or IsDead.
        auto info = std::make_shared<SharedGameObjectInfo>();
        info->m_ActorId = id;
        info->m_LogicObjectId = id + 1000;
        info->Blood = 100.0f;
        info->AnimConfigId = kModelId;
        info->IsNpc = true;
        Gfx().Objects().RememberGameObject(id, obj, info);
        return obj;
    }

    std::shared_ptr<SharedGameObjectInfo> Info(int id) { return Gfx().Objects().GetSharedGameObjectInfo(id); }
    // The id must already be registered, since the record is used without a null check.
    int Flags(int id) { return Info(id)->GfxStateFlag.load(); }

    // A flat terrain quad over [-size, size] at height y.
    Engine::GameObject* AddGround(float y, float size = 100.0f)
    {
        auto mesh = std::make_shared<Engine::Mesh>("Ground");
        mesh->SetVertices({{-size, y, -size}, {size, y, -size}, {-size, y, size}, {size, y, size}});
        // Both triangles are wound the same way, with their normals towards positive y, so the
        // quad faces up.
        mesh->SetTriangles({0, 2, 1, 1, 2, 3});
        Engine::GameObject* obj = Engine::CreateGameObject("Ground");
        obj->SetLayer(kTerrainLayer);
        obj->AddComponent<Engine::MeshCollider>()->SetSharedMesh(std::move(mesh));
        return obj;
    }

    // One frame as the root object runs it: the engine, the bridge, then the reactions.
    void Step(float dt = 0.02f)
    {
        // The engine frame goes first, so that the reactions tick on the time and state of this
        // frame.
        Frame(dt);
        Impacts().Tick();
    }

    // The stop reports the logic has received so far, as "logic id impact id".
    std::vector<std::string> StopReports()
    {
        // Reports wait in the logic queue until it runs; without this the latest stops would be
        // missed.
        RunLogic();
        std::vector<std::string> reports;
        for (const std::string& call : m_Notification.Snapshot())
            if (call.rfind("OnGfxStopImpact ", 0) == 0)
                reports.push_back(call.substr(16));
        return reports;
    }

    // The names of the clips playing on the object.
    static std::vector<std::string> Playing(Engine::GameObject* obj)
    {
        std::vector<std::string> names;
        // The object must have an Animation, as AddCharacter's do. A state counts as playing when
        // it is enabled, whatever its weight.
        for (Engine::AnimationState* state : obj->GetComponent<Engine::Animation>()->States())
            if (state->Enabled())
                names.push_back(state->Name());
        return names;
    }

    // As a member it is built before SetUp and destroyed after TearDown, and GoogleTest creates a
    // new fixture object for each test.
    FreshDataTables m_Tables;
};

}
