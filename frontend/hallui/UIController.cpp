/*
 * Creates the hall's root and controller on demand and keeps the window components in a list
 * ordered by when they were added. Instance() finds or builds the root, attaches the controller
 * and runs Init(), which looks up the layers, the camera and the canvas. A search by name walks a
 * static table whose getters go through getUI or the mecha interface, so a mere lookup can add
 * windows. ClearUI() and CloseAll() work on snapshots of the list, newest first. The frame
 * callbacks live in two lists of their own and have no tie to the windows.
 */
#include "frontend/hallui/UIController.h"

#include <algorithm>
#include <exception>

#include "Common/Foundation/ClientException.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/Layer/Canvas.h"
#include "Platform/Ui/Layer/EventSystem.h"
#include "Platform/Ui/Layer/StandaloneInputModule.h"
#include "frontend/Interfaces/IMechaWindows.h"
#include "frontend/hallui/ConfirmWindow.h"
#include "frontend/hallui/ControlerWindow.h"
#include "frontend/hallui/EquipLevelUpWindow.h"
#include "frontend/hallui/FloatTipsWindow.h"
#include "frontend/hallui/HallComponents.h"
#include "frontend/hallui/LoadingWindow.h"
#include "frontend/hallui/LoginWindow.h"
#include "frontend/hallui/MainWindow.h"
#include "frontend/hallui/MatchWindow.h"
#include "frontend/hallui/MoneyShopWindow.h"
#include "frontend/hallui/MoneyWindow.h"
#include "frontend/hallui/OpenBoxActivityWindow.h"
#include "frontend/hallui/PlayerCenterWindow.h"
#include "frontend/hallui/UIGlobalEventManager.h"
#include "frontend/hallui/UIWindow.h"

