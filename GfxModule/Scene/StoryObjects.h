#pragma once
// Scene props that stories, the room server and skills act on by name:
// story props, the scene-wide receiver for the player, skill collider
// contacts, air walls, the boss model switch and scene-building marks.

#include <any>
#include <string>
#include <vector>

#include "Common/Foundation/Delegate.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Color.h"

namespace Engine {
class BoxCollider;
class Collider;
class GameObject;
}

namespace GfxModule::Scene {

// Kept in its own namespace: the story engine has a StoryObject of its own.
class StoryObject final : public Engine::Component {
public:
    static void DeclareMethods(Engine::MethodTable& methods);

    void SetVisible(bool visible);
    // (name, speed)
    void PlayAnimation(const std::any& args);
    void PlayParticle();
    void StopParticle();
    void PlaySound(int index);
    void StopSound(int index);
};

}

class GlobalStoryObject final : public Engine::Component {
public:
    static void DeclareMethods(Engine::MethodTable& methods);

    // (x, y, z)
    void SetPlayerselfScale(const std::any& args);
    void SetPlayerselfPosition(const std::any& args);
};

namespace GfxModule::Skill::Script {

using ColliderAction = MyAction<Engine::Collider*>;

// Forwards the trigger contacts of a skill collider to the skill's handlers.
class ColliderTriger final : public Engine::Component {
public:
    static void DeclareMethods(Engine::MethodTable& methods);

    void SetOnTriggerEnter(ColliderAction handler);
    void SetOnTriggerExit(ColliderAction handler);

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    // Back in the pool: the handlers of this use are dropped, so that a
    // reused collider does not pile up the handlers of every earlier skill.
    void OnDisable() override;

    std::size_t EnterHandlerCount() const { return m_OnTrigerEnter.Count(); }
    std::size_t ExitHandlerCount() const { return m_OnTrigerExit.Count(); }

private:
    ColliderAction m_OnTrigerEnter;
    ColliderAction m_OnTrigerExit;
};

}

// An air wall raised and lowered by stories and the room server.
class AirWallSwitch final : public Engine::Component {
public:
    static void DeclareMethods(Engine::MethodTable& methods);

    void OnCreate() override;
    void OpenDoor();
    void CloseDoor();

    Engine::ObjectRef<Engine::GameObject> m_DistroyEffect;

private:
    void LowerParticles();

    Engine::ObjectRef<Engine::BoxCollider> m_BoxCollider;
};

class HuiMieZhe final : public Engine::Component {
public:
    static constexpr const char* kBossName = "Boss_huimiezhe_001";
    static void DeclareMethods(Engine::MethodTable& methods);
    void Show();
    void Hide();

private:
    void SetBossActive(bool active);
};

enum class NpcTypeInMainCityEnum { T_OpenShop = 0 };

class SignNpcTypeInMainCity final : public Engine::Component {
public:
    static void DeclareMethods(Engine::MethodTable& methods);
    NpcTypeInMainCityEnum GetNpcType() const { return NpcType; }

    NpcTypeInMainCityEnum NpcType = NpcTypeInMainCityEnum::T_OpenShop;
};

// Carries a scene-logic cylinder's data for the scene export.
class SceneLogicCylinderMark final : public Engine::Component {
public:
    static constexpr int MAX_REGION = 10;
    static constexpr int MAX_INDEX = 100;

    int regionID = -1;
    int index = -1;
    std::vector<Engine::ObjectRef<SceneLogicCylinderMark>> Marks;
    Engine::Color LineColor{1.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color MarkColor{0.0f, 1.0f, 0.0f, 1.0f};
    int id = 0;
};

// Marks every blocked cell of the current scene with a cylinder.
class DrawBlockSquare final : public Engine::Component {
public:
    static constexpr const char* kMarker = "UI/Cylinder";
    static constexpr float kMarkerHeight = 130.0f;
    void OnCreate() override;
};

// A mood volume; its outline is drawn by editor tools only.
class MoodBox final : public Engine::Component { };

class SceneDataExportHelper final : public Engine::Component {
public:
    static std::string GetClientSceneDataFullPath(const std::string& sceneId);
};
