// The mecha battle's driver: registering mecha views from "create_player",
// forwarding "move_player" to their view motion, leaving the battle on
// "ge_return_login", dropping views that have gone, suspending the
// synchronised movement while the shared record says so, and in battle the
// camera, the target, the input, the shake and the spectator camera.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/MechaBattleState.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/Shader.h"
#include "frontend/mecha/TPCamera.h"
#include "frontend/hallui/PlayerViewAction.h"
#include "frontend/mecha/BattlePlayerUpdate.h"
#include "frontend/mecha/ShadowMark.h"
#include "frontend/mecha/MechaMotionFixture.h"

using namespace MechaMotionTests;

namespace {

// The two values only need to differ: views with the own camp are teammates, those with another
// camp are possible targets.
constexpr int kOwnCamp = 3;
constexpr int kEnemyCamp = 4;

// A mecha goes through a fixed order here: its object is added, its shared record is filled, the
// own one is marked, and then "create_player" registers it with the driver. The driver reads camp,
// speeds and ownership at that last step, so changing the order changes what it sees.
class BattlePlayerUpdateTest : public MechaMotionFixture {
protected:
    void SetUp() override
    {
        MechaMotionFixture::SetUp();
        MechaBattleState::Instance().Reset();
        // The prefab and the camera states are written before the driver is created, so they exist
        // by the time the own mecha's camera is built from them.
        BridgeTests::WriteText(m_Root / "Resources/Common/TestCamera.prefab",
                  R"({"name":"TestCamera","components":[{"type":"Camera","fields":{"nearClipPlane":0.01}}]})");
        // The order of the states matters to no check here, but the names do: a camera test
        // expects "small" to be the current one.
        BridgeTests::WriteText(m_Root / "Resources/playerControl/thirdConf.json",
                  R"({"Name":"thirdConf","tpCameraStates":[{"Name":"Normal"},{"Name":"small"},{"Name":"big"}]})");
        Engine::GameObject* root = Engine::CreateGameObject("BattleRoot");
        m_Update = BattlePlayerUpdate::AddBattlePlayerUpdate(*root);
        ASSERT_NE(m_Update, nullptr);
    }

    // Publishing on this channel calls the driver at once, so tests can check the result on the
    // next line. GfxSystem::PublishGfxEvent queues instead and needs a tick.
    static GfxEventChannel& Channel() { return LogicSystem::EventChannelForGfx(); }
    static void CreatePlayer(int actor, int camp) { Channel().Publish(GfxTopics::CreatePlayer, actor, camp); }
    static void MovePlayer(int actor, ScriptRuntime::Vector3 pos, float face)
    {
        Channel().Publish(GfxTopics::MovePlayer, actor, pos, face);
    }
    // A mecha whose shared record carries the given speeds.
    Engine::GameObject* AddMechaWithSpeeds(int actor, float move, float head, float body, Engine::Vector3 pos = {})
    {
        Engine::GameObject* obj = AddMecha(actor, pos);
        // The record is shared with the bridge, so writing to it here is enough. It has to happen
        // before CreatePlayer, which copies the speeds into the view.
        auto info = LogicSystem::GetSharedGameObjectInfo(actor);
        info->MoveSpeed = move;
        info->HeadTurnSpeed = head;
        info->BodyTurnSpeed = body;
        return obj;
    }
    // Marks the actor as the player's own, through the bridge's queue.
    static void MarkSelf(int actor)
    {
        GfxSystem::Instance().Objects().MarkPlayerSelf(actor);
        // The mark takes effect only when the queue is worked off.
        GfxSystem::Tick();
        // A failed assertion in a helper leaves the helper alone; the calling test goes on.
        ASSERT_NE(LogicSystem::PlayerSelfInfo(), nullptr);
    }