namespace {

// The controller that Instance(), Exists() and OnDestroy() share; they read and assign it through
// the returned reference. Being a function-local static, it is built at the first call and does
// not depend on the initialisation order of other source files.
Engine::ObjectRef<UIController>& Held()
{
    static Engine::ObjectRef<UIController> s_Instance;
    return s_Instance;
}

// Held apart from the controller because UIRoot() can be asked for the root before a controller
// exists, and must not create one to answer.
Engine::ObjectRef<Engine::Transform>& HeldRoot()
{
    static Engine::ObjectRef<Engine::Transform> s_Root;
    return s_Root;
}

// Adapts getUI to the plain function pointer a table row holds. The result is never null, and the
// first call for a class adds its component, so reading the property is not free of effects.
template <class W>
UIBase* Property(UIController& controller)
{
    return &controller.getUI<W>();
}

// A window of the mecha folder, above this one: reached through its
// interface, which names the window by its class.  Null while unwired.
template <const char* WindowClass>
UIBase* MechaProperty(UIController& controller)
{
    return Environment::Instance().MechaWindows->HallWindow(WindowClass, controller);
}

// Named arrays, because a string literal cannot be a template argument. Each array gives
// MechaProperty its own instantiation, and so its own function pointer for the table.
constexpr char c_SelectRobotsWindow[] = "SelectRobotsWindow";
constexpr char c_SkillWindow[] = "SkillWindow";
constexpr char c_BattleResultWindow[] = "BattleResultWindow";
constexpr char c_BattleWindow[] = "BattleWindow";
constexpr char c_RobotNameWindow[] = "RobotNameWindow";
constexpr char c_ReportWindow[] = "ReportWindow";
constexpr char c_BadgeWindow[] = "BadgeWindow";
constexpr char c_SlotShowWindow[] = "SlotShowWindow";
constexpr char c_WareHouseWindow[] = "WareHouseWindow";
constexpr char c_RobotLevelUpWindow[] = "RobotLevelUpWindow";
constexpr char c_RobotsDevelopWindow[] = "RobotsDevelopWindow";
constexpr char c_RobotsShopWindow[] = "RobotsShopWindow";

using L = UISortingLayer;

// The properties in declaration order; a row without a getter names a
// window whose class comes with a later window.  The mecha rows answer null
// while the mecha windows are not wired.
constexpr HallWindowProperty s_Properties[] = {
    {"LoginWindow", "LoginWindow", L::Default, true, &Property<LoginWindow>},
    {"ConfirmWindow", "ConfirmWindow", L::AlwaysFirst, true, &Property<ConfirmWindow>},
    {"MainWindow", "MainWindow", L::Default, true, &Property<MainWindow>},
    {"SelectRobotsWindow", "SelectRobotsWindow", L::Default, true, &MechaProperty<c_SelectRobotsWindow>},
    {"LoadingWindow", "LoadingWindow", L::AlwaysFirst, false, &Property<LoadingWindow>},
    {"SkillWindow", "SkillWindow", L::Default, true, &MechaProperty<c_SkillWindow>},
    {"controlerWindow", "ControlerWindow", L::MapUI, true, &Property<ControlerWindow>},
    {"SlotShowWindow", "SlotShowWindow", L::MapUI, true, &MechaProperty<c_SlotShowWindow>},
    {"MatchWindow", "MatchWindow", L::Default, true, &Property<MatchWindow>},
    {"BattleResultWindow", "BattleResultWindow", L::Default, true, &MechaProperty<c_BattleResultWindow>},
    {"BattleWindow", "BattleWindow", L::Default, true, &MechaProperty<c_BattleWindow>},
    {"RobotsDevelopWindow", "RobotsDevelopWindow", L::MapUI, true, &MechaProperty<c_RobotsDevelopWindow>},
    {"BadgeWindow", "BadgeWindow", L::Default, true, &MechaProperty<c_BadgeWindow>},
    {"MoneyWindow", "MoneyWindow", L::Default, true, &Property<MoneyWindow>},
    {"WareHouseWindow", "WareHouseWindow", L::MapUI, true, &MechaProperty<c_WareHouseWindow>},
    {"RobotsShopWindow", "RobotsShopWindow", L::MapUI, true, &MechaProperty<c_RobotsShopWindow>},
    {"RobotNameWindow", "RobotNameWindow", L::MapUI, true, &MechaProperty<c_RobotNameWindow>},
    {"ReportWindow", "ReportWindow", L::Default, true, &MechaProperty<c_ReportWindow>},
    {"RobotLevelUpWindow", "RobotLevelUpWindow", L::Default, true, &MechaProperty<c_RobotLevelUpWindow>},
    {"EquipLevelUpWindow", "EquipLevelUpWindow", L::Default, true, &Property<EquipLevelUpWindow>},
    {"FloatTipsWindow", "FloatTipsWindow", L::AlwaysFirst, true, &Property<FloatTipsWindow>},
    {"PlayerCenterWindow", "PlayerCenterWindow", L::Default, true, &Property<PlayerCenterWindow>},
    {"MoneyShopWindow", "MoneyShopWindow", L::Default, true, &Property<MoneyShopWindow>},
    {"OpenBoxActivityWindow", "OpenBoxActivityWindow", L::Default, true, &Property<OpenBoxActivityWindow>},
};
// Stops the build when a row is added or dropped without the count being changed as well.
static_assert(std::size(s_Properties) == 24, "the controller has 24 window properties");

// The root from its template; a root with the children the controller
// needs, and an error line, when the template is missing.
Engine::GameObject* MakeRoot()
{
    // A template that does not load and one that yields no instance both fall through to the bare
    // root below.
    if (auto original = Engine::Resources::Load<Engine::ObjectTemplate>(UIController::c_RootTemplate)) {
        Engine::GameObject* root = Engine::Instantiate(*original);
        if (root) {
            root->SetName(std::string(UIController::c_RootTemplate));
            // The tag matters more than the name here: UIRoot() searches by tag, so a root without
            // it would not be found again.
            root->SetTag(std::string(UIController::c_RootTag));
            return root;
        }
    }
    LogicSystem::LogicErrorLog("UIController: no \"{0}\" template, the hall root is made bare",
                               std::string(UIController::c_RootTemplate));
    Engine::GameObject* root = Engine::CreateGameObject(std::string(UIController::c_RootTemplate));
    root->SetTag(std::string(UIController::c_RootTag));
    root->AddComponent<Ui::Canvas>();
    // These names must match the ones Init() looks up. The bare root gets no "Camera" child, so
    // UICamera() stays null on it and the two camera mode calls return early.
    for (const char* name : {"MapUI", "Normal", "AlwaysFirst"}) {
        Engine::GameObject* layer = Engine::CreateGameObject(name);
        layer->GetTransform().SetParent(&root->GetTransform(), false);
    }
    return root;
}

}

// ---- the controller and its root ----

UIController& UIController::Instance()
{
    if (UIController* held = Held().Get())
        return *held;
    // Runs whenever no controller is held, so possibly more than once in a process, and before
    // MakeRoot() instantiates the template.
    RegisterHallComponents();
    Engine::Transform* root = UIRoot();
    if (!root)
        root = &MakeRoot()->GetTransform();
    // A controller that already sits on the root is taken over instead of a second one being
    // added.
    auto* controller = root->GetGameObject().GetOrAddComponent<UIController>();
    // Stored before Init() runs, so that a call to Instance() made during the set-up returns this
    // controller instead of starting the set-up again.
    Held() = controller;
    controller->Init();
    return *controller;
}

// Asks without creating anything, unlike Instance(), which would build a root just to answer.
bool UIController::Exists() { return Held().Get() != nullptr; }

