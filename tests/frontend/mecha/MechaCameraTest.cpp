// The mecha battle's cameras: the angle helpers, the camera state list, the
// orbit camera's states and its pull-in before scenery, and the camera
// manager's turning, target choice, lock and shake.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Preferences.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/CharacterController.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "frontend/mecha/CamerasManager.h"
#include "frontend/mecha/MechaMotionFixture.h"
#include "frontend/mecha/TPCamera.h"
#include "frontend/mecha/TPHelper.h"
#include "TestPaths.h"

using namespace MechaMotionTests;

namespace {

// Works out camera results by hand and compares them with what the helpers, the orbit camera and
// the manager produce. The helper and list tests need little or no scene. The TPCamera tests build
// an orbit camera on the three states from States() and let engine frames move it, since its pivot
// object and current state exist only after a first frame. The CamerasManager tests call the
// manager directly, either with a camera made by initThirdCam or with a fixed main camera, against
// which enemies are placed by viewport position. Preferences and the engine's scene are shared
// between tests, so they are cleared around their use.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Exactly one turn gives 0, but two or three turns give 360, and -720 gives -360. A plain
// remainder would give 0 for all of these and fail. Clamping comes after the reduction: 400
// becomes 40 and then the maximum, 30.
TEST(TPHelperTest, ClampAngleBringsAngleWithinATurnThenClamps)
{
    struct Case {
        float Angle, Min, Max, Expected;
    };
    const Case cases[] = {
        {-370.0f, -30.0f, 30.0f, -10.0f}, {400.0f, 15.0f, 30.0f, 30.0f}, {370.0f, -1000.0f, 1000.0f, 10.0f},
        {720.0f, -1000.0f, 1000.0f, 360.0f}, {-720.0f, -1000.0f, 1000.0f, -360.0f}, {360.0f, -1000.0f, 1000.0f, 0.0f},
        {-360.0f, -1000.0f, 1000.0f, 0.0f}, {1080.0f, -1000.0f, 1000.0f, 360.0f}, {20.0f, 15.0f, 30.0f, 20.0f},
        // A broken axis never hangs the loop nor leaves a NaN behind.
        {kNaN, 15.0f, 30.0f, 15.0f}, {kInf, -30.0f, 30.0f, -30.0f}, {-kInf, -30.0f, 30.0f, -30.0f},
    };
    // The table's last three rows expect the minimum for NaN and for both infinities, so positive
    // infinity gives -30 and not the maximum of 30.
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(TPHelper::ClampAngle(c.Angle, c.Min, c.Max), c.Expected) << c.Angle;
    // Far beyond a float's turn resolution, still within one turn.
    const float huge = TPHelper::ClampAngle(1e30f, -1000.0f, 1000.0f);
    // In a float, 1e30 minus 360 is still 1e30, so a loop of subtractions would never end. Which
    // angle comes out carries no meaning; only its range is checked.
    EXPECT_GT(huge, 0.0f);
    EXPECT_LE(huge, 360.0f);
}

TEST(TPHelperTest, AngleSignedAndClipPlane)
{
    // The sign depends on the order of the first two vectors: right to forward about up is -90,
    // forward to right is +90.
    EXPECT_NEAR(TPHelper::AngleSigned(Engine::Vector3::Right(), Engine::Vector3::Forward(), Engine::Vector3::Up()),
                -90.0f, 1e-4f);
    EXPECT_NEAR(TPHelper::AngleSigned(Engine::Vector3::Forward(), Engine::Vector3::Right(), Engine::Vector3::Up()),
                90.0f, 1e-4f);
    Engine::Reset();
    // After the reset there is no main camera, and the points are then all zero and do not fall
    // back to the position passed in.
    const TPHelper::ClipPlanePoints none = TPHelper::ClipPlaneAtNear({1, 2, 3});
    EXPECT_EQ(none.UpperLeft, Engine::Vector3());
    EXPECT_EQ(none.LowerRight, Engine::Vector3());
    Engine::GameObject* obj = Engine::CreateGameObject("Main");
    obj->SetTag("MainCamera");
    Engine::Camera* camera = obj->AddComponent<Engine::Camera>();
    // With a 90 degree field of view and the near plane at 1, the half height is tan(45) = 1, and
    // the aspect of 2 makes the half width 2. The corners are therefore at x = ±2, y = ±1 and z =
    // 1.
    camera->SetFieldOfView(90.0f);
    camera->SetNearClipPlane(1.0f);
    camera->SetAspect(2.0f);
    const TPHelper::ClipPlanePoints points = TPHelper::ClipPlaneAtNear({0, 0, 0});
    EXPECT_NEAR(points.UpperRight.x, 2.0f, 1e-4f);
    EXPECT_NEAR(points.UpperRight.y, 1.0f, 1e-4f);
    EXPECT_NEAR(points.LowerLeft.x, -2.0f, 1e-4f);
    EXPECT_NEAR(points.LowerLeft.z, 1.0f, 1e-4f);
    // Removes the tagged camera, so that it is not left as the main camera for a later test.
    Engine::Reset();
}

TEST(TPCameraListDataTest, ReadsStatesWithDefaultsAndRefusesBadLists)
{
    auto list = TPCameraListData::FromJson(
        R"({"Name":"thirdConf","tpCameraStates":[{"Name":"Normal","maxDistance":3},{"Name":"big","Height":2.5}]})",
        "test");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->tpCameraStates.size(), 2u);
    // Fields that the text leaves out keep the state's defaults: here forward is -1, and the
    // second state's right is 0.35.
    EXPECT_EQ(list->tpCameraStates[0].maxDistance, 3.0f);
    EXPECT_EQ(list->tpCameraStates[0].forward, -1.0f);
    EXPECT_EQ(list->tpCameraStates[1].Height, 2.5f);
    EXPECT_EQ(list->tpCameraStates[1].right, 0.35f);
    // In turn: broken JSON, an empty state list, a state without a name, and an array at the top
    // level. Each refuses the whole list with a null result.
    for (const char* bad : {"{", R"({"tpCameraStates":[]})", R"({"tpCameraStates":[{"forward":1}]})", "[]"})
        EXPECT_EQ(TPCameraListData::FromJson(bad, "bad"), nullptr) << bad;
    // A new asset holds "Default".
    EXPECT_EQ(TPCameraListData().tpCameraStates.at(0).Name, "Default");
}

