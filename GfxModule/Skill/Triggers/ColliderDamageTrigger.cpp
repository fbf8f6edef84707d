/*
 * Runs a damage volume for a skill: builds a collider on or near the caster and hits the objects
 * that enter it during a set time window. Load reads the timing and the volume's description;
 * Execute waits for the start time, lets Init build the volume once, then drives repeat hits and
 * held targets on later ticks. Enter and exit events come from the volume through handlers that
 * reach the trigger by a link. Both paths share the skill's damage pool, found through m_OwnSkill,
 * and the current hit-count id. Reset must send its last impacts and notices before it clears the
 * lists and m_OwnSkill, since both are needed to send them.
 */
#include "GfxModule/Skill/Triggers/ColliderDamageTrigger.h"

#include <algorithm>

#include "Common/Foundation/Format.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxModule/Skill/ScriptableDataUtility.h"
#include "GfxModule/Skill/SkillDamageManager.h"
#include "GfxModule/Skill/TriggerUtil.h"
#include "GfxModule/Skill/Triggers/TriggerParams.h"
#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/CharacterController.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Physics/Rigidbody.h"
#include "Platform/Engine/Primitive.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "ScriptableData/CallData.h"
#include "ScriptableData/FunctionData.h"
#include "SkillSystem/SkillInstance.h"

namespace {

// The terrain layer: its objects may carry a layer message but are never
// damaged and never count as the caster's own side.
constexpr int kTerrainLayer = 16;

// Gives null for a node that is not a call, and also for a null node, because dynamic_cast passes
// null through.
const ScriptableData::CallData* AsCall(const ScriptableData::ISyntaxComponent* node)
{
    return dynamic_cast<const ScriptableData::CallData*>(node);
}

// Erases one entry at most, so an object listed twice stays listed once. A reference that no
// longer resolves to obj does not match.
template <class T>
void RemoveFirst(std::vector<Engine::ObjectRef<T>>& list, const T* obj)
{
    auto it = std::find_if(list.begin(), list.end(), [obj](const auto& ref) { return ref.Get() == obj; });
    if (it != list.end())
        list.erase(it);
}

}

// ---- the volume's description ----

namespace {

std::string VectorText(const Engine::Vector3& v) { return StringFormat("({0}, {1}, {2})", v.x, v.y, v.z); }

}

// Each reference is resolved once and tested before use, so a lost parent, target or node prints
// as empty text.
std::string AttachTargetInfo::ToString() const
{
    Engine::GameObject* parent = ParentObj.Get();
    Engine::GameObject* target = TargetObj.Get();
    Engine::Transform* node = AttachNode.Get();
    return "Parent:" + (parent ? parent->Name() : std::string()) +
           " Target:" + (target ? target->Name() : std::string()) +
           "AttachNodePos:" + (node ? VectorText(node->Position()) : std::string()) +
           " ParentPos:" + VectorText(ParentPos);
}