Engine::Transform* UIController::UIRoot()
{
    if (Engine::Transform* held = HeldRoot().Get())
        return held;
    Engine::GameObject* tagged = Engine::GameObject::FindWithTag(c_RootTag);
    // A search without a result stores null, so the next call searches again and picks up a root
    // that has appeared in the meantime.
    HeldRoot() = tagged ? &tagged->GetTransform() : nullptr;
    return HeldRoot().Get();
}

Engine::AudioSource* UIController::UIAudioSource()
{
    Engine::Transform* root = UIRoot();
    // Without a root the answer is null; unlike Instance(), this does not make one.
    return root ? root->GetGameObject().GetOrAddComponent<Engine::AudioSource>() : nullptr;
}

// A view of static data that stays valid for the whole run. Walking the rows adds no window; only
// calling a row's Get can.
std::span<const HallWindowProperty> UIController::WindowProperties() { return s_Properties; }

void UIController::Init()
{
    m_UIList.clear();
    Engine::Transform& root = GetTransform();
    m_TransMapUI = root.Find("MapUI");
    m_TransNormal = root.Find("Normal");
    m_TransAlwaysFirst = root.Find("AlwaysFirst");
    // A missing layer is reported but does not stop the set-up: its parent stays null, and
    // LayerParent() answers null for it until a setter supplies one.
    for (const char* name : {"MapUI", "Normal", "AlwaysFirst"})
        if (!root.Find(name))
            LogicSystem::LogicErrorLog("UIController: the hall root has no layer \"{0}\"", std::string(name));
    // The camera is optional, so its absence gets no error line.
    if (Engine::Transform* camera = root.Find("Camera"))
        m_UICamera = camera->GetGameObject().GetComponent<Engine::Camera>();
    m_Canvas = GetGameObject().GetComponent<Ui::Canvas>();
    // The hall's buttons, toggles and drags need the UI layer's event system;
    // one under the root lasts as the root does, across scene loads.
    if (Ui::EventSystem::Current() == nullptr) {
        Engine::GameObject* events = Engine::CreateGameObject("EventSystem");
        events->GetTransform().SetParent(&root, false);
        events->AddComponent<Ui::EventSystem>();
        events->AddComponent<Ui::StandaloneInputModule>();
    }
    // Comes last, when the layers, camera and canvas are set, so that a handler reaching for the
    // controller finds them in place.
    UIGlobalEventManager::Instance().InitUIGlobalEvent();
}

void UIController::SetUIRootDontDestory()
{
    if (Engine::Transform* root = UIRoot())
        Engine::KeepAcrossSceneLoads(root->GetGameObject());
}

Engine::Transform* UIController::LayerParent(UISortingLayer layer) const
{
    // There is no default label, so a compiler can warn when the enumeration gains a layer without
    // a case here; such a layer would get the null below.
    switch (layer) {
    case UISortingLayer::AlwaysFirst:
        return TransAlwaysFirst();
    case UISortingLayer::Default:
        return TransNormal();
    case UISortingLayer::MapUI:
        return TransMapUI();
    }
    return nullptr;
}

void UIController::OnDestroy()
{
    UIGlobalEventManager::Instance().UnSubscribeUIGlobalEvent();
    // Only the held controller clears the reference; the end of any other instance leaves it
    // alone.
    if (Held().Get() == this)
        Held() = nullptr;
}

// ---- the registry ----

::ConfirmWindow& UIController::ConfirmWindow() { return getUI<::ConfirmWindow>(); }
::LoadingWindow& UIController::LoadingWindow() { return getUI<::LoadingWindow>(); }

// Matches the exact class used as the key at registration, so asking for a base class does not
// find a window of a derived one.
UIBase* UIController::Registered(const std::type_info& type) const
{
    for (const auto& [key, window] : m_UIList)
        if (key == std::type_index(type))
            return window.Get();
    return nullptr;
}

std::size_t UIController::RegisteredCount() const { return m_UIList.size(); }

void UIController::removeUI(UIBase* ui)
{
    if (!ui)
        return;
    // Through the dereferenced pointer typeid gives the object's real class, not UIBase, which is
    // what getUI stored as the key.
    const std::type_index type(typeid(*ui));
    auto it = std::find_if(m_UIList.begin(), m_UIList.end(), [&](const auto& entry) { return entry.first == type; });
    // The pointer is compared too, so a second component of the same class cannot unregister the
    // first.
    if (it == m_UIList.end() || it->second.Get() != ui)
        return;
    // The entry goes at once although the object lasts longer, so a getUI call later in the same
    // frame adds a fresh window instead of returning the dying one.
    m_UIList.erase(it);
    // At the end of the frame: the window may be the one whose button or
    // handler is running now (an answer that starts a scene load).
    Engine::Destroy(ui);
}

