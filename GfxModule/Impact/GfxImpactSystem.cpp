/*
 * Keeps the list of running hit reactions and drives each through the logic object of its logic
 * id. SendImpactToCharacter asks the reactions already on the target whether a new one may start;
 * SendImpactToCharacterImpl then fills a pooled record, lists it and starts its logic. Tick walks
 * the list once per frame, releasing dead records and ticking the others. Records and their target
 * ids lie in two parallel vectors that must change together, and a released record leaves a hole
 * until Tick closes it, so indices stay valid during a walk. The geometry functions at the end
 * work out where a movement curve ends and how it bends towards an adjust point.
 */
#include "GfxModule/Impact/GfxImpactSystem.h"

#include <cmath>

#include "Common/DataTable/Skill/ImpactLogicData.h"
#include "Common/DataTable/Skill/SkillConfigProvider.h"
#include "Common/Foundation/Converter.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxModule/Impact/GfxImpactLogic_Default.h"
#include "GfxModule/Impact/GfxImpactLogic_Grab.h"
#include "GfxModule/Impact/GfxImpactLogic_HitFly.h"
#include "GfxModule/Impact/GfxImpactLogic_KnockDown.h"
#include "GfxModule/Impact/GfxImpactLogic_Stiffness.h"
#include "GfxModule/Impact/GfxImpactSoundManager.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/Profiler.h"
#include "Platform/Engine/Core/Time.h"

namespace {

// Whether a record's target is this live object.  The ids are compared
// first, so that a record of another target costs no registry look-up.
bool Targets(const ImpactLogicInfo& record, const Engine::GameObject* target)
{
    return target != nullptr && record.TargetInstanceId() == target->InstanceId() && record.Target() == target;
}

constexpr float kPi = 3.1415927f;
constexpr float kTiny = 0.000001f;

// The cast passes a null on and also gives null for a row of another type, so callers have a
// single result to test.
const ImpactLogicData* ImpactRow(int impactId)
{
    return dynamic_cast<const ImpactLogicData*>(
        SkillConfigProvider::Instance().ExtractData(SkillConfigType::SCT_IMPACT, impactId));
}

// The movement text is parsed twice: into the curve the logics follow, and into the flat number
// list that GetImpactEndPos sums up.
std::shared_ptr<ImpactCacheData> ParseRow(const ImpactLogicData& row)
{
    auto cache = std::make_shared<ImpactCacheData>();
    cache->CurveAnimationInfo = CurveInfo(row.AnimationInfo);
    cache->CurveLockFrameInfo = CurveInfo(row.LockFrameInfo);
    cache->CurveMovementInfo = CurveMoveInfo(row.CurveMoveInfo);
    cache->MoveInfolist = Converter::ConvertNumericList<float>(row.CurveMoveInfo);
    if (!row.AdjustPoint.empty())
        cache->AdjustPointV3 = ImpactUtility::ConvertVector3D(row.AdjustPoint);
    return cache;
}

// The actor id of the object's shared record; 0 without one.
int ActorIdOf(Engine::GameObject* obj)
{
    auto info = obj ? LogicSystem::GetSharedGameObjectInfo(obj) : nullptr;
    return info ? info->m_ActorId.load() : 0;
}

Engine::Vector3 Horizontal(Engine::Vector3 v)
{
    v.y = 0.0f;
    return v;
}

}

// ---- The logics ----

GfxImpactLogicManager& GfxImpactLogicManager::Instance()
{
    static GfxImpactLogicManager s_Instance;
    return s_Instance;
}

// One logic object serves every record with its id, so whatever belongs to a single reaction has
// to live in its ImpactLogicInfo, not in the logic.
GfxImpactLogicManager::GfxImpactLogicManager()
{
    m_GfxImpactLogics.emplace(0, std::make_unique<GfxImpactLogic_Default>());
    m_GfxImpactLogics.emplace(1, std::make_unique<GfxImpactLogic_Stiffness>());
    m_GfxImpactLogics.emplace(2, std::make_unique<GfxImpactLogic_HitFly>());
    m_GfxImpactLogics.emplace(3, std::make_unique<GfxImpactLogic_KnockDown>());
    m_GfxImpactLogics.emplace(4, std::make_unique<GfxImpactLogic_Grab>());
}

AbstarctGfxImpactLogic* GfxImpactLogicManager::GetGfxImpactLogic(int id) const
{
    auto it = m_GfxImpactLogics.find(id);
    return it == m_GfxImpactLogics.end() ? nullptr : it->second.get();
}