// Statements that are not calls or have an unknown id are skipped. Statements are applied in order
// to the same fields, so when two collider statements are given, the later one decides the type
// and overwrites the values it carries.
void ColliderTriggerInfo::Load(const std::vector<const ScriptableData::ISyntaxComponent*>& statements)
{
    for (const ScriptableData::ISyntaxComponent* statement : statements) {
        const ScriptableData::CallData* call = AsCall(statement);
        if (call == nullptr)
            continue;
        const std::string_view id = call->GetId();
        const int num = call->GetParamNum();
        if (id == "scenecollider") {
            if (num >= 2) {
                m_ColliderType = ColliderType::kSceneCollider;
                m_Prefab = DamageTriggerParams::Text(*call, 0);
                // A second parameter that is not a call leaves the position as it stood, while the
                // type and prefab are still taken.
                if (const ScriptableData::CallData* pos = AsCall(call->GetParam(1)))
                    m_Position = ScriptableDataUtility::CalcVector3(pos);
            }
        } else if (id == "bonecollider") {
            if (num >= 3) {
                m_ColliderType = ColliderType::kBoneCollider;
                m_Prefab = DamageTriggerParams::Text(*call, 0);
                m_Bone = DamageTriggerParams::Text(*call, 1);
                m_IsAttach = DamageTriggerParams::Bool(*call, 2);
            }
        } else if (id == "sceneboxcollider") {
            // The type is set before the parameter count is checked, so a shorter statement still
            // selects a box, with its size, pose and flags as they stood.
            m_ColliderType = ColliderType::kSceneBoxCollider;
            if (num >= 5) {
                m_Size = ScriptableDataUtility::CalcVector3(AsCall(call->GetParam(0)));
                m_Position = ScriptableDataUtility::CalcVector3(AsCall(call->GetParam(1)));
                m_Eular = ScriptableDataUtility::CalcEularRotation(AsCall(call->GetParam(2)));
                m_IsAttach = DamageTriggerParams::Bool(*call, 3);
                m_IsShow = DamageTriggerParams::Bool(*call, 4);
            }
        } else if (id == "boneboxcollider") {
            m_ColliderType = ColliderType::kBoneBoxCollider;
            if (num >= 6) {
                m_Size = ScriptableDataUtility::CalcVector3(AsCall(call->GetParam(0)));
                m_Bone = DamageTriggerParams::Text(*call, 1);
                m_Position = ScriptableDataUtility::CalcVector3(AsCall(call->GetParam(2)));
                m_Eular = ScriptableDataUtility::CalcEularRotation(AsCall(call->GetParam(3)));
                m_IsAttach = DamageTriggerParams::Bool(*call, 4);
                m_IsShow = DamageTriggerParams::Bool(*call, 5);
            }
        } else if (id == "stateimpact") {
            // There is one impact per state: a later statement for the same state replaces the
            // earlier one.
            auto impact = std::make_shared<const StateImpact>(TriggerUtil::ParseStateImpact(*call));
            (*m_StateImpacts)[impact->m_State] = impact;
        } else if (id == "oncollidelayer") {
            // An empty message is not stored, because GetCollideLayerMessage uses empty text to
            // say that a layer has no message.
            if (num >= 2 && !call->GetParamId(1).empty()) {
                int layer = Engine::LayerMask::NameToLayer(call->GetParamId(0));
                if (layer == 0)
                    layer = 24;
                (*m_CollideLayerHandler)[layer] = DamageTriggerParams::Text(*call, 1);
            }
        } else if (id == "attachenemy") {
            if (num >= 8) {
                AttachConfig& config = *m_AttachConfig;
                // Set only when the full set of eight parameters is there. It switches
                // OnTriggerEnter from sending the state impacts to holding the target on the
                // volume.
                config.IsAttachEnemy = true;
                config.AttachNodeName = DamageTriggerParams::Text(*call, 0);
                config.AttachRotation = ScriptableDataUtility::CalcVector3(AsCall(call->GetParam(1)));
                config.AttachImpact = DamageTriggerParams::Int(*call, 2);
                config.AttachImpactTime = DamageTriggerParams::Int(*call, 3);
                config.FallImpact = DamageTriggerParams::Int(*call, 4);
                config.FallImpactTime = DamageTriggerParams::Int(*call, 5);
                config.FinalImpact = DamageTriggerParams::Int(*call, 6);
                config.FinalImpactTime = DamageTriggerParams::Int(*call, 7);
            }
        }
    }
}

// Empty text means no message for this layer. The lookup uses find, so asking about an unlisted
// layer adds no entry.
std::string ColliderTriggerInfo::GetCollideLayerMessage(int layer) const
{
    auto it = m_CollideLayerHandler->find(layer);
    return it == m_CollideLayerHandler->end() ? std::string() : it->second;
}

