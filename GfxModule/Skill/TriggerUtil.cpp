/*
 * Gives the skill triggers their common tools: finding nodes and targets, following summon links,
 * arbitrating the camera, measuring the ground and reporting positions to the logic. Target
 * searches return plain lists, which FiltEnimy or FiltByRelation narrow and GetObjectByPriority
 * reduces to one object. Relations, owners and life come from the shared records that LogicSystem
 * hands out, whereas places and angles come from the engine's transforms. The camera token, the
 * hit counter and the character layer mask are shared by all callers. Changes made to a transform
 * here reach the logic only through the UpdateObj methods.
 */
#include "GfxModule/Skill/TriggerUtil.h"

#include <cmath>
#include <optional>

#include "Common/Foundation/Converter.h"
#include "Common/Foundation/LogSystem.h"
#include "GameObjects/Characters/CharacterInfo.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxModule/Skill/SkillDamageManager.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Physics/CharacterController.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Physics/Physics.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "ScriptableData/CallData.h"

namespace {

// Bounds each walk along summon links, so that a cycle in the records cannot hang the caller.
constexpr int c_MaxSummonWalk = 10000;
// The number of times a drop point may be shifted before the search settles for the carrier's own
// place.
constexpr int c_MaxDropCorrections = 13;
constexpr float c_RayHitMaxDistance = 200.0f;

// Empty until the first use; afterwards it holds the mask until RefreshCharacterLayer builds it
// again.
std::optional<int> s_CharacterLayer;

int ComputeCharacterLayer()
{
    return static_cast<int>(
        Engine::LayerMask::GetMask({"Player", "Monster", "NoBlockPlayer", "NoBlockMonster", "Default", "OtherRobot"})
            .Value);
}

Engine::Vector3 Flatten(const Engine::Vector3& v) { return {v.x, 0.0f, v.z}; }

Engine::Vector3 PositionOf(const Engine::GameObject* obj) { return obj->GetTransform().Position(); }

float YawDegrees(const Engine::GameObject* obj) { return obj->GetTransform().Rotation().EulerAngles().y; }

// Depth first, the node itself before its children, so the first match in that order wins. An
// inactive child is skipped with its whole subtree, but the starting node is not tested for being
// active.
Engine::Transform* FindActiveNode(Engine::Transform& node, std::string_view name)
{
    if (node.GetGameObject().Name() == name)
        return &node;
    for (int i = 0; i < node.ChildCount(); ++i) {
        Engine::Transform* child = node.GetChild(i);
        if (child == nullptr || !child->GetGameObject().ActiveInHierarchy())
            continue;
        if (Engine::Transform* found = FindActiveNode(*child, name))
            return found;
    }
    return nullptr;
}

Engine::Transform* AirWallOf(const Engine::Vector3& n, float r)
{
    const Engine::LayerMask mask = Engine::LayerMask::GetMask({"AirWall"});
    for (Engine::Collider* collider : Engine::Physics::OverlapSphere(n, r, mask)) {
        // Only an object with a solid box counts as a wall; trigger boxes and other collider
        // shapes are passed over. The first match is returned, not the nearest.
        auto* box = collider->GetGameObject().GetComponent<Engine::BoxCollider>();
        if (box != nullptr && !box->IsTrigger())
            return &collider->GetGameObject().GetTransform();
    }
    return nullptr;
}

}  // namespace

int TriggerUtil::CHARACTER_LAYER()
{
    if (!s_CharacterLayer)
        s_CharacterLayer = ComputeCharacterLayer();
    return *s_CharacterLayer;
}

// Replaces the cached mask at once, whether or not it had been built before.
void TriggerUtil::RefreshCharacterLayer() { s_CharacterLayer = ComputeCharacterLayer(); }

// Increments before returning, so successive calls give rising ids and hits that share an id must
// pass on the same returned value.
std::int64_t TriggerUtil::NextHitCountId() { return ++m_HitCountId; }

