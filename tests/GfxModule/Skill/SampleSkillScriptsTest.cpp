// Every sample skill script loads with every statement's trigger registered,
// and each of its skills runs once to its end on a small battle scene
// without an error line.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Common/DataTable/Skill/SkillLogicData.h"
#include "Common/Support/DataRoot.h"
#include "GfxSkillFixture.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Physics/CharacterController.h"
#include "Platform/Engine/Physics/Collider.h"
#include "TestPaths.h"

using namespace GfxSkillTests;

namespace {

namespace fs = std::filesystem;

// Runs the sample scripts as a game would: the set-up points the data root at this folder, loads
// the skill rows and builds a scene with a player and four enemies. One test then loads each
// script, the other casts each skill that has both a row and a script and steps frames until it
// ends.
const fs::path c_Sample = fs::path(ClientSourceDir()) / "data/sample";

class SampleSkillScriptsTest : public GfxSkillFixture {
protected:
    void SetUp() override
    {
        GfxSkillFixture::SetUp();
        m_DataRoot = std::make_unique<DataRoot>(c_Sample.string());
        std::ifstream rows(c_Sample / "Public/Skill/SkillData.txt", std::ios::binary);
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on
        // an empty skill table.
        ASSERT_TRUE(SkillConfigProvider::Instance().LoadSkillConfig(&rows));
        BuildScene();
    }
    void TearDown() override
    {
        // Taken down in the reverse order of SetUp: the data root goes while the base fixture is
        // still up.
        m_DataRoot.reset();
        GfxSkillFixture::TearDown();
    }

    // A player mecha on the ground with enemies in front of it and beside it.
    void BuildScene()
    {
        Engine::GameObject* ground = Engine::CreateGameObject("Ground");
        ground->SetLayer(16);
        ground->AddComponent<Engine::BoxCollider>()->SetSize({200, 1, 200});
        // The box is 1 high and centred at -0.5, so its top lies at height 0, where the actors
        // stand.
        ground->GetTransform().SetPosition({0, -0.5f, 0});
        m_Caster = AddActor(1, "Caster", 3);
        m_Caster->SetLayer(8);
        m_Caster->AddComponent<Engine::CharacterController>();
        Info(1)->IsPlayer = true;
        GfxSystem::Instance().Objects().MarkPlayerSelf(1);
        const Engine::Vector3 places[] = {{0, 0, 2}, {1.5f, 0, 1.5f}, {-2, 0, 0}, {0, 0, 6}};
        int id = 2;
        for (const Engine::Vector3& place : places) {
            Engine::GameObject* enemy = AddActor(id, "Enemy" + std::to_string(id), 4);
            enemy->SetLayer(9);
            enemy->AddComponent<Engine::CharacterController>();
            enemy->GetTransform().SetPosition(place);
            Info(id)->IsNpc = true;
            ++id;
        }
        // Lets the player mark set above take effect before the first cast.
        GfxSystem::Tick();
    }

    std::vector<fs::path> Scripts() const
    {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(c_Sample / "Public/SkillDsl"))
            if (entry.path().extension() == ".dsl")
                files.push_back(entry.path());
        // Directory iteration has no fixed order; sorting makes every run load the scripts in the
        // same order.
        std::sort(files.begin(), files.end());
        return files;
    }
    // Rows without a loaded script are left out, so the scripts have to be loaded before this is
    // called. The ids are sorted because skills run one after another in one scene, and a stable
    // order keeps failures repeatable.
    std::vector<int> SkillIdsWithScripts() const
    {
        std::vector<int> ids;
        for (int id : SkillConfigProvider::Instance().SkillLogicDataMgr().GetData().Keys())
            if (SkillConfigManager::Instance().ExistSkill(id))
                ids.push_back(id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    std::unique_ptr<DataRoot> m_DataRoot;
    Engine::GameObject* m_Caster = nullptr;
};

TEST_F(SampleSkillScriptsTest, EveryScriptLoadsWithoutAnUnknownTrigger)
{
    const std::vector<fs::path> files = Scripts();
    // An empty folder would let the loop pass without checking anything.
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        std::string error;
        EXPECT_TRUE(SkillConfigManager::Instance().LoadSkill(file.string(), &error)) << file << ": " << error;
    }
    EXPECT_TRUE(LogLines(Log_Type::LT_Error).empty());
}

TEST_F(SampleSkillScriptsTest, EverySampleSkillRunsOnceToItsEndWithoutAnErrorLine)
{
    for (const fs::path& file : Scripts())
        ASSERT_TRUE(SkillConfigManager::Instance().LoadSkill(file.string())) << file;
    const std::vector<int> ids = SkillIdsWithScripts();
    ASSERT_FALSE(ids.empty());
    for (int skillId : ids) {
        SCOPED_TRACE(skillId);
        // Starts each skill with an empty log, so an error line found below belongs to this skill.
        // The caster is put back as well, since the skill before may have moved or turned it.
        ClearLog();
        Engine::Console::Clear();
        m_Caster->GetTransform().SetPosition({0, 0, 0});
        m_Caster->GetTransform().SetRotation(Engine::Quaternion::Identity());
        Start(1, skillId);
        // Without this, a skill that never started would look like one that had already ended.
        ASSERT_NE(Skills().FindRunningInstance(1, skillId), nullptr);
        int frames = 0;
        // The limit keeps a skill that never ends from hanging the test: 1500 frames of 20 ms are
        // 30 seconds.
        while (Skills().FindRunningInstance(1, skillId) != nullptr && frames < 1500) {
            SkillFrame();
            ++frames;
        }
        EXPECT_EQ(Skills().FindRunningInstance(1, skillId), nullptr) << "still running after 30 s";
        EXPECT_EQ(LogLines(Log_Type::LT_Error), std::vector<std::string>{});
        // Let what the skill left behind (effects, sounds, summons) settle before the next one.
        SkillFrames(100);
        RunLogic();
    }
}

}  // namespace