// The destroy handler goes to the box volumes only; a volume made from a prefab gets the enter and
// exit handlers.
void ColliderTriggerInfo::CreateTriger(Engine::GameObject* obj, float lifeSeconds, const ColliderHandler& onEnter,
                                       const ColliderHandler& onExit, const ColliderDestroyHandler& onDestroy)
{
    switch (m_ColliderType) {
    case ColliderType::kSceneCollider:
    case ColliderType::kBoneCollider:
        CreateSceneOrBoneCollider(obj, lifeSeconds, onEnter, onExit);
        break;
    case ColliderType::kSceneBoxCollider:
    case ColliderType::kBoneBoxCollider:
        CreateBoxCollider(obj, lifeSeconds, onEnter, onExit, onDestroy);
        break;
    }
}

namespace {

// The caster's node of that name, or the caster itself.
Engine::Transform& CarrierOf(Engine::GameObject* caster, const std::string& bone)
{
    // A missing node is no error: the volume is then carried by the caster's own transform.
    if (Engine::Transform* node = TriggerUtil::GetChildNodeByName(caster, bone))
        return *node;
    return caster->GetTransform();
}

// A rotation that was never loaded reads as no turn.
Engine::Quaternion UsableRotation(const Engine::Quaternion& rotation)
{
    // A real rotation has length 1, so four zeros can't be a turn and are replaced before they
    // reach the transform.
    if (rotation.x == 0.0f && rotation.y == 0.0f && rotation.z == 0.0f && rotation.w == 0.0f)
        return Engine::Quaternion::Identity();
    return rotation;
}

}

// Builds the volume from a prefab. The handlers can't be set directly, since the receiving
// component may sit on a child, so they are broadcast by method name; a prefab without a receiver
// is accepted silently.
void ColliderTriggerInfo::CreateSceneOrBoneCollider(Engine::GameObject* obj, float lifeSeconds,
                                                    const ColliderHandler& onEnter, const ColliderHandler& onExit)
{
    Engine::GameObject* collider = ResourceSystem::NewObject(m_Prefab, lifeSeconds);
    if (collider == nullptr) {
        Engine::Console::LogError("------create collider failed! " + m_Prefab);
        return;
    }
    m_Collider = collider;
    collider->BroadcastMessage("SetOnTriggerEnter", onEnter, Engine::MessageOptions::DontRequireReceiver);
    collider->BroadcastMessage("SetOnTriggerExit", onExit, Engine::MessageOptions::DontRequireReceiver);
    Engine::Transform& transform = collider->GetTransform();
    if (m_ColliderType == ColliderType::kBoneCollider) {
        // The local pose is zeroed after parenting, which puts the volume exactly on the node
        // whatever pose the prefab had.
        transform.SetParent(&CarrierOf(obj, m_Bone), false);
        transform.SetLocalPosition(Engine::Vector3());
        transform.SetLocalRotation(Engine::Quaternion::Identity());
        // Without attachment the node serves only to place the volume. Detaching with the world
        // pose kept leaves it where the node was at this moment, and it no longer follows.
        if (!m_IsAttach)
            transform.SetParent(nullptr, true);
    } else {
        const Engine::Transform& caster = obj->GetTransform();
        // The offset is in the caster's frame and turns with it. For a caster turned 90 degrees
        // about y, an offset of (0, 0, 2) lands 2 units along world x.
        transform.SetPosition(caster.Position() + caster.Rotation() * m_Position);
    }
}

