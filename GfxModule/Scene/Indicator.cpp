/*
 * Keeps a guide marker at its owner and aims it each frame, either at the next road sign not yet
 * reached or along a direction supplied by the logic side. Creation resolves the effect children,
 * subscribes to the story show and hide topics and gathers the signs, from named scene objects or
 * else from the way point table. Each update then reads the owner's shared record, moves the
 * marker, swaps effects if the kind changed and aims last, so the aim uses this frame's position
 * and effect. Reached signs are remembered by name. A separate billboard component shares only the
 * exception guard.
 */
#include "GfxModule/Scene/Indicator.h"

#include <algorithm>
#include <cmath>

#include "Common/DataTable/Scene/SceneWayPointConfig.h"
#include "Common/DataTable/Scene/SceneWayPointConfigProvider.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "GfxModule/Scene/SceneCallbackGuard.h"
#include "GfxModule/Scene/ShownScene.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/Mesh.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"

using Engine::Vector3;
using GfxModule::Scene::GuardLog;
using GfxModule::Scene::kErrorExceptionFormat;

namespace {

// A unit cube with its renderer and a box volume, as a scene primitive.
Engine::GameObject* CreateCube(const std::string& name)
{
    Engine::GameObject* cube = Engine::CreateGameObject(name);
    auto mesh = std::make_shared<Engine::Mesh>("Cube");
    std::vector<Vector3> corners;
    // The bits of i choose the corner: bit 0 is x, bit 1 is y, bit 2 is z, so i = 5 gives (0.5,
    // -0.5, 0.5). The triangle list below depends on this numbering; its first two triangles use
    // corners 0 to 3, the face at z = -0.5.
    for (int i = 0; i < 8; ++i)
        corners.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
    mesh->SetVertices(std::move(corners));
    mesh->SetTriangles(
        {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4, 2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5});
    mesh->RecalculateBounds();
    cube->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
    cube->AddComponent<Engine::MeshRenderer>();
    cube->AddComponent<Engine::BoxCollider>();
    return cube;
}

// Height is left out, so a sign's centre high above the ground counts as no farther away: (0, 0,
// 0) to (3, 10, 4) gives 5.
float HorizontalDistance(const Vector3& a, const Vector3& b)
{
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

}

// The story show and hide methods are not in this table; OnCreate binds them to event topics
// instead.
void Indicator::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("SetOwner", &Indicator::SetOwner);
    methods.Add("SetIndicatorTarget", &Indicator::SetIndicatorTarget);
    methods.Add("SetIndicatorDir", &Indicator::SetIndicatorDir);
}

void Indicator::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("m_InvisibleDis", m_InvisibleDis);
    fields.Read("m_DoorEffect", m_DoorEffectPath);
    fields.Read("m_MonEffect", m_MonEffectPath);
}

void Indicator::FindEffects()
{
    auto find = [this](const std::string& path, Engine::ObjectRef<Engine::GameObject>& part) {
        // An empty path leaves the reference as it was, so a part assigned directly is kept. A
        // path that matches no child is logged and also changes nothing.
        if (path.empty())
            return;
        if (Engine::Transform* child = GetGameObject().GetTransform().Find(path))
            part = &child->GetGameObject();
        else
            LogicSystem::LogicLog("[Error]:Indicator '{0}': no child {1}", GetGameObject().Name(), path);
    };
    find(m_DoorEffectPath, m_DoorEffect);
    find(m_MonEffectPath, m_MonEffect);
}

void Indicator::SetOwner(int id) { m_Owner = LogicSystem::GetGameObject(id); }

// Raises the change flag only for a different kind, because OnUpdate calls this every frame with
// the record's value. The flag starts out true, so the first update with an owner sets up the
// effects even when the kind is still the default NPC.
void Indicator::SetIndicatorTarget(int targetType)
{
    if (targetType != m_IndicatorTargetType) {
        m_IndicatorTargetType = targetType;
        m_IndicatorTypeChanged = true;
    }
}

void Indicator::SetVisible(Engine::GameObject* object, bool visible)
{
    // Effect references may be empty, so null is accepted. Only renderers are switched; the object
    // itself is not deactivated.
    if (!object)
        return;
    for (auto* renderer : object->GetComponentsInChildren<Engine::Renderer>(true))
        renderer->SetEnabled(visible);
}

// Returns the first sign in list order that still exists, has a trigger box and is not yet
// reached. With ADoor reached and BDoor's box not a trigger, CDoor is returned. Null means no sign
// is left to point at.
Engine::GameObject* Indicator::GetRoadSign() const
{
    for (const auto& ref : m_RoadSignObject) {
        Engine::GameObject* sign = ref.Get();
        if (!sign)
            continue;
        auto* box = sign->GetComponent<Engine::BoxCollider>();
        if (!box || !box->IsTrigger())
            continue;
        if (std::find(m_TriggeredSign.begin(), m_TriggeredSign.end(), sign->Name()) == m_TriggeredSign.end())
            return sign;
    }
    return nullptr;
}