UIBase* UIController::GetUI(std::string_view uiResName)
{
    for (const HallWindowProperty& property : s_Properties) {
        if (!property.Get)
            continue;
        // Each row read may add its window: a search that ends at the third row has read
        // LoginWindow, ConfirmWindow and MainWindow, and a name without a match has read every row
        // with a getter. The comparison uses the window's own path, not the row's WindowClass.
        UIBase* window = property.Get(*this);
        if (window && window->GetUIResourcePath() == uiResName)
            return window;
    }
    return nullptr;
}

void UIController::OpenUI(std::string_view uiResName)
{
    // The cast gives null both for a name without a match and for a window that is not a UIWindow,
    // so both end in the log line.
    if (auto* window = dynamic_cast<UIWindow*>(GetUI(uiResName))) {
        window->Open();
        return;
    }
    LogicSystem::LogicLog("UIController.OpenUI: no hall window {0}", std::string(uiResName));
}

void UIController::ClearUI()
{
    // A copy: closing and destroying change the registry.
    std::vector<UIBase*> windows;
    for (const auto& entry : m_UIList)
        if (UIBase* window = entry.second.Get())
            windows.push_back(window);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        UIBase* window = *it;
        // A window that answers false, as the table states for LoadingWindow, is passed over
        // entirely: it keeps its container, its open state and its registration.
        if (!window->IsDestroyOnChangeMap())
            continue;
        // Only a UIWindow can be closed, and only an open one is; any other window goes straight
        // to losing its container.
        if (auto* hall = dynamic_cast<UIWindow*>(window); hall && hall->IsOpen())
            hall->Close();
        // Even when the window refused to close.
        window->DestroyUIContainer();
        window->SetEnabled(false);
        // If a close handler has already removed this window, no matching entry is found and the
        // call does nothing.
        removeUI(window);
    }
}

void UIController::CloseAll()
{
    // A snapshot again, since a Close() that adds or removes windows would invalidate a walk over
    // the list itself.
    std::vector<UIWindow*> windows;
    for (const auto& entry : m_UIList)
        if (auto* window = dynamic_cast<UIWindow*>(entry.second.Get()))
            windows.push_back(window);
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if ((*it)->IsOpen())
            (*it)->Close();
}

// ---- the UI camera ----

void UIController::ChangeUICameraMode()
{
    // Without a camera neither the canvas nor anything else changes; without a canvas the camera
    // object is still switched on.
    Engine::Camera* camera = m_UICamera.Get();
    if (!camera)
        return;
    if (Ui::Canvas* canvas = m_Canvas.Get()) {
        canvas->SetRenderMode(Ui::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
    }
    camera->GetGameObject().SetActive(true);
}

void UIController::ResetUIMode()
{
    Engine::Camera* camera = m_UICamera.Get();
    if (!camera)
        return;
    // Overlay mode draws without a camera, so the camera object can be switched off below. The
    // canvas keeps its camera reference, and ChangeUICameraMode() sets it anew.
    if (Ui::Canvas* canvas = m_Canvas.Get())
        canvas->SetRenderMode(Ui::RenderMode::ScreenSpaceOverlay);
    camera->GetGameObject().SetActive(false);
}

// ---- per-frame callbacks ----

void UIController::AddTo(std::vector<MyAction<>>& list, const MyAction<>& action)
{
    if (std::find(list.begin(), list.end(), action) == list.end())
        list.push_back(action);
}

void UIController::RemoveFrom(std::vector<MyAction<>>& list, const MyAction<>& action)
{
    auto it = std::find(list.begin(), list.end(), action);
    if (it != list.end())
        list.erase(it);
}

void UIController::RunList(const std::vector<MyAction<>>& list, const char* site)
{
    // By index, re-reading the length: a callback added meanwhile runs in this pass.
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A copy: the callback may add to the list, which moves its entries.
        MyAction<> action = list[i];  // NOLINT(performance-unnecessary-copy-initialization)
        if (action.IsEmpty())
            continue;
        // The try sits inside the loop, so a callback that throws costs one error line and the
        // rest of the list still runs. Only exceptions derived from std::exception are caught;
        // others leave the pass.
        try {
            action();
        } catch (const std::exception& e) {
            // The site tells the two lists apart in the log: a failure in the update list starts
            // with "Exception UIController.Update: " and then the message.
            LogicSystem::LogicErrorLog("Exception {0}\n{1}", std::string(site) + ": " + ExceptionMessage(e),
                                       ExceptionStackTrace(e));
        }
    }
}

void UIController::OnUpdate() { RunList(m_UIUpdateList, "UIController.Update"); }

void UIController::OnLateUpdate() { RunList(m_UILateUpdateList, "UIController.LateUpdate"); }
