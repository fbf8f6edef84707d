#pragma once
// The name bar of one mecha in a battle: a UI element on the hall canvas
// with a friend and an enemy style ("Friend", "Enemy", each with a "name"
// label) that stands above its mecha's head on screen and hides its style
// while the mecha is off screen (a tenth of the screen's margin on every
// side) or behind the camera.  The pilot's name is another player's text:
// it is escaped, so markup in it prints as typed.  The static operations
// project a scene position onto the canvas.  Main thread only; the mecha's
// object comes from the scene-object ids of the graphics side.

#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Engine/Rendering/Camera.h"

class NameBar final : public Engine::Component {
public:
    static constexpr const char* c_Enemy = "Enemy";
    static constexpr const char* c_Friend = "Friend";
    static constexpr const char* c_Name = "name";
    static constexpr const char* c_CanvasCamera = "Camera";
    static constexpr const char* c_HeadNode = "Bip001 Head";
    static constexpr const char* c_HeadFallback = "Weapon_001";
    static constexpr int c_FriendCamp = 1;
    // The viewport margin outside which a bar hides.
    static constexpr float c_ViewportMin = -0.1f;
    static constexpr float c_ViewportMax = 1.1f;
    static constexpr float c_MinHeadRise = 0.8f;
    static constexpr float c_ShortLift = 2.0f;
    static constexpr float c_LiftPerRise = 2.5f;

    NameBar() = default;
    // A copy (a bar made from a bar in use) binds its own styles and follows
    // no actor until it is set up.
    NameBar(const NameBar& other)
        : Engine::Component(other)
    { }
    NameBar& operator=(const NameBar&) = delete;

    void OnCreate() override;
    void OnUpdate() override;

    void SetInfo(int campId, std::string_view name, std::int32_t actorID);
    void OnDead();
    void UpdateActorPos();

    // The first active object named exactly `name` in obj's subtree, root
    // first, depth first in child order; null for no object or no name.
    static Engine::Transform* GetChildNodeByName(Engine::GameObject* obj, std::string_view name);
    static Engine::Vector3 GetViewPortPos(const Engine::Camera& sceneCamera, const Engine::Vector3& position);
    static Engine::Vector3 SceneToUIPos(const Engine::Camera& sceneCamera, const Engine::Camera& canvasCamera,
                                        const Engine::Vector3& position);
    static void ScenePositionToUIPosition(const Engine::Camera& sceneCamera, const Engine::Camera& canvasCamera,
                                          const Engine::Vector3& position, Engine::Transform& element);
    static void ScenePositionToUIPosition(const Engine::Camera& sceneCamera, const Engine::Camera& canvasCamera,
                                          const Engine::Vector3& position, Engine::Transform& element,
                                          Engine::Vector2 offset);

    Engine::GameObject* enemyBar() const { return m_EnemyBar.Get(); }
    Engine::GameObject* friendBar() const { return m_FriendBar.Get(); }
    Engine::GameObject* curBar() const { return m_CurBar.Get(); }
    Engine::Transform* headTrans() const { return m_HeadTrans.Get(); }
    bool isInBack() const { return m_IsInBack; }
    std::int32_t ActorID() const { return m_ActorID; }

private:
    void Bind();

    Engine::ObjectRef<Engine::GameObject> m_EnemyBar;
    Engine::ObjectRef<Engine::GameObject> m_FriendBar;
    Engine::ObjectRef<Engine::GameObject> m_CurBar;
    Engine::ObjectRef<Engine::Camera> m_CanvasCamera;
    Engine::ObjectRef<Engine::Transform> m_HeadTrans;
    bool m_IsInBack = false;
    std::int32_t m_ActorID = 0;
};