    void TearDown() override
    {
        MechaBattleState::Instance().Reset();
        // The listener is static and may refer to a test's local variables, so it is removed with
        // the test.
        BattlePlayerUpdate::SetThirdCameraListener(nullptr);
        MechaMotionFixture::TearDown();
    }
    // The own mecha at the origin facing +z, registered in battle; the world's
    // copy names the own camp.
    Engine::GameObject* EnterBattle()
    {
        // The battle state is filled before the mecha is registered, so the own camp is known when
        // the battle starts.
        MechaBattleSnapshot snapshot;
        snapshot.HasOwnMecha = true;
        snapshot.MyCampId = kOwnCamp;
        MechaBattleState::Instance().Take(snapshot);
        Engine::GameObject* own = AddMecha(1);
        // Marking must come before CreatePlayer; a mecha registered unmarked counts as another
        // player's and starts no battle.
        MarkSelf(1);
        CreatePlayer(1, kOwnCamp);
        // EXPECT and not ASSERT, because gtest's fatal assertions need a function that returns
        // void.
        EXPECT_TRUE(m_Update->isInBattle());
        return own;
    }
    // Null means either that there is no main camera or that the main camera is not a third-person
    // one, so it also tells that the scene's own camera is still in charge.
    static TPCamera* Orbit()
    {
        Engine::Camera* main = Engine::Camera::Main();
        return main != nullptr ? main->GetGameObject().GetComponent<TPCamera>() : nullptr;
    }

