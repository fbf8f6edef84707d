// The road from a recognized gesture to the logic: the points in the scene
// under the gesture, the tap's pick, the GestureArgs record and the
// manager's gesture events.
//
// Every ray starts at the main camera, passes through the gesture's screen
// point and reaches at most 200 scene units.  The picks read only what the
// main thread may read: the characters' shared state records (atomics) and
// the scene id stored after the level load.

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Client/Views/Control/PlayerControl.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Scene/Data_SceneConfig.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Shapes/Geometry.h"
#include "GameObjects/Characters/CharacterInfo.h"
#include "GameObjects/Characters/CharacterStates.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "GfxModule/Scene/StoryObjects.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Physics/Physics.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "frontend/Interfaces/IClickNpcManager.h"
#include "frontend/input/touch/Gesture.h"

namespace {

// Scene units a screen ray may travel; terrain or a character farther from the camera than this
// counts as not hit.
constexpr float kRayLength = 200.0f;
// A character whose collider comes this close to a hit point counts as picked, so a tap on the
// ground just beside one still selects it.
constexpr float kCharacterRadius = 0.5f;
// Written into the record of every gesture; the record of a finger event leaves its attackRange at
// the pool's 0.
constexpr float kAttackRange = 3.0f;

// The mask of the sphere search. Terrain is left out, or the ground under a hit point could be
// returned as the character.
Engine::LayerMask CharacterLayers()
{
    return Engine::LayerMask::GetMask({"Player", "Monster", "NoBlockPlayer", "NoBlockMonster"});
}

// Terrain is on this mask so that a hill in front of a character takes the hit, and the character
// behind it is not picked through the ground.
Engine::LayerMask TerrainAndCharacterLayers()
{
    return Engine::LayerMask::GetMask({"Player", "Monster", "NoBlockPlayer", "NoBlockMonster", "Terrains"});
}

// The first hit of the ray through a screen point, on the mask.
bool CastFromScreen(const Engine::Vector2& screen, Engine::LayerMask mask, Engine::RaycastHit& hit)
{
    Engine::Camera* camera = Engine::Camera::Main();
    // Without a main camera the pick fails like a ray that hits nothing, and the callers answer
    // with their default point or -1.
    if (!camera)
        return false;
    const Engine::Ray ray = camera->ScreenPointToRay(Engine::Vector3(screen.x, screen.y, 0.0f));
    return Engine::Physics::Raycast(ray, hit, kRayLength, mask);
}

// p, or the point where a solid box on "AirWall" stops the way from the
// player's character to it.
Engine::Vector3 StopAtAirWall(const Engine::Vector3& p)
{
    Engine::GameObject* player = LogicSystem::PlayerSelf();
    if (!player)
        return p;
    const Engine::Vector3 from = player->GetTransform().Position();
    const Engine::Vector3 way = p - from;
    const float length = way.Magnitude();
    // The direction below divides by this length, so a point exactly at the player's position is
    // handed back first.
    if (length <= 0.0f)
        return p;
    Engine::RaycastHit wall;
    // The ray is as long as the way itself, so a wall behind p does not count: with the player at
    // x 0 and p at x 10, a box face at x 6 gives x 6, one at x 12 leaves p alone.
    if (!Engine::Physics::Raycast(from, way / length, wall, length, Engine::LayerMask::GetMask({"AirWall"}),
                                  Engine::QueryTriggerInteraction::Collide))
        return p;
    Engine::GameObject* object = wall.HitObject();
    const auto* box = object ? object->GetComponent<Engine::BoxCollider>() : nullptr;
    return box && !box->IsTrigger() ? wall.Point : p;
}

// The first character collider within the radius of p, or null.
Engine::GameObject* CharacterNear(const Engine::Vector3& p)
{
    // Nothing here sorts the colliders by distance; with two characters in reach the one the query
    // lists first is taken.
    const std::vector<Engine::Collider*> near = Engine::Physics::OverlapSphere(p, kCharacterRadius, CharacterLayers());
    return near.empty() ? nullptr : &near.front()->GetGameObject();
}

// The scene kind of the scene the main thread loaded last; a scene without
// a configuration row is a pure client scene.  No field scene kind exists.
template <class F>
void GuardedStep(F&& step)
{
    // A step that throws a standard exception is logged and the caller goes on with its next step.
    // Other thrown types pass through.
    try {
        step();
    } catch (const std::exception& e) {
        LogicSystem::LogicErrorLog("Exception {0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
    }
}

bool InPureClientScene()
{
    const Data_SceneConfig* config =
        SceneConfigProvider::Instance().GetSceneConfigById(WorldSystem::Instance().Scenes().LoadedSceneId());
    // The null test has to come first, because m_Type can be read only from a row that exists.
    return config == nullptr || config->m_Type == static_cast<int>(SceneTypeEnum::TYPE_PURE_CLIENT_SCENE);
}

}

// Characters are not on the mask, so the ray passes through them to the ground. A miss returns a
// default vector, with no separate sign of failure.
Engine::Vector3 Gesture::ScreenToGroundPoint(const Engine::Vector2& screen)
{
    Engine::RaycastHit hit;
    if (!CastFromScreen(screen, Engine::LayerMask::GetMask({"Terrains"}), hit))
        return {};
    return hit.Point;
}

Engine::Vector3 Gesture::GetTouchToWorldPoint() const { return ScreenToGroundPoint(m_Position); }

// The ground point under the finger, pulled back to the air wall if one stands between it and the
// player. A ray that misses the ground returns before the wall is looked for.
Engine::Vector3 Gesture::GetTouchToAirWallWorldPoint() const
{
    Engine::RaycastHit hit;
    if (!CastFromScreen(m_Position, Engine::LayerMask::GetMask({"Terrains"}), hit))
        return {};
    return StopAtAirWall(hit.Point);
}

// Works from where the press began, not where the finger is now, and lets characters catch the
// ray, so a press on a body gives that character's own position.
Engine::Vector3 Gesture::GetStartTouchToWorldPoint() const
{
    Engine::RaycastHit hit;
    if (!CastFromScreen(m_StartPosition, TerrainAndCharacterLayers(), hit))
        return {};
    // The wall cut comes before the character search, so the search runs around the reachable
    // point and not around one behind the wall.
    Engine::Vector3 p = StopAtAirWall(hit.Point);
    if (Engine::GameObject* character = CharacterNear(p))
        p = character->GetTransform().Position();
    return p;
}

// Returns the logic id of a living enemy under the finger, or -1 for anything else. It also
// publishes click events on the way, so a second call for the same tap sends them again.
std::int32_t Gesture::GetTouchObjID() const
{
    Engine::RaycastHit hit;
    if (!CastFromScreen(m_Position, TerrainAndCharacterLayers(), hit))
        return -1;
    Engine::GameObject* candidate = CharacterNear(hit.Point);
    if (!candidate)
        return -1;
    const bool pureClient = InPureClientScene();
    const std::shared_ptr<SharedGameObjectInfo> info = LogicSystem::GetSharedGameObjectInfo(candidate);
    if (pureClient) {
        // The clicks of a pure client scene are sent before the records are checked below, so a
        // sign NPC answers even if it has no shared record or the player has no character.
        if (const auto* npc = candidate->GetComponent<SignNpcTypeInMainCity>())
            LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeNpcClick,
                                                      static_cast<std::int32_t>(npc->GetNpcType()));
        if (info)
            Environment::Instance().ClickNpcManager->Execute(info->m_ActorId.load());
    }
    const std::shared_ptr<SharedGameObjectInfo> self = LogicSystem::PlayerSelfInfo();
    if (!self || !info)
        return -1;
    std::int32_t id = -1;
    // Friends, neutrals and enemies with no blood left keep the id at -1.
    if (CharacterInfo::GetRelation(self->CampId.load(), info->CampId.load()) == RELATION_ENEMY &&
        info->Blood.load() > 0.0f)
        id = info->m_LogicObjectId.load();
    // Another player's character was tapped. This does not depend on the id, so the event goes out
    // even when the method then returns -1.
    if (pureClient && info->IsPlayer.load() && info->m_ActorId.load() != self->m_ActorId.load())
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::CheckPlayerInfo, info->m_ActorId.load());
    if (id == -1)
        return -1;
    // The effect is placed at the target's position, not at the tapped point, and a tap that
    // picked no enemy has returned before this.
    const Engine::Vector3 at = candidate->GetTransform().Position();
    GfxSystem::PublishGfxEvent(GfxTopics::OpInputEffect, static_cast<std::int32_t>(GestureEvent::OnSingleTap), at.x,
                               at.y, at.z, true, false);
    return id;
}