void TriggerUtil::OnFingerDown(std::shared_ptr<GestureArgs>)
{
    // The touch is recorded on the local player's record alone, so IsTouching can be true for
    // another object only if its record is set elsewhere.
    if (auto info = LogicSystem::PlayerSelfInfo())
        info->IsTouchDown = true;
}

void TriggerUtil::OnFingerUp(std::shared_ptr<GestureArgs>)
{
    if (auto info = LogicSystem::PlayerSelfInfo())
        info->IsTouchDown = false;
}

bool TriggerUtil::IsTouching(const Engine::GameObject* obj)
{
    auto info = LogicSystem::GetSharedGameObjectInfo(obj);
    return info && info->IsTouchDown;
}

Engine::Vector3 TriggerUtil::GetTouchPos(const Engine::GameObject*) { return Engine::Vector3::Zero(); }

bool TriggerUtil::IsPlayerSelf(const Engine::GameObject* obj)
{
    // Without the null test, a null obj would count as the player whenever there is no player
    // object.
    return obj != nullptr && obj == LogicSystem::PlayerSelf();
}

Engine::GameObject* TriggerUtil::GetSubGameObjectByName(const Engine::GameObject* obj, std::string_view path)
{
    if (obj == nullptr)
        return nullptr;
    // Takes a path for Transform::Find, unlike GetChildNodeByName, which searches the active
    // hierarchy for a bare name.
    Engine::Transform* node = obj->GetTransform().Find(path);
    return node ? &node->GetGameObject() : nullptr;
}

Engine::Transform* TriggerUtil::GetChildNodeByName(const Engine::GameObject* gameobj, std::string_view name)
{
    if (gameobj == nullptr || name.empty())
        return nullptr;
    // The search does not modify the node; the cast is there because the result is handed out as a
    // mutable Transform.
    return FindActiveNode(const_cast<Engine::Transform&>(gameobj->GetTransform()), name);
}

bool TriggerUtil::AttachNodeToNode(Engine::GameObject* source, std::string_view sourcenode, Engine::GameObject* target,
                                   std::string_view targetnode)
{
    Engine::Transform* sourceNode = GetChildNodeByName(source, sourcenode);
    Engine::Transform* targetNode = GetChildNodeByName(target, targetnode);
    // Both nodes are looked up before anything moves, so a false result leaves the hierarchy and
    // the transforms as they were.
    if (sourceNode == nullptr || targetNode == nullptr)
        return false;
    Engine::Transform& transform = target->GetTransform();
    // The parent must be set first, since the local rotation and position that follow are relative
    // to it.
    transform.SetParent(sourceNode);
    transform.SetLocalRotation(Engine::Quaternion::Identity());
    transform.SetLocalPosition(Engine::Vector3::Zero());
    const Engine::Vector3 position = transform.Position();
    // Shifts the target back by the offset of its own node, so that this node, not the target's
    // root, lands on the source node. With the root at (5, 0, 0) and its node at (5, 1, 0), the
    // root moves to (5, -1, 0) and the node comes to (5, 0, 0).
    transform.SetPosition(position - (targetNode->Position() - position));
    return true;
}

void TriggerUtil::MoveChildToNode(Engine::GameObject* obj, std::string_view childname, std::string_view nodename)
{
    if (obj == nullptr)
        return;
    Engine::Transform* child = GetChildNodeByName(obj, childname);
    if (child == nullptr) {
        LogSystem::Info("----not find child! {0} on {1}", childname, obj->Name());
        return;
    }
    Engine::Transform* node = GetChildNodeByName(obj, nodename);
    if (node == nullptr) {
        LogSystem::Info("----not find node! {0} on {1}", nodename, obj->Name());
        return;
    }
    // The local values are reset after the new parent is set, which puts the child exactly on the
    // node with the node's rotation.
    child->SetParent(node);
    child->SetLocalRotation(Engine::Quaternion::Identity());
    child->SetLocalPosition(Engine::Vector3::Zero());
}