    BattlePlayerUpdate* m_Update = nullptr;
};

TEST_F(BattlePlayerUpdateTest, IsTheSingleInstanceOnItsObject)
{
    EXPECT_EQ(BattlePlayerUpdate::instance(), m_Update);
    // Adding the driver to an object that has one returns the existing component, so events are
    // not handled twice.
    EXPECT_EQ(BattlePlayerUpdate::AddBattlePlayerUpdate(m_Update->GetGameObject()), m_Update);
    EXPECT_EQ(m_Update->GetGameObject().GetComponents<BattlePlayerUpdate>().size(), 1u);
}

TEST_F(BattlePlayerUpdateTest, CreatePlayerGivesTheViewItsMotionWithCampAndSpeeds)
{
    Engine::GameObject* enemy = AddMechaWithSpeeds(4, 6.0f, 120.0f, 45.0f);
    Engine::GameObject* bare = Engine::CreateGameObject("Bare");
    // Remembered by the bridge without a shared record, so this actor can show what the view does
    // when there are no speeds to copy.
    Gfx().Objects().RememberGameObject(6, bare);

    CreatePlayer(4, kEnemyCamp);
    CreatePlayer(6, kOwnCamp);
    // An actor without a view object registers nothing.
    CreatePlayer(99, kOwnCamp);

    // The ids come in order of registration, which also decides the order in which teammates are
    // observed. Actor 99 leaves no empty place.
    EXPECT_EQ(m_Update->ActorIds(), (std::vector<int>{4, 6}));
    PlayerViewAction* view = enemy->GetComponent<PlayerViewAction>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(m_Update->GetViewAction(4), view);
    EXPECT_EQ(view->playerMain(), enemy);
    EXPECT_FALSE(view->isSelf);
    EXPECT_EQ(view->campid, kEnemyCamp);
    EXPECT_EQ(view->speed, 6.0f);
    EXPECT_EQ(view->angleSpeed, 120.0f);
    EXPECT_EQ(view->bodyTurnSpeed, 45.0f);
    // Without a shared record the view keeps its own speeds.
    PlayerViewAction* bareView = m_Update->GetViewAction(6);
    ASSERT_NE(bareView, nullptr);
    EXPECT_EQ(bareView->campid, kOwnCamp);
    // 0.8, 180 and 90 are the view's built-in values; an absent record must not overwrite them
    // with zeros.
    EXPECT_EQ(bareView->speed, 0.8f);
    EXPECT_EQ(bareView->angleSpeed, 180.0f);
    EXPECT_EQ(bareView->bodyTurnSpeed, 90.0f);
    EXPECT_FALSE(m_Update->isInBattle());

    // Registered again, the actor keeps its place and its one component.
    CreatePlayer(4, kOwnCamp);
    // Registering again updates the camp in place: actor 4 stays ahead of 6 and gets no second
    // component.
    EXPECT_EQ(m_Update->ActorIds(), (std::vector<int>{4, 6}));
    EXPECT_EQ(enemy->GetComponents<PlayerViewAction>().size(), 1u);
    EXPECT_EQ(view->campid, kOwnCamp);
}

TEST_F(BattlePlayerUpdateTest, OnlyTheMarkedOwnMechaIsSelfAndStartsTheBattle)
{
    Engine::GameObject* own = AddMecha(1);
    // Switched off on purpose, so the later check shows that registering the own mecha turns it
    // on.
    own->AddComponent<Engine::CharacterController>()->SetEnabled(false);
    // Announced before the bridge knows it as the player's: another player's.
    CreatePlayer(1, kOwnCamp);
    EXPECT_FALSE(m_Update->GetViewAction(1)->isSelf);
    EXPECT_FALSE(m_Update->isInBattle());

    MarkSelf(1);
    AddMecha(4);
    CreatePlayer(4, kEnemyCamp);
    // Neither the mark nor an enemy's registration starts the battle; it takes the own mecha's
    // announcement after the mark.
    EXPECT_FALSE(m_Update->isInBattle());
    CreatePlayer(1, kOwnCamp);
    PlayerViewAction* view = m_Update->GetViewAction(1);
    EXPECT_TRUE(view->isSelf);
    EXPECT_TRUE(m_Update->isInBattle());
    // The own mecha walks with its character controller.
    EXPECT_TRUE(own->GetComponent<Engine::CharacterController>()->Enabled());
    EXPECT_FALSE(m_Update->GetViewAction(4)->isSelf);
}

TEST_F(BattlePlayerUpdateTest, MovePlayerGlidesARegisteredMechaAndNoOther)
{
    Engine::GameObject* mecha = AddMechaWithSpeeds(4, 0.8f, 180.0f, 90.0f);
    Engine::GameObject* unregistered = AddMecha(6, {5.0f, 0.0f, 5.0f});
    // This mecha has a working view but was never announced, so only the driver's register can
    // keep it still.
    unregistered->AddComponent<PlayerViewAction>()->setActObject(unregistered);
    CreatePlayer(4, kEnemyCamp);
    Frames(1, 0.025f);

    MovePlayer(6, ScriptRuntime::Vector3(5.5f, 0.0f, 5.0f), 90.0f);
    MovePlayer(99, ScriptRuntime::Vector3(1.0f, 0.0f, 0.0f), 90.0f);
    // As the room client sends it: queued, and delivered in a later frame.
    GfxSystem::PublishGfxEvent(GfxTopics::MovePlayer, 4, ScriptRuntime::Vector3(0.0f, 0.0f, 0.5f), 10.0f);
    EXPECT_EQ(m_Update->GetViewAction(4)->countTime, 0.0f);
    GfxSystem::Tick();
    // The glide time is distance over speed: 0.5 / 0.8 = 0.625 s.
    EXPECT_FLOAT_EQ(m_Update->GetViewAction(4)->countTime, 0.625f);
    EXPECT_FLOAT_EQ(m_Update->GetViewAction(4)->headAngle, 10.0f);

    // 12 * 0.025 s = 0.3 s at speed 0.8 makes 0.24. After 14 more frames 0.65 s have passed, more
    // than the 0.625 s needed, so the mecha stands at 0.5 and has not overshot.
    Frames(12, 0.025f);
    EXPECT_NEAR(mecha->GetTransform().Position().z, 0.24f, 1e-4f);
    Frames(14, 0.025f);
    EXPECT_NEAR(mecha->GetTransform().Position().z, 0.5f, 1e-5f);
    // One more frame is given before the moving flag is checked.
    Frames(1, 0.025f);
    EXPECT_FALSE(m_Update->GetViewAction(4)->moving);
    EXPECT_EQ(unregistered->GetTransform().Position(), Engine::Vector3(5, 0, 5));
}

TEST_F(BattlePlayerUpdateTest, ReturningToLoginEndsTheBattleAndForgetsEveryMecha)
{
    AddMecha(1);
    Engine::GameObject* enemy = AddMecha(4);
    MarkSelf(1);
    CreatePlayer(1, kOwnCamp);
    CreatePlayer(4, kEnemyCamp);
    ASSERT_TRUE(m_Update->isInBattle());

    Channel().Publish(GfxTopics::GeReturnLogin);
    EXPECT_FALSE(m_Update->isInBattle());
    EXPECT_TRUE(m_Update->ActorIds().empty());
    Frames(1, 0.025f);
    // The enemy still has its object and view; the move is ignored because the driver has
    // forgotten the actor.
    MovePlayer(4, ScriptRuntime::Vector3(0.5f, 0.0f, 0.0f), 0.0f);
    // 0.75 s is long enough for a move of 0.5 to show; in the suspension test the same move
    // arrives within these frames.
    Frames(30, 0.025f);
    EXPECT_EQ(enemy->GetTransform().Position(), Engine::Vector3(0, 0, 0));
}

TEST_F(BattlePlayerUpdateTest, EachFrameDropsViewsThatAreGoneOrInactive)
{
    AddMecha(4);
    Engine::GameObject* destroyed = AddMecha(6);
    Engine::GameObject* pooled = AddMecha(12);
    for (int actor : {4, 6, 12})
        CreatePlayer(actor, kEnemyCamp);
    // Two ways of leaving are covered: a destroyed object, and one that merely went inactive, as
    // in a pool.
    Engine::Destroy(destroyed);
    pooled->SetActive(false);
    // Out of battle too.
    ASSERT_FALSE(m_Update->isInBattle());
    Frames(1, 0.02f);
    Frames(1, 0.02f);
    // Both were dropped by the frames alone, with no battle running and no event sent.
    EXPECT_EQ(m_Update->ActorIds(), (std::vector<int>{4}));
    EXPECT_EQ(m_Update->GetViewAction(12), nullptr);

    // Back from the pool, it is registered anew behind the others.
    pooled->SetActive(true);
    // Becoming active again is not enough; the actor needs a new announcement and then goes to the
    // end of the list.
    CreatePlayer(12, kEnemyCamp);
    Frames(1, 0.02f);
    EXPECT_EQ(m_Update->ActorIds(), (std::vector<int>{4, 12}));
}

TEST_F(BattlePlayerUpdateTest, InBattleTheSharedRecordSuspendsSynchronisedMovement)
{
    Engine::GameObject* enemy = AddMecha(4);
    AddMecha(1);
    CreatePlayer(4, kEnemyCamp);
    auto info = LogicSystem::GetSharedGameObjectInfo(4);
    // The flag lives in the shared record and reaches the view's stopSyncMove only through the
    // driver's frame.
    info->notSycnMove = true;
    // Out of battle the record is not copied.
    Frames(1, 0.025f);
    EXPECT_FALSE(m_Update->GetViewAction(4)->stopSyncMove);

    MarkSelf(1);
    CreatePlayer(1, kOwnCamp);
    // One frame in battle copies the flag; the move sent after it must leave the enemy at the
    // origin.
    Frames(1, 0.025f);
    EXPECT_TRUE(m_Update->GetViewAction(4)->stopSyncMove);
    MovePlayer(4, ScriptRuntime::Vector3(0.5f, 0.0f, 0.0f), 0.0f);
    Frames(30, 0.025f);
    EXPECT_EQ(enemy->GetTransform().Position(), Engine::Vector3(0, 0, 0));

    // A frame has to pass between clearing the flag and the next move, since the view keeps the
    // old value until the copy. The move is sent again, as the suspended one has no effect.
    info->notSycnMove = false;
    Frames(1, 0.025f);
    EXPECT_FALSE(m_Update->GetViewAction(4)->stopSyncMove);
    MovePlayer(4, ScriptRuntime::Vector3(0.5f, 0.0f, 0.0f), 0.0f);
    Frames(30, 0.025f);
    EXPECT_NEAR(enemy->GetTransform().Position().x, 0.5f, 1e-5f);
}

TEST_F(BattlePlayerUpdateTest, ADestroyedDriverIsNoLongerCalled)
{
    AddMecha(4);
    // From here on m_Update points to a destroyed component, so the test uses only static calls
    // and the bridge.
    Engine::DestroyNow(&m_Update->GetGameObject());
    EXPECT_EQ(BattlePlayerUpdate::instance(), nullptr);
    CreatePlayer(4, kEnemyCamp);
    // A subscription that outlived the driver would have been called by the announcement and would
    // have added a view here.
    EXPECT_EQ(Gfx().Objects().GetGameObject(4)->GetComponent<PlayerViewAction>(), nullptr);
}

TEST_F(BattlePlayerUpdateTest, TheOwnMechaGetsTheThirdPersonCameraAndItsAnnouncement)
{
    std::vector<Engine::Camera*> announced;
    // The listener has to be set before the battle starts, because the announcement comes while
    // the own mecha is registered.
    BattlePlayerUpdate::SetThirdCameraListener([&](Engine::Camera& camera) { announced.push_back(&camera); });
    Engine::GameObject* sceneCamera = Engine::CreateGameObject("SceneCamera");
    // Tagged as the main camera, it would compete with the new one, so the driver has to switch it
    // off.
    sceneCamera->SetTag("MainCamera");
    sceneCamera->AddComponent<Engine::Camera>();
    Engine::GameObject* own = EnterBattle();
    TPCamera* orbit = Orbit();
    ASSERT_NE(orbit, nullptr);
    EXPECT_EQ(orbit->GetGameObject().Name(), "3rdPersonCamera");
    EXPECT_EQ(orbit->Player.Get(), own);
    EXPECT_FALSE(sceneCamera->ActiveSelf());
    // One announcement per battle start, and it names the camera that is now the main one.
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], Engine::Camera::Main());
    // The camera follows from the loaded states.
    Frames(2, 0.02f);
    ASSERT_NE(orbit->CameraStateList, nullptr);
    EXPECT_EQ(orbit->CameraStateList->tpCameraStates.size(), 3u);
    // Of the three loaded states the camera settles on "small", which is not the first in the
    // list.
    EXPECT_EQ(orbit->currentStateName(), "small");
}