// Builds the volume from a cube primitive, so the component is added here and its handlers are set
// directly instead of by broadcast.
void ColliderTriggerInfo::CreateBoxCollider(Engine::GameObject* obj, float lifeSeconds, const ColliderHandler& onEnter,
                                            const ColliderHandler& onExit, const ColliderDestroyHandler& onDestroy)
{
    Engine::GameObject* cube = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
    Engine::Transform& transform = cube->GetTransform();
    transform.SetLocalScale(m_Size);
    cube->GetComponent<Engine::BoxCollider>()->SetTrigger(true);
    const int layer = Engine::LayerMask::NameToLayer("DamageCollider");
    // A negative index means the layer name is not defined; the cube then keeps the layer it was
    // made with.
    if (layer >= 0)
        cube->SetLayer(layer);
    auto* body = cube->AddComponent<Engine::Rigidbody>();
    body->SetUseGravity(false);
    // Only its carrier moves the volume.
    body->SetKinematic(true);
    auto* script = cube->AddComponent<ColliderScript>();
    script->SetOnTriggerEnter(onEnter);
    script->SetOnTriggerExit(onExit);
    script->SetOnDestroy(onDestroy);
    // Only the renderer goes, so a hidden volume still collides. It is removed at once, before the
    // cube can be drawn.
    if (!m_IsShow)
        Engine::DestroyNow(cube->GetComponent<Engine::MeshRenderer>());
    Engine::Transform& carrier =
        m_ColliderType == ColliderType::kBoneBoxCollider ? CarrierOf(obj, m_Bone) : obj->GetTransform();
    // The scale was set while the cube had no parent, and parenting with the world pose kept
    // preserves it: under a carrier scaled by 2, a size of 4 stays 4 in the world. The position
    // and rotation set next are local, so they count from the carrier.
    transform.SetParent(&carrier, true);
    transform.SetLocalPosition(m_Position);
    transform.SetLocalRotation(UsableRotation(m_Eular));
    if (!m_IsAttach)
        transform.SetParent(nullptr, true);
    m_Collider = cube;
    // The delay runs from creation, so the volume goes away by itself even if the trigger is reset
    // earlier or later.
    Engine::Destroy(cube, lifeSeconds);
}

// ---- the forwarding component ----

void ColliderScript::DeclareMethods(Engine::MethodTable& methods)
{
    // These strings must match the names broadcast in CreateSceneOrBoneCollider. The broadcast
    // requires no receiver, so a mismatch would raise no error and the volume would simply report
    // nothing.
    methods.Add("SetOnTriggerEnter", &ColliderScript::SetOnTriggerEnter);
    methods.Add("SetOnTriggerExit", &ColliderScript::SetOnTriggerExit);
    methods.Add("SetOnDestroy", &ColliderScript::SetOnDestroy);
}

void ColliderScript::RegisterComponent()
{
    // A function-local static is initialised once, so the calls made by later Loads don't register
    // the component again.
    static const bool s_Registered = Engine::ComponentRegistry::Register<ColliderScript>("ColliderScript");
    (void)s_Registered;
}

void ColliderScript::OnTriggerEnter(Engine::Collider& other) { m_OnTrigerEnter.InvokeIfAny(&other); }

void ColliderScript::OnTriggerExit(Engine::Collider& other) { m_OnTrigerExit.InvokeIfAny(&other); }

void ColliderScript::OnDestroy() { m_OnDestroy.InvokeIfAny(); }

// ---- the trigger ----

void ColliderDamageTriger::Load(const ScriptableData::FunctionData& funcData)
{
    // Before any collider template that carries the component is made.
    ColliderScript::RegisterComponent();
    // With fewer than six parameters none is read, so the timing is taken as a whole or left at
    // its former values.
    if (const ScriptableData::CallData* call = funcData.GetCall(); call != nullptr && call->GetParamNum() >= 6) {
        m_StartTime = DamageTriggerParams::Int64(*call, 0);
        m_RemainTime = DamageTriggerParams::Int64(*call, 1);
        m_IsClearWhenFinish = DamageTriggerParams::Bool(*call, 2);
        m_IsAlwaysEnterDamage = DamageTriggerParams::Bool(*call, 3);
        m_DamageInterval = DamageTriggerParams::Int64(*call, 4);
        m_MaxDamageTimes = DamageTriggerParams::Int(*call, 5);
    }
    std::vector<const ScriptableData::ISyntaxComponent*> statements(funcData.Statements().begin(),
                                                                    funcData.Statements().end());
    // A fresh description replaces the old one, so nothing from an earlier Load mixes with these
    // statements.
    m_ColliderInfo.emplace();
    m_ColliderInfo->Load(statements);
}

