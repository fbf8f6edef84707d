/*
 * Runs skill scripts on game objects and passes facing, skill and attack requests on to the logic
 * side. StartSkill gets a script instance, files it under the object's instance id and the skill
 * id, and starts it; Tick advances the filed runs until they finish, fail or lose their object.
 * Both Tick and StopSkill end a run through StopSkillInstance, which resets the instance for
 * reuse. While Tick walks the map, ended runs are only marked and queued, and they leave the map
 * after the walk.
 */
#include "GfxModule/Skill/GfxSkillSystem.h"

#include <algorithm>

#include "Common/Foundation/ExceptionBoundary.h"

#include "Common/DataTable/Skill/SkillConfigProvider.h"
#include "Common/DataTable/Skill/SkillLogicData.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/HomePath.h"
#include "Common/Foundation/LogSystem.h"
#include "GameObjects/Skills/SkillInfo.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/RobotLogicSystem.h"
#include "GfxModule/Skill/GfxTriggerTable.h"
#include "GfxModule/Skill/TriggerUtil.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Core/Profiler.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "SkillSystem/SkillConfigManager.h"
#include "SkillSystem/SkillInstance.h"
#include "SkillSystem/SkillScriptFiles.h"
#include "SkillSystem/SkillTrigerManager.h"

namespace {

constexpr float c_Pi = 3.1415927f;

// "Public/SkillDsl/" and the row's file name, written into path; the skill
// table names some files with that folder already, which is not doubled.
void SkillScriptPath(const std::string& dataFile, std::string& path)
{
    // path first holds the folder and slash for the comparison, then the result, so dataFile must
    // not refer to the same string. "a.dsl" has the folder put in front; a name that starts with
    // it is taken as it is.
    path.assign(c_SkillScriptFolder);
    path.push_back('/');
    if (dataFile.compare(0, path.size(), path) == 0)
        path.assign(dataFile);
    else
        path.append(dataFile);
}

// direction is in radians. The position is read back from the transform, so the logic gets it
// together with the new angle.
void ReportFacing(Engine::GameObject* obj, float direction, bool alsoWanted)
{
    const Engine::Vector3 pos = obj->GetTransform().Position();
    if (alsoWanted)
        LogicSystem::NotifyGfxUpdatePositionAndDir(obj, pos.x, pos.y, pos.z, 0.0f, direction, 0.0f);
    else
        LogicSystem::NotifyGfxUpdatePosition(obj, pos.x, pos.y, pos.z, 0.0f, direction, 0.0f);
}

}  // namespace

GfxSkillSystem::SkillLogicInfo::SkillLogicInfo(Engine::GameObject* obj, std::shared_ptr<SkillInstanceInfo> info)
    : m_Sender(obj)
    , m_SkillInfo(std::move(info))
{ }

GfxSkillSystem& GfxSkillSystem::Instance()
{
    // Made on the first call and shared by every caller from then on.
    static GfxSkillSystem s_Instance;
    return s_Instance;
}

void GfxSkillSystem::Init()
{
    TriggerUtil::RefreshCharacterLayer();
    // Taken off first, so that a second Init does not hook them twice.
    const FingerStatus fingerDown(&TriggerUtil::OnFingerDown);
    const FingerStatus fingerUp(&TriggerUtil::OnFingerUp);
    GfxSystem::OnFingerDown -= fingerDown;
    GfxSystem::OnFingerUp -= fingerUp;
    GfxSystem::OnFingerDown += fingerDown;
    GfxSystem::OnFingerUp += fingerUp;
    // The manager keeps the first factory of a keyword, so registering again changes nothing.
    RegisterGfxTriggers(SkillTrigerManager::Instance());
}