TEST_F(BattlePlayerUpdateTest, TheBattlesShadowMarkerStartsOnTheOwnMechasCamera)
{
    for (const char* name : {"shadow/DepthCapture", "Shadow/SceneShadowCsm", "shadow/GaussianBlur", "BlitForPost"})
        Engine::Shader::Register(name);
    Engine::GameObject* sceneCamera = Engine::CreateGameObject("SceneCamera");
    sceneCamera->SetTag("MainCamera");
    sceneCamera->AddComponent<Engine::Camera>();
    // The marker exists before the battle, so it gets its camera from the announcement and not
    // from the scene's camera.
    auto* mark = Engine::CreateGameObject("ShadowLight")->AddComponent<ShadowMark>();
    EnterBattle();
    TPCamera* orbit = Orbit();
    ASSERT_NE(orbit, nullptr);
    Engine::Camera* view = orbit->GetGameObject().GetComponent<Engine::Camera>();
    EXPECT_EQ(mark->viewCamera.Get(), view);
    EXPECT_TRUE(mark->IsAviable());
    ASSERT_TRUE(mark->shadowCamera);
    // As a child of the battle camera, the shadow camera moves along with it.
    EXPECT_EQ(mark->shadowCamera->GetTransform().Parent(), &view->GetTransform());
    EXPECT_NE(view->GetGameObject().GetComponent<ScreenShadowRender>(), nullptr);
    // Gone with its object, the marker no longer hears the announcements.
    Engine::DestroyNow(&mark->GetGameObject());
    EXPECT_EQ(ShadowMark::Live(), nullptr);
}