// Both ends of the window are inclusive. With a start of 200 and a remaining time of 500, ticks
// from 200 to 700 work, and a tick at 701 clears up and returns false. A tick before the start
// returns true so that the trigger is kept waiting.
bool ColliderDamageTriger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t,
                                   std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (sender == nullptr)
        return false;
    if (curSectionTime > m_StartTime + m_RemainTime) {
        ClearDamagedObjIfNeed();
        return false;
    }
    if (!m_IsInited)
        Init(sender, instance);
    // While damage is disabled, repeat hits pause and held targets are not moved. The hit-count id
    // is refreshed first so that the hits sent by the next two calls carry the current one.
    if (instance.IsDamageEnable()) {
        UpdateHitCount();
        UpdateMoreTimeEffectObjects(instance);
        UpdateAttachObjects();
    }
    return true;
}

// The skill, owner, hit-count id and damage pool must be in place before the volume is created,
// because its callbacks depend on them: without m_OwnSkill, Pool gives null and an enter would be
// dropped.
void ColliderDamageTriger::Init(Engine::GameObject* sender, SkillInstance& instance)
{
    m_IsInited = true;
    m_OwnSkill = &instance;
    m_Owner = sender;
    m_CurHitCountId = TriggerUtil::NextHitCountId();
    m_LastHitCountTime = instance.CurTime();
    SkillDamageManager::FindOrCreate(instance, sender);
    if (!m_ColliderInfo)
        return;
    using Link = TrigerLink<ColliderDamageTriger>;
    // The handlers capture a link handle instead of this, because the volume lives on its own
    // timer and may still report after the trigger is gone. Reach then gives null and the event is
    // ignored.
    const Link::Handle link = m_Link.HandOut(*this);
    ColliderHandler onEnter([link](Engine::Collider* collider) {
        if (ColliderDamageTriger* trigger = Link::Reach(link))
            trigger->OnTriggerEnter(collider);
    });
    ColliderHandler onExit([link](Engine::Collider* collider) {
        if (ColliderDamageTriger* trigger = Link::Reach(link))
            trigger->OnTriggerExit(collider);
    });
    ColliderDestroyHandler onDestroy([link]() {
        if (ColliderDamageTriger* trigger = Link::Reach(link))
            trigger->OnDestroy();
    });
    // The window is in milliseconds and the volume's life in seconds: 1500 becomes 1.5.
    m_ColliderInfo->CreateTriger(sender, static_cast<float>(m_RemainTime) / 1000.0f, onEnter, onExit, onDestroy);
}

// Null before Init and after Reset, when m_OwnSkill is not set. Callers test for null, which is
// what turns a late event from the volume into a no-op.
SkillDamageManager* ColliderDamageTriger::Pool() const
{
    return m_OwnSkill != nullptr ? SkillDamageManager::Find(*m_OwnSkill) : nullptr;
}

// Handles one object entering the volume, in order: skip the caster's side, send the layer's
// message, then try to damage. The order matters, since a layer message is due even when damage is
// disabled or the object is terrain.
void ColliderDamageTriger::OnTriggerEnter(Engine::Collider* collider)
{
    SkillDamageManager* pool = Pool();
    if (pool == nullptr || collider == nullptr || !m_ColliderInfo)
        return;
    Engine::GameObject* obj = &collider->GetGameObject();
    const int layer = obj->Layer();
    const std::string message = m_ColliderInfo->GetCollideLayerMessage(layer);
    if (layer != kTerrainLayer && pool->IsColliderSelf(obj))
        return;
    if (!message.empty())
        m_OwnSkill->SendMessage(message);
    if (!m_OwnSkill->IsDamageEnable() || layer == kTerrainLayer || SkillDamageManager::IsUserStandUp(obj))
        return;
    // An object the pool turns down gets no impact here, so a second collider or a second entry
    // doesn't by itself mean a second hit.
    if (pool->AddDamagedObject(obj)) {
        UpdateHitCount();
        // The two ways exclude each other: a held target gets the attach impact and is not listed
        // for repeat hits.
        if (m_ColliderInfo->GetAttachConfig().IsAttachEnemy) {
            AddAttachObject(collider);
        } else {
            pool->SendImpactToObject(pool->GetOwner(), obj, &m_ColliderInfo->GetStateImpacts(), m_OwnSkill->SkillId(),
                                     m_CurHitCountId);
            // Repeat hits need a positive interval; with zero the target is hit on entry and not
            // again by the tick.
            if (m_DamageInterval > 0)
                AddMoreTimeEffectObject(obj);
            if (m_IsAlwaysEnterDamage)
                m_LeaveDelObjects.emplace_back(obj);
            m_DamagedObjects.emplace_back(obj);
        }
    }
    // This asks about the pool as a whole, not about this object, so an entry that was turned down
    // above can still send the message.
    if (pool->IsDamagedEnemy())
        m_OwnSkill->SendMessage("oncollide");
}