void TriggerUtil::MoveChildToNode(int actorid, std::string_view childname, std::string_view nodename)
{
    MoveChildToNode(LogicSystem::GetGameObject(actorid), childname, nodename);
}

void TriggerUtil::SetObjVisible(Engine::GameObject* obj, bool isShow)
{
    if (obj == nullptr)
        return;
    // Only the renderers are switched; the objects stay active, so GetChildNodeByName still finds
    // nodes of a hidden object.
    for (Engine::Renderer* renderer : obj->GetComponentsInChildren<Engine::Renderer>())
        renderer->SetEnabled(isShow);
}

void TriggerUtil::ShowEffectAndSound(Engine::GameObject* obj, bool isStart)
{
    if (obj == nullptr || !isStart)
        return;
    if (Engine::GameObject* hit = GetSubGameObjectByName(obj, "hit")) {
        if (auto* audio = hit->GetComponent<Engine::AudioSource>()) {
            // Stopping first makes a sound that is still playing start again from the beginning.
            audio->Stop();
            audio->Play();
        }
    }
    if (Engine::GameObject* bow = GetSubGameObjectByName(obj, "bow")) {
        if (auto* particles = bow->GetComponent<Engine::ParticleSystem>()) {
            particles->Stop();
            particles->Play();
        }
    }
}

Engine::GameObject* TriggerUtil::GetCameraObj() { return Engine::GameObject::FindActive("GfxGameRoot"); }

// Hands out a token on taking control and gives control back when is_control is false. While a
// move trigger holds the camera, other callers get CAMERA_CONTROL_FAILED for both, so they cannot
// end its hold. Otherwise a new take simply replaces the previous holder, whose token then fails
// IsControledCamera.
int TriggerUtil::ControlCamera(bool is_control, bool is_move_trigger)
{
    if (m_IsMoveCameraTriggerContol && !is_move_trigger)
        return CAMERA_CONTROL_FAILED;
    // The root is checked before any state changes, so a failed call leaves the current holder in
    // place.
    Engine::GameObject* root = GetCameraObj();
    if (root == nullptr)
        return CAMERA_CONTROL_FAILED;
    if (is_control) {
        // Wraps like the 32-bit counter it is.
        m_CurCameraControlId = static_cast<int>(static_cast<unsigned>(m_CurCameraControlId) + 1u);
        // After the largest int the counter turns negative, and negative values could not pass as
        // tokens, so counting resumes at the start id.
        if (m_CurCameraControlId < 0)
            m_CurCameraControlId = CAMERA_CONTROL_START_ID;
        if (is_move_trigger)
            m_IsMoveCameraTriggerContol = true;
        root->SendMessage("BeginShake", {}, Engine::MessageOptions::DontRequireReceiver);
    } else {
        // Releasing clears the token for everyone, whoever took it; the caller gets
        // CAMERA_NO_ONE_CONTROL back.
        m_CurCameraControlId = CAMERA_NO_ONE_CONTROL;
        m_IsMoveCameraTriggerContol = false;
        root->SendMessage("EndShake", {}, Engine::MessageOptions::DontRequireReceiver);
    }
    return m_CurCameraControlId;
}

bool TriggerUtil::IsControledCamera(int token)
{
    // Only the latest token matches. The test against CAMERA_CONTROL_FAILED lets a caller pass the
    // result of a failed ControlCamera without checking it first.
    return m_CurCameraControlId != CAMERA_NO_ONE_CONTROL && token > CAMERA_CONTROL_FAILED &&
           token == m_CurCameraControlId;
}

void TriggerUtil::SetFollowEnable(bool enable)
{
    if (Engine::GameObject* root = GetCameraObj())
        root->SendMessage("SetFollowEnable", enable, Engine::MessageOptions::DontRequireReceiver);
}