// ---- The system ----

GfxImpactSystem& GfxImpactSystem::Instance()
{
    static GfxImpactSystem s_Instance;
    return s_Instance;
}

void GfxImpactSystem::Init()
{
    impactLogicDataCacheCont.Clear();
    for (const auto& row : SkillConfigProvider::Instance().ImpactLogicDataMgr().Rows())
        if (row)
            impactLogicDataCacheCont.Set(row->GetId(), ParseRow(*row));
    // A second start does not grow the pools beyond their first size.
    if (m_ImpactLogicPool.Count() < ImpactLogicPoolSize)
        m_ImpactLogicPool.Init(ImpactLogicPoolSize - m_ImpactLogicPool.Count());
    if (m_EffectInfoPool.Count() < EffectInfoPoolSize)
        m_EffectInfoPool.Init(EffectInfoPoolSize - m_EffectInfoPool.Count());
    GfxImpactSoundManager::Instacne().Init();
}

// The pointer stays owned by the cache and is good until the cache is cleared or the entry
// replaced. Null means the id was not parsed by Init.
const ImpactCacheData* GfxImpactSystem::GetCacheData(int impactId) const
{
    const std::shared_ptr<ImpactCacheData>* cache = impactLogicDataCacheCont.Find(impactId);
    return cache ? cache->get() : nullptr;
}

// Only -1 means no override. 0 is a real logic id, so forcing 0 on a row with logic 2 gives the
// default logic.
int GfxImpactSystem::LogicIdOf(const ImpactLogicData& row, int forceLogicId) const
{
    return forceLogicId != -1 ? forceLogicId : row.ImpactGfxLogicId;
}

// Moves the kept records forward in one pass: A, hole, B, hole, C becomes A, B, C, with B going
// from index 2 to 1 and C from 4 to 2. The order must survive because the walks rely on older
// records standing nearer the front. As indices change, this must not run inside a walk of the
// list.
void GfxImpactSystem::CloseHoles()
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_ImpactLogicInfos.size(); ++i) {
        if (!m_ImpactLogicInfos[i])
            continue;
        if (kept != i) {
            m_ImpactLogicInfos[kept] = std::move(m_ImpactLogicInfos[i]);
            m_TargetIds[kept] = m_TargetIds[i];
        }
        ++kept;
    }
    m_ImpactLogicInfos.resize(kept);
    m_TargetIds.resize(kept);
    m_HasHoles = false;
}

// Searches backwards from end, which itself is excluded, so a caller goes on to the next older
// record by passing the index it just got. With end 40 it tests 24 to 39, then 8 to 23, then 0 to
// 7 one by one. Holes are listed with id 0, so callers still have to check the record they get.
std::size_t GfxImpactSystem::PreviousOfTarget(int targetId, std::size_t end) const
{
    const int* ids = m_TargetIds.data();
    // Whole blocks first, each tested at once for the id.
    constexpr std::size_t c_Block = 16;
    while (end >= c_Block) {
        const int* block = ids + (end - c_Block);
        bool any = false;
        for (std::size_t k = 0; k < c_Block; ++k)
            any |= block[k] == targetId;
        // The block holds a match somewhere; end is left as it is so that the loop below finds the
        // last one in it.
        if (any)
            break;
        end -= c_Block;
    }
    while (end-- > 0)
        if (ids[end] == targetId)
            return end;
    return c_NoIndex;
}

void GfxImpactSystem::Release(std::size_t index)
{
    // Moving the pointer out empties the slot before Recycle runs, and the local copy keeps the
    // record alive until that call is over.
    std::shared_ptr<ImpactLogicInfo> record = std::move(m_ImpactLogicInfos[index]);
    // Its place stays as a hole until the tick closes the holes in one pass:
    // a record taken out of the middle of a long list moved every record
    // after it.  Every walk of the list passes over holes.
    m_TargetIds[index] = 0;
    m_HasHoles = true;
    if (record)
        record->Recycle();
}

// Records go first and the cache after them, because a record holds plain pointers into its cache
// entry.
void GfxImpactSystem::Clear()
{
    for (std::size_t i = m_ImpactLogicInfos.size(); i-- > 0;)
        Release(i);
    m_ImpactLogicInfos.clear();
    m_TargetIds.clear();
    m_HasHoles = false;
    impactLogicDataCacheCont.Clear();
    ImpactLogicInfo::DropSpareEffectRooms();
}