// A file that cannot be opened yields an empty string and no error, so a missing asset shows up as
// a failed check in the caller.
std::string SampleResource(const std::string& path)
{
    std::ifstream in(std::string(ClientSourceDir()) + "/data/sample/Resources/" + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(MechaCameraAssetsTest, TheSampleAssetsHoldWhatTheBattleCameraAsksFor)
{
    auto list = TPCameraListData::FromJson(SampleResource("playerControl/thirdConf.json"), "thirdConf");
    ASSERT_NE(list, nullptr);
    for (const char* name : {"Normal", "small", "big"}) {
        const auto& states = list->tpCameraStates;
        EXPECT_TRUE(std::any_of(states.begin(), states.end(), [&](const TPCameraState& s) { return s.Name == name; }))
            << name;
    }
    const std::string camera = SampleResource("Common/TestCamera.prefab");
    // This is a text search, so the asset must keep the single space after the colon; the same
    // JSON written without it would fail.
    EXPECT_NE(camera.find("\"type\": \"Camera\""), std::string::npos) << camera;
}

// The order matters, as tests check indexes: Normal is 0, small 1 and big 2. A right offset of 0
// puts the camera straight behind the player, so its distance can be read directly from z. What is
// not set here, such as minDistance or the height of "small", stays at the defaults.
std::shared_ptr<const TPCameraListData> States()
{
    auto list = std::make_shared<TPCameraListData>();
    list->tpCameraStates.clear();
    TPCameraState normal("Normal");
    normal.right = 0.0f;
    normal.maxDistance = 3.0f;
    normal.Height = 1.5f;
    TPCameraState small("small");
    small.right = 0.0f;
    small.maxDistance = 2.0f;
    TPCameraState big("big");
    big.right = 0.0f;
    big.maxDistance = 4.0f;
    big.Height = 2.5f;
    list->tpCameraStates = {normal, small, big};
    return list;
}

class TPCameraTest : public MechaMotionFixture {
protected:
    TPCamera* MakeCamera(Engine::GameObject* player)
    {
        Engine::GameObject* obj = Engine::CreateGameObject("Orbit");
        TPCamera* orbit = obj->AddComponent<TPCamera>();
        orbit->Player = player;
        orbit->CameraStateList = States();
        // 50 times the tests' 0.02 s frame is 1, which fits their reading settled positions after
        // one or two frames.
        orbit->SmoothFollow = 50.0f;
        return orbit;
    }
    // A wall across -z whose near face is `distance` in front of the origin.
    static void WallBehind(float distance)
    {
        Engine::GameObject* wall = Engine::CreateGameObject("Wall");
        // The box is 1 deep, so its centre lies half a unit behind the wanted face: for a distance
        // of 1 it spans z = -1 to -2.
        wall->GetTransform().SetPosition({0.0f, 0.0f, -distance - 0.5f});
        wall->AddComponent<Engine::BoxCollider>()->SetSize({20.0f, 20.0f, 1.0f});
    }
};

TEST_F(TPCameraTest, WithoutAPlayerItSaysSoAndStaysStill)
{
    // The console is shared, so it is emptied first; the error found below then stems from this
    // camera.
    Engine::Console::Clear();
    TPCamera* orbit = MakeCamera(nullptr);
    Frames(2, 0.02f);
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, "Please assign the Player"));
    EXPECT_EQ(orbit->TargetLookAt(), nullptr);
    EXPECT_EQ(orbit->GetGameObject().GetTransform().Position(), Engine::Vector3());
}