TEST_F(BattlePlayerUpdateTest, ShakeTypesOneToThreeShakeAndNoOther)
{
    EnterBattle();
    struct Case {
        int Type;
        bool Shakes;
        float StepFactor;
    };
    // The factor 5 equals 1 / 0.2, and types 2 and 3 share 1 / 0.3, about 3.33. Types 0, 4 and -1
    // lie just outside the range or below it and must leave the camera still.
    for (const Case c : {Case{0, false, 0.0f}, Case{1, true, 5.0f}, Case{2, true, 1.0f / 0.3f}, Case{3, true, 1.0f / 0.3f},
                         Case{4, false, 0.0f}, Case{-1, false, 0.0f}}) {
        Channel().Publish(GfxTopics::PlbShakeCamera, c.Type);
        EXPECT_EQ(m_Update->Cameras().isShaking(), c.Shakes) << c.Type;
        if (c.Shakes) {
            EXPECT_NEAR(m_Update->Cameras().stepFactor(), c.StepFactor, 1e-4f) << c.Type;
        }
        // Run the shake out; the late step ends it.
        Frames(30, 0.02f);
        EXPECT_FALSE(m_Update->Cameras().isShaking()) << c.Type;
    }
}

TEST_F(BattlePlayerUpdateTest, ThePitchCorrectionLeavesTheMiddleBandAlone)
{
    struct Case {
        float Y, CamY;
    };
    // Outside the band the values fit (Y - 0.5) * 200: 0.6 gives 20 and 0.3 gives -40. Within it,
    // at 0.48 and 0.52 too, the result is 0 instead of the -4 and 4 that this formula would give.
    for (const Case c : {Case{0.48f, 0.0f}, Case{0.52f, 0.0f}, Case{0.5f, 0.0f}, Case{0.6f, 20.0f}, Case{0.3f, -40.0f}})
        EXPECT_NEAR(BattlePlayerUpdate::CameraYFor(c.Y), c.CamY, 1e-4f) << c.Y;
}