// Does nothing when the object is missing or already runs this skill. A run stopped during Tick
// keeps its key until the walk ends, so the same skill cannot start again on that object from
// within that Tick.
void GfxSkillSystem::StartSkill(int actorId, int targetId, const SkillInfo& skillinfo, float, bool, bool isMoving)
{
    Engine::GameObject* obj = LogicSystem::GetGameObject(actorId);
    if (obj == nullptr)
        return;
    const RunningSkillKey key = GetLogicInfoKey(obj->InstanceId(), skillinfo.SkillId);
    if (m_SkillLogicInfos.contains(key))
        return;
    // The sound and the fire particles play before the skill is looked up, so they do not depend
    // on its config.
    if (auto* audio = obj->GetComponent<Engine::AudioSource>())
        audio->Play();
    if (Engine::GameObject* fire = TriggerUtil::GetSubGameObjectByName(obj, "GunPoint_00/Fire"))
        if (auto* particles = fire->GetComponent<Engine::ParticleSystem>())
            particles->Play();
    Engine::GameObject* target = LogicSystem::GetGameObject(targetId);
    std::shared_ptr<SkillInstanceInfo> info = NewSkillInstance(skillinfo);
    if (!info)
        return;
    SkillInstance& instance = *info->m_SkillInstance;
    // The instance may come from an earlier run with another target, so these values are set on
    // each start. target is null when the target id has no object.
    instance.SetIsEquipSkill(false);
    instance.SetIsMoving(isMoving);
    info->isEquipSkill = false;
    instance.SetTarget(target);
    instance.SetTargetID(targetId);
    const int skillId = info->m_SkillId;
    // The run is filed before the callback and Start, so that code called from them can already
    // find it by its key to message or stop it. The local info shares ownership and keeps the
    // instance alive to the end of this method, even if the run is removed meanwhile.
    AddRunning(GetLogicInfoKey(obj->InstanceId(), skillId), obj, info);
    if (!m_SkillLogicInfos.contains(GetLogicInfoKey(obj->InstanceId(), skillId)))
        return;
    if (OnGfxShillStart)
        OnGfxShillStart(obj, skillId);
    LogicSystem::NotifyGfxAnimationStart(obj, true);
    instance.Start(obj);
}

// Tries three sources, cheapest first: the idle instance in the pool, a spare, then a new copy of
// the loaded template. Whichever is returned is marked as used, and null means the config row or
// the script could not be had.
std::shared_ptr<GfxSkillSystem::SkillInstanceInfo> GfxSkillSystem::NewSkillInstance(const SkillInfo& skillinfo)
{
    const int skillId = skillinfo.SkillId;
    if (auto pooled = GetUnusedSkillInstanceInfoFromPool(skillId)) {
        pooled->m_IsUsed = true;
        return pooled;
    }
    const auto* row = dynamic_cast<const SkillLogicData*>(
        SkillConfigProvider::Instance().ExtractData(SkillConfigType::SCT_SKILL, skillId));
    // The cast also gives null when the row is of another type, so that case is reported as a
    // missing config.
    if (row == nullptr || row->SkillDataFile.empty()) {
        LogSystem::Error("Can't find skill config, skill:{0} !", skillId);
        return nullptr;
    }
    SkillScriptPath(row->SkillDataFile, m_ScriptFile);
    HomePath::GetAbsolutePath(m_ScriptFile, m_ScriptPath);
    // Must come before TakeSpare, which compares each spare with the template that is loaded now.
    SkillConfigManager::Instance().LoadSkillIfNotExist(skillId, m_ScriptPath);
    // A spare is a copy of the loaded template that ran and was reset,
    // renewed as a new copy starts: it stands for the clone.
    std::shared_ptr<SkillInstanceInfo> info = TakeSpare(skillId);
    if (!info) {
        std::shared_ptr<const SkillInstance> prototype;
        std::unique_ptr<SkillInstance> instance = SkillConfigManager::Instance().NewSkillInstance(skillId, prototype);
        if (!instance) {
            LogSystem::Error("Can't load skill config, skill:{0} !", skillId);
            return nullptr;
        }
        info = std::make_shared<SkillInstanceInfo>();
        info->m_SkillId = skillId;
        info->m_SkillInstance = std::move(instance);
        // Held weakly: it tells which template the copy came from without keeping that template
        // alive after a reload.
        info->m_Prototype = prototype;
        info->m_PoolClears = m_PoolClears;
    }
    info->m_IsUsed = true;
    AddSkillInstanceInfoToPool(skillId, info);
    return info;
}

// Keeps an ended instance for later runs. It has to be idle, not yet a spare, made since the last
// pool clear, and its template must still exist; otherwise it is let go with its run.
void GfxSkillSystem::KeepSpare(const std::shared_ptr<SkillInstanceInfo>& info)
{
    if (!info || info->m_IsSpare || info->m_IsUsed || info->m_PoolClears != m_PoolClears || info->m_Prototype.expired())
        return;
    auto pool = m_SkillInstancePool.find(info->m_SkillId);
    if (pool != m_SkillInstancePool.end() &&
        std::find(pool->second.begin(), pool->second.end(), info) != pool->second.end())
        return;  // the pool hands it out itself
    info->m_IsSpare = true;
    m_SpareInstances[info->m_SkillId].push_back(info);
}

