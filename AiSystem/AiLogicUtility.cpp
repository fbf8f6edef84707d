/*
 * Gives the AI logics their shared tools: finding and checking targets, testing skills against
 * range and cooldown, and moving a character along way points or a searched path. Target searches
 * consider users, either through the spatial index within view range or over the whole mecha list.
 * PathToTargetWithoutObstacle moves its target onto walkable ground, lays or keeps a path with
 * PlanPath, then heads for the current path point. NPCs and users share that code through a small
 * form object that supplies what differs.
 */
#include "AiSystem/AiLogicUtility.h"

#include <any>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "AiSystem/AbstractNpcStateLogic.h"
#include "AiSystem/AbstractUserStateLogic.h"
#include "AiSystem/AiLogicData.h"
#include "AiSystem/AiPathData.h"
#include "Common/DataTable/Skill/SkillLogicData.h"
#include "Common/Foundation/CampIdEnum.h"
#include "Common/Foundation/Converter.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "Common/Shapes/Geometry.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/Managers/MechaManager.h"
#include "SpatialSystem/ISpatialSystem.h"

using ScriptRuntime::Vector2;
using ScriptRuntime::Vector3;

namespace {

constexpr float c_Pi = std::numbers::pi_v<float>;

Vector2 Ground(const Vector3& p) { return Vector2(p.X, p.Z); }

float Heading(const Vector3& from, const Vector3& to) { return Geometry::GetYAngle(Ground(from), Ground(to)); }

bool IsAlive(const CharacterInfo* c) { return c && !c->Vitals().IsDead(); }

// any_cast matches the exact stored type: an object that holds a MechaInfo* rather than a
// CharacterInfo* gives null here, not a converted pointer.
CharacterInfo* RealCharacter(const ISpaceObject& obj)
{
    const std::any real = obj.RealObject();
    if (const auto* character = std::any_cast<CharacterInfo*>(&real))
        return *character;
    return nullptr;
}

// TOWER falls to the default and accepts users, unlike in AcceptsForRandom, so a nearest search
// for TOWER does look at users.
bool AcceptsForNearest(AiTargetType type, SpatialObjType objType)
{
    switch (type) {
    case AiTargetType::USER:
        return objType == SpatialObjType::kUser;
    case AiTargetType::NPC:
        return objType == SpatialObjType::kNPC;
    default:
        return true;
    }
}

// TOWER counts as an NPC here; through SeeksUsers, a random draw for NPC or TOWER ends before any
// spatial query.
bool AcceptsForRandom(AiTargetType type, SpatialObjType objType)
{
    switch (type) {
    case AiTargetType::NPC:
    case AiTargetType::TOWER:
        return objType == SpatialObjType::kNPC;
    case AiTargetType::USER:
        return objType == SpatialObjType::kUser;
    default:
        return true;
    }
}

// Targets resolve by id among the users, so a search looks at the users
// in view alone: an NPC is never a target (one that shares its id with a
// user would otherwise stand in for that user), and a search that accepts
// NPCs only finds nothing without walking the NPCs around.
bool SeeksUsers(AiTargetType type, bool (*accepts)(AiTargetType, SpatialObjType))
{
    return accepts(type, SpatialObjType::kUser);
}

bool IsUsableTarget(const CharacterInfo& srcObj, CharacterRelation relation, const ISpaceObject& obj)
{
    const CharacterInfo* c = AiLogicUtility::GetSeeingLivingCharacterInfoHelper(srcObj, static_cast<int>(obj.GetID()));
    if (!IsAlive(c) || c->IsControlMecha())
        return false;
    return CharacterInfo::GetRelation(&srcObj, c) == relation;
}

// The users worth attacking in a list scan: alive, set up and enemies.
bool IsEnemyUser(const CharacterInfo& srcObj, const MechaInfo& user)
{
    return !user.Vitals().IsDead() && user.CustomData().has_value() &&
           CharacterInfo::GetRelation(&srcObj, &user) == RELATION_ENEMY;
}

float DistanceSquare3D(const Vector3& a, const Vector3& b) { return (a - b).LengthSquared(); }

}

