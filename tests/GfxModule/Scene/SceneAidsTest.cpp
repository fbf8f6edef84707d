/*
 * Checks two scene helpers against small inputs made on the spot. The block case writes a scene
 * table, cell maps and a prefab, shows the scene through the bridge, then adds a DrawBlockSquare
 * for each state of the map and counts the cylinders at the scene's root. The launch case wires a
 * fake progress source, pushes a percentage through the stored listener and presses the mouse
 * beside and on the drawn button.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Common/DataTable/DataTableEntry.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxModule/Scene/ILaunchProgress.h"
#include "GfxModule/Scene/PreviewComponents.h"
#include "GfxModule/Scene/ShownScene.h"
#include "GfxModule/Scene/StoryObjects.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/SceneObjects.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Ui/GUI.h"
#include "SceneTestSupport.h"
#include "SpatialSystem/CellManager.h"
#include "SpatialSystem/SpatialTestSupport.h"

namespace SceneTests {
namespace {

// Keeps the listener it is handed so a test can report progress itself, and answers Launched from
// a flag the test flips.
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
        // The fake is a local of the test body and is gone by now, so the pointer is dropped
        // before the base teardown runs.
        Environment::Instance().LaunchProgress.Wire(nullptr);
        SceneTest::TearDown();
    }
};

TEST_F(SceneAidsTest, OnlyBlockedCellsOfSubTypeZeroGetACylinder)
{
    SpatialTest::ScratchFiles files;
    const std::filesystem::path root = std::filesystem::path(files.PathOf("UI")).parent_path();
    std::filesystem::create_directories(root / "UI");
    std::ofstream(root / "UI/Cylinder.prefab") << R"({"name":"Cylinder"})";
    Engine::Resources::SetRoot(root.string());
    std::istringstream scenes("Id\tName\tType\tClientSceneFile\tDropId\tBlockInfoFile\n"
                              "5\tStage\t1\tstage\t0\tstage.map\n");
    SceneConfigProvider::Instance().Load(&scenes);

    auto cylinders = [] {
        std::vector<Engine::GameObject*> marks;
        // Instantiated copies get "(Clone)" added to the template's name, and only root objects
        // are looked at.
        for (Engine::GameObject* obj : Engine::SceneRoots())
            if (obj->Name() == "Cylinder(Clone)")
                marks.push_back(obj);
        return marks;
    };
    // No scene shown yet, then a scene whose map is missing: nothing is placed.
    EXPECT_NO_THROW(Engine::CreateGameObject("Unshown")->AddComponent<DrawBlockSquare>());
    GfxSystem::Instance().Loading().LoadScene("stage", 0, 5, nullptr, {});
    GfxSystem::Tick();
    ASSERT_EQ(ShownScene::Id(), 5);
    EXPECT_NO_THROW(Engine::CreateGameObject("Unmapped")->AddComponent<DrawBlockSquare>());
    EXPECT_TRUE(cylinders().empty());

    // The shown scene's cell map, open at first: nothing is placed.
    files.Write("stage.map", SpatialTest::CellMapBytes(4, 2, 1, SpatialTest::Bytes(15, 0)));
    EXPECT_NO_THROW(Engine::CreateGameObject("Open")->AddComponent<DrawBlockSquare>());
    EXPECT_TRUE(cylinders().empty());

    // Blocked of sub-type 0 and of sub-type 1, the second from the map's patch.
    SpatialTest::Bytes statuses(15, 0);
    statuses[1] = 0x01;
    files.Write("stage.map", SpatialTest::CellMapBytes(4, 2, 1, statuses));
    files.Write("stage.map.patch", SpatialTest::PatchBytes({{1, 0, 0x05, 0x00}}));
    // A separate reader of the same map and patch proves the two statuses before the marks are
    // counted, and supplies the cell centre.
    CellManager cells;
    ASSERT_TRUE(ShownScene::LoadCells(cells));
    ASSERT_EQ(cells.GetCellStatus(0, 1), 0x01);
    ASSERT_EQ(cells.GetCellStatus(1, 0), 0x05);
    Engine::CreateGameObject("Marks")->AddComponent<DrawBlockSquare>();
    // No frame runs in between, so the marks have to be placed while the component is being added.
    const std::vector<Engine::GameObject*> marks = cylinders();
    ASSERT_EQ(marks.size(), 1u);
    const auto centre = cells.GetCellCenter(0, 1);
    EXPECT_EQ(marks[0]->GetTransform().LocalPosition(), Engine::Vector3(centre.X, 130.0f, centre.Z));
    // The scene table is not among the things the fixture resets itself, so row 5 is removed here.
    ResetAllDataTables();
}

TEST_F(SceneAidsTest, LaunchWatchShowsProgressAndTestsOnlyOnceLaunched)
{
    FakeLaunch launch;
    Environment::Instance().LaunchProgress.Wire(&launch);
    auto* watch = Engine::CreateGameObject("Watch")->AddComponent<LaunchTest>();
    launch.Listener(40);
    EXPECT_EQ(watch->launchPercent, 40);
    // A press of the mouse at a point of the interface (y from the top).
    auto press = [](float x, float y) {
        // Input counts y from the bottom, so on a screen 600 high, 160 from the top becomes 440.
        Engine::Input::QueueMouseMove({x, static_cast<float>(Engine::Screen::Height()) - y});
        Engine::Input::QueueMouseButtonDown(0);
        Frame();
        Engine::Input::QueueMouseButtonUp(0);
        Frame();
    };
    // The button spans x 50 to 250 and y 150 to 230: a press at 40 lies just left of it, one at 60
    // inside.
    press(40.0f, 160.0f);
    ASSERT_EQ(Ui::GUI::Labels().size(), 1u);
    EXPECT_EQ(Ui::GUI::Labels().front().Text, "40");
    ASSERT_EQ(Ui::GUI::Buttons().size(), 1u);
    EXPECT_EQ(Ui::GUI::Buttons().front().Text, "TEST...");
    EXPECT_EQ(Ui::GUI::Buttons().front().Position, (Ui::Rect{50.0f, 150.0f, 200.0f, 80.0f}));
    EXPECT_FALSE(Engine::Console::Contains(Engine::ConsoleLevel::Error, LaunchTest::kNotLaunched)) << "beside it";
    press(60.0f, 160.0f);
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, LaunchTest::kNotLaunched));
    EXPECT_FALSE(Engine::Console::Contains("no scene row 2022"));
    // The earlier error would otherwise still be in the console and spoil the next check.
    Engine::Console::Clear();
    launch.Done = true;
    watch->RunTest();
    EXPECT_FALSE(Engine::Console::Contains(Engine::ConsoleLevel::Error, LaunchTest::kNotLaunched));
    // The tables hold no row 2022 here, so this message shows that the run got past the launch
    // check.
    EXPECT_TRUE(Engine::Console::Contains("no scene row 2022"));
}

}
}
