/*
 * Checks the registry that ties ids to engine objects and to their SharedGameObjectInfo records,
 * including the entry marked as the player's. Calls made from the logic side go through
 * GfxSystem::Instance(), and the tests run a Frame() before they look at the outcome; calls on
 * Gfx() are checked directly. The sync tests write a record as the logic would, run a frame, and
 * read the transform or the record back.
 */
#include <gtest/gtest.h>

#include "GfxLogicBridge/LogicSystem.h"
#include "Support/BridgeFixture.h"

using namespace BridgeTests;

namespace {

class RegistryTest : public BridgeFixture { };

TEST_F(RegistryTest, RegisteringAnIdAgainReplacesItsObjectInPlace)
{
    Engine::GameObject* first = Engine::CreateGameObject("First");
    Engine::GameObject* other = Engine::CreateGameObject("Other");
    Engine::GameObject* second = Engine::CreateGameObject("Second");
    Gfx().Objects().RememberGameObject(7, first);
    Gfx().Objects().RememberGameObject(8, other);
    Gfx().Objects().RememberGameObject(7, second);

    // Id 7 keeps its first place although its second object was registered after id 8.
    EXPECT_EQ(Gfx().Objects().RegisteredIds(), (std::vector<int>{7, 8}));
    EXPECT_EQ(Gfx().Objects().GetGameObject(7), second);
    // An object that is not registered reads as id 0, so replacing an entry has to drop the way
    // back from the old object as well.
    EXPECT_EQ(Gfx().Objects().GetGameObjectId(first), 0);
    EXPECT_FALSE(Gfx().Objects().ExistGameObject(first));
    EXPECT_EQ(Gfx().Objects().GetGameObjectId(second), 7);
    // The replaced object is destroyed by the registry. Either state is accepted, so the test does
    // not fix the moment of destruction.
    EXPECT_TRUE(first->IsDestroyPending() || first->IsDestroyed());
}

TEST_F(RegistryTest, ThePlayersEntryOutlivesItsObjectUntilCleared)
{
    InstallLogic();
    std::vector<float> selected;
    // The announcement carries MaxBlood of the marked record, here 250.
    Gfx().EventChannelForGfx().Subscribe(GfxTopics::GeOnMechaSelected,
                                         MyAction<float>([&selected](float blood) { selected.push_back(blood); }));
    Engine::GameObject* mecha = Engine::CreateGameObject("Mecha");
    auto info = std::make_shared<SharedGameObjectInfo>();
    info->MaxBlood = 250.0f;
    Gfx().Objects().RememberGameObject(3, mecha, info);
    GfxSystem::Instance().Objects().MarkPlayerSelf(3);
    GfxSystem::Instance().Objects().MarkPlayerSelf(4);  // unknown: the mark stays
    Frame();
    EXPECT_EQ(LogicSystem::PlayerSelf(), mecha);
    EXPECT_EQ(LogicSystem::PlayerSelfInfo(), info);
    // One entry only: marking the unknown id 4 announced nothing.
    EXPECT_EQ(selected, (std::vector<float>{250.0f}));

    GfxSystem::Instance().Objects().SetPlayerSelfVisible(false);
    Frame();
    EXPECT_FALSE(mecha->ActiveSelf());

    // Forgetting the object leaves the mark: the object reads as none, its
    // record stays until the mark is cleared.
    GfxSystem::Instance().Objects().DestroyGameObject(3);
    Frame();
    EXPECT_EQ(LogicSystem::GetGameObject(3), nullptr);
    EXPECT_EQ(LogicSystem::PlayerSelf(), nullptr);
    EXPECT_EQ(LogicSystem::PlayerSelfInfo(), info);
    // Clearing the mark lets go of the record, which had outlived its object until then.
    GfxSystem::Instance().Objects().ClearPlayerSelf();
    Frame();
    EXPECT_EQ(LogicSystem::PlayerSelfInfo(), nullptr);
}

// The mark of an id whose object the engine destroyed outside the bridge:
// the entry becomes the player's, nothing is announced.
TEST_F(RegistryTest, MarkingAnIdWhoseObjectIsGoneMarksItAndAnnouncesNothing)
{
    int selected = 0;
    Gfx().EventChannelForGfx().Subscribe(GfxTopics::GeOnMechaSelected,
                                         MyAction<float>([&selected](float) { ++selected; }));
    Engine::GameObject* mecha = Engine::CreateGameObject("Mecha");
    auto info = std::make_shared<SharedGameObjectInfo>();
    Gfx().Objects().RememberGameObject(5, mecha, info);
    // The registry is not told of this; the frame after it lets the engine finish the destruction
    // before the id is marked.
    Engine::Destroy(mecha);
    Frame();
    GfxSystem::Instance().Objects().MarkPlayerSelf(5);
    Frame();
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(LogicSystem::PlayerSelf(), nullptr);
    EXPECT_EQ(LogicSystem::PlayerSelfInfo(), info);
}

TEST_F(RegistryTest, SyncCarriesLogicPositionsAndMovesLogicMovingObjects)
{
    Engine::GameObject* jumper = Engine::CreateGameObject("Jumper");
    auto jump = std::make_shared<SharedGameObjectInfo>();
    Gfx().Objects().RememberGameObject(1, jumper, jump);
    jump->X = 3.0f;
    jump->Y = 1.0f;
    jump->Z = -2.0f;
    // FaceDir is in radians. A quarter turn of pi / 2 has to read back as 90 degrees on the
    // transform.
    jump->FaceDir = static_cast<float>(3.14159265358979 / 2);
    // Asks the sync to carry the position to the object. The sync clears the flag afterwards, and
    // it does not set DataChangedByGfx for a change that came from the logic.
    jump->DataChangedByLogic = true;

    Engine::GameObject* walker = Engine::CreateGameObject("Walker");
    auto walk = std::make_shared<SharedGameObjectInfo>();
    Gfx().Objects().RememberGameObject(2, walker, walk);
    // Here the sync moves the record itself, so the new position is read from walk and
    // DataChangedByGfx reports it to the logic.
    walk->IsLogicMoving = true;
    walk->MoveSpeed = 4.0f;
    walk->MoveSin = 1.0f;
    walk->MoveTargetDistanceSqr = 100.0f;
    walk->AdjustDz = 1.0f;
    walk->TotalTime = 0.5f;

    Frame(0.125f);
    EXPECT_FLOAT_EQ(jumper->GetTransform().Position().x, 3.0f);
    EXPECT_FLOAT_EQ(jumper->GetTransform().Position().z, -2.0f);
    EXPECT_NEAR(jumper->GetTransform().EulerAngles().y, 90.0f, 0.01f);
    EXPECT_FALSE(jump->DataChangedByLogic);
    EXPECT_FALSE(jump->DataChangedByGfx);

    // The step is speed 4 * 0.125 s = 0.5, all of it along X because MoveSin is 1. Z comes from
    // the correction alone: AdjustDz 1 * 0.125 / TotalTime 0.5 = 0.25.
    EXPECT_FLOAT_EQ(walk->X.load(), 0.5f);
    EXPECT_FLOAT_EQ(walk->Z.load(), 0.25f);
    EXPECT_FLOAT_EQ(walk->CurTime.load(), 0.125f);
    EXPECT_TRUE(walk->DataChangedByGfx);

    // A step whose square is not below the remaining distance does not move.
    walk->MoveTargetDistanceSqr = 0.25f;
    Frame(0.125f);
    EXPECT_FLOAT_EQ(walk->X.load(), 0.5f);
}

TEST_F(RegistryTest, TheCorrectionStopsOnTheFrameThatWouldReachItsEnd)
{
    Engine::GameObject* walker = Engine::CreateGameObject("Walker");
    auto walk = std::make_shared<SharedGameObjectInfo>();
    Gfx().Objects().RememberGameObject(2, walker, walk);
    walk->IsLogicMoving = true;
    walk->MoveSpeed = 1.0f;
    walk->MoveTargetDistanceSqr = 100.0f;
    walk->AdjustDx = 1.0f;
    walk->TotalTime = 0.5f;
    // Each frame adds 1 * 0.125 / 0.5 = 0.25 to X. The fourth would bring the time to 0.5, the end
    // of the correction, so it adds nothing and sets TotalTime to 0. X stops at 0.75, short of the
    // full AdjustDx.
    for (int i = 0; i < 4; ++i)
        Frame(0.125f);
    EXPECT_FLOAT_EQ(walk->X.load(), 0.75f);
    EXPECT_EQ(walk->TotalTime.load(), 0.0f);
}

TEST_F(RegistryTest, SyncSkipsEverythingWhileLoading)
{
    Engine::GameObject* obj = Engine::CreateGameObject("Obj");
    auto info = std::make_shared<SharedGameObjectInfo>();
    Gfx().Objects().RememberGameObject(1, obj, info);
    info->X = 4.0f;
    info->DataChangedByLogic = true;
    // Loading has to begin before the frame, or the sync would carry the position over.
    Gfx().Loading().BeginLoading();
    Frame();
    // The flag stays set, so the change is still pending and not lost.
    EXPECT_TRUE(info->DataChangedByLogic);
    EXPECT_EQ(obj->GetTransform().Position().x, 0.0f);
}

}