// Hands out the spare kept last. Spares made from a template that is no longer the loaded one are
// dropped first, since they would run an outdated script.
std::shared_ptr<GfxSkillSystem::SkillInstanceInfo> GfxSkillSystem::TakeSpare(int skillId)
{
    auto it = m_SpareInstances.find(skillId);
    if (it == m_SpareInstances.end() || it->second.empty())
        return nullptr;
    const std::shared_ptr<const SkillInstance> current =
        SkillConfigManager::Instance().GetSkillInstanceResource(skillId);
    std::vector<std::shared_ptr<SkillInstanceInfo>>& spares = it->second;
    std::erase_if(spares, [&current](const std::shared_ptr<SkillInstanceInfo>& spare) {
        if (current != nullptr && spare->m_Prototype.lock() == current)
            return false;
        spare->m_IsSpare = false;
        return true;
    });
    // With no template loaded, every spare was dropped above, so current is not null past this
    // point.
    if (spares.empty())
        return nullptr;
    std::shared_ptr<SkillInstanceInfo> spare = std::move(spares.back());
    spares.pop_back();
    spare->m_IsSpare = false;
    spare->m_SkillInstance->Renew(*current);
    return spare;
}

// Files a run, using a map node left by an earlier one when there is one, which saves an
// allocation. If the key is already taken, the run that holds it stays and the new one is dropped.
void GfxSkillSystem::AddRunning(const RunningSkillKey& key, Engine::GameObject* obj,
                                std::shared_ptr<SkillInstanceInfo> info)
{
    if (m_FreeRunningNodes.empty()) {
        m_SkillLogicInfos.emplace(key, SkillLogicInfo(obj, std::move(info)));
        return;
    }
    auto node = std::move(m_FreeRunningNodes.back());
    m_FreeRunningNodes.pop_back();
    // The key of a node can be changed only while it is outside the map, so key and run are both
    // filled in before the insert.
    node.key() = key;
    node.mapped() = SkillLogicInfo(obj, std::move(info));
    auto result = m_SkillLogicInfos.insert(std::move(node));
    if (!result.inserted) {
        result.node.mapped() = SkillLogicInfo(nullptr, nullptr);
        m_FreeRunningNodes.push_back(std::move(result.node));
    }
}

// extract invalidates iterators to this element alone. The emptied node waits in
// m_FreeRunningNodes for the next AddRunning.
void GfxSkillSystem::RemoveRunning(std::map<RunningSkillKey, SkillLogicInfo>::iterator it)
{
    auto node = m_SkillLogicInfos.extract(it);
    // The run's copy goes now, as it would with the node.
    node.mapped() = SkillLogicInfo(nullptr, nullptr);
    m_FreeRunningNodes.push_back(std::move(node));
}

std::shared_ptr<GfxSkillSystem::SkillInstanceInfo> GfxSkillSystem::GetUnusedSkillInstanceInfoFromPool(int skillId)
{
    auto it = m_SkillInstancePool.find(skillId);
    if (it == m_SkillInstancePool.end())
        return nullptr;
    for (const auto& info : it->second)
        if (!info->m_IsUsed)
            return info;
    return nullptr;
}

// The pool holds one instance per skill. Say two objects run the same skill: the second start
// finds the first instance busy and its own copy takes the place in the pool. The first lives on
// through its run and becomes a spare when that ends, while the second is handed out again by the
// pool.
void GfxSkillSystem::AddSkillInstanceInfoToPool(int skillId, std::shared_ptr<SkillInstanceInfo> info)
{
    std::vector<std::shared_ptr<SkillInstanceInfo>>& list = m_SkillInstancePool[skillId];
    list.clear();
    list.push_back(std::move(info));
}

// The reset comes first, so that an instance marked as unused is ready for its next run.
void GfxSkillSystem::RecycleSkillInstance(SkillInstanceInfo& info)
{
    info.m_SkillInstance->Reset();
    info.m_IsUsed = false;
}

// Ends one run from outside. The script's own stop or interrupt handler runs first, while the
// instance still has its state; StopSkillInstance resets it afterwards.
void GfxSkillSystem::StopSkill(int actorId, int skillId, bool isinterrupt)
{
    Engine::GameObject* obj = LogicSystem::GetGameObject(actorId);
    if (obj == nullptr)
        return;
    auto it = m_SkillLogicInfos.find(GetLogicInfoKey(obj->InstanceId(), skillId));
    if (it == m_SkillLogicInfos.end() || it->second.IsStopped())
        return;
    SkillInstance& instance = it->second.SkillInst();
    if (isinterrupt)
        instance.OnInterrupt(obj, 0);
    else
        instance.OnSkillStop(obj, 0);
    StopSkillInstance(it->second, isinterrupt);
    if (m_IsTicking) {
        // A trigger stopped it while the map is walked.
        it->second.MarkStopped();
        // Erasing here could remove the very element Tick stands on, so the key is queued and Tick
        // removes it after the walk.
        m_TickRemoveObj.push_back(it->first);
        return;
    }
    RemoveRunning(it);
}

