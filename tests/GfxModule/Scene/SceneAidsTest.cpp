#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "GfxLogicBridge/Environment.h"
#include "GfxModule/Scene/PreviewComponents.h"
#include "GfxModule/Scene/SceneWorld.h"
#include "GfxModule/Scene/StoryObjects.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/SceneObjects.h"
#include "SceneTestSupport.h"
#include "SpatialSystem/CellManager.h"

namespace SceneTests {
namespace {

class MappedScene final : public NullSceneWorld {
public:
    bool IsPureClientScene() const override { return false; }
    const CellManager* CellMap() const override { return &Cells; }
    CellManager Cells;
};

class FakeLaunch final : public NullLaunchProgress {
public:
    bool Launched() const override { return Done; }
    bool ListenPercent(const MyAction<std::int32_t>& listener) override
    {
        Listener = listener;
        return true;
    }
    bool Done = false;
    MyAction<std::int32_t> Listener;
};

class SceneAidsTest : public SceneTest {
protected:
    void TearDown() override
    {
        Environment::Instance().SceneWorld.Wire(nullptr);
        Environment::Instance().LaunchProgress.Wire(nullptr);
        SceneTest::TearDown();
    }
};

TEST_F(SceneAidsTest, OnlyBlockedCellsOfSubTypeZeroGetACylinder)
{
    const auto root = std::filesystem::temp_directory_path() / ("gfxscene-cells-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "UI");
    std::ofstream(root / "UI/Cylinder.prefab") << R"({"name":"Cylinder"})";
    Engine::Resources::SetRoot(root.string());

    MappedScene scene;
    ASSERT_TRUE(scene.Cells.Init(2.0f, 1.0f, 1.0f));
    scene.Cells.SetCellStatus(0, 1, 0x01);  // blocked, sub-type 0
    scene.Cells.SetCellStatus(1, 0, 0x05);  // blocked, sub-type 1
    Environment::Instance().SceneWorld.Wire(&scene);
    Engine::CreateGameObject("Marks")->AddComponent<DrawBlockSquare>();
    std::vector<Engine::GameObject*> marks;
    for (Engine::GameObject* obj : Engine::SceneRoots())
        if (obj->Name() == "Cylinder(Clone)")
            marks.push_back(obj);
    ASSERT_EQ(marks.size(), 1u);
    const auto centre = scene.Cells.GetCellCenter(0, 1);
    EXPECT_EQ(marks[0]->GetTransform().LocalPosition(), Engine::Vector3(centre.X, 130.0f, centre.Z));

    // No scene, no cell map: nothing is placed.
    Environment::Instance().SceneWorld.Wire(nullptr);
    EXPECT_NO_THROW(Engine::CreateGameObject("More")->AddComponent<DrawBlockSquare>());
    std::filesystem::remove_all(root);
}

TEST_F(SceneAidsTest, LaunchWatchShowsProgressAndTestsOnlyOnceLaunched)
{
    FakeLaunch launch;
    Environment::Instance().LaunchProgress.Wire(&launch);
    auto* watch = Engine::CreateGameObject("Watch")->AddComponent<LaunchTest>();
    launch.Listener(40);
    EXPECT_EQ(watch->launchPercent, 40);
    watch->RunTest();
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, LaunchTest::kNotLaunched));
    Engine::Console::Clear();
    launch.Done = true;
    watch->RunTest();
    EXPECT_FALSE(Engine::Console::Contains(Engine::ConsoleLevel::Error, LaunchTest::kNotLaunched));
    EXPECT_TRUE(Engine::Console::Contains("no scene row 2022"));
}

}
}
