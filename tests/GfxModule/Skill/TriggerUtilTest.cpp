// The helpers the graphic triggers share: hit-count ids, parsing of hit
// states and call parameters, the camera token, ground height, target
// scoring, summon chains and the drop point of a released character.

#include <gtest/gtest.h>

#include "GfxModule/Skill/ScriptableDataUtility.h"
#include "GfxSkillFixture.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Physics/CharacterController.h"
#include "Platform/Engine/Physics/Collider.h"
#include "ScriptableData/FunctionData.h"
#include "ScriptableData/ScriptableDataFile.h"
#include "ScriptableData/StatementData.h"

using namespace GfxSkillTests;

namespace {

// Parses "f(<params>);" and keeps the file alive for the call node.
class ParsedCall {
public:
    // GoogleTest allows its ASSERT macros only in functions that return void, so a constructor has
    // to use EXPECT.
    explicit ParsedCall(const std::string& text)
    {
        EXPECT_TRUE(m_File.LoadFromString(text, "t"));
        const auto& first = m_File.ScriptableDatas().front()->First();
        m_Call = first->GetCall();
    }
    const ScriptableData::CallData& Call() const { return *m_Call; }
    // The node belongs to the parsed file, so the pointer is valid only as long as this object.
    const ScriptableData::ISyntaxComponent* Param(int i) const { return m_Call->GetParam(i); }

private:
    ScriptableData::ScriptableDataFile m_File;
    // Points into m_File and owns nothing.
    const ScriptableData::CallData* m_Call = nullptr;
};

class TriggerUtilTest : public GfxSkillFixture {
protected:
    // The camera token and the move flag are static and would carry over from one test to the
    // next. The token test counts on starting at 0, as it expects exactly 1 from its first
    // request.
    void SetUp() override
    {
        GfxSkillFixture::SetUp();
        TriggerUtil::m_CurCameraControlId = 0;
        TriggerUtil::m_IsMoveCameraTriggerContol = false;
    }
};

// The counter is static and may have been advanced by earlier tests in the process, so only the
// steps from the first id are checked and not its value.
TEST_F(TriggerUtilTest, HitCountIdsCountUpAcrossTheProcess)
{
    const std::int64_t first = TriggerUtil::NextHitCountId();
    EXPECT_EQ(TriggerUtil::NextHitCountId(), first + 1);
    EXPECT_EQ(TriggerUtil::NextHitCountId(), first + 2);
    EXPECT_EQ(TriggerUtil::MinHitCountCD(), 200);
}

// An unknown, empty or differently capitalised name is no error: it reads as kDefault, so "KStand"
// does not give kStand.
TEST_F(TriggerUtilTest, HitStateNamesAreExactAndCaseSensitive)
{
    const std::pair<const char*, BeHitState> cases[] = {
        {"kDefault", BeHitState::kDefault},
        {"kStand", BeHitState::kStand},
        {"kStiffness", BeHitState::kStiffness},
        {"kKnockDown", BeHitState::kKnockDown},
        {"kLauncher", BeHitState::kLauncher},
        {"KStand", BeHitState::kDefault},
        {"", BeHitState::kDefault},
    };
    for (auto [text, state] : cases)
        EXPECT_EQ(TriggerUtil::GetBeHitStateFromStr(text), state) << text;
}

// Parameter 0 is the state; then come pairs of impact id and time. Here 101 is paired with 500,
// and 102 stands alone at the end and gets -1. A missing time is thus allowed, but a number that
// does not parse throws.
TEST_F(TriggerUtilTest, AStateImpactTakesPairsAndALastImpactWithoutTimeGetsMinusOne)
{
    ParsedCall parsed(R"(stateimpact("kStiffness", 101, 500, 102);)");
    const StateImpact entry = TriggerUtil::ParseStateImpact(parsed.Call());
    EXPECT_EQ(entry.m_State, BeHitState::kStiffness);
    ASSERT_EQ(entry.m_Impacts.size(), 2u);
    EXPECT_EQ(entry.m_Impacts[0].ImpactId, 101);
    EXPECT_EQ(entry.m_Impacts[0].RemainTime, 500);
    EXPECT_EQ(entry.m_Impacts[1].ImpactId, 102);
    EXPECT_EQ(entry.m_Impacts[1].RemainTime, -1);
    ParsedCall bad(R"(stateimpact("kStand", 1x);)");
    EXPECT_THROW(TriggerUtil::ParseStateImpact(bad.Call()), FormatException);
}

// A call with the wrong name or count, a plain value and a null node all give the neutral result
// instead of throwing: zero for a vector, no rotation for angles. This is unlike the Param
// readers, which fail the load.
TEST_F(TriggerUtilTest, VectorColourAndRotationCallsNeedTheirNameAndCount)
{
    ParsedCall parsed(
        R"(f(vector3(1, 2, 3), vector3(1, 2), Color(0.5, 0.25, 0, 1), colour(1, 1, 1, 1), eular(0, 90, 0), 7);)");
    EXPECT_EQ(ScriptableDataUtility::CalcVector3(parsed.Param(0)), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(ScriptableDataUtility::CalcVector3(parsed.Param(1)), Engine::Vector3::Zero());
    EXPECT_EQ(ScriptableDataUtility::CalcVector3(parsed.Param(5)), Engine::Vector3::Zero());
    // The cast gives the null a node pointer type, so the call is bound to the version that takes
    // a syntax node.
    EXPECT_EQ(ScriptableDataUtility::CalcVector3(static_cast<const ScriptableData::ISyntaxComponent*>(nullptr)),
              Engine::Vector3::Zero());
    const Engine::Color colour = ScriptableDataUtility::CalcColor(parsed.Param(2));
    EXPECT_FLOAT_EQ(colour.r, 0.5f);
    EXPECT_FLOAT_EQ(colour.g, 0.25f);
    EXPECT_FLOAT_EQ(colour.a, 1.0f);
    // Both spellings, "Color" and "colour", are accepted as the name of the call.
    const Engine::Color white = ScriptableDataUtility::CalcColor(parsed.Param(3));
    EXPECT_FLOAT_EQ(white.r, 1.0f);
    EXPECT_FLOAT_EQ(white.b, 1.0f);
    // The angles are in degrees. They pass through a quaternion and back, hence the tolerance.
    EXPECT_NEAR(ScriptableDataUtility::CalcEularRotation(parsed.Param(4)).EulerAngles().y, 90.0f, 1e-3f);
    // Parameter 0 is a vector3 call with the right count but not the name "eular", so the result
    // is the identity, whose w is 1.
    EXPECT_EQ(ScriptableDataUtility::CalcEularRotation(parsed.Param(0)).w, 1.0f);
}

// The same text can suit one reader and not another: -9000000000 fits 64 bits but not 32, so
// ParamInt64 takes it and ParamInt throws. Flags ignore case (FALSE), and a number with a tail
// such as 1.5x is refused as a whole instead of being read as 1.5.
TEST_F(TriggerUtilTest, ParametersParseAsTheirTypeOrFailTheLoadNamingTheParameter)
{
    ParsedCall parsed(R"(f(12, -9000000000, 1.5, true, FALSE, abc, 1.5x);)");
    EXPECT_EQ(ScriptableDataUtility::ParamInt(parsed.Call(), 0), 12);
    EXPECT_EQ(ScriptableDataUtility::ParamInt64(parsed.Call(), 1), -9000000000LL);
    EXPECT_FLOAT_EQ(ScriptableDataUtility::ParamFloat(parsed.Call(), 2), 1.5f);
    EXPECT_TRUE(ScriptableDataUtility::ParamBool(parsed.Call(), 3));
    EXPECT_FALSE(ScriptableDataUtility::ParamBool(parsed.Call(), 4));
    EXPECT_THROW(ScriptableDataUtility::ParamInt(parsed.Call(), 1), FormatException);
    EXPECT_THROW(ScriptableDataUtility::ParamBool(parsed.Call(), 5), FormatException);
    EXPECT_THROW(ScriptableDataUtility::ParamFloat(parsed.Call(), 6), FormatException);
    EXPECT_THROW(ScriptableDataUtility::ParamInt64(parsed.Call(), 6), FormatException);
    try {
        // The call has seven parameters, so index 9 does not exist. It is read as an empty text
        // and refused like any other bad number, which is why the message shows ''.
        ScriptableDataUtility::ParamInt(parsed.Call(), 9);
        // Without this the test would pass if no exception came at all.
        ADD_FAILURE();
    } catch (const FormatException& e) {
        EXPECT_EQ(std::string(e.what()), "parameter 9 '' of f is not a 32-bit integer");
    }
}

// The first argument asks for the camera or gives it back, the second says whether a move trigger
// is asking. Each grant raises the id, so an earlier holder notices its loss by comparing: token 1
// is void as soon as 2 is granted. A move request may displace another move (2 to 3), but a plain
// one is refused and leaves the holder in place.
TEST_F(TriggerUtilTest, TheCameraTokenIsRefusedWhileAMoveTriggerHoldsItAndEveryGrantIsNew)
{
    EXPECT_EQ(TriggerUtil::ControlCamera(true, false), 1);
    const int moveToken = TriggerUtil::ControlCamera(true, true);
    EXPECT_EQ(moveToken, 2);
    EXPECT_FALSE(TriggerUtil::IsControledCamera(1));
    EXPECT_TRUE(TriggerUtil::IsControledCamera(moveToken));
    EXPECT_EQ(TriggerUtil::ControlCamera(true, false), TriggerUtil::CAMERA_CONTROL_FAILED);
    EXPECT_EQ(TriggerUtil::m_CurCameraControlId, moveToken);
    EXPECT_EQ(TriggerUtil::ControlCamera(true, true), 3);
    // Giving the camera back also lifts the move lock; otherwise the plain request at the end of
    // the test would be refused.
    EXPECT_EQ(TriggerUtil::ControlCamera(false, true), TriggerUtil::CAMERA_NO_ONE_CONTROL);
    EXPECT_FALSE(TriggerUtil::IsControledCamera(3));
    EXPECT_FALSE(TriggerUtil::IsControledCamera(0));
    // At the largest int the next id starts over at CAMERA_CONTROL_START_ID, since counting on
    // would overflow.
    TriggerUtil::m_CurCameraControlId = std::numeric_limits<int>::max();
    EXPECT_EQ(TriggerUtil::ControlCamera(true, false), TriggerUtil::CAMERA_CONTROL_START_ID);
}

// Even a move request, which can displace any holder, fails when GfxGameRoot is not in the scene.
TEST_F(TriggerUtilTest, TheCameraIsRefusedWithoutItsRig)
{
    Engine::DestroyNow(Engine::GameObject::FindActive("GfxGameRoot"));
    EXPECT_EQ(TriggerUtil::ControlCamera(true, true), TriggerUtil::CAMERA_CONTROL_FAILED);
}

// The ray starts 2 above the point and is 50 long. From height 60 it goes from 62 down to 12 and
// misses the ground at 0, so the answer is 50, the same as over empty space; 50 therefore means
// "nothing found" and not a measured height. GetGroundPos returns the point itself in that case.
TEST_F(TriggerUtilTest, TheHeightAboveGroundIsFiftyOverEmptySpaceAndMeasuredToTheTerrainLayer)
{
    EXPECT_FLOAT_EQ(TriggerUtil::GetHeightWithGround(Engine::Vector3(0, 10, 0)), 50.0f);
    EXPECT_EQ(TriggerUtil::GetGroundPos(Engine::Vector3(0, 10, 0)), Engine::Vector3(0, 10, 0));
    Engine::GameObject* ground = Engine::CreateGameObject("Ground");
    // Layer 16 is the one the ray looks for. The box is 1 high and centred at -0.5, which puts its
    // top at height 0.
    ground->SetLayer(16);
    ground->AddComponent<Engine::BoxCollider>()->SetSize({100, 1, 100});
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    EXPECT_NEAR(TriggerUtil::GetHeightWithGround(Engine::Vector3(0, 2.5f, 0)), 2.5f, 1e-4f);
    EXPECT_NEAR(TriggerUtil::GetGroundPos(Engine::Vector3(3, 2.5f, 4)).y, 0.0f, 1e-4f);
    // Out of the ray's reach: 50 below the point raised by 2.
    EXPECT_FLOAT_EQ(TriggerUtil::GetHeightWithGround(Engine::Vector3(0, 60, 0)), 50.0f);
}

// Left and right mirror each other, both 5 away at the same angle from the z axis, so their scores
// are equal and swapping the list swaps the winner. Near wins from the middle of the list because
// it is closer and straight ahead. An empty list gives null.
TEST_F(TriggerUtilTest, TheBestScoredObjectWinsAndTheEarlierOneOnEqualScores)
{
    Engine::GameObject* source = AddActor(1, "Source");
    Engine::GameObject* left = AddActor(2, "Left");
    Engine::GameObject* right = AddActor(3, "Right");
    Engine::GameObject* near = AddActor(4, "Near");
    left->GetTransform().SetPosition({-3, 0, 4});
    right->GetTransform().SetPosition({3, 0, 4});
    near->GetTransform().SetPosition({0, 0, 1});
    EXPECT_EQ(TriggerUtil::GetObjectByPriority(source, {}, 1, 1, 10, 180), nullptr);
    EXPECT_EQ(TriggerUtil::GetObjectByPriority(source, {left, right}, 1, 1, 10, 180), left);
    EXPECT_EQ(TriggerUtil::GetObjectByPriority(source, {right, left}, 1, 1, 10, 180), right);
    EXPECT_EQ(TriggerUtil::GetObjectByPriority(source, {left, near, right}, 1, 1, 10, 180), near);
}

// The walk goes from 3 to 2 to 1, and at each step the skill is replaced by the one that made the
// current summon: 300, then 200, then 100. The result is thus the hero's own skill, not the one
// passed in. The skill is returned through the last argument.
TEST_F(TriggerUtilTest, TheFinalOwnerIsTheTopOfTheSummonChainAndTheSkillThatCausedIt)
{
    Engine::GameObject* hero = AddActor(1, "Hero");
    AddActor(2, "Summon");
    Engine::GameObject* grandchild = AddActor(3, "Grandchild");
    Info(2)->SummonOwnerActorId = 1;
    Info(2)->SummonOwnerSkillId = 100;
    Info(3)->SummonOwnerActorId = 2;
    Info(3)->SummonOwnerSkillId = 200;
    int skill = 0;
    EXPECT_EQ(TriggerUtil::GetFinalOwner(grandchild, 300, skill), hero);
    EXPECT_EQ(skill, 100);
    // A summon that acts for itself is its own final owner.
    Info(2)->IsSummonWithAI = true;
    // The walk now stops at actor 2, so the skill is the 200 with which that actor summoned the
    // grandchild.
    EXPECT_EQ(TriggerUtil::GetFinalOwner(grandchild, 300, skill), LogicSystem::GetGameObject(2));
    EXPECT_EQ(skill, 200);
    EXPECT_EQ(TriggerUtil::GetFinalSkill(hero, 5), 5);
    Engine::GameObject* loose = Engine::CreateGameObject("Loose");
    // Without a record there is no chain to follow: the object is its own owner and the given
    // skill comes back unchanged.
    EXPECT_EQ(TriggerUtil::GetFinalOwner(loose, 9, skill), loose);
    EXPECT_EQ(skill, 9);
}

// Each actor is the summoner of the other, in the owner ids as well as in the summon lists, so
// both upward and downward walks meet the loop. The main point is that the calls return; which of
// the two counts as final owner is left open.
TEST_F(TriggerUtilTest, ACyclicSummonChainEndsItsWalks)
{
    Engine::GameObject* a = AddActor(1, "A");
    Engine::GameObject* b = AddActor(2, "B");
    Info(1)->SummonOwnerActorId = 2;
    Info(2)->SummonOwnerActorId = 1;
    Info(1)->Summons.Add(2);
    Info(2)->Summons.Add(1);
    int skill = 0;
    EXPECT_NE(TriggerUtil::GetFinalOwner(a, 1, skill), nullptr);
    EXPECT_EQ(TriggerUtil::GetRelation(a, b, 99), RELATION_OWNER);
    std::vector<Engine::GameObject*> progeny;
    TriggerUtil::GetProgenyGameObject(a, &progeny);
    EXPECT_FALSE(progeny.empty());
}

// The relation says what the second object is to the first. Ownership and a matching sign are
// tested before the camps: the son shares the hero's camp but with sign 7 is a FITSIGNSONS, and
// only with another sign a plain friend. An object without a record gives RELATION_INVALID.
TEST_F(TriggerUtilTest, RelationsFollowOwnerSignedSonsAndCamps)
{
    Engine::GameObject* hero = AddActor(1, "Hero", 3);
    Engine::GameObject* son = AddActor(2, "Son", 3);
    Engine::GameObject* enemy = AddActor(3, "Enemy", 4);
    Info(2)->SummonOwnerActorId = 1;
    Info(2)->SignForSkill = 7;
    EXPECT_EQ(TriggerUtil::GetRelation(son, hero, 0), RELATION_OWNER);
    EXPECT_EQ(TriggerUtil::GetRelation(hero, son, 7), RELATION_FITSIGNSONS);
    EXPECT_EQ(TriggerUtil::GetRelation(hero, son, 8), RELATION_FRIEND);
    EXPECT_EQ(TriggerUtil::GetRelation(hero, enemy, 0), RELATION_ENEMY);
    EXPECT_EQ(TriggerUtil::GetRelation(hero, Engine::CreateGameObject("None"), 0), RELATION_INVALID);
    EXPECT_EQ(TriggerUtil::FiltByRelation(hero, {son, enemy}, RELATION_ENEMY, 0),
              std::vector<Engine::GameObject*>{enemy});
    // With no blood left the enemy is dropped by FiltEnimy although its camp is still hostile; the
    // son is dropped as a friend.
    Info(3)->Blood = 0.0f;
    EXPECT_TRUE(TriggerUtil::FiltEnimy(hero, {son, enemy}).empty());
}

// The return value false means that no further drop point has to be worked out, yet the carried
// object has already been moved. Its height is 3 + 1 = 4 as there is no ground below.
TEST_F(TriggerUtilTest, AReleasedCharacterWithNoAirWallNearStaysBesideItsCarrier)
{
    Engine::GameObject* carrier = AddActor(1, "Carrier");
    Engine::GameObject* carried = AddActor(2, "Carried");
    carrier->GetTransform().SetPosition({5, 3, 5});
    carried->AddComponent<Engine::CharacterController>();
    // A start value that cannot be the result, so the checks prove that newpos was written, also
    // in the call with a null carrier, which sets it to zero.
    Engine::Vector3 newpos(9, 9, 9);
    EXPECT_FALSE(TriggerUtil::NeedCalculateNpcDropPoint(carrier, carried, newpos));
    // No ground below: the carrier's own height plus 1.
    EXPECT_EQ(carried->GetTransform().Position(), Engine::Vector3(5, 4, 5));
    EXPECT_EQ(newpos, Engine::Vector3(5, 4, 5));
    EXPECT_FALSE(TriggerUtil::NeedCalculateNpcDropPoint(nullptr, carried, newpos));
    EXPECT_EQ(newpos, Engine::Vector3::Zero());
}

TEST_F(TriggerUtilTest, TheTouchPositionIsAlwaysZeroAndMissingNodesAreNull)
{
    Engine::GameObject* obj = AddActor(1, "Obj");
    EXPECT_EQ(TriggerUtil::GetTouchPos(obj), Engine::Vector3::Zero());
    EXPECT_EQ(TriggerUtil::GetChildNodeByName(obj, ""), nullptr);
    EXPECT_EQ(TriggerUtil::GetChildNodeByName(nullptr, "Obj"), nullptr);
    // The search includes the object itself and not only its children.
    EXPECT_EQ(TriggerUtil::GetChildNodeByName(obj, "Obj"), &obj->GetTransform());
    Engine::GameObject* hand = Engine::CreateGameObject("Hand");
    hand->GetTransform().SetParent(&obj->GetTransform());
    Engine::GameObject* sword = Engine::CreateGameObject("Sword");
    sword->GetTransform().SetParent(&obj->GetTransform());
    // An offset that is not zero, so that the check after the move shows the local position being
    // reset and the sword sitting exactly on the hand.
    sword->GetTransform().SetLocalPosition({1, 0, 0});
    TriggerUtil::MoveChildToNode(obj, "Sword", "Hand");
    EXPECT_EQ(sword->GetTransform().Parent(), &hand->GetTransform());
    EXPECT_EQ(sword->GetTransform().LocalPosition(), Engine::Vector3::Zero());
    // An inactive node is not found, although it is still part of the hierarchy.
    hand->SetActive(false);
    EXPECT_EQ(TriggerUtil::GetChildNodeByName(obj, "Hand"), nullptr);
    // Hand cannot be found either by now, but the log names Shield: the missing child is what gets
    // reported.
    TriggerUtil::MoveChildToNode(obj, "Shield", "Hand");
    EXPECT_EQ(LogLines(Log_Type::LT_Info).back(), "[Info]:----not find child! Shield on Obj");
}

}  // namespace