// Shared end of a run. A normal stop reports to the logic in a fixed order: move control if the
// skill held it, then the animation, then the skill itself. An interruption just drops the move
// control flag.
void GfxSkillSystem::StopSkillInstance(SkillLogicInfo& info, bool isinterrupt)
{
    SkillInstance& instance = info.SkillInst();
    Engine::GameObject* sender = info.Sender();
    const bool controlsMove = instance.IsControlMove();
    if (!isinterrupt) {
        if (controlsMove) {
            LogicSystem::NotifyGfxMoveControlFinish(sender, info.SkillId(), true);
            instance.SetIsControlMove(false);
        }
        LogicSystem::NotifyGfxAnimationFinish(sender, true);
        LogicSystem::NotifyGfxStopSkill(sender, info.SkillId());
    } else if (controlsMove) {
        // The logic asked for the interruption: nothing goes back.
        instance.SetIsControlMove(false);
    }
    // KeepSpare refuses an instance that is in use, so recycling has to come first.
    RecycleSkillInstance(info.Info());
    KeepSpare(info.SharedInfo());
}

// The message is dropped without a report when the object is gone or the skill is not running on
// it.
void GfxSkillSystem::SendMessage(int actorId, int skillId, const std::string& msgId)
{
    Engine::GameObject* obj = LogicSystem::GetGameObject(actorId);
    if (obj == nullptr)
        return;
    auto it = m_SkillLogicInfos.find(GetLogicInfoKey(obj->InstanceId(), skillId));
    if (it != m_SkillLogicInfos.end() && !it->second.IsStopped())
        it->second.SkillInst().SendMessage(msgId);
}

void GfxSkillSystem::Tick()
{
    Engine::ProfilerSection profile("GfxSkillSystem.Tick");
    // Float arithmetic cut towards zero: 1/60 s gives 16,666 us.
    const auto delta = static_cast<std::int64_t>(Engine::Time::DeltaTime() * 1000.0f * 1000.0f);
    // From here StopSkill leaves the map's nodes alone. A trigger may still start a skill, because
    // inserting into a std::map keeps iterators valid; the new run is reached in this same walk if
    // its key sorts later.
    m_IsTicking = true;
    for (auto& [key, info] : m_SkillLogicInfos) {
        if (info.IsStopped())
            continue;
        Engine::GameObject* sender = info.Sender();
        SkillInstance& instance = info.SkillInst();
        try {
            // A run whose object no longer exists gets its stop handler instead of a tick, and
            // then ends below like a finished one.
            if (LogicSystem::ExistGameObject(sender)) {
                instance.Tick(sender, delta);
                if (!instance.IsFinished())
                    continue;
            } else {
                instance.OnSkillStop(sender, 0);
            }
        } catch (const std::exception& e) {
            // One failing script must not stop the others; its run ends as a normal stop.
            Boundary::LogCaught(e, "GfxSkillSystem.Tick skill {0} failed: {1}\n{2}", info.SkillId());
        }
        StopSkillInstance(info);
        info.MarkStopped();
        m_TickRemoveObj.push_back(key);
    }
    m_IsTicking = false;
    // Looked up again by key, so a key that was queued twice is removed once and missed the second
    // time.
    for (const RunningSkillKey& key : m_TickRemoveObj)
        if (auto it = m_SkillLogicInfos.find(key); it != m_SkillLogicInfos.end())
            RemoveRunning(it);
    m_TickRemoveObj.clear();
}

// Forgets the instances kept for reuse but leaves running ones alone. The counter catches those
// later: one made at count 3 no longer matches once this raises it to 4, so KeepSpare turns it
// away when its run ends.
void GfxSkillSystem::ClearSkillInstancePool()
{
    m_SkillInstancePool.clear();
    for (auto& [skillId, spares] : m_SpareInstances)
        for (const auto& spare : spares)
            spare->m_IsSpare = false;
    m_SpareInstances.clear();
    ++m_PoolClears;
}

void GfxSkillSystem::AddSkillProduct(std::shared_ptr<ISkillProduct>) { }

// Turns the object about the vertical axis. Euler takes degrees, so 1.5708 becomes 90, while the
// logic is sent the radians as given.
void GfxSkillSystem::ChangeDir(Engine::GameObject* obj, float direction)
{
    if (obj == nullptr)
        return;
    obj->GetTransform().SetRotation(Engine::Quaternion::Euler(0.0f, direction * 180.0f / c_Pi, 0.0f));
    ReportFacing(obj, direction, false);
}