TEST_F(BattlePlayerUpdateTest, OnlyOtherCampsAreTargetsAndTheOwnMechaGetsTheInput)
{
    Engine::GameObject* own = EnterBattle();
    (void)own;
    // Teammate straight ahead, enemy a little to the side, both in view.
    AddMecha(2, {0.0f, 0.0f, 8.0f});
    Engine::GameObject* enemy = AddMecha(4, {1.0f, 0.0f, 9.0f});
    // 600 of 1000 gives the expected share of 0.6.
    LogicSystem::GetSharedGameObjectInfo(4)->MaxBlood = 1000.0f;
    LogicSystem::GetSharedGameObjectInfo(4)->Blood = 600.0f;
    CreatePlayer(2, kOwnCamp);
    CreatePlayer(4, kEnemyCamp);
    // The axis is held over the frames, and the driver passes it to the own view, where it appears
    // as imove.y.
    Engine::Input::SetAxis("Vertical", 1.0f);
    Frames(3, 0.02f);
    const BattleTargetInfo target = m_Update->CurrentTarget();
    EXPECT_EQ(target.ActorId, LogicSystem::GetGameObjectId(enemy));
    EXPECT_NEAR(target.BloodPct, 0.6f, 1e-5f);
    EXPECT_GT(target.ScreenPos.z, 8.0f);
    EXPECT_EQ(m_Update->GetViewAction(1)->targetId, target.ActorId);
    EXPECT_EQ(m_Update->GetViewAction(1)->imove.y, 1.0f);
    // The input is static, so the axis is released again for whatever runs next.
    Engine::Input::SetAxis("Vertical", 0.0f);

    // A record without a maximum shows no health, never a NaN.
    LogicSystem::GetSharedGameObjectInfo(4)->MaxBlood = 0.0f;
    Frames(1, 0.02f);
    EXPECT_EQ(m_Update->CurrentTarget().BloodPct, 0.0f);
}