TEST_F(TPCameraTest, StatesSwitchAtOnceOrBlendATenthAFrame)
{
    Engine::GameObject* player = AddMecha(1);
    TPCamera* orbit = MakeCamera(player);
    orbit->SmoothBetweenState = 0.1f;
    // The first frame creates the pivot and picks the first state; before it there is no current
    // state to blend from.
    Frames(1, 0.02f);
    ASSERT_NE(orbit->TargetLookAt(), nullptr);
    EXPECT_EQ(orbit->TargetLookAt()->Name(), "targetLookAt");
    EXPECT_EQ(orbit->currentStateName(), "Normal");
    EXPECT_EQ(orbit->currentState()->maxDistance, 3.0f);

    orbit->ChangeState("big", true);
    // A smooth change only sets the goal; the values move with the next frame.
    EXPECT_EQ(orbit->currentState()->maxDistance, 3.0f);
    Frames(1, 0.02f);
    // Each frame covers a tenth of what is left: 3 + 0.1 × (4 - 3) = 3.1, then 3.1 + 0.1 × 0.9 =
    // 3.19. After two frames 0.19 of the way is done, which for the height is 1.5 + 0.19 × 1.0 =
    // 1.69.
    EXPECT_NEAR(orbit->currentState()->maxDistance, 3.1f, 1e-5f);
    Frames(1, 0.02f);
    EXPECT_NEAR(orbit->currentState()->maxDistance, 3.19f, 1e-5f);
    EXPECT_NEAR(orbit->currentState()->Height, 1.5f + 0.19f, 1e-5f);

    orbit->ChangeState("small", false);
    // Without smoothing the new values are there at once, with no frame in between.
    EXPECT_EQ(orbit->currentState()->maxDistance, 2.0f);
    EXPECT_EQ(orbit->index(), 1);
    // An unknown name takes the first state but is recorded as asked.
    orbit->ChangeState("nosuch", false);
    EXPECT_EQ(orbit->currentStateName(), "nosuch");
    EXPECT_EQ(orbit->index(), 0);
    EXPECT_EQ(orbit->currentState()->maxDistance, 3.0f);
    // States() never sets this one, so 0.5 is the default; the pull-in tests below calculate with
    // it.
    EXPECT_EQ(orbit->currentState()->minDistance, 0.5f);
}

