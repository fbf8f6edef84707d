/*
 * Opens the map tip for a clicked city, closes the field map and field boss windows, and swaps the
 * field between the main-city and fight interfaces. A city's object name is its scene id, which
 * decides both the mark set on show and the scene passed to the tip. The swap leaves its windows
 * with the window manager and shifts them by a fixed offset. A click picks the two windows and
 * stores them, since the move may wait for a tween, and the button's collider stays off until the
 * incoming window is ready.
 */
#include "frontend/stages/WorldMap.h"

#include <charconv>

#include "Client/World/WorldSystem.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UITexture.h"
#include "frontend/stages/FieldBossInfoManager.h"
#include "frontend/stages/FieldMapManager.h"
#include "frontend/stages/StageWindowHelpers.h"
#include "frontend/toolkitui/MainCityTopTween.h"
#include "frontend/toolkitui/MapTip.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

constexpr const char* c_MapTips = "Maptips";
const char* const c_TopAnchors[] = {"UIPanel_1/UIAnchor-Top", "UIPanel_1/UIAnchor-TopRight",
                                    "UIPanel_1/UIAnchor-TopLeft"};

}

// ---- the world map

std::span<const WidgetPath> WorldMap::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&WorldMap::goCitys>("Citys", WidgetNeed::Required, "goCitys"),
        Widget<&WorldMap::closeButton>("Close", WidgetNeed::Optional, "closeButton"),
    };
    // The span points into this static array, so it stays valid after the return.
    return s_Widgets;
}

void WorldMap::OnInit()
{
    // Wired before the city holder is looked up, so closing works even when the holder is missing.
    if (Engine::Transform* close = closeButton.Resolve(*this))
        OnClick(close->GetGameObject(),
                [this](Engine::GameObject*) { Guarded("OnCloseClick", [this] { OnCloseClick(); }); });
    Engine::Transform* holder = goCitys.Resolve(*this);
    if (!holder)
        return;
    // Emptied first, so a repeated init does not list a city twice.
    citys.clear();
    for (Engine::Transform* city : holder->Children()) {
        citys.emplace_back(&city->GetGameObject());
        OnClick(city->GetGameObject(),
                [this](Engine::GameObject* go) { Guarded("OnButtonClick", [this, go] { OnButtonClick(go); }); });
    }
}

void WorldMap::OnShow()
{
    if (m_Marked)
        return;
    m_Marked = true;
    // The scene the window root was told of, read on this thread.
    const std::string current = std::to_string(QORUiRoot::NowSceneID);
    for (const auto& ref : citys) {
        Engine::GameObject* city = ref.Get();
        Engine::Transform* now = city ? city->GetTransform().Find("now") : nullptr;
        // Names are compared as text, so a city must be named just as std::to_string writes the
        // id: for scene 8, "8" is marked and "08" is not.
        if (now)
            now->GetGameObject().SetActive(city->Name() == current);
    }
}

void WorldMap::OnButtonClick(Engine::GameObject* go)
{
    if (!go)
        return;
    const std::string& name = go->Name();
    std::int32_t sceneId = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), sceneId);
    // The whole name must be a number that fits 32 bits. "12a" stops at the "a", so end falls
    // short of the name's end; "2147483648" overflows and sets error. Either is logged and opens
    // no tip.
    if (name.empty() || error != std::errc() || end != name.data() + name.size()) {
        Engine::Console::LogError(c_WrongName);
        return;
    }
    UIManager& windows = UIManager::Instance();
    windows.ShowWindowByName(c_MapTips);
    Engine::GameObject* object = windows.GetWindowGoByName(c_MapTips);
    // A tip window without a MapTip component stays shown but gets no scene.
    if (auto* tip = object ? object->GetComponent<MapTip>() : nullptr)
        tip->UpdateView(sceneId);
}

void WorldMap::OnCloseClick() { UIManager::Instance().HideWindowByName(c_WindowName); }

// ---- the field map

void FieldMapButtonEvents::OnCloseButtonClick()
{
    UIManager::Instance().HideWindowByName(FieldMapManager::c_WindowName);
}

void FieldMapButtonEvents::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnCloseButtonClick", &FieldMapButtonEvents::OnCloseButtonClick);
}

// ---- the field boss panel

void FieldBossInfoButtonEvents::OnCloseButtonClick()
{
    UIManager::Instance().HideWindowByName(FieldBossInfoManager::c_WindowName);
}

void FieldBossInfoButtonEvents::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnCloseButtonClick", &FieldBossInfoButtonEvents::OnCloseButtonClick);
}

// ---- the field's interface switch