// Adds up time and opens once the sum is strictly past pace. With pace 100 and ticks of 50 the
// sums are 50, 100 and 150, and only the third passes; the surplus 50 is dropped, not carried
// over.
bool AiLogicUtility::PassTimeGate(AiStateInfo& record, std::int64_t deltaTime, std::int64_t pace)
{
    record.SetTime(record.Time() + deltaTime);
    if (record.Time() <= pace)
        return false;
    record.SetTime(0);
    return true;
}

// Resolves the id among users only. Neither sight nor the hidden flag is tested, so a target
// already chosen is still found after it slips out of view.
CharacterInfo* AiLogicUtility::GetLivingCharacterInfoHelper(const CharacterInfo& srcObj, int id)
{
    MechaManager* users = srcObj.UserManager();
    if (!users)
        return nullptr;
    MechaInfo* user = users->GetMechaInfo(id);
    return IsAlive(user) ? user : nullptr;
}

// Adds the hidden flag and CanSee to the living test; the spatial searches use it to pick new
// targets.
CharacterInfo* AiLogicUtility::GetSeeingLivingCharacterInfoHelper(const CharacterInfo& srcObj, int id)
{
    MechaManager* users = srcObj.UserManager();
    if (!users)
        return nullptr;
    MechaInfo* user = users->GetMechaInfo(id);
    if (!user || user->StateFlags().IsHaveStateFlag(CST_Hidden) || user->Vitals().IsDead() || !CanSee(srcObj, *user))
        return nullptr;
    return user;
}

// The same camp always sees. If either side is Hostile the pair is tested directly; otherwise the
// answer is a flag held by the target: red's view for a Blue target, blue's view for the rest.
bool AiLogicUtility::CanSee(const CharacterInfo& src, const CharacterInfo& target)
{
    const int srcCamp = src.GetCampId();
    const int targetCamp = target.GetCampId();
    if (srcCamp == targetCamp)
        return true;
    constexpr int hostile = static_cast<int>(CampIdEnum::Hostile);
    if (srcCamp == hostile || targetCamp == hostile)
        return CharacterInfo::CanSee(&src, &target);
    if (targetCamp == static_cast<int>(CampIdEnum::Blue))
        return target.Behaviour().CurRedCanSeeMe();
    return target.Behaviour().CurBlueCanSeeMe();
}

// Finds the nearest seen, living user of the given relation within view range.
// c_MaxTargetDistanceSquare starts as the best distance, so a user at or beyond it is never
// chosen, and of two equally near the first visited stays.
CharacterInfo* AiLogicUtility::GetNearstTargetHelper(const CharacterInfo& srcObj, CharacterRelation relation,
                                                     AiTargetType type)
{
    ISpatialSystem* spatial = srcObj.SpatialSystem();
    if (!spatial || !SeeksUsers(type, AcceptsForNearest))
        return nullptr;
    CharacterInfo* best = nullptr;
    float minPowDist = c_MaxTargetDistanceSquare;
    spatial->VisitObjectOfTypeInCircle(
        srcObj.GetMovementStateInfo().GetPosition3D(), srcObj.Behaviour().ViewRange(), SpatialObjType::kUser,
        ISpatialSystem::ObjectVisitor([&](float distSqr, ISpaceObject* obj) {
            if (!obj)
                return;
            CharacterInfo* c = GetSeeingLivingCharacterInfoHelper(srcObj, static_cast<int>(obj->GetID()));
            if (!IsAlive(c) || c->IsControlMecha())
                return;
            if (CharacterInfo::GetRelation(&srcObj, c) != relation)
                return;
            if (distSqr < minPowDist) {
                best = c;
                minPowDist = distSqr;
            }
        }));
    return best;
}