void ColliderDamageTriger::OnTriggerExit(Engine::Collider* collider)
{
    if (collider == nullptr)
        return;
    Engine::GameObject* obj = &collider->GetGameObject();
    if (m_IsAlwaysEnterDamage) {
        RemoveFirst(m_LeaveDelObjects, obj);
        if (SkillDamageManager* pool = Pool()) {
            // Taking the object out of the pool lets its next entry be accepted as a new hit,
            // which is how damage on every entry works.
            pool->RemoveGameObject(obj);
            Engine::Vector3 dropPoint;
            // A target that was held may have been carried to a place where it can't be left;
            // dropPoint is used only when the call reports that a new point is needed.
            if (m_ColliderInfo && m_ColliderInfo->GetAttachConfig().IsAttachEnemy &&
                TriggerUtil::NeedCalculateNpcDropPoint(pool->GetOwner(), obj, dropPoint))
                obj->GetTransform().SetPosition(dropPoint);
        }
    }
    if (m_DamageInterval > 0) {
        // Leaving the volume ends the repeat hits. One erase is enough, since
        // AddMoreTimeEffectObject lists an object once.
        auto it = std::find_if(m_MoreTimesEffectObjects.begin(), m_MoreTimesEffectObjects.end(),
                               [obj](const EffectObjectInfo& info) { return info.TargetObj.Get() == obj; });
        if (it != m_MoreTimesEffectObjects.end())
            m_MoreTimesEffectObjects.erase(it);
    }
}

void ColliderDamageTriger::UpdateHitCount()
{
    if (!m_Owner || m_OwnSkill == nullptr)
        return;
    // A strike keeps its hit-count id for MinHitCountCD of skill time; later
    // hits count as a new strike. Renewing the id only while hits come less
    // than that apart would give every tick's hit an id of its own and, after
    // one pause, join every later strike of the run under a single id.
    const std::int64_t now = m_OwnSkill->CurTime();
    // Suppose the gap were 200 and the last id was taken at 1000: a hit at 1100 keeps the id, and
    // a hit at 1200 takes a new one and starts the next span at 1200.
    if (now - m_LastHitCountTime >= TriggerUtil::MinHitCountCD()) {
        m_CurHitCountId = TriggerUtil::NextHitCountId();
        m_LastHitCountTime = now;
    }
}

// An object already listed is left alone; a second entry would double its repeat hits.
void ColliderDamageTriger::AddMoreTimeEffectObject(Engine::GameObject* obj)
{
    for (const EffectObjectInfo& info : m_MoreTimesEffectObjects) {
        if (info.TargetObj.Get() == obj)
            return;
    }
    const float now = static_cast<float>(m_OwnSkill->CurTime()) / 1000.0f;
    EffectObjectInfo info;
    info.TargetObj = obj;
    info.StartEffectTime = now;
    // The entry itself has already hit, so the first repeat comes one full interval later:
    // entering at 1000 ms with an interval of 500 makes it due at 1.5 s.
    info.NextEffectTime = now + static_cast<float>(m_DamageInterval) / 1000.0f;
    m_MoreTimesEffectObjects.push_back(info);
}

