/*
 * Creates a shield bar for an actor, keeps it over that actor's head and removes it when the
 * shield ends. Create copies the window template and hands the copy to InitSheild, which
 * subscribes, picks the sprites and places the bar. From then on events change the fill or destroy
 * the bar, while OnLateUpdate moves it. The character and the fill sprite are held through object
 * references that are checked at each use.
 */
#include "frontend/hud/Sheild.h"

#include <memory>
#include <optional>
#include <string>

#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/UICamera.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/UIManager.h"

Sheild* Sheild::Create(std::int32_t actorId, std::int32_t kind)
{
    const std::optional<std::string> path = UIManager::Instance().GetPathByName(c_WindowName);
    auto original =
        path ? std::dynamic_pointer_cast<Engine::ObjectTemplate>(ResourceSystem::GetSharedResource(*path, true))
             : nullptr;
    const QORUiRoot* root = QORUiRoot::Instance();
    Engine::GameObject* panel = root ? root->DynamicWidgetPanel() : nullptr;
    // Without a window root the copy is still made, only without a parent.
    Engine::GameObject* copy =
        original ? Engine::Instantiate(*original, panel ? &panel->GetTransform() : nullptr) : nullptr;
    Sheild* bar = copy ? copy->GetComponent<Sheild>() : nullptr;
    if (!bar) {
        LogicSystem::LogicErrorLog("Sheild: no shield bar from the window \"{0}\" for actor {1}",
                                   std::string(c_WindowName), actorId);
        // A template without the Sheild component would otherwise leave an unbound copy in the
        // scene.
        if (copy)
            Engine::Destroy(copy);
        return nullptr;
    }
    // The scene object may be null here; Follow then leaves the bar where it is.
    bar->InitSheild(actorId, kind, GfxSystem::Instance().Objects().GetGameObject(actorId));
    return bar;
}

void Sheild::OnInit()
{
    // InitSheild calls this ahead of the window's own start-up, so the second run must not
    // subscribe again and handle each event twice.
    if (m_Subscribed)
        return;
    m_Subscribed = true;
    Subscribe(GfxTopics::GeUpdateMonsterSheild,
              [this](std::int32_t actorid, float fraction) { UpdateSheild(actorid, fraction); });
    Subscribe(GfxTopics::GeEndMonsterSheild, [this](std::int32_t actorid) { EndSheild(actorid); });
}

void Sheild::InitSheild(std::int32_t actorid, std::int32_t kind, Engine::GameObject* object)
{
    // The bar listens from the moment it is bound, not from its first frame:
    // an end published in between would be missed, and the bar would stay
    // on screen for a shield that is gone.
    OnInit();
    myactorid = actorid;
    mygameobject = object;
    // Any kind other than 0 draws the blocking sprites.
    const bool blocking = kind != 0;
    if (auto* frame = GetGameObject().GetComponent<Ui::UISprite>())
        frame->SetSpriteName(blocking ? "hd_1" : "bt_1");
    Engine::Transform* child = GetTransform().Find("Sprite");
    Ui::UISprite* fill = child ? child->GetGameObject().GetComponent<Ui::UISprite>() : nullptr;
    if (fill)
        fill->SetSpriteName(blocking ? "hd_2" : "bt_2");
    // Null when the template has no "Sprite" child; UpdateSheild then changes nothing.
    myuisprite = fill;
    // Places the bar now, so it does not wait for the first late update at the template's
    // position.
    Follow();
}

void Sheild::UpdateSheild(std::int32_t actorid, float fraction)
{
    // The topic carries the updates of other actors' bars as well.
    if (actorid != myactorid)
        return;
    if (Ui::UISprite* fill = myuisprite.Get())
        fill->SetFillAmount(fraction);
}

void Sheild::EndSheild(std::int32_t actorid)
{
    if (actorid != myactorid)
        return;
    DestroySelf();
}

void Sheild::UnSubscribe() { DestroySelf(); }

void Sheild::OnUnsubscribe() { DestroySelf(); }

void Sheild::DestroySelf()
{
    // Dropped first: the object lives on until the destruction takes effect, and an event arriving
    // before that must not reach it.
    DropSubscriptions();
    Engine::Destroy(&GetGameObject());
}

void Sheild::OnLateUpdate()
{
    Guarded("Follow", [this] { Follow(); });
}

void Sheild::Follow()
{
    Engine::GameObject* target = mygameobject.Get();
    if (!target)
        return;
    Engine::Vector3 world = target->GetTransform().Position();
    // Lifted in world space before projecting: a character at height 1 gives the projected point
    // at height 3.
    world.y += c_Lift;
    const Engine::Camera* scene = Engine::Camera::Main();
    Engine::Vector3 screen = scene ? scene->WorldToScreenPoint(world) : world;
    // Drops the depth from the scene camera, which means nothing to the UI camera that converts
    // the point back.
    screen.z = 0.0f;
    const Engine::Camera* ui = Ui::UICamera::MainCamera();
    GetTransform().SetPosition(ui ? ui->ScreenToWorldPoint(screen) : screen);
}