CharacterInfo* AiLogicUtility::GetRandomTargetHelper(const CharacterInfo& srcObj, CharacterRelation relation,
                                                     AiTargetType type)
{
    ISpatialSystem* spatial = srcObj.SpatialSystem();
    if (!spatial || !SeeksUsers(type, AcceptsForRandom))
        return nullptr;
    // The candidates' list is kept from one draw to the next (the AI of a
    // crowd draws many a frame), and the visitor holds one reference, which
    // its function wrapper keeps in place.
    thread_local std::vector<ISpaceObject*> t_Candidates;
    struct Draw {
        const CharacterInfo& Source;
        CharacterRelation Relation;
        std::vector<ISpaceObject*> Candidates;
    } draw{srcObj, relation, std::move(t_Candidates)};
    draw.Candidates.clear();
    spatial->VisitObjectOfTypeInCircle(srcObj.GetMovementStateInfo().GetPosition3D(), srcObj.Behaviour().ViewRange(),
                                       SpatialObjType::kUser,
                                       ISpatialSystem::ObjectVisitor([&draw](float, ISpaceObject* obj) {
                                           if (obj && IsUsableTarget(draw.Source, draw.Relation, *obj))
                                               draw.Candidates.push_back(obj);
                                       }));
    // With no candidates, whatever index comes back fails the bounds check and the result is null.
    const int index = Helper::Random::Next(static_cast<int>(draw.Candidates.size()));
    CharacterInfo* chosen = index < 0 || index >= static_cast<int>(draw.Candidates.size())
                                ? nullptr
                                : RealCharacter(*draw.Candidates[std::size_t(index)]);
    // Emptied before it is handed back, so that no object pointer is kept past the call; only the
    // capacity is worth keeping.
    draw.Candidates.clear();
    t_Candidates = std::move(draw.Candidates);
    return chosen;
}

// Types are tried in order and the first that yields a target wins; an empty list means any type.
// In {NPC, USER} the NPC entry gives null, so the draw is made among users.
CharacterInfo* AiLogicUtility::GetInterestestTargetHelper(const CharacterInfo& srcObj, CharacterRelation relation,
                                                          const std::vector<int>& types)
{
    if (types.empty())
        return GetRandomTargetHelper(srcObj, relation, AiTargetType::ALL);
    if (!srcObj.SpatialSystem())
        return nullptr;
    for (const int type : types) {
        if (CharacterInfo* found = GetRandomTargetHelper(srcObj, relation, static_cast<AiTargetType>(type)))
            return found;
    }
    return nullptr;
}

CharacterInfo* AiLogicUtility::GetRangeTargetHelper(const CharacterInfo& srcObj, int range)
{
    MechaManager* users = srcObj.UserManager();
    if (!users)
        return nullptr;
    const Vector3& pos = srcObj.GetMovementStateInfo().GetPosition3D();
    for (auto* node = users->Mechas().FirstValue(); node; node = node->Next()) {
        MechaInfo* user = node->Value().get();
        if (!user || !IsEnemyUser(srcObj, *user))
            continue;
        if (DistanceSquare3D(pos, user->GetMovementStateInfo().GetPosition3D()) <= static_cast<float>(range))
            return user;
    }
    return nullptr;
}

// Searches the whole mecha list instead of the spatial index: view range, sight and the hidden
// flag do not count, and enemies are sought whatever relation is passed. Of two at equal distance
// the later one in the list is kept, because of the <=.
CharacterInfo* AiLogicUtility::GetNearstTargetHelperNew(const CharacterInfo& srcObj, CharacterRelation)
{
    MechaManager* users = srcObj.UserManager();
    if (!users)
        return nullptr;
    const Vector3& pos = srcObj.GetMovementStateInfo().GetPosition3D();
    CharacterInfo* kept = nullptr;
    float minDist = c_MaxTargetDistanceSquare;
    for (auto* node = users->Mechas().FirstValue(); node; node = node->Next()) {
        MechaInfo* user = node->Value().get();
        if (!user || !IsEnemyUser(srcObj, *user))
            continue;
        const float dist = DistanceSquare3D(pos, user->GetMovementStateInfo().GetPosition3D());
        if (dist <= minDist) {
            kept = user;
            minDist = dist;
        }
    }
    return kept;
}

