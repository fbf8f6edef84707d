// The target movement triggers: the glide to the owner's touch or a random
// point, the jump arc, the dash, hops across summons and the swap with the
// first summon.

#include <gtest/gtest.h>

#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Physics/CharacterController.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Support/CameraMoveFixture.h"

using namespace CameraMoveTests;

namespace {

class TargetMoveTest : public CameraMoveFixture {
protected:
    Engine::Vector3 CasterPosition() const { return m_Caster->GetTransform().Position(); }
    Engine::Vector3 Reported(int id = c_CasterId) { return {Info(id)->X, Info(id)->Y, Info(id)->Z}; }
};

TEST_F(TargetMoveTest, AThousandMillisecondJumpOfHeightFourPeaksTwoAboveItsBaseAtHalfTime)
{
    m_Caster->GetTransform().SetPosition({0, 1, 0});
    Start("section(2000) { jump(1000, 4, 0.002, 0); };");
    float peak = 0.0f;
    std::int64_t peakTime = -1;
    for (int i = 0; i < 60; ++i) {
        Tick();
        if (CasterPosition().y > peak) {
            peak = CasterPosition().y;
            peakTime = m_Skill->CurTime();
        }
    }
    EXPECT_NEAR(peak, 3.0f, 1e-4f);
    EXPECT_EQ(peakTime, 500);
    // Forward 0.002 units per millisecond for the 1000 ms of the arc, then still.
    EXPECT_NEAR(CasterPosition().z, 2.0f, 0.05f);
    EXPECT_NEAR(CasterPosition().y, 1.0f, 0.05f);
    ExpectNear(Reported(), CasterPosition(), 0.05f);
}

TEST_F(TargetMoveTest, AJumpWithoutDurationMovesNothing)
{
    Start("section(500) { jump(0, 4, 0.01, 0); };");
    TickFor(300000);
    ExpectNear(CasterPosition(), {0, 0, 0});
}

TEST_F(TargetMoveTest, TheDashScalesWithSkillTimeAndABlockedDashReportsWhereItStopped)
{
    Start("section(1000) { charge(200, 0.01); };");
    m_Skill->SetTimeScale(0.5f);
    TickFor(400000);
    // 0.01 units per ms of skill time: 200 ms of it move 2 units.
    EXPECT_NEAR(CasterPosition().z, 2.0f, 0.03f);

    m_Caster->GetTransform().SetPosition({0, 1, 0});
    m_Caster->AddComponent<Engine::CharacterController>();
    Engine::GameObject* wall = Engine::CreateGameObject("Wall");
    wall->GetTransform().SetPosition({0, 1, 3});
    wall->AddComponent<Engine::BoxCollider>()->SetSize({10, 10, 1});
    Start("section(1000) { charge(500, 0.02); };");
    TickFor(500000);
    EXPECT_LT(CasterPosition().z, 2.6f);
    ExpectNear(Reported(), CasterPosition(), 1e-4f);
}

TEST_F(TargetMoveTest, TheGlideGoesToTheOwnersLastTouchAndStopsPartWayWhenTheSectionEnds)
{
    AddActor(2, "Owner", 102);
    Info(2)->LastTouchX = 4.0f;
    Info(2)->LastTouchZ = 8.0f;
    Info(c_CasterId)->SummonOwnerActorId = 2;
    Start("section(300) { move2targetpos(0, 600) { ownerlasttouchpos; }; };");
    TickFor(300000);
    ExpectNear(CasterPosition(), {2.0f, 0, 4.0f});
    // The section ends a tick later, part-way along the 600 ms glide.
    TickFor(40000);
    const Engine::Vector3 stopped = CasterPosition();
    EXPECT_LT(stopped.x, 2.2f);
    TickFor(400000);
    ExpectNear(CasterPosition(), stopped);
    EXPECT_NEAR(Info(c_CasterId)->FaceDir, std::atan2(4.0f, 8.0f), 1e-3f);
}

TEST_F(TargetMoveTest, AGlideToNoTargetKeepsTheCasterInPlaceAndUnturned)
{
    m_Caster->GetTransform().SetPosition({1, 0, 1});
    m_Caster->GetTransform().SetEulerAngles({0, 30, 0});
    Start("section(300) { move2targetpos(0, 0); };");
    TickFor(100000);
    ExpectNear(CasterPosition(), {1, 0, 1});
    EXPECT_NEAR(m_Caster->GetTransform().EulerAngles().y, 30.0f, 1e-3f);
}

TEST_F(TargetMoveTest, ARandomPointLiesInTheOwnersAreaOnTheGround)
{
    Engine::GameObject* ground = Engine::CreateGameObject("Ground");
    ground->SetLayer(16);
    ground->GetTransform().SetPosition({0, -0.1f, 0});
    ground->AddComponent<Engine::BoxCollider>()->SetSize({100, 0.2f, 100});
    Engine::GameObject* owner = AddActor(2, "Owner", 102);
    owner->GetTransform().SetPosition({10, 0, 0});
    owner->GetTransform().SetEulerAngles({0, 90, 0});
    Info(c_CasterId)->SummonOwnerActorId = 2;
    for (int run = 0; run < 5; ++run) {
        m_Caster->GetTransform().SetPosition({0, 0, 0});
        Start("section(300) { move2targetpos(0, 0) { ownerrandompos(vector3(2, 0, 3), 1); }; };");
        Tick();
        // The owner faces +x: its local x runs along world -z, its local z along world +x.
        const Engine::Vector3 pos = CasterPosition();
        EXPECT_GE(pos.x, 13.0f - 1e-4f);
        EXPECT_LT(pos.x, 14.0f);
        EXPECT_LE(pos.z, -2.0f + 1e-4f);
        EXPECT_GT(pos.z, -3.0f);
        EXPECT_NEAR(pos.y, 0.0f, 1e-4f);
    }
}

TEST_F(TargetMoveTest, ARandomPointBehindAnAirWallIsPulledBackToTheWall)
{
    Engine::LayerMask::DefineLayer(12, "AirWall");
    Engine::GameObject* wall = Engine::CreateGameObject("AirWall");
    wall->SetLayer(12);
    wall->GetTransform().SetPosition({0, 0, 5});
    wall->AddComponent<Engine::BoxCollider>()->SetSize({20, 20, 0.2f});
    const Engine::Vector3 pos = Move2TargetPosTrigger::CalcValidRandomPos({0, 0, 0}, {0, 0, 10});
    EXPECT_NEAR(pos.z, 4.9f, 1e-3f);
    const Engine::Vector3 free = Move2TargetPosTrigger::CalcValidRandomPos({0, 0, 0}, {3, 0, 2});
    ExpectNear(free, {3, 3, 2});
    Engine::LayerMask::ResetLayers();
}

TEST_F(TargetMoveTest, HopsRunAcrossTheSummonsToTheEndOfTheList)
{
    std::vector<int> ids;
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject* summon = AddActor(10 + i, "Summon" + std::to_string(i), 110 + i);
        summon->GetTransform().SetPosition({static_cast<float>(i + 1) * 2.0f, 0, 0});
        ids.push_back(10 + i);
    }
    Info(c_CasterId)->Summons.Assign(ids);
    struct Case {
        const char* Script;
        // Where the caster stands after each 100 ms hop.
        std::vector<float> Xs;
    };
    const Case cases[] = {
        // From the current place to summon 0, then on to the end of the list.
        {"crosssummonmove(0, false, -1, -2, 100)", {2, 4, 6}},
        // An end index equal to the start index stops after the first hop.
        {"crosssummonmove(0, false, -1, -1, 100)", {2, 2, 2}},
        // From summon 1 to the end: an end index below the start index.
        {"crosssummonmove(0, false, 1, 0, 100)", {6, 6, 6}},
        // From summon 0 up to summon 1 only.
        {"crosssummonmove(0, false, 0, 1, 100)", {4, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Script);
        m_Caster->GetTransform().SetPosition({0, 0, 0});
        Start(std::string("section(1000) { ") + c.Script + "; };");
        Tick(0);
        for (float x : c.Xs) {
            TickFor(100000);
            EXPECT_NEAR(CasterPosition().x, x, 1e-3f);
        }
    }
}

TEST_F(TargetMoveTest, TheSwapTradesPlacesWithTheFirstSummonAndReportsBoth)
{
    Engine::GameObject* summon = AddActor(10, "Summon", 110);
    summon->GetTransform().SetPosition({5, 0, 5});
    m_Caster->GetTransform().SetPosition({1, 0, 1});
    Info(c_CasterId)->Summons.Assign({10});
    Start("section(100) { exchangeposition(0); };");
    Tick();
    ExpectNear(CasterPosition(), {5, 0, 5});
    ExpectNear(summon->GetTransform().Position(), {1, 0, 1});
    ExpectNear(Reported(), {5, 0, 5});
    ExpectNear(Reported(10), {1, 0, 1});

    Info(c_CasterId)->Summons.Clear();
    Start("section(100) { exchangeposition(0); };");
    Tick();
    ExpectNear(CasterPosition(), {5, 0, 5});
}

}