std::vector<Engine::GameObject*> TriggerUtil::GetRayHitObjects(int layermask, const Engine::Vector3& screenpos)
{
    std::vector<Engine::GameObject*> result;
    Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr)
        return result;
    const Engine::Ray ray = camera->ScreenPointToRay(screenpos);
    // All hits within the ray's length are kept in the order the physics query gives them, which
    // is not sorted by distance here.
    for (const Engine::RaycastHit& hit : Engine::Physics::RaycastAll(
             ray, c_RayHitMaxDistance, Engine::LayerMask{static_cast<std::uint32_t>(layermask)}))
        if (Engine::GameObject* obj = hit.HitObject())
            result.push_back(obj);
    return result;
}

// The sphere lies around center, but the angle is measured at degreeCenter, which may be another
// point. Degree is the half angle: 45 accepts a sector 90 degrees wide. Heights are flattened for
// the angle only. The result has one entry per collider found, not per object.
std::vector<Engine::GameObject*> TriggerUtil::FindTargetInSector(const Engine::Vector3& center, float radius,
                                                                 const Engine::Vector3& direction,
                                                                 const Engine::Vector3& degreeCenter, float degree)
{
    std::vector<Engine::GameObject*> result;
    const Engine::Vector3 flatDirection = Flatten(direction);
    const Engine::LayerMask mask{static_cast<std::uint32_t>(CHARACTER_LAYER())};
    for (Engine::Collider* collider : Engine::Physics::OverlapSphere(center, radius, mask)) {
        Engine::GameObject& obj = collider->GetGameObject();
        const Engine::Vector3 toTarget = Flatten(PositionOf(&obj) - degreeCenter);
        if (Engine::Vector3::Angle(toTarget, flatDirection) <= degree)
            result.push_back(&obj);
    }
    return result;
}

// Searches the summons of ancestor, direct and indirect, through their records instead of a
// physics query, so colliders and layers do not matter. Distance is taken from center in three
// dimensions, the angle from the ancestor's position and forward direction on the ground plane.
std::vector<Engine::GameObject*> TriggerUtil::FindTargetInProgeny(const Engine::Vector3& center, float radius,
                                                                  Engine::GameObject* ancestor, int signforskill,
                                                                  float degree)
{
    std::vector<Engine::GameObject*> result;
    if (ancestor == nullptr)
        return result;
    std::vector<Engine::GameObject*> progeny;
    GetProgenyGameObject(ancestor, &progeny);
    const Engine::Vector3 forward = Flatten(ancestor->GetTransform().Forward());
    const Engine::Vector3 origin = PositionOf(ancestor);
    for (Engine::GameObject* obj : progeny) {
        if (obj == nullptr)
            continue;
        if (Engine::Vector3::Distance(PositionOf(obj), center) > radius)
            continue;
        if (Engine::Vector3::Angle(Flatten(PositionOf(obj) - origin), forward) > degree)
            continue;
        auto info = LogicSystem::GetSharedGameObjectInfo(obj);
        // The sign is compared on the summon itself, whereas GetRelation looks at the link nearest
        // to the ancestor.
        if (info && info->SignForSkill == signforskill)
            result.push_back(obj);
    }
    return result;
}

// Appends to golist without clearing it, each summon directly before its own summons. Entries
// already in the list count towards the bound.
void TriggerUtil::GetProgenyGameObject(const Engine::GameObject* ancestor, std::vector<Engine::GameObject*>* golist)
{
    if (ancestor == nullptr || golist == nullptr)
        return;
    auto info = LogicSystem::GetSharedGameObjectInfo(ancestor);
    if (!info)
        return;
    // The summon relation is a forest; the bound keeps a corrupted cycle from recursing forever.
    if (golist->size() > static_cast<std::size_t>(c_MaxSummonWalk))
        return;
    for (int id : info->Summons.Snapshot()) {
        Engine::GameObject* obj = LogicSystem::GetGameObject(id);
        // A summon without a game object is left out together with everything below it, as the
        // walk goes on through objects.
        if (obj == nullptr)
            continue;
        golist->push_back(obj);
        GetProgenyGameObject(obj, golist);
    }
}