bool AiLogicUtility::IsSkillInCD(CharacterInfo& character, int skillId)
{
    const SkillInfo* skill = character.GetSkillStateInfo().GetSkillInfoById(skillId);
    if (!skill)
        return true;
    return skill->IsInCd(static_cast<float>(TimeUtility::GetServerMilliseconds()) / 1000.0f);
}

// Both bounds are exclusive: with a range of 2 to 10, a distance of 5 passes while 2 and 10 do
// not. A skill without config data is never in range.
bool AiLogicUtility::IsSkillInRange(CharacterInfo& character, int skillId, float dis)
{
    const SkillInfo* skill = character.GetSkillStateInfo().GetSkillInfoById(skillId);
    if (!skill || !skill->ConfigData)
        return false;
    return skill->ConfigData->SkillRangeMin < dis && dis < skill->ConfigData->SkillRangeMax;
}

bool AiLogicUtility::CanCastSkill(CharacterInfo* sender, int skillId, const CharacterInfo* target)
{
    if (!sender || !target)
        return false;
    const float dis = Geometry::Distance(sender->GetMovementStateInfo().GetPosition3D(),
                                         target->GetMovementStateInfo().GetPosition3D());
    return IsSkillInRange(*sender, skillId, dis) && !IsSkillInCD(*sender, skillId);
}

// True when no skill has a minimum range below the distance. With minimums 3 and 8, a distance of
// 5 gives false because of the 3, and a distance of 2 gives true. A minimum of -1 is passed over,
// so a character with only such skills, or with none, counts as too close.
bool AiLogicUtility::IsTooCloseToCastSkill(CharacterInfo* character, const CharacterInfo* target)
{
    if (!character || !target)
        return true;
    const float dis = Geometry::Distance(character->GetMovementStateInfo().GetPosition3D(),
                                         target->GetMovementStateInfo().GetPosition3D());
    for (const auto& skill : character->GetSkillStateInfo().GetAllSkill()) {
        if (!skill || !skill->ConfigData)
            continue;
        const float rangeMin = skill->ConfigData->SkillRangeMin;
        if (rangeMin != -1.0f && rangeMin < dis)
            return false;
    }
    return true;
}

// The smallest turn between two angles, from 0 to pi. For 0.1 and 6.2 the raw gap is 6.1, more
// than pi, so the result is 2 pi minus 6.1, about 0.18.
float AiLogicUtility::AngleDifference(float a, float b)
{
    constexpr float twoPi = 2 * c_Pi;
    float d = std::fmod(std::fabs(a - b), twoPi);
    if (!(d == d))
        return c_Pi;  // NaN facing: as far apart as can be
    return d > c_Pi ? twoPi - d : d;
}

// X goes first and Z second, so 0 points along +Z and pi/2 along +X, matching the sin and cos
// offsets in GetForwardTargetPos.
float AiLogicUtility::MoveDirection(const Vector3& from, const Vector3& to)
{
    return std::atan2(to.X - from.X, to.Z - from.Z);
}