TEST_F(TPCameraTest, StandsBehindThePlayerAndPullsInBeforeScenery)
{
    Engine::GameObject* player = AddMecha(1);
    TPCamera* orbit = MakeCamera(player);
    orbit->cullingHeight = 1.9f;
    Frames(2, 0.02f);
    // Nothing in the way: the state's distance behind the pivot at its height.
    EXPECT_NEAR(orbit->Distance(), 3.0f, 1e-5f);
    EXPECT_NEAR(orbit->targetHeight(), 1.5f, 1e-5f);
    const Engine::Vector3 free = orbit->GetGameObject().GetTransform().Position();
    EXPECT_NEAR(free.z, -3.0f, 1e-4f);
    EXPECT_NEAR(free.y, 1.5f, 1e-4f);

    // An obstacle 1.0 away: the pivot sinks part of the way, the camera
    // stands 0.1 in front of it.
    WallBehind(1.0f);
    Frames(1, 0.02f);
    // The share of the range between minimum and full distance that is left: (0.9 - 0.5) / 2.5 =
    // 0.16. The pivot height runs from cullingHeight at 0 to the state's height at 1, here 1.9 -
    // 0.4 × 0.16 = 1.836.
    const float t = (1.0f - 0.1f - 0.5f) / (3.0f - 0.5f);
    EXPECT_NEAR(orbit->targetHeight(), 1.9f + (1.5f - 1.9f) * t, 1e-4f);
    EXPECT_NEAR(orbit->Distance(), 0.9f, 1e-4f);
    EXPECT_NEAR(orbit->GetGameObject().GetTransform().Position().z, -0.9f, 1e-4f);
}

TEST_F(TPCameraTest, AnObstacleAtTheMinimumPutsThePivotAtTheCullingHeight)
{
    Engine::GameObject* player = AddMecha(1);
    TPCamera* orbit = MakeCamera(player);
    orbit->cullingHeight = 1.9f;
    // 0.6 less the 0.1 gap is exactly the minimum distance of 0.5, so the share is 0 and the pivot
    // takes the full culling height.
    WallBehind(0.6f);
    Frames(2, 0.02f);
    EXPECT_NEAR(orbit->targetHeight(), 1.9f, 1e-5f);
    EXPECT_NEAR(orbit->Distance(), 0.5f, 1e-4f);
}

// The camera manager with a fixed main camera at the origin looking along
// +z, the own mecha 2 units in front of it.
class CamerasManagerTest : public MechaMotionFixture {
protected:
    void SetUp() override
    {
        MechaMotionFixture::SetUp();
        // Stored slider values would change the sensitivities the tests expect, so both keys are
        // removed before and after each test.
        Engine::Preferences::DeleteKey("sensitivitySliderX");
        Engine::Preferences::DeleteKey("sensitivitySliderY");
        // The recorded word is the opposite of the state: locking records "UnLock", and losing the
        // lock records "Lock".
        m_Manager.SetLockListener([this](bool on) { m_Shown.push_back(on ? "UnLock" : "Lock"); });
        BridgeTests::WriteText(m_Root / "Resources/Common/TestCamera.prefab",
                               R"({"name":"TestCamera","components":[{"type":"Camera"}]})");
        m_Template = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>("Common/TestCamera", false);
        // A fatal failure in SetUp keeps the test body from running, so the tests may use
        // m_Template without a check.
        ASSERT_NE(m_Template, nullptr);
    }
    void TearDown() override
    {
        Engine::Preferences::DeleteKey("sensitivitySliderX");
        Engine::Preferences::DeleteKey("sensitivitySliderY");
        MechaMotionFixture::TearDown();
    }
    // The tag makes this the camera that Camera::Main() returns. Call it before EnemyAt, which
    // dereferences that result unchecked.
    Engine::Camera* FixedCamera()
    {
        Engine::GameObject* obj = Engine::CreateGameObject("Fixed");
        obj->SetTag("MainCamera");
        Engine::Camera* camera = obj->AddComponent<Engine::Camera>();
        camera->SetFieldOfView(60.0f);
        camera->SetAspect(1.0f);
        return camera;
    }
    Engine::GameObject* Hero()
    {
        // The marker point, one unit above the position, is at (0, 0, 2): the centre of the view
        // at depth 2, the depth that candidates have to exceed.
        Engine::GameObject* hero = AddMecha(1, {0.0f, -1.0f, 2.0f});
        return hero;
    }
    // An object whose marker point (position + 1 up) lies at that viewport
    // point and depth, seen from the fixed camera.
    Engine::GameObject* EnemyAt(int actor, float vx, float vy, float depth)
    {
        const Engine::Vector3 world = Engine::Camera::Main()->ViewportToWorldPoint({vx, vy, depth});
        return AddMecha(actor, world - Engine::Vector3(0.0f, 1.0f, 0.0f));
    }