// Serves the logic first and the main thread's handlers second. Each has its own guard, so an
// exception while the record is built or queued does not keep the handlers from running.
void TouchManager::FireEvent(Gesture& gesture)
{
    if (!s_TouchEnable || !s_GestureEnable)
        return;
    // A gesture without a recognizer, or one named "OnEasyGesture", is kept from the logic but
    // still reaches the handlers below.
    if (gesture.Recognizer() && gesture.Name() != "OnEasyGesture")
        GuardedStep([&gesture] { LogicSystem::FireGestureEvent(ToGestureArgs(&gesture)); });
    // This switch holds back the handlers alone; the logic has had its record by now.
    if (PlayerControl::Instance().EnableSkillInput())
        GuardedStep([&gesture] { s_OnGestureEvent.InvokeIfAny(&gesture); });
}

// Hints go to the main thread's handlers and are not turned into a record for the logic.
void TouchManager::FireHintEvent(Gesture& gesture)
{
    if (!s_TouchEnable || !s_GestureEnable)
        return;
    GuardedStep([&gesture] { s_OnGestureHintEvent.InvokeIfAny(&gesture); });
}

std::shared_ptr<GestureArgs> TouchManager::ToGestureArgs(const Gesture* gesture)
{
    if (!gesture)
        return nullptr;
    // The pool hands the record over reset, so a field that is not set below holds its empty value
    // and nothing from an earlier gesture.
    std::shared_ptr<GestureArgs> record = s_ArgsPool.Acquire();
    record->startPositionX = gesture->StartPosition().x;
    record->startPositionY = gesture->StartPosition().y;
    record->positionX = gesture->Position().x;
    record->positionY = gesture->Position().y;
    record->startTime = gesture->StartTime();
    record->elapsedTime = gesture->ElapsedTime();
    const Engine::Vector3 ground = gesture->GetTouchToWorldPoint();
    record->gamePosX = ground.x;
    record->gamePosY = ground.y;
    record->gamePosZ = ground.z;
    const Engine::Vector3 start = gesture->GetStartTouchToWorldPoint();
    record->startGamePosX = start.x;
    record->startGamePosY = start.y;
    record->startGamePosZ = start.z;
    const Engine::Vector3 wall = gesture->GetTouchToAirWallWorldPoint();
    record->airWelGamePosX = wall.x;
    record->airWelGamePosY = wall.y;
    record->airWelGamePosZ = wall.z;
    record->name.assign(gesture->Name());
    // The flat vectors hold scene x and z. The angle runs from the player to the point where the
    // press began; without a player it runs from the present ground point to that start.
    ScriptRuntime::Vector2 origin(ground.x, ground.z);
    if (const std::shared_ptr<SharedGameObjectInfo> player = LogicSystem::PlayerSelfInfo())
        origin = ScriptRuntime::Vector2(player->X.load(), player->Z.load());
    record->towards = Geometry::GetYAngle(origin, ScriptRuntime::Vector2(start.x, start.z));
    record->moveType = s_CurTouchState;
    record->selectedObjID = gesture->SelectedID();
    record->sectionNum = gesture->SectionNum();
    record->attackRange = kAttackRange;
    record->inputType = InputType::Touch;
    return record;
}