void Indicator::OnCreate()
{
    RunGuarded(GuardLog::Log, kErrorExceptionFormat, [this] {
        FindEffects();
        // No scene kind is a field scene: only a pure-client one shows no way.
        if (ShownScene::IsPureClient())
            return;
        auto& channel = LogicSystem::EventChannelForGfx();
        // Old receipts are released before subscribing again, so a repeated creation does not
        // leave two subscriptions per topic.
        for (const auto& receipt : m_EventList)
            channel.Unsubscribe(receipt);
        m_EventList.clear();
        m_EventList.push_back(channel.Subscribe(GfxTopics::GeSetIndicatorVisible,
                                                MyAction<>::Bind(this, &Indicator::SetIndicatorVisible)));
        m_EventList.push_back(channel.Subscribe(GfxTopics::GeSetIndicatorInvisible,
                                                MyAction<>::Bind(this, &Indicator::SetIndicatorInvisible)));
        m_TriggeredSign.clear();
        for (const std::string& name : m_RoadSign)
            if (Engine::GameObject* sign = Engine::GameObject::FindActive(name))
                m_RoadSignObject.emplace_back(sign);
        // The way point table is a fallback, used only when none of the named doors was found
        // active.
        if (m_RoadSignObject.empty())
            BuildWayPointSigns();
    });
}

void Indicator::BuildWayPointSigns()
{
    const SceneWayPointConfig* row = SceneWayPointConfigProvider::Instance().GetDataById(ShownScene::Id());
    if (!row)
        return;
    // Coordinates are stored flat as x, y, z. Integer division drops an incomplete tail: 7 values
    // make 2 signs and the last value is ignored.
    const std::size_t triples = row->WayPoints.size() / 3;
    for (std::size_t k = 0; k < triples; ++k) {
        // Numbering from 1 gives each sign its own name, which matters because reached signs are
        // told apart by name alone.
        Engine::GameObject* cube = CreateCube("roads" + std::to_string(k + 1));
        // The sign stays unseen, and its box has to be a trigger or GetRoadSign would pass over
        // it.
        cube->GetComponent<Engine::MeshRenderer>()->SetEnabled(false);
        cube->GetComponent<Engine::BoxCollider>()->SetTrigger(true);
        cube->GetTransform().SetPosition({row->WayPoints[3 * k], row->WayPoints[3 * k + 1], row->WayPoints[3 * k + 2]});
        cube->GetTransform().SetLocalScale({7.0f, 9.0f, 7.0f});
        m_RoadSignObject.emplace_back(cube);
    }
}

void Indicator::SwitchEffects()
{
    switch (m_IndicatorTargetType) {
    case NPC:
        SetVisible(m_DoorEffect.Get(), false);
        SetVisible(m_MonEffect.Get(), true);
        m_CurEffect = m_MonEffect.Get();
        break;
    case ROAD_SING:
        SetVisible(m_DoorEffect.Get(), true);
        SetVisible(m_MonEffect.Get(), false);
        m_CurEffect = m_DoorEffect.Get();
        break;
    default:
        // NONE and unlisted numbers show neither effect. m_CurEffect keeps its last object, which
        // PointAtRoadSign reads only while the kind is ROAD_SING.
        SetVisible(m_DoorEffect.Get(), false);
        SetVisible(m_MonEffect.Get(), false);
        break;
    }
    m_IndicatorTypeChanged = false;
}

void Indicator::PointAtRoadSign()
{
    Engine::GameObject* sign = GetRoadSign();
    if (!sign) {
        // With no sign left, every renderer under the marker is turned off, not just the current
        // effect's.
        SetVisible(&GetGameObject(), false);
    } else {
        const Vector3 here = GetTransform().Position();
        const Vector3 there = sign->GetTransform().Position();
        if (HorizontalDistance(here, there) < m_InvisibleDis) {
            SetVisible(&GetGameObject(), false);
        } else {
            // Only the current effect is turned back on, so the other one stays hidden after a
            // spell near a sign.
            SetVisible(m_CurEffect.Get(), true);
            // Dropping the height difference keeps the marker level: from (0, 0, 0) to a sign at
            // (10, 5, 0) it looks along (10, 0, 0).
            const Vector3 flat{there.x - here.x, 0.0f, there.z - here.z};
            GetTransform().SetLocalRotation(Engine::Quaternion::LookRotation(flat, Vector3::Up()));
        }
    }
    // Marking comes after aiming, so a sign entered in this frame stops being the target in the
    // next one.
    MarkReachedSigns();
}

