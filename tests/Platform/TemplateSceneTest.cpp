/*
 * Checks how template and scene files become objects, and what is reported when they cannot. Each
 * test first points Resources at the fixture folder or at a temporary one it fills itself, then
 * loads through Resources or SceneManager. Results are read from the console texts, the journal
 * that Recorder components write, and lookups of live objects. The asynchronous tests advance the
 * load with RunFrames and compare its state after given frames.
 */
#include <gtest/gtest.h>

#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Assets/SceneManager.h"
#include "Platform/Engine/Assets/TemplateReader.h"
#include "Platform/Support/EngineTestSupport.h"
#include "Platform/Support/FileMaker.h"

namespace EngineTests {
namespace {

using Engine::ConsoleLevel;
using Engine::GameObject;
using Engine::SceneManager;

// Builds a chain of objects, each the only child of the one before. Nested(3) gives L0 holding L1
// holding L2: the first loop opens two child arrays, the second closes them, and the last brace
// closes L0.
std::string Nested(int depth)
{
    std::string text = "{\"name\": \"L0\"";
    for (int i = 1; i < depth; ++i)
        text += ", \"children\": [{\"name\": \"L" + std::to_string(i) + "\"";
    for (int i = 1; i < depth; ++i)
        text += "}]";
    return text + "}";
}

class TemplateSceneTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A step of 1000 seconds is far longer than the few frames run here, so no fixed update
        // falls into these tests.
        Engine::Time::SetFixedDeltaTime(1000.0f);
    }
    void UseFixtureRoot() { Engine::Resources::SetRoot(FixtureDir() + "/Resources"); }
    // Gives a test an empty root to write its own files into. The Scenes folder is made as well,
    // because scenes are looked up there.
    std::filesystem::path UseTempRoot()
    {
        std::filesystem::path root = m_Temp / "Resources";
        std::filesystem::create_directories(root / "Scenes");
        Engine::Resources::SetRoot(root.string());
        return root;
    }
};

TEST_F(TemplateSceneTest, ABadTemplateGivesAClearErrorAndNoTemplate)
{
    struct Case {
        const char* Name;
        std::string Json;
        const char* Fragment;
    };
    // Fragments include the place of the fault where the reader reports one: "A/B" is the path of
    // parents above the bad child, and components and items count from 0, so item 1 is the "x".
    // 3000000000 is above the largest 32-bit signed integer, 2147483647. The last two cases pass
    // separate limits: 70 nested objects against 64, and 300 nested arrays against 256.
    const Case cases[] = {
        {"broken JSON", "{\"name\": \"A\", ", "broken JSON"},
        {"empty file", "", "broken JSON"},
        {"not an object", "[1, 2, 3]", "an object node must be a JSON object"},
        {"unknown component type", R"({"name": "A", "components": [{"type": "Nope"}]})",
         "A: component 0 (Nope): unknown component type Nope"},
        {"component without a type", R"({"components": [{"fields": {}}]})", "needs a \"type\" string"},
        {"transform as a component", R"({"components": [{"type": "Transform"}]})", "the transform is given by"},
        {"field of the wrong kind", R"({"name": "A", "components": [{"type": "Mover", "fields": {"speed": "fast"}}]})",
         "component 0 (Mover): field speed should be a number, got string"},
        {"integer out of range", R"({"components": [{"type": "Mover", "fields": {"lives": 3000000000}}]})",
         "field lives should be a whole number"},
        {"array item of the wrong kind", R"({"components": [{"type": "Mover", "fields": {"waypoints": [1, "x"]}}]})",
         "whose item 1 is"},
        {"children not an array", R"({"name": "A", "children": {"name": "B"}})", "\"children\" must be an array"},
        {"bad child deep down", R"({"name": "A", "children": [{"name": "B", "children": [7]}]})",
         "A/B: an object node must be a JSON object"},
        {"position of the wrong shape", R"({"position": [1, 2]})", "\"position\" must be an array of 3 numbers"},
        {"unknown layer", R"({"layer": "Nowhere"})", "unknown layer \"Nowhere\""},
        {"layer out of range", R"({"layer": 40})", "\"layer\" must be a layer name or a number"},
        {"objects nested too deep", Nested(70), "objects nest deeper than 64 levels"},
        {"JSON nested too deep", std::string(300, '[') + std::string(300, ']'), "JSON nests deeper than 256 levels"},
    };
    auto root = UseTempRoot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::Console::Clear();
        WriteFile(root / "Bad.prefab", c.Json);
        // Every round loads the same name, Bad, so nothing kept from the round before may answer
        // for the new file.
        Engine::Resources::Clear();
        Engine::Resources::SetRoot(root.string());
        EXPECT_EQ(Engine::Resources::Load<Engine::ObjectTemplate>("Bad"), nullptr);
        // When this fails, the first logged error is shown; the emptiness test keeps index 0 from
        // being read when nothing was logged.
        EXPECT_TRUE(Engine::Console::Contains(ConsoleLevel::Error, c.Fragment))
            << (Engine::Console::Texts(ConsoleLevel::Error).empty() ? ""
                                                                    : Engine::Console::Texts(ConsoleLevel::Error)[0]);
        EXPECT_TRUE(Engine::Console::Contains(ConsoleLevel::Error, "Bad.prefab"));
        // A refused template must not leave half-built objects in the scene.
        EXPECT_EQ(Engine::SceneObjectCount(), 0u);
    }
}