    CamerasManager m_Manager;
    std::vector<std::string> m_Shown;
    std::shared_ptr<const Engine::ObjectTemplate> m_Template;
};

TEST_F(CamerasManagerTest, ANewCameraTakesTheStateOfTheFollowedMechasSize)
{
    struct Case {
        float Height;
        const char* State;
    };
    // The limit is a controller height of 1.8, which itself already counts as big.
    for (const Case c : {Case{1.79f, "small"}, Case{1.8f, "big"}}) {
        Engine::GameObject* mecha = AddMecha(1);
        mecha->AddComponent<Engine::CharacterController>()->SetHeight(c.Height);
        TPCamera* orbit = m_Manager.initThirdCam(mecha, States());
        ASSERT_NE(orbit, nullptr);
        EXPECT_EQ(orbit->GetGameObject().Name(), "3rdPersonCamera");
        EXPECT_EQ(Engine::Camera::Main(), orbit->GetGameObject().GetComponent<Engine::Camera>());
        // With no slider values stored, these are the default sensitivities.
        EXPECT_FLOAT_EQ(orbit->X_MouseSensitivity, 0.3f);
        EXPECT_FLOAT_EQ(orbit->Y_MouseSensitivity, 0.05f);
        // The orbit camera needs a frame to enter "Normal"; only then can the manager's update be
        // seen to change the state.
        Frames(1, 0.02f);
        ASSERT_EQ(orbit->currentStateName(), "Normal");
        m_Manager.update({0.0f, 0.0f});
        EXPECT_EQ(orbit->currentStateName(), c.State) << c.Height;
        // Both objects go before the next case, which makes actor 1 and a main camera anew and
        // compares against Camera::Main().
        Engine::Destroy(&orbit->GetGameObject());
        Engine::Destroy(mecha);
        Frames(1, 0.02f);
    }
}

TEST_F(CamerasManagerTest, TurnsFromThePadAndHoldsThePitchDownWithoutATarget)
{
    // Stored before initThirdCam, as the sensitivity is already checked right after it: a slider
    // of 1 gives 0.254, where no stored value gives 0.3.
    Engine::Preferences::SetFloat("sensitivitySliderX", 1.0f);
    Engine::GameObject* mecha = AddMecha(1);
    TPCamera* orbit = m_Manager.initThirdCam(mecha, States(), m_Template.get());
    ASSERT_NE(orbit, nullptr);
    EXPECT_FLOAT_EQ(orbit->X_MouseSensitivity, 0.254f);
    Frames(1, 0.02f);
    m_Manager.update({10.0f, -100.0f});
    // The pad's 10 times 0.254.
    EXPECT_FLOAT_EQ(orbit->mouseX, 2.54f);
    // No target: the pitch goes to its lower limit whatever the input.
    EXPECT_FLOAT_EQ(orbit->mouseY, 15.0f);
    // Without a camera nothing turns.
    m_Manager.resetCamera();
    m_Manager.update({10.0f, 0.0f});
    EXPECT_FLOAT_EQ(orbit->mouseX, 2.54f);
}

