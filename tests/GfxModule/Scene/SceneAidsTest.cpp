#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Client/World/WorldSystem.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxModule/Scene/ILaunchProgress.h"
#include "GfxModule/Scene/PreviewComponents.h"
#include "GfxModule/Scene/StoryObjects.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/SceneObjects.h"
#include "SceneTestSupport.h"
#include "SpatialSystem/CellManager.h"

namespace SceneTests {
namespace {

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
        WorldSystem::Instance().ResetForTests();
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

    auto cylinders = [] {
        std::vector<Engine::GameObject*> marks;
        for (Engine::GameObject* obj : Engine::SceneRoots())
            if (obj->Name() == "Cylinder(Clone)")
                marks.push_back(obj);
        return marks;
    };
    // No cell map in the client world yet: nothing is placed.
    CellManager& cells = WorldSystem::Instance().GetSpatialSystem().GetCellManager();
    ASSERT_FALSE(cells.HasGrid());
    EXPECT_NO_THROW(Engine::CreateGameObject("Unmapped")->AddComponent<DrawBlockSquare>());
    EXPECT_TRUE(cylinders().empty());

    // The cell map, open at first: nothing is placed.
    ASSERT_TRUE(cells.Init(2.0f, 1.0f, 1.0f));
    EXPECT_NO_THROW(Engine::CreateGameObject("Open")->AddComponent<DrawBlockSquare>());
    EXPECT_TRUE(cylinders().empty());

    cells.SetCellStatus(0, 1, 0x01);  // blocked, sub-type 0
    cells.SetCellStatus(1, 0, 0x05);  // blocked, sub-type 1
    Engine::CreateGameObject("Marks")->AddComponent<DrawBlockSquare>();
    const std::vector<Engine::GameObject*> marks = cylinders();
    ASSERT_EQ(marks.size(), 1u);
    const auto centre = cells.GetCellCenter(0, 1);
    EXPECT_EQ(marks[0]->GetTransform().LocalPosition(), Engine::Vector3(centre.X, 130.0f, centre.Z));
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