TEST_F(TemplateSceneTest, UnknownKeysAndUnreadFieldsAreWarningsOnly)
{
    auto root = UseTempRoot();
    WriteFile(
        root / "Loose.prefab",
        R"({"name": "A", "colour": "red", "components": [{"type": "Mover", "note": 1, "fields": {"speed": 2, "sped": 3}}]})");
    auto loose = Engine::Resources::Load<Engine::ObjectTemplate>("Loose");
    ASSERT_NE(loose, nullptr);
    // The known field is still applied although its neighbour "sped" and the other unknown keys
    // are not.
    EXPECT_EQ(loose->Root()->GetComponent<Mover>()->Speed, 2.0f);
    EXPECT_EQ(Engine::Console::ErrorCount(), 0u);
    EXPECT_TRUE(Engine::Console::Contains(ConsoleLevel::Warning, "A: unknown key \"colour\""));
    EXPECT_TRUE(Engine::Console::Contains(ConsoleLevel::Warning, "component 0 (Mover): unknown key \"note\""));
    EXPECT_TRUE(Engine::Console::Contains(ConsoleLevel::Warning, "component 0 (Mover): no field \"sped\""));
}

TEST_F(TemplateSceneTest, ASceneLoadsReplacingWhatIsNotKept)
{
    UseFixtureRoot();
    std::vector<std::string> loaded;
    // The flag records whether the scene's root can be found while the handler runs, so "Hall:1"
    // proves that handlers are called after the objects exist.
    SceneManager::AddSceneLoadedHandler([&](const Engine::Scene& scene) {
        loaded.push_back(scene.Name + ":" +
                         std::to_string(Engine::GameObject::FindActive(scene.Name + "Root") != nullptr));
    });
    GameObject* root = Engine::CreateGameObject("GfxGameRoot");
    root->AddComponent<Recorder>()->Label = "root";
    // Only this object is marked as kept; "Loose" is there to be removed by the first load.
    Engine::KeepAcrossSceneLoads(*root);
    GameObject* loose = Engine::CreateGameObject("Loose");
    loose->AddComponent<Recorder>()->Label = "loose";
    // Drops the entries from setting up the two objects, so that the next journal holds only what
    // the load caused.
    TakeJournal();

    ASSERT_TRUE(SceneManager::LoadScene("Hall"));
    // The order matters: old objects are disabled and destroyed before the new scene's are
    // created. The kept object has no entry at all, so it is not even disabled in between.
    EXPECT_EQ(TakeJournal(),
              (std::vector<std::string>{"loose.OnDisable", "loose.OnDestroy", "hall.OnCreate", "hall.OnEnable"}));
    EXPECT_EQ(SceneManager::ActiveScene().Name, "Hall");
    EXPECT_EQ(loaded, (std::vector<std::string>{"Hall:1"}));
    GameObject* camera = GameObject::FindWithTag("MainCamera");
    ASSERT_NE(camera, nullptr);
    // -0.7071 is minus the sine of 45 degrees: the camera looks down at that angle, which shows
    // that its rotation was read from the scene.
    EXPECT_NEAR(camera->GetTransform().Forward().y, -0.70710678f, 1e-5f);
    EXPECT_EQ(GameObject::FindActive("HallRoot/Npc")->Tag(), "Npc");

    ASSERT_TRUE(SceneManager::LoadScene("Battle"));
    EXPECT_EQ(GameObject::FindActive("HallRoot"), nullptr);
    // The pointer itself is compared, so the kept object must be the same one and not a copy with
    // its name.
    EXPECT_EQ(GameObject::FindActive("GfxGameRoot"), root);
    EXPECT_EQ(GameObject::FindActive("BattleRoot")->Name(), "BattleRoot");
    // One load for Hall and one for Battle.
    EXPECT_EQ(SceneManager::ActiveScene().LoadCount, 2);
    EXPECT_EQ(loaded.back(), "Battle:1");
    // What remains is GfxGameRoot and BattleRoot.
    EXPECT_EQ(Engine::SceneObjectCount(), 2u);
}