TEST_F(CamerasManagerTest, TheNearerOfEqualCountsWinsAndNearnessAloneReplaces)
{
    FixedCamera();
    Engine::GameObject* hero = Hero();
    Engine::GameObject* off = EnemyAt(4, 0.7f, 0.5f, 8.0f);
    Engine::GameObject* centre = EnemyAt(5, 0.52f, 0.5f, 8.0f);
    // No weapon ranges: every count is 0, the nearer to the centre wins in
    // either order.
    std::vector<Engine::GameObject*> enemies{off, centre};
    EXPECT_EQ(m_Manager.FindPlayerTarget(hero, enemies), centre);
    // Drops the target just found, so that the second search differs from the first only in the
    // order of the list.
    m_Manager.resetCamera();
    enemies = {centre, off};
    EXPECT_EQ(m_Manager.FindPlayerTarget(hero, enemies), centre);

    // One weapon reaching 10 units: the near enemy off centre has it, the
    // far one at the centre not, and still replaces it when later.
    const std::vector<float> ranges{100.0f};
    m_Manager.SetWeaponRanges(ranges);
    Engine::GameObject* farCentre = EnemyAt(6, 0.5f, 0.5f, 30.0f);
    m_Manager.resetCamera();
    enemies = {off, farCentre};
    // The two criteria disagree, and the later candidate wins in both orders: farCentre replaces
    // by being nearer to the centre, and off replaces by its higher weapon count. The result
    // therefore depends on the order of the list.
    EXPECT_EQ(m_Manager.FindPlayerTarget(hero, enemies), farCentre);
    m_Manager.resetCamera();
    enemies = {farCentre, off};
    EXPECT_EQ(m_Manager.FindPlayerTarget(hero, enemies), off);
}

TEST_F(CamerasManagerTest, CandidatesMustBeOnScreenDeeperThanTheHeroAndWithinRange)
{
    FixedCamera();
    Engine::GameObject* hero = Hero();
    // Each enemy breaks one condition: depth 1 is less than the hero's 2, viewport x 1.2 is past
    // the right edge, and depth 120 is out of range.
    Engine::GameObject* behindHero = EnemyAt(4, 0.5f, 0.5f, 1.0f);
    Engine::GameObject* offScreen = EnemyAt(5, 1.2f, 0.5f, 8.0f);
    Engine::GameObject* tooFar = EnemyAt(6, 0.5f, 0.5f, 120.0f);
    const std::vector<Engine::GameObject*> enemies{behindHero, offScreen, tooFar};
    EXPECT_EQ(m_Manager.FindPlayerTarget(hero, enemies), nullptr);
    EXPECT_EQ(m_Manager.lastOb(), nullptr);
    // The screen box holds its left and bottom edges, not its right and top.
    const CamerasManager::ViewRect screen = m_Manager.screenRect;
    EXPECT_TRUE(screen.Contains(0.0f, 0.0f));
    EXPECT_FALSE(screen.Contains(1.0f, 0.5f));
    EXPECT_FALSE(screen.Contains(0.5f, 1.0f));
}

TEST_F(CamerasManagerTest, ALockedTargetLostEndsTheLockInTheSameFrame)
{
    FixedCamera();
    Engine::GameObject* hero = Hero();
    Engine::GameObject* enemy = EnemyAt(4, 0.5f, 0.5f, 8.0f);
    const std::vector<Engine::GameObject*> enemies{enemy};
    ASSERT_EQ(m_Manager.FindPlayerTarget(hero, enemies), enemy);
    // Locks the target that the search has just chosen, so a successful search has to come first.
    m_Manager.ChangeTarget();
    EXPECT_TRUE(m_Manager.lockTarget());
    // Locked, the target may drift within the middle half.
    enemy->GetTransform().SetPosition(Engine::Camera::Main()->ViewportToWorldPoint({0.7f, 0.5f, 8.0f}) -
                                      Engine::Vector3(0, 1, 0));
    // The middle half runs from 0.25 to 0.75 of the viewport, so 0.7 keeps the lock and 0.8 below
    // ends it.
    EXPECT_EQ(m_Manager.FindPlayerTarget(hero, enemies), enemy);
    EXPECT_TRUE(m_Manager.lockTarget());
    // Beyond it the lock ends, and the search picks again over the screen.
    enemy->GetTransform().SetPosition(Engine::Camera::Main()->ViewportToWorldPoint({0.8f, 0.5f, 8.0f}) -
                                      Engine::Vector3(0, 1, 0));
    // The same enemy comes back, but as a fresh pick from the whole screen; the cleared lock on
    // the next line tells the two cases apart.
    EXPECT_EQ(m_Manager.FindPlayerTarget(hero, enemies), enemy);
    EXPECT_FALSE(m_Manager.lockTarget());
    // Exactly two entries: the listener hears of changes and not of every search.
    EXPECT_EQ(m_Shown, (std::vector<std::string>{"UnLock", "Lock"}));
    // Unlocked, the same drift off the small centre box drops and re-picks.
    EXPECT_EQ(m_Manager.FindPlayerTarget(hero, enemies), enemy);
    // An inactive target is lost (the driver's list no longer holds it).
    enemy->SetActive(false);
    // The list is empty, so once the inactive target is dropped there is nothing to pick in its
    // place.
    EXPECT_EQ(m_Manager.FindPlayerTarget(hero, std::vector<Engine::GameObject*>{}), nullptr);
}