Engine::GameObject* TriggerUtil::GetObjectByPriority(const Engine::GameObject* source,
                                                     const std::vector<Engine::GameObject*>& list,
                                                     float distance_priority, float degree_priority, float max_distance,
                                                     float max_degree)
{
    if (source == nullptr)
        return nullptr;
    // A candidate has to score above -1 to be chosen at all; if none does, the result is null.
    float best = -1.0f;
    Engine::GameObject* bestObj = nullptr;
    const Engine::Vector3 origin = PositionOf(source);
    const Engine::Vector3 forward = source->GetTransform().Forward();
    for (Engine::GameObject* obj : list) {
        if (obj == nullptr)
            continue;
        const Engine::Vector3 offset = PositionOf(obj) - origin;
        const float d = offset.Magnitude();
        const float a = Engine::Vector3::Angle(offset, forward);
        // Each part is 1 at no distance or angle and 0 at its maximum. With priorities 0.6 and
        // 0.4, maxima 10 and 90, a target 5 away at 45 degrees scores 0.3 + 0.2 = 0.5. The maxima
        // do not exclude: at distance 15 the first part is -0.3. Both are divisors and must not be
        // zero.
        const float score = (1.0f - d / max_distance) * distance_priority + (1.0f - a / max_degree) * degree_priority;
        // Strictly greater, so of equal scores the earlier entry in the list wins.
        if (score > best) {
            best = score;
            bestObj = obj;
        }
    }
    return bestObj;
}

std::vector<Engine::GameObject*> TriggerUtil::FiltEnimy(const Engine::GameObject* source,
                                                        const std::vector<Engine::GameObject*>& list)
{
    std::vector<Engine::GameObject*> result;
    for (Engine::GameObject* obj : list)
        if (SkillDamageManager::IsEnemy(source, obj) && !IsObjectDead(obj))
            result.push_back(obj);
    return result;
}

bool TriggerUtil::IsObjectDead(const Engine::GameObject* obj)
{
    // Without a record nothing can be said to be alive; treat it as dead so no trigger aims at it.
    auto info = LogicSystem::GetSharedGameObjectInfo(obj);
    return !info || info->Blood <= 0.0f;
}

std::vector<Engine::GameObject*> TriggerUtil::FiltByRelation(const Engine::GameObject* source,
                                                             const std::vector<Engine::GameObject*>& list, int relation,
                                                             int signforskill)
{
    std::vector<Engine::GameObject*> result;
    // Entries without a record yield RELATION_INVALID, so they are kept only when that is the
    // relation asked for.
    for (Engine::GameObject* obj : list)
        if (static_cast<int>(GetRelation(source, obj, signforskill)) == relation)
            result.push_back(obj);
    return result;
}

// The order of the tests decides: the direct summoner of one comes first, then its descendants
// with a matching sign, and only then the camps. A summoner is thus RELATION_OWNER whatever its
// camp.
CharacterRelation TriggerUtil::GetRelation(const Engine::GameObject* one, const Engine::GameObject* other,
                                           int signforskill)
{
    auto oneInfo = LogicSystem::GetSharedGameObjectInfo(one);
    auto otherInfo = LogicSystem::GetSharedGameObjectInfo(other);
    if (!oneInfo || !otherInfo)
        return RELATION_INVALID;
    if (otherInfo->m_ActorId == oneInfo->SummonOwnerActorId)
        return RELATION_OWNER;
    std::shared_ptr<SharedGameObjectInfo> current = otherInfo;
    // Climbs from other towards one, and compares the sign on the summon made directly by one. If
    // actor 1 summoned 2 with sign 7 and 2 summoned 3, then 3 is RELATION_FITSIGNSONS to 1 for
    // sign 7, whatever sign 3 itself carries.
    for (int step = 0; current && step < c_MaxSummonWalk; ++step) {
        if (current->SummonOwnerActorId == oneInfo->m_ActorId && current->SignForSkill == signforskill)
            return RELATION_FITSIGNSONS;
        current = LogicSystem::GetSharedGameObjectInfo(current->SummonOwnerActorId.load());
    }
    // Whatever the camps give other than enemy, neutral included, is reported as RELATION_FRIEND.
    return CharacterInfo::GetRelation(oneInfo->CampId, otherInfo->CampId) == RELATION_ENEMY ? RELATION_ENEMY
                                                                                            : RELATION_FRIEND;
}