void GfxImpactSystem::Tick()
{
    Engine::ProfilerSection sample("GfxImpactSystem.Tick");
    const GfxImpactLogicManager& logics = GfxImpactLogicManager::Instance();
    // Walking from the back, a record appended by a logic during this tick is not visited until
    // the next one.
    for (std::size_t i = m_ImpactLogicInfos.size(); i-- > 0;) {
        // The list may have become shorter during a logic's tick, so the index is checked again
        // before use.
        if (i >= m_ImpactLogicInfos.size())
            continue;
        ImpactLogicInfo* record = m_ImpactLogicInfos[i].get();
        if (!record)
            continue;
        // Covers reactions ended since their last visit, by their own logic or by a stop call. A
        // logic that clears IsActive in the call below therefore has its record released on the
        // next tick.
        if (!record->IsActive) {
            Release(i);
            continue;
        }
        AbstarctGfxImpactLogic* logic = logics.GetGfxImpactLogic(record->LogicId);
        Engine::GameObject* target = record->Target();
        // Nothing could ever end these: a logic id without a logic, or a
        // target that was destroyed.
        if (!logic || !target) {
            Release(i);
            continue;
        }
        if (!target->ActiveSelf()) {
            Release(i);
            continue;
        }
        logic->Tick(*record);
    }
    // Closed only after the walk, since moving records earlier would shift the indices still to be
    // visited.
    if (m_HasHoles)
        CloseHoles();
    GfxImpactSoundManager::Instacne().UpdateSoundInfos();
}

void GfxImpactSystem::SendImpactToCharacter(int sender, int target, int impactId, float x, float y, float z, float dir,
                                            int forceLogicId)
{
    Engine::GameObject* senderObj = LogicSystem::GetGameObject(sender);
    Engine::GameObject* targetObj = LogicSystem::GetGameObject(target);
    // A missing sender is only logged and the impact goes on; a missing target leaves targetInfo
    // null and ends at the next check.
    if (!senderObj || !targetObj)
        Engine::Console::LogError("null obj");
    auto targetInfo = targetObj ? LogicSystem::GetSharedGameObjectInfo(targetObj) : nullptr;
    if (!targetInfo || targetInfo->IsDead)
        return;
    // Offered before the running reactions are asked, so an impact that is refused below can still
    // be heard.
    GfxImpactSoundManager::Instacne().TryPlaySound(target, impactId);
    const ImpactLogicData* row = ImpactRow(impactId);
    if (!row)
        return;
    // An inheriting impact takes the source position and facing of the front-most running reaction
    // instead of its own. This has to come before the walk below, which may release that very
    // reaction.
    if (row->MoveMode == static_cast<int>(ImpactMovementType::Inherit))
        GetPreImpactMoveInfo(targetObj, x, y, z, dir);
    const int newLogicId = LogicIdOf(*row, forceLogicId);

    const GfxImpactLogicManager& logics = GfxImpactLogicManager::Instance();
    bool start = true;
    // Only the records listed with the target's id can be its own.
    const int targetId = targetObj ? targetObj->InstanceId() : 0;
    const std::size_t first = targetObj ? PreviousOfTarget(targetId, m_ImpactLogicInfos.size()) : c_NoIndex;
    for (std::size_t i = first; i != c_NoIndex; i = PreviousOfTarget(targetId, i)) {
        ImpactLogicInfo* record = m_ImpactLogicInfos[i].get();
        if (!record || !record->IsActive || !Targets(*record, targetObj))
            continue;
        const bool sameImpact = record->ImpactId == impactId;
        // A running reaction is asked when both logic ids are non-zero or when it comes from the
        // same impact. With impact 12 running on logic 0, impact 15 on logic 1 starts beside it
        // unasked, while impact 12 again has to ask.
        if (!((newLogicId != 0 && record->LogicId != 0) || sameImpact))
            continue;
        AbstarctGfxImpactLogic* logic = logics.GetGfxImpactLogic(record->LogicId);
        if (!logic)
            continue;
        // The answer of the record asked last, the one nearest the front, decides.
        start = false;
        if (logic->OnOtherImpact(newLogicId, *record, sameImpact)) {
            // Leaves a hole and moves nothing, so index i is still the right place to continue
            // from.
            Release(i);
            start = true;
        }
    }
    // A refused impact never gets a record that could report its end, so the stop is reported here
    // at once.
    if (start)
        SendImpactToCharacterImpl(senderObj, targetObj, impactId, x, y, z, dir, forceLogicId);
    else
        LogicSystem::NotifyGfxStopImpact(senderObj, impactId, targetObj);
}