TEST_F(BattlePlayerUpdateTest, WithoutTheOwnViewThePitchCorrectionIsCleared)
{
    Engine::GameObject* own = EnterBattle();
    // An enemy high on the screen pulls the pitch up.
    AddMecha(4, {0.0f, 4.0f, 6.0f});
    CreatePlayer(4, kEnemyCamp);
    Frames(3, 0.02f);
    // Both assertions guard the last check: without a target (-1) or with a correction of 0 to
    // begin with, the test would pass without showing anything.
    ASSERT_NE(m_Update->CurrentTarget().ActorId, -1);
    ASSERT_NE(m_Update->camY(), 0.0f);
    // An inactive own mecha loses its view in the next frames, and the correction must not stay at
    // its last value.
    own->SetActive(false);
    Frames(2, 0.02f);
    EXPECT_EQ(m_Update->camY(), 0.0f);
}

TEST_F(BattlePlayerUpdateTest, TheSpectatorCameraHandsOnToTheNextActiveTeammate)
{
    Engine::GameObject* own = EnterBattle();
    Engine::GameObject* first = AddMecha(2, {3.0f, 0.0f, 0.0f});
    Engine::GameObject* second = AddMecha(3, {-3.0f, 0.0f, 0.0f});
    AddMecha(4, {0.0f, 0.0f, 5.0f});
    // Actors 2 and 3 are registered in this order, so 2 is observed first and 3 follows. The enemy
    // is registered too and must not be chosen.
    CreatePlayer(2, kOwnCamp);
    CreatePlayer(3, kOwnCamp);
    CreatePlayer(4, kEnemyCamp);
    // The own mecha goes inactive first, which leaves the teammates as the ones to watch.
    own->SetActive(false);
    Frames(1, 0.02f);
    m_Update->SetObCamera();
    EXPECT_EQ(m_Update->obseverObj(), first);
    ASSERT_NE(Orbit(), nullptr);
    EXPECT_EQ(Orbit()->Player.Get(), first);

    // No second call to SetObCamera: the driver's own frame notices that the observed mecha is
    // inactive and passes on.
    first->SetActive(false);
    Frames(1, 0.02f);
    EXPECT_EQ(m_Update->obseverObj(), second);
    EXPECT_EQ(Orbit()->Player.Get(), second);

    // With none left the camera stays where it was.
    TPCamera* last = Orbit();
    Engine::Destroy(second);
    Frames(2, 0.02f);
    // The enemy is still active at this point, yet the observer becomes null and does not fall
    // back to it.
    EXPECT_EQ(m_Update->obseverObj(), nullptr);
    EXPECT_EQ(Orbit(), last);
}

TEST_F(BattlePlayerUpdateTest, LeavingTheBattleSwitchesTheLockOffAndForgetsTheCamera)
{
    EnterBattle();
    std::vector<bool> shown;
    m_Update->Cameras().SetLockListener([&](bool on) { shown.push_back(on); });
    m_Update->LockRobot();
    EXPECT_TRUE(m_Update->Cameras().lockTarget());
    Channel().Publish(GfxTopics::GeReturnLogin);
    EXPECT_FALSE(m_Update->Cameras().lockTarget());
    // Exactly one "on" from the lock and one "off" from leaving, so the display that listens is
    // told without asking.
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    EXPECT_EQ(m_Update->Cameras().thirdCamControl(), nullptr);
    // Minus one stands for no target; leaving the battle clears the previous one.
    EXPECT_EQ(m_Update->CurrentTarget().ActorId, -1);
}

TEST_F(BattlePlayerUpdateTest, AnEarlyOwnAnnouncementMakesNoCamera)
{
    AddMecha(1);
    CreatePlayer(1, kOwnCamp);
    EXPECT_FALSE(m_Update->isInBattle());
    EXPECT_EQ(Orbit(), nullptr);
    // The jump does nothing for an unregistered own mecha.
    m_Update->SetPlayerJump();
    MarkSelf(1);
    CreatePlayer(1, kOwnCamp);
    m_Update->SetPlayerJump();
    // The jump sets the flag in the view and in the shared record. In battle the record is copied
    // into the view each frame, so a flag set in the view alone would be lost with the next frame.
    EXPECT_TRUE(m_Update->GetViewAction(1)->stopSyncMove);
    EXPECT_TRUE(LogicSystem::PlayerSelfInfo()->notSycnMove);
}

}
