#pragma once
// The shield bar over a character that carries a shield impact: a frame
// sprite on its own object and a fill sprite (child "Sprite") showing the
// part of the shield left.  Kind 1 (damage blocking) draws "hd_1"/"hd_2",
// kind 0 (super armour) "bt_1"/"bt_2".  It follows the character's point
// 2 units up, projected through the scene's main camera and back through
// the UI camera, after every frame's updates.  It takes the updates and the
// end of its own actor's shield only; the end, or "ge_ui_unsubscribe",
// destroys it.  It subscribes when it is made, so an end that comes before
// its first frame still removes it.  Main thread.

#include <cstdint>
#include <span>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/windows/WindowBase.h"

class Sheild : public WindowBase {
public:
    static constexpr const char* c_WindowName = "Sheild";
    static constexpr float c_Lift = 2.0f;

    Sheild()
        : WindowBase(WindowFamily::Hud)
    { }
    Sheild(const Sheild& other)
        : WindowBase(other)
    { }

    // A bar for the actor's shield: a copy of the window-table template
    // "Sheild" under the window root's panel for dynamic widgets, bound to
    // the actor's scene object; null, with one log line, when the template
    // or the bar cannot be made.  The battle overlays' handler of
    // "ge_start_monster_sheild" calls it.
    static Sheild* Create(std::int32_t actorId, std::int32_t kind);

    void InitSheild(std::int32_t actorid, std::int32_t kind, Engine::GameObject* object);
    void UpdateSheild(std::int32_t actorid, float fraction);
    void EndSheild(std::int32_t actorid);
    void UnSubscribe();

    std::int32_t ActorId() const { return myactorid; }
    Ui::UISprite* Fill() const { return myuisprite.Get(); }

protected:
    void OnInit() override;
    void OnUnsubscribe() override;

public:
    void OnLateUpdate() override;

private:
    void Follow();
    void DestroySelf();

    std::int32_t myactorid = 0;
    Engine::ObjectRef<Engine::GameObject> mygameobject;
    Engine::ObjectRef<Ui::UISprite> myuisprite;
    bool m_Subscribed = false;
};