TEST_F(TemplateSceneTest, AnUnreadableSceneLeavesTheCurrentOneAsItIs)
{
    auto root = UseTempRoot();
    WriteFile(root / "Scenes/Good.scene", R"({"objects": [{"name": "Keep"}]})");
    // The object's own name is valid and only its component is bad, so a loader that created
    // objects as it read would leave "Half" behind.
    WriteFile(root / "Scenes/Broken.scene", R"({"objects": [{"name": "Half", "components": [{"type": "Nope"}]}]})");
    WriteFile(root / "Scenes/Shape.scene", R"({"objects": {"name": "x"}})");
    ASSERT_TRUE(SceneManager::LoadScene("Good"));

    struct Case {
        const char* Scene;
        const char* Fragment;
    };
    // The last name leads back to Good.scene, a file that exists and loads under its plain name;
    // it is refused for its form.
    const Case cases[] = {
        {"Broken", "unknown component type Nope"},
        {"Shape", "\"objects\" must be an array"},
        {"Missing", "no scene named Missing"},
        {"../Scenes/Good", "is not a name inside the scene folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Scene);
        Engine::Console::Clear();
        EXPECT_FALSE(SceneManager::LoadScene(c.Scene));
        EXPECT_TRUE(Engine::Console::Contains(ConsoleLevel::Error, c.Fragment));
        EXPECT_EQ(SceneManager::ActiveScene().Name, "Good");
        EXPECT_NE(GameObject::FindActive("Keep"), nullptr);
        EXPECT_EQ(GameObject::FindActive("Half"), nullptr);
    }
    EXPECT_EQ(Engine::SceneObjectCount(), 1u);
}

// The operation is taken by value so that the coroutine frame shares its ownership while
// suspended. The trace is a plain pointer and must outlive the routine.
Engine::Routine WaitForScene(std::shared_ptr<Engine::SceneLoadOperation> operation, std::vector<std::string>* trace)
{
    co_await operation;
    trace->push_back("resumed@" + std::to_string(Engine::Time::FrameCount()));
}

TEST_F(TemplateSceneTest, AnAsynchronousLoadReportsProgressAndFinishesTwoFramesLater)
{
    UseFixtureRoot();
    std::vector<std::string> trace;
    SceneManager::AddSceneLoadedHandler([&](const Engine::Scene& scene) {
        trace.push_back("loaded " + scene.Name + "@" + std::to_string(Engine::Time::FrameCount()));
    });
    GameObject* waiter = Engine::CreateGameObject("Waiter");
    // The waiter runs the routine, so it has to survive the very load it waits for.
    Engine::KeepAcrossSceneLoads(*waiter);
    auto operation = SceneManager::LoadSceneAsync("Hall");
    waiter->AddComponent<Ticker>()->StartRoutine(WaitForScene(operation, &trace));
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(operation->Progress(), 0.0f);
    RunFrames(1);
    EXPECT_FALSE(operation->IsDone());
    // 0.9 is the progress of a scene that is read but not yet activated; its objects do not exist
    // until the next frame.
    EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
    EXPECT_EQ(GameObject::FindActive("HallRoot"), nullptr);
    RunFrames(1);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FALSE(operation->HasError());
    EXPECT_EQ(operation->Progress(), 1.0f);
    EXPECT_NE(GameObject::FindActive("HallRoot"), nullptr);
    // Both entries fall in frame 2, and the handler runs before the waiting routine resumes.
    EXPECT_EQ(trace, (std::vector<std::string>{"loaded Hall@2", "resumed@2"}));
}

TEST_F(TemplateSceneTest, ActivationCanBeHeldBack)
{
    UseFixtureRoot();
    auto operation = SceneManager::LoadSceneAsync("Battle");
    operation->SetAllowSceneActivation(false);
    // Five frames are more than the two a free load needs, so only the hold keeps it unfinished.
    RunFrames(5);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
    operation->SetAllowSceneActivation(true);
    // The scene is already read, so a single frame after the release completes it.
    RunFrames(1);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(SceneManager::ActiveScene().Name, "Battle");
}

TEST_F(TemplateSceneTest, AFailedAsynchronousLoadIsDoneWithAnError)
{
    UseFixtureRoot();
    auto operation = SceneManager::LoadSceneAsync("Nowhere");
    // A missing scene fails in the first frame; there is no activation to wait for.
    RunFrames(1);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(operation->HasError());
    EXPECT_NE(operation->Error().find("no scene named Nowhere"), std::string::npos);
    // This test loaded nothing before, so the active scene still has its empty name.
    EXPECT_EQ(SceneManager::ActiveScene().Name, "");
    EXPECT_TRUE(SceneManager::SceneExists("empty"));
    EXPECT_FALSE(SceneManager::SceneExists("Nowhere"));
}

TEST_F(TemplateSceneTest, AHandlerCanBeRemoved)
{
    UseFixtureRoot();
    int calls = 0;
    int id = SceneManager::AddSceneLoadedHandler([&](const Engine::Scene&) { ++calls; });
    SceneManager::LoadScene("empty");
    SceneManager::RemoveSceneLoadedHandler(id);
    SceneManager::LoadScene("empty");
    // Only the first load is counted; the second comes after the removal.
    EXPECT_EQ(calls, 1);
}

}
}