Engine::GameObject* TriggerUtil::GetFinalOwner(Engine::GameObject* source, int skillid, int& final_skillid)
{
    // Set before any return, so final_skillid is valid even when source has no record.
    final_skillid = GetFinalSkill(source, skillid);
    auto current = LogicSystem::GetSharedGameObjectInfo(source);
    if (!current)
        return source;
    // Climbs to the topmost summoner, but stops at a summon with its own AI, which counts as the
    // owner of its hits. A summoner whose record is gone also ends the climb at the last one
    // found.
    for (int step = 0; step < c_MaxSummonWalk; ++step) {
        if (current->IsSummonWithAI || current->SummonOwnerActorId < 0)
            break;
        auto owner = LogicSystem::GetSharedGameObjectInfo(current->SummonOwnerActorId.load());
        if (!owner)
            break;
        current = owner;
    }
    return LogicSystem::GetGameObject(current->m_ActorId);
}

int TriggerUtil::GetFinalSkill(const Engine::GameObject* source, int skillid)
{
    auto current = LogicSystem::GetSharedGameObjectInfo(source);
    // A simulated or AI-driven source answers for its own skill, so nothing is replaced.
    if (!current || current->IsSimulate || current->IsSummonWithAI)
        return skillid;
    int result = skillid;
    for (int step = 0; current && current->SummonOwnerActorId >= 0 && step < c_MaxSummonWalk; ++step) {
        // Overwritten at each level, so the skill nearest the top remains. If a player's skill 10
        // summoned a trap and the trap's skill 20 summoned a bullet, the bullet gives 20, then 10,
        // and 10 is returned. A simulated or AI-driven summoner ends the climb after its own skill
        // has been taken.
        result = current->SummonOwnerSkillId;
        current = LogicSystem::GetSharedGameObjectInfo(current->SummonOwnerActorId.load());
        if (current && (current->IsSimulate || current->IsSummonWithAI))
            break;
    }
    return result;
}

BeHitState TriggerUtil::GetBeHitStateFromStr(std::string_view text)
{
    if (text == "kStand")
        return BeHitState::kStand;
    if (text == "kStiffness")
        return BeHitState::kStiffness;
    if (text == "kKnockDown")
        return BeHitState::kKnockDown;
    if (text == "kLauncher")
        return BeHitState::kLauncher;
    // The names must match exactly, case included; any other text falls to kDefault, the entry
    // that ChooseStateImpact uses as its fallback.
    return BeHitState::kDefault;
}

StateImpact TriggerUtil::ParseStateImpact(const ScriptableData::CallData& callData)
{
    StateImpact result;
    result.m_State = GetBeHitStateFromStr(callData.GetParamId(0));
    // After the state come pairs of impact id and remain time, and the last time may be left out,
    // which gives -1. The parameters (kStand, 101, 500, 102) produce 101 with 500 and 102 with -1.
    for (int i = 1; i < callData.GetParamNum(); i += 2) {
        ImpactData impact;
        impact.ImpactId = Converter::ParseInt(callData.GetParamId(i));
        impact.RemainTime = i + 1 < callData.GetParamNum() ? Converter::ParseInt(callData.GetParamId(i + 1)) : -1;
        result.m_Impacts.push_back(impact);
    }
    return result;
}

