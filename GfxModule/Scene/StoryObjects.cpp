/*
 * Lets story messages, trigger volumes and scene switches act on scene objects. Methods registered
 * in DeclareMethods can be called by name. Story arguments that arrive as std::any are unpacked by
 * the helpers at the top, and a message of the wrong shape changes nothing. PlayParticles is
 * shared by StoryObject and AirWallSwitch. DrawBlockSquare stands apart: it loads its own cell map
 * once, at creation, and places markers from it.
 */
#include "GfxModule/Scene/StoryObjects.h"

#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxModule/Scene/SceneCallbackGuard.h"
#include "GfxModule/Scene/ShownScene.h"
#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Animation/AnimationState.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "SpatialSystem/BlockType.h"
#include "SpatialSystem/CellManager.h"

using GfxModule::Scene::GuardLog;
using GfxModule::Scene::kErrorExceptionFormat;
using GfxModule::Scene::kExceptionFormat;

namespace {

// The pointer form of any_cast returns null for another type instead of throwing. The result
// points into args and must not outlive it.
const ObjectArray* AsArray(const std::any& args) { return std::any_cast<ObjectArray>(&args); }

// Three numbers of a story message, in whatever numeric type they came.
bool ReadVector(const std::any& args, Engine::Vector3& out)
{
    const ObjectArray* values = AsArray(args);
    if (!values || values->size() != 3)
        return false;
    // Gathered locally first, so out stays untouched when any of the three values can't be
    // converted.
    float xyz[3] = {};
    for (std::size_t i = 0; i < 3; ++i)
        if (!Engine::Detail::UnboxArgument((*values)[i], xyz[i]))
            return false;
    out = {xyz[0], xyz[1], xyz[2]};
    return true;
}

// Walks the whole subtree and starts or stops each particle system found there.
void PlayParticles(Engine::GameObject& object, bool play)
{
    for (auto* particles : object.GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        if (play)
            particles->Play(false);
        else
            particles->Stop(false);
    }
}

}

// ---- StoryObject ----

namespace GfxModule::Scene {

void StoryObject::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("SetVisible", &StoryObject::SetVisible);
    methods.Add("PlayAnimation", &StoryObject::PlayAnimation);
    methods.Add("PlayParticle", &StoryObject::PlayParticle);
    methods.Add("StopParticle", &StoryObject::StopParticle);
    methods.Add("PlaySound", &StoryObject::PlaySound);
    methods.Add("StopSound", &StoryObject::StopSound);
}

// Hides without deactivating, so the object keeps running and can be shown again by the same
// message. Renderers are switched throughout the subtree, but the box collider only on the object
// itself.
void StoryObject::SetVisible(bool visible)
{
    for (auto* renderer : GetGameObject().GetComponentsInChildren<Engine::Renderer>(true))
        renderer->SetEnabled(visible);
    if (auto* box = GetGameObject().GetComponent<Engine::BoxCollider>())
        box->SetEnabled(visible);
}

// Expects a name and a speed, in that order, and ignores further values. Too few values or no
// Animation component end the call quietly, while values of the wrong type and unknown clips are
// logged.
void StoryObject::PlayAnimation(const std::any& args)
{
    const ObjectArray* values = AsArray(args);
    if (!values || values->size() < 2)
        return;
    auto* animation = GetGameObject().GetComponent<Engine::Animation>();
    if (!animation)
        return;
    std::string name;
    float speed = 1.0f;
    if (!Engine::Detail::UnboxArgument((*values)[0], name) || !Engine::Detail::UnboxArgument((*values)[1], speed)) {
        Engine::Console::LogError("StoryObject PlayAnimation: object " + Name() +
                                  " got arguments that are not a name and a speed");
        return;
    }
    // The state has to exist before its speed can be set, and the speed is set before Play so that
    // the clip starts at the right pace. If no state comes back, Play is not reached.
    Engine::AnimationState* state = ResourceSystem::PrepareAnimation(&GetGameObject(), name);
    if (!state) {
        Engine::Console::LogError("StoryObject PlayAnimation: object " + Name() + " can't find anim " + name);
        return;
    }
    state->SetSpeed(speed);
    animation->Play(name);
}