void GfxImpactSystem::SendImpactToCharacterImpl(Engine::GameObject* senderObj, Engine::GameObject* targetObj,
                                                int impactId, float x, float y, float z, float dir, int forceLogicId)
{
    const ImpactLogicData* row = ImpactRow(impactId);
    if (!row || !targetObj)
        return;
    std::shared_ptr<ImpactLogicInfo> record = m_ImpactLogicPool.Alloc();
    record->ImpactId = impactId;
    record->SetSender(senderObj);
    record->SetTarget(targetObj);
    record->StartTime = Engine::Time::GameTime();
    record->LogicId = LogicIdOf(*row, forceLogicId);
    record->IsActive = true;

    const ImpactCacheData* cache = GetCacheData(impactId);
    // The record owns this parsed copy, which keeps the pointers set below valid for as long as it
    // holds it.
    if (!cache) {
        // A row added after the start: parsed for this reaction alone.
        record->OwnCacheData = ParseRow(*row);
        cache = record->OwnCacheData.get();
    }
    // These pointers own nothing: they lead into the shared cache entry or into OwnCacheData. They
    // must be set before GetImpactEndPos is called below, which reads its numbers through
    // ConfigCacheData.
    record->AnimationInfo = &cache->CurveAnimationInfo;
    record->LockFrameInfo = &cache->CurveLockFrameInfo;
    record->MovementInfo = &cache->CurveMovementInfo;
    record->ConfigCacheData = cache;

    // dir is in radians and Euler takes degrees, so a facing of 1.5707964 becomes a turn of 90
    // about the vertical axis.
    const Engine::Quaternion q = Engine::Quaternion::Euler(0.0f, dir * 180.0f / kPi, 0.0f);
    const Engine::Vector3 source{x, y, z};
    // The row gives the adjust point relative to the source, so it is turned with the source's
    // facing and then moved to its position.
    record->AdjustPoint = q * cache->AdjustPointV3 + source;
    record->AdjustAppend = row->AdjustAppend;
    record->AdjustDegreeXZ = row->AdjustDegreeXZ;
    record->AdjustDegreeY = row->AdjustDegreeY;
    record->ConfigData = row;
    record->Duration = row->ImpactTime;
    record->ImpactSrcPos = source;
    record->ImpactSrcDir = dir;

    const Engine::Vector3 targetPos = targetObj->GetTransform().Position();
    record->NormalEndPoint = GetImpactEndPos(targetPos, q, *record);
    // Both start at the target's present position. The logic moves NormalPos along the curve,
    // while OrignalPos is the start from which GetAdjustPoint measures its displacements.
    record->NormalPos = targetPos;
    record->OrignalPos = targetPos;

    for (const std::vector<int>& group : row->EffectList) {
        if (group.empty())
            continue;
        // The pool's size minus its free records is the number of effects out. With 10 in the pool
        // and 5 free, 5 are out and one more is given; with 4 free, 6 are out and this group gets
        // no effect.
        if (!(static_cast<float>(EffectInfoPoolSize - m_EffectInfoPool.Count()) < static_cast<float>(MaxEffectsOut)))
            continue;
        std::shared_ptr<EffectInfo> effect = m_EffectInfoPool.Alloc();
        // Each group offers alternatives, and one id of it is drawn at random.
        const int id = group[static_cast<std::size_t>(Helper::Random::Next(static_cast<int>(group.size())))];
        record->AddEffectDataByinfo(id, effect);
    }

    // Listed before its logic starts. Should the id have no logic, the record stays listed and the
    // next tick releases it.
    AddImpactInfo(record);
    if (AbstarctGfxImpactLogic* logic = GfxImpactLogicManager::Instance().GetGfxImpactLogic(record->LogicId))
        logic->StartImpact(*record);
    else
        LogSystem::Info("SendImpactToCharacter: Can't find impact logic {0}", record->LogicId);
}