float TriggerUtil::ConvertToSecond(std::int64_t microseconds) { return static_cast<float>(microseconds) / 1000000.0f; }

void TriggerUtil::UpdateObjPosition(Engine::GameObject* obj)
{
    if (obj == nullptr)
        return;
    const Engine::Vector3 pos = PositionOf(obj);
    LogicSystem::NotifyGfxUpdatePosition(obj, pos.x, pos.y, pos.z);
}

void TriggerUtil::UpdateObjWantDir(Engine::GameObject* obj)
{
    if (obj == nullptr)
        return;
    // The logic receives the yaw in radians: 90 degrees becomes about 1.5708.
    const double yaw = static_cast<double>(YawDegrees(obj)) * 3.141592653589793 / 180.0;
    LogicSystem::NotifyGfxChangedWantDir(obj, static_cast<float>(yaw));
}

void TriggerUtil::UpdateObjTransform(Engine::GameObject* obj)
{
    if (obj == nullptr)
        return;
    const Engine::Vector3 pos = PositionOf(obj);
    const double yaw = static_cast<double>(YawDegrees(obj)) * 3.141592653589793 / 180.0;
    // Only the yaw is reported; the other two angles are sent as zero, whatever tilt the object
    // has.
    LogicSystem::NotifyGfxUpdatePosition(obj, pos.x, pos.y, pos.z, 0.0f, static_cast<float>(yaw), 0.0f);
}

void TriggerUtil::MoveObjTo(Engine::GameObject* obj, const Engine::Vector3& position)
{
    // Moves the engine object only; UpdateObjPosition has to follow if the logic is to know the
    // new place.
    if (obj != nullptr)
        obj->GetTransform().SetPosition(position);
}

float TriggerUtil::GetObjFaceDir(const Engine::GameObject* obj)
{
    if (obj == nullptr)
        return 0.0f;
    return YawDegrees(obj) * 3.1415927f / 180.0f;
}

Engine::Vector3 TriggerUtil::GetGroundPos(const Engine::Vector3& pos)
{
    Engine::RaycastHit hit;
    // The ray starts 2 above the point so that a point slightly under the terrain still finds it:
    // with pos.y 1 and ground at 1.5, the ray starts at 3 and hits. Without a hit the position is
    // returned unchanged.
    const Engine::Vector3 origin(pos.x, pos.y + 2.0f, pos.z);
    if (Engine::Physics::Raycast(origin, Engine::Vector3::Down(), hit, m_RayCastMaxDistance,
                                 Engine::LayerMask{static_cast<std::uint32_t>(m_TerrainLayer)}))
        return {pos.x, hit.Point.y, pos.z};
    return pos;
}

float TriggerUtil::GetHeightWithGround(const Engine::Vector3& pos)
{
    Engine::RaycastHit hit;
    const Engine::Vector3 origin(pos.x, pos.y + 2.0f, pos.z);
    if (Engine::Physics::Raycast(origin, Engine::Vector3::Down(), hit, m_RayCastMaxDistance,
                                 Engine::LayerMask{static_cast<std::uint32_t>(m_TerrainLayer)}))
        return pos.y - hit.Point.y;
    // No terrain below reads as the greatest height, not as standing on the ground.
    return m_RayCastMaxDistance;
}

float TriggerUtil::GetHeightWithGround(const Engine::GameObject* obj)
{
    if (obj == nullptr)
        return m_RayCastMaxDistance;
    return GetHeightWithGround(PositionOf(obj));
}

