/*
 * Places a bar above an actor by projecting the actor's feet and head from the scene camera to the
 * canvas camera on every update. SetInfo chooses the style and the actor, and UpdateActorPos then
 * finds the head node and keeps it until SetInfo or OnDead clears it. Styles, cameras and head are
 * held as object references and tested for null before use, so a missing one skips its step.
 */
#include "frontend/hallui/NameBar.h"

#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/Layer/RichText.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/UIController.h"

namespace {

Engine::Transform* FindActive(Engine::Transform& node, std::string_view name)
{
    // An inactive node ends the search for its whole subtree, even if a child below it is itself
    // marked active.
    if (!node.GetGameObject().ActiveSelf())
        return nullptr;
    if (node.GetGameObject().Name() == name)
        return &node;
    for (int i = 0; i < node.ChildCount(); ++i)
        if (Engine::Transform* found = FindActive(*node.GetChild(i), name))
            return found;
    return nullptr;
}

// Both bounds are included: a viewport coordinate of 1.05 is just past the screen edge but still
// passes, while 1.15 does not.
bool InMargin(float v) { return v >= NameBar::c_ViewportMin && v <= NameBar::c_ViewportMax; }

}

void NameBar::OnCreate() { Bind(); }

// Looks up only the references that are still empty, so it can be called repeatedly. SetInfo calls
// it again to pick up what was not there at creation; UpdateActorPos does not, so a missing canvas
// camera is retried only at the next SetInfo.
void NameBar::Bind()
{
    Engine::Transform& bar = GetTransform();
    if (!m_EnemyBar)
        if (Engine::Transform* enemy = bar.Find(c_Enemy))
            m_EnemyBar = &enemy->GetGameObject();
    if (!m_FriendBar)
        if (Engine::Transform* friendly = bar.Find(c_Friend))
            m_FriendBar = &friendly->GetGameObject();
    if (!m_CanvasCamera)
        if (Engine::Transform* root = UIController::UIRoot())
            if (Engine::Transform* camera = root->Find(c_CanvasCamera))
                m_CanvasCamera = camera->GetGameObject().GetComponent<Engine::Camera>();
}

void NameBar::SetInfo(int campId, std::string_view name, std::int32_t actorID)
{
    Bind();
    // Every camp other than 1 gets the enemy style.
    const bool friendly = campId == c_FriendCamp;
    if (Engine::GameObject* enemy = m_EnemyBar.Get())
        enemy->SetActive(!friendly);
    if (Engine::GameObject* ally = m_FriendBar.Get())
        ally->SetActive(friendly);
    m_CurBar = friendly ? m_FriendBar.Get() : m_EnemyBar.Get();
    if (Engine::GameObject* shown = m_CurBar.Get()) {
        Engine::Transform* label = shown->GetTransform().Find(c_Name);
        if (Ui::Text* text = label != nullptr ? label->GetGameObject().GetComponent<Ui::Text>() : nullptr)
            text->SetText(Ui::RichText::Escape(name));
        else
            LogSystem::Error("NameBar: the {0} style of {1} has no {2} label", shown->Name(), GetGameObject().Name(),
                             c_Name);
    } else {
        LogSystem::Error("NameBar: {0} has no {1} style", GetGameObject().Name(), friendly ? c_Friend : c_Enemy);
    }
    m_ActorID = actorID;
    // The cached head belongs to the previous actor; without this the bar would go on measuring
    // against it.
    m_HeadTrans = nullptr;
}

void NameBar::OnDead()
{
    m_HeadTrans = nullptr;
    m_IsInBack = false;
}

void NameBar::OnUpdate() { UpdateActorPos(); }

Engine::Transform* NameBar::GetChildNodeByName(Engine::GameObject* obj, std::string_view name)
{
    if (obj == nullptr || name.empty())
        return nullptr;
    return FindActive(obj->GetTransform(), name);
}

Engine::Vector3 NameBar::GetViewPortPos(const Engine::Camera& sceneCamera, const Engine::Vector3& position)
{
    return sceneCamera.WorldToViewportPoint(position);
}