void ColliderDamageTriger::UpdateMoreTimeEffectObjects(SkillInstance& instance)
{
    SkillDamageManager* pool = Pool();
    if (pool == nullptr || !m_ColliderInfo)
        return;
    const float now = static_cast<float>(instance.CurTime()) / 1000.0f;
    for (EffectObjectInfo& info : m_MoreTimesEffectObjects) {
        if (info.NextEffectTime > now)
            continue;
        // The next time is counted from the planned time, not from now, so uneven ticks don't
        // shift the rhythm. Each tick sends one hit at most per target: if 1.5 was due and the
        // tick comes at 2.6, the next is set to 2.0 and falls due again on the following tick.
        info.NextEffectTime += static_cast<float>(m_DamageInterval) / 1000.0f;
        if (Engine::GameObject* target = info.TargetObj.Get())
            pool->SendImpactToObject(pool->GetOwner(), target, &m_ColliderInfo->GetStateImpacts(), instance.SkillId(),
                                     m_CurHitCountId);
    }
}

// Starts holding a target on the volume: picks the point where its node is held, places it there
// and sends the attach impact. Without a volume or pool nothing is recorded.
void ColliderDamageTriger::AddAttachObject(Engine::Collider* collider)
{
    Engine::GameObject* volume = m_ColliderInfo->GetCollider();
    SkillDamageManager* pool = Pool();
    if (volume == nullptr || pool == nullptr)
        return;
    const AttachConfig& config = m_ColliderInfo->GetAttachConfig();
    Engine::GameObject* obj = &collider->GetGameObject();
    AttachTargetInfo info;
    info.ParentObj = volume;
    info.TargetObj = obj;
    Engine::Transform* node = TriggerUtil::GetChildNodeByName(obj, config.AttachNodeName);
    info.AttachNode = node;
    if (node != nullptr) {
        Engine::Vector3 hold = volume->GetTransform().Position();
        // The node is held at the nearest point of the volume's world bounds, or at the volume's
        // position if it has no collider.
        if (const auto* shape = volume->GetComponent<Engine::Collider>())
            hold = shape->WorldBounds().ClosestPoint(node->Position());
        // Stored in the volume's own space, so the held point moves and turns with the volume.
        info.ParentPos = volume->GetTransform().InverseTransformPoint(hold);
    }
    info.Rotate = config.AttachRotation;
    info.MoveControler = obj->GetComponent<Engine::CharacterController>();
    m_AttachedObjects.push_back(info);
    // Places the target at once instead of on the next tick. The result is not needed: if the
    // target can't be held, UpdateAttachObjects meets the same failure and lets it fall.
    UpdateAttachTargetPos(m_AttachedObjects.back());
    LogicSystem::NotifyGfxMoveControlStart(obj, m_OwnSkill->SkillId(), true);
    pool->SendImpactToObject(pool->GetOwner(), obj, config.AttachImpact, config.AttachImpactTime, m_OwnSkill->SkillId(),
                             m_CurHitCountId);
}

// Moves the target so that its node, not its root, sits on the held point. Returns false when it
// can't be held: the node, volume or target is gone, or it has no character controller.
bool ColliderDamageTriger::UpdateAttachTargetPos(AttachTargetInfo& info)
{
    Engine::Transform* node = info.AttachNode.Get();
    Engine::GameObject* volume = info.ParentObj.Get();
    Engine::GameObject* obj = info.TargetObj.Get();
    if (node == nullptr || volume == nullptr || obj == nullptr)
        return false;
    Engine::Transform& transform = obj->GetTransform();
    transform.SetRotation(volume->GetTransform().Rotation() * Engine::Quaternion::Euler(info.Rotate));
    // Measured after the turn, because turning the target also moves its node. With the root at
    // (2, 0, 0) and the node at (2, 1, 0) the offset is (0, -1, 0); a held point of (5, 1, 0) then
    // puts the root at (5, 0, 0) and the node on the point.
    const Engine::Vector3 offset = transform.Position() - node->Position();
    const Engine::Vector3 hold = volume->GetTransform().TransformPoint(info.ParentPos);
    if (!info.MoveControler)
        return false;
    transform.SetPosition(hold + offset);
    return true;
}

