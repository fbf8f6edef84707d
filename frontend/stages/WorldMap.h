#pragma once
// The world map ("WorldMap": the cities, the one the player is in marked,
// a click opening the map tip "Maptips" for its scene), the field map
// ("FieldMapUI": the player's flag placed from the player's world position
// every frame, and a guide entry that walks the player to a fixed point),
// the field boss panel ("FieldBossInfoUI": ten boss cells and six award
// cells) and the field's button that switches between the main-city
// interface and "FightUI".  Main thread.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class Collider;
}
class MainCityTopTween;

class WorldMap : public WindowBase {
public:
    static constexpr const char* c_WindowName = "WorldMap";
    static constexpr const char* c_WrongName = "[worldmap] wrong name";

    WorldMap()
        : WindowBase(WindowFamily::Toolkit)
    { }
    WorldMap(const WorldMap& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void OnButtonClick(Engine::GameObject* go);
    void OnCloseClick();
    const std::vector<Engine::ObjectRef<Engine::GameObject>>& Citys() const { return citys; }

    Ui::WidgetRef<Engine::Transform> goCitys;
    Ui::WidgetRef<Engine::Transform> closeButton;

protected:
    void OnInit() override;
    void OnShow() override;

private:
    std::vector<Engine::ObjectRef<Engine::GameObject>> citys;
    bool m_Marked = false;
};

class FieldMapButtonEvents : public Engine::Component {
public:
    void OnCloseButtonClick();
    static void DeclareMethods(Engine::MethodTable& methods);
};

class FieldBossInfoButtonEvents : public Engine::Component {
public:
    void OnCloseButtonClick();
    static void DeclareMethods(Engine::MethodTable& methods);
};

// The field's interface switch.  From a click until ColliderEnable runs the
// button takes no click.
class FieldChangeButtonEvents : public Engine::Component {
public:
    FieldChangeButtonEvents() = default;
    FieldChangeButtonEvents(const FieldChangeButtonEvents& other)
        : Engine::Component(other)
    { }

    void FieldChangeClick();
    void Show();
    void Hide();
    void ColliderEnable();
    // Hide, then Show: the delayed step after the hidden interface's tween.
    void HideThenShow();
    bool NextShowsMainCity() const { return show; }

    void OnStart() override;
    static void DeclareMethods(Engine::MethodTable& methods);

private:
    static Engine::GameObject* MainCityWindow();
    static MainCityTopTween* TopTweenOf(Engine::GameObject* window);
    static void SetTopAnchors(Engine::GameObject* window, bool active);

    Engine::ObjectRef<Engine::GameObject> showUI;
    Engine::ObjectRef<Engine::GameObject> closeUI;
    Engine::ObjectRef<Engine::Collider> collider;
    bool show = true;
};