void StoryObject::PlayParticle() { PlayParticles(GetGameObject(), true); }

void StoryObject::StopParticle() { PlayParticles(GetGameObject(), false); }

// The index counts the audio sources on this object, not those of its children. With two sources,
// 0 and 1 play, while -1 and 2 are ignored.
void StoryObject::PlaySound(int index)
{
    auto sources = GetGameObject().GetComponents<Engine::AudioSource>();
    if (index >= 0 && index < static_cast<int>(sources.size()))
        sources[static_cast<std::size_t>(index)]->Play();
}

// Uses the same numbering as PlaySound, so the index that started a sound also stops it.
void StoryObject::StopSound(int index)
{
    auto sources = GetGameObject().GetComponents<Engine::AudioSource>();
    if (index >= 0 && index < static_cast<int>(sources.size()))
        sources[static_cast<std::size_t>(index)]->Stop();
}

}

// ---- GlobalStoryObject ----

void GlobalStoryObject::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("SetPlayerselfScale", &GlobalStoryObject::SetPlayerselfScale);
    methods.Add("SetPlayerselfPosition", &GlobalStoryObject::SetPlayerselfPosition);
}

void GlobalStoryObject::SetPlayerselfScale(const std::any& args)
{
    Engine::Vector3 scale;
    if (!ReadVector(args, scale))
        return;
    // Sets the local scale, so any scaling of a parent still applies on top.
    if (Engine::GameObject* player = LogicSystem::PlayerSelf())
        player->GetTransform().SetLocalScale(scale);
}

void GlobalStoryObject::SetPlayerselfPosition(const std::any& args)
{
    Engine::Vector3 position;
    if (!ReadVector(args, position))
        return;
    Engine::GameObject* player = LogicSystem::PlayerSelf();
    if (!player)
        return;
    // The new position is reported between the start and finish notices of a graphics-driven move.
    // The transform gets the same point inside that bracket, so the logic side and the shown
    // player are given one position.
    LogicSystem::NotifyGfxMoveControlStart(player, 0, false);
    LogicSystem::NotifyGfxUpdatePosition(player, position.x, position.y, position.z);
    player->GetTransform().SetPosition(position);
    LogicSystem::NotifyGfxMoveControlFinish(player, 0, false);
}

// ---- ColliderTriger ----

namespace GfxModule::Skill::Script {

void ColliderTriger::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("SetOnTriggerEnter", &ColliderTriger::SetOnTriggerEnter);
    methods.Add("SetOnTriggerExit", &ColliderTriger::SetOnTriggerExit);
}

// Adds to the handlers already there instead of replacing them, so setting twice before the next
// OnDisable keeps both.
void ColliderTriger::SetOnTriggerEnter(ColliderAction handler) { m_OnTrigerEnter += handler; }

void ColliderTriger::SetOnTriggerExit(ColliderAction handler) { m_OnTrigerExit += handler; }

void ColliderTriger::OnTriggerEnter(Engine::Collider& other)
{
    if (m_OnTrigerEnter.IsEmpty())
        return;
    RunGuarded(GuardLog::Log, kErrorExceptionFormat, [&] { m_OnTrigerEnter(&other); });
}

void ColliderTriger::OnTriggerExit(Engine::Collider& other)
{
    if (m_OnTrigerExit.IsEmpty())
        return;
    RunGuarded(GuardLog::Log, kErrorExceptionFormat, [&] { m_OnTrigerExit(&other); });
}

// Whoever takes the volume for another use has to set its handlers again.
void ColliderTriger::OnDisable()
{
    // The pool deactivates the volume when it takes it back: without this the
    // handlers of every earlier use would pile up on a volume reused for ever.
    m_OnTrigerEnter = ColliderAction();
    m_OnTrigerExit = ColliderAction();
}

}

// ---- AirWallSwitch ----

void AirWallSwitch::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OpenDoor", &AirWallSwitch::OpenDoor);
    methods.Add("CloseDoor", &AirWallSwitch::CloseDoor);
}