TEST_F(CamerasManagerTest, ASecondShakeRestartsWithTheLongerRemainder)
{
    Engine::GameObject* mecha = AddMecha(1);
    ASSERT_NE(m_Manager.initThirdCam(mecha, States(), m_Template.get()), nullptr);
    m_Manager.Shake(0.2f, 0.3f);
    // The manager's step takes no time argument, so a frame of the wanted length has to run before
    // it.
    Engine::RunFrame(0.05f);
    m_Manager.DoUpdate();
    EXPECT_NEAR(m_Manager.progress(), 1.0f - 0.05f / 0.3f, 1e-5f);
    m_Manager.Shake(0.3f, 0.2f);
    EXPECT_FLOAT_EQ(m_Manager.progress(), 1.0f);
    // 0.25 s of the first shake are left, more than the new 0.2 s, so the restarted shake lasts
    // 0.25 s and progresses at 1 / 0.25 = 4 per second.
    EXPECT_NEAR(m_Manager.stepFactor(), 1.0f / 0.25f, 1e-4f);
    // The running phase keeps its magnitude; the new one applies next phase.
    EXPECT_FLOAT_EQ(m_Manager.currentMagnitude(), 0.2f);
    // 20 steps of 0.02 s make 0.4 s, well over the remaining 0.25 s; the bound only stops the loop
    // if the shake never ends.
    for (int i = 0; i < 20 && m_Manager.isShaking(); ++i) {
        Engine::RunFrame(0.02f);
        m_Manager.shakeUpdate();
    }
    EXPECT_FALSE(m_Manager.isShaking());
}

TEST_F(CamerasManagerTest, AShakesFirstPhaseStaysWithinItsEllipsoidAndRoll)
{
    // Fixed seeds make the random phases repeatable, and a failure names its seed. Each seed gets
    // its own manager, so nothing carries over.
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        CamerasManager manager;
        manager.SeedShake(seed);
        manager.Shake(0.3f, 0.3f);
        const Engine::Vector3 o = manager.phaseOffset();
        // For magnitude 0.3 the half axes are 0.3 in x and y and 0.15 in z, squared 0.09 and
        // 0.0225. The roll limit of 0.9 is three times the magnitude.
        EXPECT_LE(o.x * o.x / 0.09f + o.y * o.y / 0.09f + o.z * o.z / 0.0225f, 1.0f + 1e-5f) << seed;
        EXPECT_LE(std::abs(manager.returnAngle()), 0.9f + 1e-6f) << seed;
        // Without a camera object the step moves nothing and ends nothing.
        manager.DoUpdate();
        EXPECT_TRUE(manager.isShaking());
    }
    const Engine::Quaternion q = CamerasManager::RotateAroundZ(180.0f);
    // A quaternion holds half the angle: for 180 degrees z is sin(90) = 1 and w is cos(90) = 0.
    EXPECT_NEAR(q.z, 1.0f, 1e-6f);
    EXPECT_NEAR(q.w, 0.0f, 1e-6f);
}

}
