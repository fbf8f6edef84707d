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
#include "frontend/toolkitui/MainCityTopTween.h"
#include "frontend/toolkitui/MapTip.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

constexpr const char* c_MapTips = "Maptips";
const char* const c_TopAnchors[] = {"UIPanel_1/UIAnchor-Top", "UIPanel_1/UIAnchor-TopRight",
                                    "UIPanel_1/UIAnchor-TopLeft"};

template <class Click>
void OnClick(Engine::GameObject& object, Click&& click)
{
    Ui::UIEventListener::Get(object)->onClick.Add(std::forward<Click>(click));
}

// A copy of a template object as a child of parent, active.
Engine::GameObject* CopyUnder(Engine::Transform& original, Engine::Transform& parent)
{
    Engine::GameObject* copy = Engine::Instantiate(original.GetGameObject(), &parent);
    if (copy)
        copy->SetActive(true);
    return copy;
}

}

// ---- the world map

std::span<const WidgetPath> WorldMap::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&WorldMap::goCitys>("Citys", WidgetNeed::Required, "goCitys"),
        Widget<&WorldMap::closeButton>("Close", WidgetNeed::Optional, "closeButton"),
    };
    return s_Widgets;
}

void WorldMap::OnInit()
{
    if (Engine::Transform* close = closeButton.Resolve(*this))
        OnClick(close->GetGameObject(),
                [this](Engine::GameObject*) { Guarded("OnCloseClick", [this] { OnCloseClick(); }); });
    Engine::Transform* holder = goCitys.Resolve(*this);
    if (!holder)
        return;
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
    if (name.empty() || error != std::errc() || end != name.data() + name.size()) {
        Engine::Console::LogError(c_WrongName);
        return;
    }
    UIManager& windows = UIManager::Instance();
    windows.ShowWindowByName(c_MapTips);
    Engine::GameObject* object = windows.GetWindowGoByName(c_MapTips);
    if (auto* tip = object ? object->GetComponent<MapTip>() : nullptr)
        tip->UpdateView(sceneId);
}

void WorldMap::OnCloseClick() { UIManager::Instance().HideWindowByName(c_WindowName); }

// ---- the field map

std::span<const WidgetPath> FieldMapManager::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&FieldMapManager::map>("Map", WidgetNeed::Required, "map"),
        Widget<&FieldMapManager::playerMapFlag>("Map/PlayerFlag", WidgetNeed::Optional, "playerMapFlag"),
        Widget<&FieldMapManager::guideGrid>("Guide/Grid", WidgetNeed::Optional, "guideGrid"),
        Widget<&FieldMapManager::guideItem>("Guide/Item", WidgetNeed::Optional, "guideItem"),
    };
    return s_Widgets;
}

void FieldMapManager::OnShow()
{
    if (m_GuideMade)
        return;
    Engine::Transform* grid = guideGrid.Resolve(*this);
    Engine::Transform* item = guideItem.Resolve(*this);
    if (!grid || !item)
        return;
    m_GuideMade = true;
    if (Engine::GameObject* entry = CopyUnder(*item, *grid))
        OnClick(*entry,
                [this](Engine::GameObject* go) { Guarded("GuideItemClick", [this, go] { GuideItemClick(go); }); });
}

void FieldMapManager::GuideItemClick(Engine::GameObject* go)
{
    (void)go;
    LogicSystem::QueueLogicActionWithDelegation(
        MyAction<>([] { WorldSystem::Instance().Missions().PlayerSelfMove(ScriptRuntime::Vector3(10.0f, 159.0f, 24.0f)); }), {});
    UIManager::Instance().HideWindowByName(c_WindowName);
}

Engine::Vector3 FieldMapManager::FlagPosition(float w, float h, float px, float pz, float c)
{
    return Engine::Vector3(w * (px / c_FieldSize - 0.5f), h * (pz / c_FieldSize - 0.5f) + c, 0.0f);
}

void FieldMapManager::OnFrame() { ShowPlayerMapFlag(); }