// Tries up to 21 cells near the target's cell, on a side chosen by the heading toward srcPos: i
// goes 1 to 3 cells out and j spreads 0 to 3 cells to both sides. The target's own cell is not
// among them. pos is written only on success, and after targetPos has been read, so a caller may
// pass the same variable for both.
bool AiLogicUtility::GetWalkablePosition(const ICellMapView& view, const Vector3& targetPos, const Vector3& srcPos,
                                         Vector3& pos)
{
    std::int32_t row = 0, col = 0;
    view.GetCell(targetPos, row, col);
    const float a = Heading(targetPos, srcPos);
    // The cell offsets (row, col) of the first and second candidate for i, j.
    struct Offsets {
        int firstRow, firstCol, secondRow, secondCol;
    };
    // Turns (i, j) into cell offsets by quarter turn. In the last case i = 1 and j = 2 give (1, 2)
    // and (1, -2): one row off and two columns to either side.
    auto offsets = [a](int i, int j) -> Offsets {
        if (a >= c_Pi / 4 && a < 3 * c_Pi / 4)
            return {j, i, -j, i};
        if (a >= 3 * c_Pi / 4 && a < 5 * c_Pi / 4)
            return {-i, j, -i, -j};
        if (a >= 5 * c_Pi / 4 && a < 7 * c_Pi / 4)
            return {j, -i, -j, -i};
        return {i, j, i, -j};
    };
    // The 64-bit sums keep a cell near the int32 limits from overflowing; values out of range are
    // refused before narrowing.
    auto tryCell = [&](std::int64_t r, std::int64_t c) {
        if (r < INT32_MIN || r > INT32_MAX || c < INT32_MIN || c > INT32_MAX)
            return false;
        const auto r32 = static_cast<std::int32_t>(r), c32 = static_cast<std::int32_t>(c);
        if (!view.IsCellValid(r32, c32) || !view.CanPass(r32, c32))
            return false;
        pos = view.GetCellCenter(r32, c32);
        return true;
    };
    for (int i = 1; i <= 3; ++i) {
        for (int j = 0; j <= 3; ++j) {
            const Offsets o = offsets(i, j);
            if (tryCell(std::int64_t(row) + o.firstRow, std::int64_t(col) + o.firstCol))
                return true;
            // At j = 0 both offsets name the same cell, so the second is skipped.
            if (j > 0 && tryCell(std::int64_t(row) + o.secondRow, std::int64_t(col) + o.secondCol))
                return true;
        }
    }
    return false;
}

// Aims at the point dis units from the character toward endPos, then takes a walkable cell near
// it. Without a spatial system, a cell map or a free cell it returns false and leaves pos
// untouched.
bool AiLogicUtility::GetForwardTargetPos(const CharacterInfo& character, const Vector3& endPos, float dis, Vector3& pos)
{
    ISpatialSystem* spatial = character.SpatialSystem();
    if (!spatial)
        return false;
    const std::shared_ptr<ICellMapView> view = spatial->GetCellMapView(character.Behaviour().AvoidanceRadius());
    if (!view)
        return false;
    const Vector3& p = character.GetMovementStateInfo().GetPosition3D();
    const float a = Heading(p, endPos);
    const Vector3 ahead(p.X + std::sin(a) * dis, p.Y, p.Z + std::cos(a) * dis);
    return GetWalkablePosition(*view, ahead, p, pos);
}

bool AiLogicUtility::GetEscapeTargetPos(const NpcInfo& npc, const CharacterInfo& target, float dis, Vector3& escapePos)
{
    ISpatialSystem* spatial = npc.SpatialSystem();
    if (!spatial)
        return false;
    const std::shared_ptr<ICellMapView> view = spatial->GetCellMapView(npc.Behaviour().AvoidanceRadius());
    if (!view)
        return false;
    const Vector3& p = npc.GetMovementStateInfo().GetPosition3D();
    const float a = Heading(target.GetMovementStateInfo().GetPosition3D(), p);
    // Straight away from the target first, then to the two sides, and only as a last resort back
    // toward it.
    for (const float dir : {a, a + c_Pi / 2, a - c_Pi / 2, a + c_Pi}) {
        const Vector3 point(p.X + std::sin(dir) * dis, p.Y, p.Z + std::cos(dir) * dis);
        if (GetWalkablePosition(*view, point, p, escapePos))
            return true;
    }
    return false;
}