// Puts endgo upright above the ground at the carrier and tests that place against the air walls.
// True means newpos holds a corrected place, which the caller still has to apply. On false newpos
// is not a result to use, though endgo may already have been moved and turned.
bool TriggerUtil::NeedCalculateNpcDropPoint(Engine::GameObject* startgo, Engine::GameObject* endgo,
                                            Engine::Vector3& newpos)
{
    if (startgo == nullptr || endgo == nullptr) {
        newpos = Engine::Vector3::Zero();
        return false;
    }
    const Engine::Vector3 carrier = PositionOf(startgo);
    Engine::Transform& carried = endgo->GetTransform();
    carried.SetRotation(Engine::Quaternion::Identity());
    carried.SetPosition({carrier.x, GetGroundPos(carrier).y + 1.0f, carrier.z});
    const Engine::Vector3 scale = carried.LocalScale();
    // The larger horizontal scale is taken so that the radius covers the wider side: radius 0.5
    // with scale (1, 1, 2) gives 1.
    const float s = scale.x >= scale.z ? scale.x : scale.z;
    auto* controller = endgo->GetComponent<Engine::CharacterController>();
    if (controller == nullptr) {
        newpos = Engine::Vector3::Zero();
        return false;
    }
    newpos = Engine::Vector3::Zero();
    const Engine::Vector3 h(carrier.x, carrier.y + 1.0f, carrier.z);
    const Engine::Vector3 n = carried.Position();
    const float r = controller->Radius() * s;
    // Zero means that no correction was needed, or that the search gave up on a wall.
    if (CalculateNpcDropPoint(h, n, r, 0, newpos) == 0)
        return false;
    // The search works about 1 above the ground, so the result is brought down to just over the
    // terrain.
    newpos.y = GetGroundPos(newpos).y + 0.1f;
    return true;
}

// Shifts the candidate n until it touches no air wall and no wall lies between it and h, the point
// above the carrier. Each shift is one recursion with count raised by one, and the final count is
// returned.
int TriggerUtil::CalculateNpcDropPoint(const Engine::Vector3& h, const Engine::Vector3& n, float r, int count,
                                       Engine::Vector3& newpos)
{
    if (count >= c_MaxDropCorrections) {
        // Falls back to the carrier's place; the count is not zero here, so the caller still
        // treats newpos as corrected.
        newpos = h;
        return count;
    }
    const Engine::LayerMask airWall = Engine::LayerMask::GetMask({"AirWall"});
    Engine::RaycastHit hit;
    if (Engine::Transform* wall = AirWallOf(n, r)) {
        const Engine::Vector3 wallPos = wall->Position();
        // The line runs at the height of the wall's own position, from the candidate to the wall,
        // to learn the normal of the face on the candidate's side.
        if (!Engine::Physics::Linecast({n.x, wallPos.y, n.z}, wallPos, hit, airWall)) {
            Engine::Console::LogError("CalculateNpcDropPoint");
            newpos = Engine::Vector3::Zero();
            return 0;
        }
        const Engine::Vector3 m = hit.Normal;
        // Moves the candidate out along the normal by the radius plus a small gap, keeping its
        // height. With n at (2, 1, 0), r 0.5 and normal (-1, 0, 0) it becomes (1.4, 1, 0).
        newpos = {n.x + (r + 0.1f) * m.x, n.y, n.z + (r + 0.1f) * m.z};
        // A copy is passed because n is a reference; given newpos itself, the next call would have
        // its input changed as it writes its output.
        const Engine::Vector3 next = newpos;
        return CalculateNpcDropPoint(h, next, r, count + 1, newpos);
    }
    // A free candidate may still lie beyond a wall, so the line from the carrier must be clear as
    // well before it is accepted.
    if (!Engine::Physics::Linecast(h, n, hit, airWall)) {
        newpos = n;
        return count;
    }
    // Brings the candidate back to the carrier's side of the wall, clear of it by the radius plus
    // the gap.
    newpos = hit.Point + hit.Normal * (r + 0.1f);
    const Engine::Vector3 next = newpos;
    return CalculateNpcDropPoint(h, next, r, count + 1, newpos);
}