void FieldMapManager::ShowPlayerMapFlag()
{
    Engine::GameObject* player = LogicSystem::PlayerSelf();
    Engine::Transform* picture = map.Resolve(*this);
    Engine::Transform* flag = playerMapFlag.Resolve(*this);
    auto* texture = picture ? picture->GetGameObject().GetComponent<Ui::UITexture>() : nullptr;
    if (!player || !picture || !flag || !texture)
        return;
    const Engine::Vector3 position = player->GetTransform().Position();
    Engine::GameObject* current = currentPlayerMapFlag.Get();
    if (!current) {
        current = Engine::Instantiate(flag->GetGameObject(), picture);
        if (!current)
            return;
        current->SetActive(true);
        currentPlayerMapFlag = current;
    }
    const auto* sprite = flag->GetGameObject().GetComponent<Ui::UISprite>();
    const float c = sprite ? static_cast<float>(sprite->Height()) * 0.5f : 0.0f;
    current->GetTransform().SetLocalPosition(FlagPosition(
        static_cast<float>(texture->Width()), static_cast<float>(texture->Height()), position.x, position.z, c));
    current->GetTransform().SetLocalEulerAngles(Engine::Vector3(0.0f, 0.0f, 90.0f));
}

void FieldMapButtonEvents::OnCloseButtonClick()
{
    UIManager::Instance().HideWindowByName(FieldMapManager::c_WindowName);
}

void FieldMapButtonEvents::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnCloseButtonClick", &FieldMapButtonEvents::OnCloseButtonClick);
}

// ---- the field boss panel

std::span<const WidgetPath> FieldBossInfoManager::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&FieldBossInfoManager::bossGrid>("Boss/Grid", WidgetNeed::Optional, "bossGrid"),
        Widget<&FieldBossInfoManager::bossItem>("Boss/Item", WidgetNeed::Optional, "bossItem"),
        Widget<&FieldBossInfoManager::awardTable>("Award/Table", WidgetNeed::Optional, "awardTable"),
        Widget<&FieldBossInfoManager::awardItem>("Award/Item", WidgetNeed::Optional, "awardItem"),
    };
    return s_Widgets;
}

void FieldBossInfoManager::OnShow()
{
    if (m_Made)
        return;
    m_Made = true;
    const auto make = [this](Engine::Transform* parent, Engine::Transform* item, int count, auto& cells, bool boss) {
        if (!parent || !item)
            return;
        for (int i = 0; i < count; ++i)
            if (Engine::GameObject* cell = CopyUnder(*item, *parent)) {
                cells.emplace_back(cell);
                OnClick(*cell, [this, boss](Engine::GameObject* go) {
                    Guarded(boss ? "BossItemClick" : "AwardItemClick", [this, boss, go] {
                        if (boss)
                            BossItemClick(go);
                        else
                            AwardItemClick(go);
                    });
                });
            }
    };
    make(bossGrid.Resolve(*this), bossItem.Resolve(*this), c_BossCells, m_Bosses, true);
    make(awardTable.Resolve(*this), awardItem.Resolve(*this), c_AwardCells, m_Awards, false);
}

// The cells show nothing of their own yet: a click changes nothing.
void FieldBossInfoManager::BossItemClick(Engine::GameObject* go) { (void)go; }

void FieldBossInfoManager::AwardItemClick(Engine::GameObject* go) { (void)go; }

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
    methods.Add("FieldChangeClick", &FieldChangeButtonEvents::FieldChangeClick);
    methods.Add("Show", &FieldChangeButtonEvents::Show);
    methods.Add("Hide", &FieldChangeButtonEvents::Hide);
    methods.Add("ColliderEnable", &FieldChangeButtonEvents::ColliderEnable);
    methods.Add("HideThenShow", &FieldChangeButtonEvents::HideThenShow);
}

Engine::GameObject* FieldChangeButtonEvents::MainCityWindow()
{
    UIManager& windows = UIManager::Instance();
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
    Hide();
    OnClick(GetGameObject(), [this](Engine::GameObject*) { FieldChangeClick(); });
}

void FieldChangeButtonEvents::FieldChangeClick()
{
    Engine::Collider* button = collider.Get();
    // Clicks wait until the switch has ended.
    if (button && !button->Enabled())
        return;
    if (button)
        button->SetEnabled(false);
    Engine::GameObject* fight = UIManager::Instance().GetWindowGoByName("FightUI");
    if (show) {
        showUI = MainCityWindow();
        closeUI = fight;
    } else {
        showUI = fight;
        closeUI = MainCityWindow();
    }
    if (MainCityTopTween* tween = TopTweenOf(closeUI.Get())) {
        tween->Up();
        InvokeLater("HideThenShow", tween->closeWaitTime);
    } else {
        Show();
        Hide();
    }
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