// Arrival is judged by time, not position. EstimateFinishTime starts at 0, so a fresh record
// counts as arrived and is ready for its first MoveToNext.
bool AiLogicUtility::WayPointArrived(const CharacterInfo&, const AiData_ForMoveCommand& data)
{
    return static_cast<double>(TimeUtility::GetServerMilliseconds()) >= data.EstimateFinishTime;
}

// Heads for the next way point. When none is left only Index and IsFinish change; targetPos and
// the movement state stay as they were.
void AiLogicUtility::MoveToNext(CharacterInfo& charObj, AiData_ForMoveCommand& data, Vector3& targetPos)
{
    data.Index += 1;
    if (data.Index < 0 || data.Index >= static_cast<int>(data.WayPoints.size())) {
        data.IsFinish = true;
        return;
    }
    targetPos = data.WayPoints[std::size_t(data.Index)];
    MovementStateInfo& movement = charObj.GetMovementStateInfo();
    const Vector3 p = movement.GetPosition3D();
    const float dir = MoveDirection(p, targetPos);
    const double now = static_cast<double>(TimeUtility::GetServerMilliseconds());
    const float speed = charObj.Attributes().GetActualProperty().MoveSpeed();
    // Units over units per second, in ms: 10 units at speed 5 take 2000. A zero speed gives
    // infinity or NaN here, which the check below turns into now.
    const double walkMs = static_cast<double>(Vector3::Distance(p, targetPos)) / speed * 1000.0;
    // A character that cannot move is there at once rather than never.
    data.EstimateFinishTime = speed > 0 && std::isfinite(walkMs) ? now + walkMs : now;
    movement.SetIsMoving(true);
    movement.SetMoveDir(dir);
    movement.SetFaceDir(dir);
}

// Builds a closed round: the path starts at the home position, and home is also appended after the
// listed points, so that a loop ends where it began.
void AiLogicUtility::InitPatrolData(NpcInfo& npc)
{
    NpcAiStateInfo& ai = npc.GetAiStateInfo();
    auto patrol = std::make_shared<AiData_ForPatrol>();
    patrol->IsLoopPatrol = true;
    const std::optional<std::string>& param = ai.AiParam()[1];
    std::vector<Vector3> points = Converter::ConvertVector3DList(param ? *param : std::string());
    points.push_back(ai.HomePos());
    patrol->PatrolPath.SetPathPoints(ai.HomePos(), points);
    ai.AiDatas().AddData(std::move(patrol));
}