// Turns the object as ChangeDir does, but reports through the call that carries position and
// direction together.
void GfxSkillSystem::ChangeAllDir(Engine::GameObject* obj, float direction)
{
    if (obj == nullptr)
        return;
    obj->GetTransform().SetRotation(Engine::Quaternion::Euler(0.0f, direction * 180.0f / c_Pi, 0.0f));
    ReportFacing(obj, direction, true);
}

// Height is left out, so the object does not tilt. A direction straight up or down, or zero,
// leaves the facing as it is, and the present yaw is still reported: 90 degrees goes out as about
// 1.571.
void GfxSkillSystem::ChangeDir(Engine::GameObject* obj, const Engine::Vector3& dir)
{
    if (obj == nullptr)
        return;
    const Engine::Vector3 flat(dir.x, 0.0f, dir.z);
    if (flat.SqrMagnitude() > 0.0f)
        obj->GetTransform().SetForward(flat);
    const float yaw = obj->GetTransform().Rotation().EulerAngles().y * c_Pi / 180.0f;
    ReportFacing(obj, yaw, false);
}

// Only asks the logic side for the skill; no instance is made until StartSkill is called.
void GfxSkillSystem::PushSkill(Engine::GameObject* obj, SkillCategory category, const Engine::Vector3& targetpos)
{
    LogicSystem::NotifyGfxStartSkill(obj, category, targetpos.x, targetpos.y, targetpos.z);
}

void GfxSkillSystem::BreakSkill(Engine::GameObject* obj, SkillCategory category)
{
    LogicSystem::NotifyGfxBreakSkill(obj, category);
}

void GfxSkillSystem::ChangeSkillControlMode(Engine::GameObject* obj, SkillControlMode mode)
{
    if (obj != nullptr)
        LogicSystem::NotifyGfxChangeSkillControlMode(obj, mode);
}

// Goes through the other overload and so shares its null check.
void GfxSkillSystem::ChangeSkillControlMode(Engine::GameObject* obj, bool touch)
{
    ChangeSkillControlMode(obj, touch ? SkillControlMode::kTouch : SkillControlMode::kJoystick);
}

void GfxSkillSystem::StartAttack(Engine::GameObject* obj, const Engine::Vector3& targetpos)
{
    LogicSystem::NotifyGfxStartAttack(obj, targetpos.x, targetpos.y, targetpos.z);
}

void GfxSkillSystem::StopAttack(Engine::GameObject* obj) { LogicSystem::NotifyGfxStopAttack(obj); }

void GfxSkillSystem::PushEquipSkill(Engine::GameObject* robot, int solt)
{
    RobotLogicSystem::NotifyGfxStartEquipSkill(robot, solt);
}

void GfxSkillSystem::BreakEquipSkill(Engine::GameObject* robot, int solt)
{
    RobotLogicSystem::NotifyGfxBreakEquipSkill(robot, solt);
}

// Returns a borrowed pointer: the run and the pool own the instance, so look it up again instead
// of storing it. A run that was stopped but still waits for removal counts as not running.
SkillInstance* GfxSkillSystem::FindRunningInstance(int actorId, int skillId) const
{
    Engine::GameObject* obj = LogicSystem::GetGameObject(actorId);
    if (obj == nullptr)
        return nullptr;
    auto it = m_SkillLogicInfos.find(GetLogicInfoKey(obj->InstanceId(), skillId));
    return it == m_SkillLogicInfos.end() || it->second.IsStopped() ? nullptr : &it->second.SkillInst();
}

// Gives 0 or 1, as adding to the pool replaces what was there. A busy instance is counted too.
int GfxSkillSystem::PooledInstanceCount(int skillId) const
{
    auto it = m_SkillInstancePool.find(skillId);
    return it == m_SkillInstancePool.end() ? 0 : static_cast<int>(it->second.size());
}

// May include spares of a replaced template, since those are dropped at the next TakeSpare.
int GfxSkillSystem::SpareInstanceCount(int skillId) const
{
    auto it = m_SpareInstances.find(skillId);
    return it == m_SpareInstances.end() ? 0 : static_cast<int>(it->second.size());
}

// Drops running skills without calling their stop handlers or telling the logic.
void GfxSkillSystem::ResetForTest()
{
    m_SkillLogicInfos.clear();
    m_FreeRunningNodes.clear();
    ClearSkillInstancePool();
    m_TickRemoveObj.clear();
    OnGfxShillStart = {};
}