void ColliderDamageTriger::UpdateAttachObjects()
{
    SkillDamageManager* pool = Pool();
    if (pool == nullptr || !m_ColliderInfo)
        return;
    const AttachConfig& config = m_ColliderInfo->GetAttachConfig();
    // Goes backwards because entries are erased on the way: only those already visited shift down.
    for (std::size_t i = m_AttachedObjects.size(); i-- > 0;) {
        AttachTargetInfo& info = m_AttachedObjects[i];
        // When the volume itself is gone, the entry stays without a fall impact, so that Reset can
        // still tell the target that move control has finished.
        if (!info.ParentObj)
            continue;
        if (UpdateAttachTargetPos(info))
            continue;
        // Read before the erase, which makes info refer to another entry or to none.
        Engine::GameObject* obj = info.TargetObj.Get();
        m_AttachedObjects.erase(m_AttachedObjects.begin() + static_cast<std::ptrdiff_t>(i));
        if (obj != nullptr)
            pool->SendImpactToObject(pool->GetOwner(), obj, config.FallImpact, config.FallImpactTime,
                                     m_OwnSkill->SkillId(), m_CurHitCountId);
    }
}

// Sends the closing impact to targets still held. An entry whose volume or target has been
// destroyed is passed over, and if the trigger never started there is no pool and nothing is sent.
void ColliderDamageTriger::SendFinalImpact()
{
    SkillDamageManager* pool = Pool();
    if (pool == nullptr || !m_ColliderInfo)
        return;
    UpdateHitCount();
    const AttachConfig& config = m_ColliderInfo->GetAttachConfig();
    for (std::size_t i = m_AttachedObjects.size(); i-- > 0;) {
        const AttachTargetInfo& info = m_AttachedObjects[i];
        Engine::GameObject* obj = info.TargetObj.Get();
        if (info.ParentObj && obj != nullptr)
            pool->SendImpactToObject(pool->GetOwner(), obj, config.FinalImpact, config.FinalImpactTime,
                                     m_OwnSkill->SkillId(), m_CurHitCountId);
    }
}

// Takes this trigger's hit objects out of the skill's shared pool when the statement asks for it;
// otherwise they stay there after the trigger ends.
void ColliderDamageTriger::ClearDamagedObjIfNeed()
{
    SkillDamageManager* pool = Pool();
    if (m_IsClearWhenFinish && pool != nullptr) {
        for (const auto& ref : m_DamagedObjects) {
            if (Engine::GameObject* obj = ref.Get())
                pool->RemoveGameObject(obj);
        }
    }
    // Emptied in either case, so the call from Reset after Execute has already ended the window
    // finds nothing left to remove.
    m_DamagedObjects.clear();
}

// Also works on a trigger that never ran, since the lists are empty and Pool gives null. The final
// impact and the finish notices read m_AttachedObjects and m_OwnSkill, so both are cleared only
// afterwards.
void ColliderDamageTriger::Reset()
{
    SendFinalImpact();
    if (m_OwnSkill != nullptr) {
        for (const AttachTargetInfo& info : m_AttachedObjects) {
            if (Engine::GameObject* obj = info.TargetObj.Get())
                LogicSystem::NotifyGfxMoveControlFinish(obj, m_OwnSkill->SkillId(), true);
        }
    }
    ClearDamagedObjIfNeed();
    m_LeaveDelObjects.clear();
    m_MoreTimesEffectObjects.clear();
    m_AttachedObjects.clear();
    m_IsInited = false;
    // From here on Pool gives null, so an enter event from a volume that outlives this run does
    // nothing.
    m_OwnSkill = nullptr;
    m_Owner = Engine::ObjectRef<Engine::GameObject>();
}