void AirWallSwitch::OnCreate()
{
    RunGuarded(GuardLog::ErrorLog, kExceptionFormat, [this] {
        // The collider's own state is not changed here; it stays as authored until OpenDoor or
        // CloseDoor is called.
        m_BoxCollider = GetGameObject().GetComponent<Engine::BoxCollider>();
        LowerParticles();
    });
}

// The stop comes first because the destroy effect may sit below this object; in the other order it
// would be stopped as soon as it started.
void AirWallSwitch::LowerParticles()
{
    PlayParticles(GetGameObject(), false);
    if (Engine::GameObject* effect = m_DistroyEffect.Get())
        PlayParticles(*effect, true);
}

// Raises the wall: the box becomes an enabled, solid collider and the wall's particles play. By
// its effect on the player this blocks the way, whatever the name suggests.
void AirWallSwitch::OpenDoor()
{
    RunGuarded(GuardLog::ErrorLog, kExceptionFormat, [this] {
        if (Engine::BoxCollider* box = m_BoxCollider.Get()) {
            box->SetTrigger(false);
            box->SetEnabled(true);
        }
        PlayParticles(GetGameObject(), true);
    });
}

// The reverse of OpenDoor: the box stops blocking, the wall's particles stop and the destroy
// effect plays if one is set.
void AirWallSwitch::CloseDoor()
{
    RunGuarded(GuardLog::ErrorLog, kExceptionFormat, [this] {
        if (Engine::BoxCollider* box = m_BoxCollider.Get()) {
            box->SetTrigger(true);
            box->SetEnabled(false);
        }
        LowerParticles();
    });
}

// ---- HuiMieZhe ----

void HuiMieZhe::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("Show", &HuiMieZhe::Show);
    methods.Add("Hide", &HuiMieZhe::Hide);
}

// Switches a named child rather than this object, so the component stays active and can still
// receive Show after Hide. The child is looked up on each call, and nothing happens if it isn't
// there.
void HuiMieZhe::SetBossActive(bool active)
{
    RunGuarded(GuardLog::Log, kErrorExceptionFormat, [&] {
        if (Engine::Transform* boss = GetTransform().Find(kBossName))
            boss->GetGameObject().SetActive(active);
    });
}

void HuiMieZhe::Show() { SetBossActive(true); }

void HuiMieZhe::Hide() { SetBossActive(false); }

// ---- DrawBlockSquare ----

void DrawBlockSquare::OnCreate()
{
    RunGuarded(GuardLog::Log, kErrorExceptionFormat, [] {
        // The main thread's own copy of the shown scene's cell map.
        CellManager cells;
        // Without a readable map there is nothing to mark, so no marker is made.
        if (!ShownScene::LoadCells(cells))
            return;
        for (std::int32_t row = 0; row < cells.GetMaxRow(); ++row) {
            for (std::int32_t col = 0; col < cells.GetMaxCol(); ++col) {
                const std::uint8_t status = cells.GetCellStatus(row, col);
                // Marks cells whose block type is set and whose subtype is 0; free cells and
                // blocked cells of another subtype get no marker.
                if (BlockType::GetBlockType(status) == 0 || BlockType::GetBlockSubType(status) != 0)
                    continue;
                Engine::GameObject* marker = ResourceSystem::NewObject(kMarker);
                // A marker that can't be made leaves out its own cell, and the walk goes on.
                if (!marker)
                    continue;
                const auto centre = cells.GetCellCenter(row, col);
                marker->GetTransform().SetLocalScale(Engine::Vector3::One());
                // The grid supplies X and Z only, so all markers lie at one fixed height and don't
                // follow the terrain.
                marker->GetTransform().SetLocalPosition({centre.X, kMarkerHeight, centre.Z});
            }
        }
    });
}

// ---- SignNpcTypeInMainCity, SceneDataExportHelper ----

void SignNpcTypeInMainCity::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("GetNpcType", &SignNpcTypeInMainCity::GetNpcType);
}

std::string SceneDataExportHelper::GetClientSceneDataFullPath(const std::string& sceneId)
{
    // Scene id "12" gives a path ending in "/SceneData/Scene_12/". The closing slash lets callers
    // append a file name directly. The id is used as given, and the folder is not checked for
    // existence.
    return Engine::Application::StreamingAssetsPath() + "/SceneData/Scene_" + sceneId + "/";
}