// Clears out older records of the same impact on the same target when either side uses logic 0,
// whether or not they are still active. Two records with non-zero logic ids may stand side by side
// here, because SendImpactToCharacter has already asked the running one.
void GfxImpactSystem::AddImpactInfo(const std::shared_ptr<ImpactLogicInfo>& addInfo)
{
    if (!addInfo)
        return;
    Engine::GameObject* target = addInfo->Target();
    const int targetId = target ? target->InstanceId() : 0;
    const std::size_t first = target ? PreviousOfTarget(targetId, m_ImpactLogicInfos.size()) : c_NoIndex;
    for (std::size_t i = first; i != c_NoIndex; i = PreviousOfTarget(targetId, i)) {
        ImpactLogicInfo* record = m_ImpactLogicInfos[i].get();
        if (!record || !Targets(*record, target))
            continue;
        if (record->ImpactId == addInfo->ImpactId && (record->LogicId == 0 || addInfo->LogicId == 0))
            Release(i);
    }
    // Both lists grow together: the id at an index has to belong to the record at that index.
    m_ImpactLogicInfos.push_back(addInfo);
    m_TargetIds.push_back(addInfo->TargetInstanceId());
}

void GfxImpactSystem::StopGfxImpact(int objId, int impactId)
{
    if (!LogicSystem::GetGameObject(objId))
        return;
    // Searches from the back and stops at the first match, so of several equal reactions the
    // newest is ended.
    for (std::size_t i = m_ImpactLogicInfos.size(); i-- > 0;) {
        ImpactLogicInfo* record = m_ImpactLogicInfos[i].get();
        if (!record || !record->IsActive || record->ImpactId != impactId)
            continue;
        Engine::GameObject* target = record->Target();
        if (!target || ActorIdOf(target) != objId)
            continue;
        if (AbstarctGfxImpactLogic* logic = GfxImpactLogicManager::Instance().GetGfxImpactLogic(record->LogicId))
            logic->OnInterrupted(*record);
        // Set here as well, so that a record whose id has no logic also ends. The record itself
        // stays listed until the next tick releases it.
        record->IsActive = false;
        return;
    }
}

void GfxImpactSystem::StopAllGfxImpact(int objId)
{
    for (std::size_t i = m_ImpactLogicInfos.size(); i-- > 0;) {
        ImpactLogicInfo* record = m_ImpactLogicInfos[i].get();
        if (!record || !record->IsActive)
            continue;
        Engine::GameObject* target = record->Target();
        if (!target || ActorIdOf(target) != objId)
            continue;
        if (AbstarctGfxImpactLogic* logic = GfxImpactLogicManager::Instance().GetGfxImpactLogic(record->LogicId))
            logic->OnInterrupted(*record);
        record->IsActive = false;
    }
}

// The newest match wins. The record remains owned by the list and is recycled on release, so the
// pointer should not be kept across ticks.
ImpactLogicInfo* GfxImpactSystem::GetImpactInfoById(int objId, int impactId) const
{
    for (std::size_t i = m_ImpactLogicInfos.size(); i-- > 0;) {
        ImpactLogicInfo* record = m_ImpactLogicInfos[i].get();
        if (!record || !record->IsActive || record->ImpactId != impactId)
            continue;
        Engine::GameObject* target = record->Target();
        if (target && ActorIdOf(target) == objId)
            return record;
    }
    return nullptr;
}

void GfxImpactSystem::GetPreImpactMoveInfo(Engine::GameObject* targetObj, float& x, float& y, float& z,
                                           float& dir) const
{
    x = y = z = dir = 0.0f;
    const int targetId = targetObj ? targetObj->InstanceId() : 0;
    // Runs from the front, unlike the other look-ups, so the oldest matching reaction gives the
    // source.
    for (std::size_t i = 0; i < m_ImpactLogicInfos.size(); ++i) {
        // A live target is only a listed record's with its id.
        if (targetObj && m_TargetIds[i] != targetId)
            continue;
        const auto& record = m_ImpactLogicInfos[i];
        if (!record || !record->IsActive || record->LogicId == 0 || record->Target() != targetObj)
            continue;
        x = record->ImpactSrcPos.x;
        y = record->ImpactSrcPos.y;
        z = record->ImpactSrcPos.z;
        dir = record->ImpactSrcDir;
        return;
    }
}

// ---- Movement geometry ----