void FieldChangeButtonEvents::DeclareMethods(Engine::MethodTable& methods)
{
    // "HideThenShow" and "ColliderEnable" are also the strings handed to InvokeLater below, so a
    // rename must change both places.
    methods.Add("FieldChangeClick", &FieldChangeButtonEvents::FieldChangeClick);
    methods.Add("Show", &FieldChangeButtonEvents::Show);
    methods.Add("Hide", &FieldChangeButtonEvents::Hide);
    methods.Add("ColliderEnable", &FieldChangeButtonEvents::ColliderEnable);
    methods.Add("HideThenShow", &FieldChangeButtonEvents::HideThenShow);
}

Engine::GameObject* FieldChangeButtonEvents::MainCityWindow()
{
    UIManager& windows = UIManager::Instance();
    // The plain city window wins when both exist; the tavern one is the fallback, and the result
    // is null when neither is found.
    if (Engine::GameObject* city = windows.GetWindowGoByName("MainCityUI"))
        return city;
    return windows.GetWindowGoByName("MainCityTavernUI");
}

MainCityTopTween* FieldChangeButtonEvents::TopTweenOf(Engine::GameObject* window)
{
    return window ? window->GetComponentInChildren<MainCityTopTween>(true) : nullptr;
}

void FieldChangeButtonEvents::SetTopAnchors(Engine::GameObject* window, bool active)
{
    // Only the two main-city windows have their top anchors switched; for "FightUI" this does
    // nothing. The names carry "(Clone)" because the object's own name is compared here, not the
    // window's name in the manager.
    if (!window || (window->Name() != "MainCityUI(Clone)" && window->Name() != "MainCityTavernUI(Clone)"))
        return;
    for (const char* path : c_TopAnchors)
        if (Engine::Transform* anchor = window->GetTransform().Find(path))
            anchor->GetGameObject().SetActive(active);
}

void FieldChangeButtonEvents::OnStart()
{
    collider = GetGameObject().GetComponentInChildren<Engine::BoxCollider>(true);
    closeUI = MainCityWindow();
    // Starts with the main city moved away, which matches `show` being true: the first click
    // brings it back.
    Hide();
    OnClick(GetGameObject(), [this](Engine::GameObject*) { FieldChangeClick(); });
}

void FieldChangeButtonEvents::FieldChangeClick()
{
    // Without a collider there is nothing to lock, and the click goes through.
    Engine::Collider* button = collider.Get();
    // Clicks wait until the switch has ended.
    if (button && !button->Enabled())
        return;
    if (button)
        button->SetEnabled(false);
    Engine::GameObject* fight = UIManager::Instance().GetWindowGoByName("FightUI");
    // Both windows are looked up anew on each click and kept in the fields, because HideThenShow
    // takes no arguments and may run later.
    if (show) {
        showUI = MainCityWindow();
        closeUI = fight;
    } else {
        showUI = fight;
        closeUI = MainCityWindow();
    }
    if (MainCityTopTween* tween = TopTweenOf(closeUI.Get())) {
        tween->Up();
        // The outgoing window stays in place for closeWaitTime so that its tween can be seen
        // before Hide shifts it.
        InvokeLater("HideThenShow", tween->closeWaitTime);
    } else {
        Show();
        Hide();
    }
    // Flipped at once, not when the delayed step ends, so NextShowsMainCity already speaks of the
    // next click during the switch.
    show = !show;
}

void FieldChangeButtonEvents::HideThenShow()
{
    Hide();
    Show();
}

void FieldChangeButtonEvents::Hide()
{
    Engine::GameObject* window = closeUI.Get();
    if (!window)
        return;
    Engine::Transform& t = window->GetTransform();
    // The shift is relative, so each Hide must be undone by one Show: a window at (0, 0, 0) goes
    // to (3000, 3000, 3000) and back. Two Hides in a row would leave it 3000 off after the next
    // Show.
    t.SetLocalPosition(t.LocalPosition() + Engine::Vector3(3000.0f, 3000.0f, 3000.0f));
    SetTopAnchors(window, false);
}

void FieldChangeButtonEvents::Show()
{
    Engine::GameObject* window = showUI.Get();
    if (window) {
        Engine::Transform& t = window->GetTransform();
        t.SetLocalPosition(t.LocalPosition() - Engine::Vector3(3000.0f, 3000.0f, 3000.0f));
        SetTopAnchors(window, true);
    }
    // The lock taken in FieldChangeClick is released on both paths: after the tween's wait, or at
    // once when there is no tween. A null window takes the second path, so a missing interface
    // does not leave the button locked.
    if (MainCityTopTween* tween = TopTweenOf(window)) {
        tween->Down();
        InvokeLater("ColliderEnable", tween->closeWaitTime);
    } else {
        ColliderEnable();
    }
}

void FieldChangeButtonEvents::ColliderEnable()
{
    if (Engine::Collider* button = collider.Get())
        button->SetEnabled(true);
}