namespace {

// What differs between the NPC and the user form of a path step.
struct NpcForm {
    NpcInfo& npc;
    // Read by Turn: an NPC gets only the wanted facing, a user the facing itself as well.
    static constexpr bool c_SetsFaceDir = false;
    void NotifyMove() const { AbstractNpcStateLogic::NotifyNpcMove(npc); }
    void NotifyFace() const { AbstractNpcStateLogic::NotifyNpcFace(npc); }
    Vector3 Velocity(ISpatialSystem&, const AiPathData&, const Vector3& dir, std::int64_t) const
    {
        return dir * npc.Attributes().GetActualProperty().MoveSpeed();
    }
};

struct UserForm {
    MechaInfo& mecha;
    static constexpr bool c_SetsFaceDir = true;
    void NotifyMove() const { }
    void NotifyFace() const { AbstractUserStateLogic::NotifyUserFace(mecha); }
    // Users steer through the spatial system, which takes the time in seconds. SpaceObject can be
    // dereferenced because PathStep has already turned away a character without one.
    Vector3 Velocity(ISpatialSystem& spatial, const AiPathData& data, const Vector3& dir, std::int64_t deltaTime) const
    {
        return spatial.ComputeVelocity(*mecha.SpaceObject(), dir, static_cast<float>(deltaTime) / 1000.0f,
                                       mecha.Attributes().GetActualProperty().MoveSpeed(), mecha.GetRadius(),
                                       data.IsUsingAvoidanceVelocity() ? 1 : 0);
    }
};

void StopMoving(CharacterInfo& character, const auto& form)
{
    character.GetMovementStateInfo().SetIsMoving(false);
    form.NotifyMove();
}

void Turn(CharacterInfo& character, const auto& form, float dir, bool faceIsMoveFir)
{
    MovementStateInfo& movement = character.GetMovementStateInfo();
    movement.SetMoveDir(dir);
    movement.SetWantFaceDir(dir);
    if constexpr (std::remove_cvref_t<decltype(form)>::c_SetsFaceDir)
        movement.SetFaceDir(dir);
    if (faceIsMoveFir)
        form.NotifyFace();
}

// Lays the path toward t in data: straight when the line is open, else
// the search's path, kept while its goal cell, the map and the next leg hold.
void PlanPath(CharacterInfo& character, ISpatialSystem& spatial, const ICellMapView& view, AiPathData& data,
              const Vector3& p, const Vector3& t, const auto& form)
{
    ISpaceObject& obj = *character.SpaceObject();
    // Tested on each step, so a searched path is given up as soon as the straight line opens.
    if (spatial.CanPass(obj, t)) {
        data.Clear();
        data.SetLinePath(p, t);
        return;
    }
    std::int32_t goalRow = 0, goalCol = 0;
    view.GetCell(t, goalRow, goalCol);
    const std::uint64_t version = spatial.GetMapVersion();
    const std::int32_t radius = character.Behaviour().AvoidanceRadius();
    // Saves the search while the stored path still fits: a goal that moves inside its own cell
    // keeps it, but another cell, radius or map version, or a blocked next leg, brings a new
    // search.
    if (!AiLogicUtility::ReplanEveryStep() && data.IsPlannedFor(radius, goalRow, goalCol, version) &&
        data.HavePathPoint() && spatial.CanPass(obj, data.CurPathPoint()))
        return;
    data.Clear();
    const std::int64_t startUs = TimeUtility::GetElapsedTimeUs();
    const std::vector<Vector3> path = spatial.FindPath(p, t, radius);
    const std::int64_t elapsedUs = TimeUtility::GetElapsedTimeUs() - startUs;
    if (elapsedUs > AiLogicUtility::c_SlowStepUs)
        LogSystem::Warn("*** pve FindPath consume {0} us,npc:{1} from:{2} to:{3} radius:{4} pos:{5}", elapsedUs,
                        character.GetId(), p.ToString(), t.ToString(), radius,
                        character.GetMovementStateInfo().GetPosition3D().ToString());
    // No route: the character is stopped and the path left empty, which ends the step in PathStep.
    if (path.size() < 2) {
        StopMoving(character, form);
        data.SetIsUsingAvoidanceVelocity(false);
        return;
    }
    data.SetPathPoints(path[0], path, 1);
    data.SetPlan(radius, goalRow, goalCol, version);
}

// One movement step: the target is moved to walkable ground, the path is laid or kept, and then
// either the next path point is taken or the character is steered toward the current one. A null
// data does nothing.
void PathStep(CharacterInfo& character, const auto& form, AiPathData* data, const Vector3& pathTargetPos,
              std::int64_t deltaTime, bool faceIsMoveFir)
{
    MovementStateInfo& movement = character.GetMovementStateInfo();
    const Vector3 p = movement.GetPosition3D();
    if (!data)
        return;
    data->SetUpdateTime(data->UpdateTime() + deltaTime);
    ISpatialSystem* spatial = character.SpatialSystem();
    const std::shared_ptr<ICellMapView> view =
        spatial ? spatial->GetCellMapView(character.Behaviour().AvoidanceRadius()) : nullptr;
    if (!spatial || !view || !character.SpaceObject()) {
        LogSystem::Error("AiLogicUtility.PathToTargetWithoutObstacle: character {0} has no spatial world",
                         character.GetId());
        data->Clear();
        StopMoving(character, form);
        return;
    }
    Vector3 t = pathTargetPos;
    // Three tries, ending at the first that works: the target as it is, a free cell near it, then
    // a free cell near the point 2 units ahead of the character. A failed try leaves t unchanged,
    // so the last one still aims toward the real target.
    if (!view->CanPass(t) && !AiLogicUtility::GetWalkablePosition(*view, t, p, t) &&
        !AiLogicUtility::GetForwardTargetPos(character, t, 2, t)) {
        data->Clear();
        StopMoving(character, form);
        return;
    }
    PlanPath(character, *spatial, *view, *data, p, t, form);
    if (!data->HavePathPoint())
        return;
    t = data->CurPathPoint();
    if (data->IsReached(p)) {
        data->UseNextPathPoint();
        if (!data->HavePathPoint()) {
            movement.SetIsMoving(false);
            data->Clear();
            return;
        }
        // A corner is turned at once, without waiting for the refresh interval used below.
        t = data->CurPathPoint();
        movement.SetTargetPosition(t);
        Turn(character, form, Heading(p, t), faceIsMoveFir);
        movement.SetIsMoving(true);
        form.NotifyMove();
        data->SetIsUsingAvoidanceVelocity(false);
        return;
    }
    const Vector3 v = Geometry::Normalize(Vector3(t.X - p.X, 0, t.Z - p.Z));
    const std::int64_t startUs = TimeUtility::GetElapsedTimeUs();
    const Vector3 newVelocity = form.Velocity(*spatial, *data, v, deltaTime);
    const std::int64_t elapsedUs = TimeUtility::GetElapsedTimeUs() - startUs;
    if (elapsedUs > AiLogicUtility::c_SlowStepUs) {
        const Vector3 velocity = character.SpaceObject()->GetVelocity();
        LogSystem::Warn("*** pve ComputeVelocity consume {0} us,npc:{1} velocity:{2} newVelocity:{3} deltaTime:{4} "
                        "speed:{5} pos:{6}",
                        elapsedUs, character.GetId(), velocity.ToString(), newVelocity.ToString(), deltaTime,
                        character.Attributes().GetActualProperty().MoveSpeed(), p.ToString());
    }
    if (data->UpdateTime() <= AiLogicUtility::c_DirectionRefreshTime) {
        data->SetUpdateTime(data->UpdateTime() + deltaTime);
        return;
    }
    data->SetUpdateTime(0);
    Turn(character, form, Geometry::GetYAngle(Vector2(0, 0), Vector2(newVelocity.X, newVelocity.Z)), faceIsMoveFir);
    // Keeps the distance to the path point but follows the computed velocity: with the point 5
    // units off and a velocity along +X, the movement target lies 5 units along +X.
    movement.SetTargetPosition(p + Geometry::Normalize(newVelocity) * Vector3::Distance(p, t));
    movement.SetIsMoving(true);
    form.NotifyMove();
}

}

// The NPC form walks straight at the path point at full move speed and sends move notices, with
// face notices only if faceIsMoveFir is set. The logic argument is not used.
void AiLogicUtility::PathToTargetWithoutObstacle(NpcInfo& npc, AiPathData* data, const Vector3& pathTargetPos,
                                                 std::int64_t deltaTime, bool faceIsMoveFir, AbstractNpcStateLogic&)
{
    PathStep(npc, NpcForm{npc}, data, pathTargetPos, deltaTime, faceIsMoveFir);
}

// The user form takes its velocity from the spatial system, sets the facing at once and sends no
// move notice.
void AiLogicUtility::PathToTargetWithoutObstacle(MechaInfo& mecha, AiPathData* data, const Vector3& pathTargetPos,
                                                 std::int64_t deltaTime, bool faceIsMoveFir, AbstractUserStateLogic&)
{
    PathStep(mecha, UserForm{mecha}, data, pathTargetPos, deltaTime, faceIsMoveFir);
}