// Viewport coordinates are the link between the cameras: they run from 0 to 1 across the view
// whatever the camera, so a point at (0.5, 0.5) in the scene view lands in the middle of the
// canvas view.
Engine::Vector3 NameBar::SceneToUIPos(const Engine::Camera& sceneCamera, const Engine::Camera& canvasCamera,
                                      const Engine::Vector3& position)
{
    return canvasCamera.ViewportToWorldPoint(GetViewPortPos(sceneCamera, position));
}

void NameBar::ScenePositionToUIPosition(const Engine::Camera& sceneCamera, const Engine::Camera& canvasCamera,
                                        const Engine::Vector3& position, Engine::Transform& element)
{
    element.SetPosition(SceneToUIPos(sceneCamera, canvasCamera, position));
    Engine::Vector3 local = element.LocalPosition();
    // SetPosition writes all three axes, so the depth is flattened afterwards, leaving the element
    // in its parent's plane.
    local.z = 0.0f;
    element.SetLocalPosition(local);
}

void NameBar::ScenePositionToUIPosition(const Engine::Camera& sceneCamera, const Engine::Camera& canvasCamera,
                                        const Engine::Vector3& position, Engine::Transform& element,
                                        Engine::Vector2 offset)
{
    ScenePositionToUIPosition(sceneCamera, canvasCamera, position, element);
    // The offset is added in the parent's local units after projection, so it does not shrink with
    // the distance to the scene position.
    element.SetLocalPosition(element.LocalPosition() + Engine::Vector3(offset.x, offset.y, 0.0f));
}

void NameBar::UpdateActorPos()
{
    Engine::GameObject* actor = LogicSystem::GetGameObject(m_ActorID);
    if (actor == nullptr)
        return;
    // The tree is searched only while no head is held. If neither node name is found, the search
    // repeats on the next update.
    if (!m_HeadTrans) {
        Engine::Transform* head = GetChildNodeByName(actor, c_HeadNode);
        if (head == nullptr)
            head = GetChildNodeByName(actor, c_HeadFallback);
        m_HeadTrans = head;
    }
    Engine::Transform* head = m_HeadTrans.Get();
    Engine::Camera* scene = Engine::Camera::Main();
    Engine::Camera* canvas = m_CanvasCamera.Get();
    // Without a head point, a scene camera or the canvas camera there is
    // nothing to stand above: the bar stays where it is.
    if (head == nullptr || scene == nullptr || canvas == nullptr)
        return;
    const Engine::Vector3 feet = actor->GetTransform().Position();
    const Engine::Vector3 f = SceneToUIPos(*scene, *canvas, feet);
    const Engine::Vector3 h = SceneToUIPos(*scene, *canvas, head->Position());
    const Engine::Vector3 viewport = GetViewPortPos(*scene, feet);
    // Both projected points need a positive z, but only the feet are tested against the margin.
    const bool onScreen = f.z > 0.0f && h.z > 0.0f && InMargin(viewport.x) && InMargin(viewport.y);
    Engine::GameObject* shown = m_CurBar.Get();
    // The style is switched only when the state changes, and the position is not updated while off
    // screen. It is the style that goes inactive, not the bar's own object, which is left to
    // notice the return.
    if (!onScreen) {
        if (!m_IsInBack) {
            if (shown != nullptr)
                shown->SetActive(false);
            m_IsInBack = true;
        }
        return;
    }
    if (m_IsInBack) {
        m_IsInBack = false;
        if (shown != nullptr)
            shown->SetActive(true);
    }
    const float rise = h.y - f.y;
    // The lift grows with the actor's projected height but has a floor. A rise of 0.5 gives 2.0
    // and a rise of 1.0 gives 2.5; at 0.8 both branches give 2.0, so the bar does not jump when
    // crossing the threshold.
    const float lift = rise < c_MinHeadRise ? c_ShortLift : rise * c_LiftPerRise;
    Engine::Transform& bar = GetTransform();
    bar.SetPosition(Engine::Vector3(f.x, f.y + lift, f.z));
    Engine::Vector3 local = bar.LocalPosition();
    local.z = 0.0f;
    bar.SetLocalPosition(local);
}