// Tests every sign, not just the current target, so signs may be reached in any order and a later
// one passed early is skipped when its turn comes.
void Indicator::MarkReachedSigns()
{
    Engine::GameObject* owner = m_Owner.Get();
    if (!owner)
        return;
    // The test point is one unit above the owner's origin, so a box whose lower face lies slightly
    // above the feet still contains it.
    const Vector3 probe = owner->GetTransform().Position() + Vector3{0.0f, 1.0f, 0.0f};
    for (const auto& ref : m_RoadSignObject) {
        Engine::GameObject* sign = ref.Get();
        if (!sign)
            continue;
        auto* box = sign->GetComponent<Engine::BoxCollider>();
        if (!box || !box->WorldBounds().Contains(probe))
            continue;
        // The owner stays inside a box for many frames; the lookup keeps each name in the list
        // once.
        if (std::find(m_TriggeredSign.begin(), m_TriggeredSign.end(), sign->Name()) == m_TriggeredSign.end())
            m_TriggeredSign.push_back(sign->Name());
    }
}

void Indicator::OnUpdate()
{
    RunGuarded(GuardLog::Log, kErrorExceptionFormat, [this] {
        if (Engine::GameObject* owner = m_Owner.Get()) {
            // Without a record, the direction, kind and hide flag of the last successful read stay
            // in force.
            if (auto info = LogicSystem::GetSharedGameObjectInfo(owner)) {
                m_HideIndicator = !info->IsIndicatorVisible;
                m_Dir = info->IndicatorDir;
                SetIndicatorTarget(info->IndicatorType);
            }
            // The two flags are kept apart because the record overwrites m_HideIndicator each
            // frame; a story's hiding must last until its own topic lifts it.
            if (m_HideIndicator || m_HideIndicatorByStory)
                GetTransform().SetLocalPosition(Vector3::Zero());
            else
                GetTransform().SetLocalPosition(owner->GetTransform().Position() + Vector3{0.0f, 0.3f, 0.0f});
            // Must follow the record read and precede the aiming, which relies on m_CurEffect
            // matching the kind.
            if (m_IndicatorTypeChanged)
                SwitchEffects();
        }
        // Aiming runs even without an owner, though no sign can then be marked as reached. For NPC
        // the direction is an angle in radians turned into a yaw: about 1.5708 becomes 90 degrees.
        if (m_IndicatorTargetType == ROAD_SING)
            PointAtRoadSign();
        else if (m_IndicatorTargetType == NPC)
            GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0.0f, LogicSystem::RadianToDegree(m_Dir), 0.0f));
    });
}

void Indicator::OnDestroy()
{
    RunGuarded(GuardLog::Log, kErrorExceptionFormat, [this] {
        auto& channel = LogicSystem::EventChannelForGfx();
        // The listeners are bound to this object, so they must be gone before it is. In a
        // pure-client scene the list is empty and nothing happens.
        for (const auto& receipt : m_EventList)
            channel.Unsubscribe(receipt);
        m_EventList.clear();
    });
}

void LabelBillboard::OnUpdate()
{
    RunGuarded(GuardLog::Log, kErrorExceptionFormat, [this] {
        Engine::Camera* camera = Engine::Camera::Main();
        if (!camera)
            return;
        const Engine::Transform& view = camera->GetTransform();
        const Vector3 forward = view.Forward();
        const Vector3 here = GetTransform().Position();
        // The plane through the camera with its forward axis as normal, met by a ray back along the view.
        const Vector3 back = -forward;
        // With a unit forward axis this is -1; the check below guards the division against a
        // degenerate axis.
        const float facing = Vector3::Dot(forward, back);
        Vector3 target = view.Position();
        if (std::fabs(facing) > 1e-6f) {
            // d is the label's depth in front of the camera. For a camera at the origin looking
            // along (0, 0, 1) and a label at (2, 0, 5), d is 5, the target (2, 0, 0) and the look
            // direction (0, 0, -5): straight against the view, not toward the camera's point. A
            // label level with or behind the camera gets d of 0 or less and looks at the camera
            // position.
            const float d = Vector3::Dot(forward, view.Position() - here) / facing;
            if (d > 0.0f)
                target = here - forward * d;
        }
        const Vector3 look = target - here;
        // A label exactly at its target has no direction to look in and keeps its rotation.
        if (look.SqrMagnitude() > 0.0f)
            GetTransform().SetRotation(Engine::Quaternion::LookRotation(look, Vector3::Up()));
    });
}