Engine::Vector3 GfxImpactSystem::GetImpactEndPos(const Engine::Vector3& startPos, const Engine::Quaternion& q,
                                                 const ImpactLogicInfo& info) const
{
    std::vector<float> parsed;
    const std::vector<float>* numbers = nullptr;
    if (info.ConfigCacheData) {
        numbers = &info.ConfigCacheData->MoveInfolist;
    } else if (info.ConfigData) {
        parsed = Converter::ConvertNumericList<float>(info.ConfigData->CurveMoveInfo);
        numbers = &parsed;
    } else {
        return startPos;
    }
    const std::vector<float>& n = *numbers;
    const int count = static_cast<int>(n.size());
    Engine::Vector3 sum;
    // The number at index 0 is skipped; then come groups of seven: a duration, a velocity and an
    // acceleration. The bound admits complete groups only: 8 numbers give one group, 7 give none.
    for (int i = 1; i < count - 6; i += 7) {
        const float t = n[static_cast<std::size_t>(i)];
        const auto at = [&](int k) { return n[static_cast<std::size_t>(i + k)]; };
        const float half = 0.5f * t * t;
        // Each section adds velocity times t plus half the acceleration times t squared, turned
        // into frame q. With t 0.5, forward velocity 4 and acceleration -8 it adds 2 - 1 = 1
        // forward.
        sum += q * Engine::Vector3{t * at(1) + half * at(4), t * at(2) + half * at(5), t * at(3) + half * at(6)};
    }
    return startPos + sum;
}

Engine::Vector3 GfxImpactSystem::GetImpactRealEndPos(const ImpactLogicInfo& info) const
{
    const Engine::Vector3 n = (info.AdjustPoint - info.NormalEndPoint).Normalized();
    // Dropping n.y keeps the result at the height of the adjust point, whatever the append
    // distance.
    return info.AdjustPoint + Engine::Vector3{n.x, 0.0f, n.z} * info.AdjustAppend;
}

Engine::Vector3 GfxImpactSystem::GetAdjustPoint(const Engine::Vector3& curPos, const ImpactLogicInfo& info) const
{
    const Engine::Vector3 real = GetImpactRealEndPos(info);
    // nd is the ground path of the curve alone and rd the one to the real end point. The turn and
    // the stretch below carry the first over towards the second, by the share AdjustDegreeXZ.
    const Engine::Vector3 nd = Horizontal(info.NormalEndPoint - info.OrignalPos);
    const Engine::Vector3 rd = Horizontal(real - info.OrignalPos);
    Engine::Vector3 result = curPos;
    if (info.AdjustDegreeXZ != kTiny) {
        const float ndLength = nd.Magnitude();
        const float rdLength = rd.Magnitude();
        // The turn about the vertical axis from nd to rd; none when either is zero.
        float angle = 0.0f;
        if (ndLength > 0.0f && rdLength > 0.0f) {
            // The difference of two headings can pass a full turn's seam, so it is brought to the
            // short way round. From heading 170 to -170 it is -340, which becomes 20; the other
            // way, 340 becomes -20.
            angle = (std::atan2(rd.x, rd.z) - std::atan2(nd.x, nd.z)) * 180.0f / kPi;
            while (angle < 0.0f)
                angle += 360.0f;
            while (angle >= 360.0f)
                angle -= 360.0f;
            if (angle > 180.0f)
                angle -= 360.0f;
        }
        // With a degree of 0.5 and lengths 4 and 6, half the angle is turned and the scale is (4 +
        // 2 * 0.5) / 4 = 1.25. A degree of 1 brings the curve's ground end onto the real one.
        const Engine::Quaternion r = Engine::Quaternion::Euler(0.0f, angle * info.AdjustDegreeXZ, 0.0f);
        float scale = 1.0f;
        if (ndLength < kTiny && rdLength < kTiny)
            scale = 1.0f;
        else if (ndLength < kTiny)
            scale = rdLength;
        else
            scale = (ndLength + (rdLength - ndLength) * info.AdjustDegreeXZ) / ndLength;
        result = (r * curPos) * scale;
    }
    float y = curPos.y;
    const float realRise = real.y - info.NormalEndPoint.y;
    const float normalRise = info.NormalEndPoint.y - info.OrignalPos.y;
    // Height is rescaled for logic 2 alone; the others keep the curve's own. The test on
    // normalRise also keeps the division away from zero.
    if (info.LogicId == 2 && std::fabs(y) > kTiny && std::fabs(info.AdjustDegreeY) > kTiny &&
        std::fabs(realRise) > kTiny && std::fabs(normalRise) > kTiny)
        y = y * std::fabs(realRise * info.AdjustDegreeY / normalRise);
    // Written last, because the scaling above has also changed the height in result.
    result.y = y;
    return result;
}
