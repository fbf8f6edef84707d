#include "frontend/windows/WindowBase.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <vector>

#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIPanel.h"
#include "frontend/windows/WindowFrameList.h"

// On a hall window's container: tells the window when the container is
// destroyed, by whoever destroys it, so its receipts go with it.  A
// container destroyed while it was never active runs no destroy hook; its
// link tells the window when it is released at the end of the frame (and a
// handler that runs before then finds the container gone).
class WindowContainerLink final : public Engine::Component {
public:
    Engine::ObjectRef<WindowBase> Window;
    int ContainerId = 0;

    WindowContainerLink() = default;
    WindowContainerLink(const WindowContainerLink& other)
        : Engine::Component(other)
    { }
    ~WindowContainerLink() override { Notify(); }
    void OnDestroy() override { Notify(); }

private:
    void Notify()
    {
        if (WindowBase* window = Window.Get())
            window->ContainerGone(ContainerId);
        Window = nullptr;
    }
};

std::string_view ToString(WindowFamily family)
{
    switch (family) {
    case WindowFamily::Toolkit:
        return "toolkit";
    case WindowFamily::Hall:
        return "hall";
    case WindowFamily::Hud:
        return "HUD";
    }
    return "unknown";
}

namespace {

constexpr std::array<std::string_view, 5> c_LayerNames = {"Scene", "FullScreen", "PopUp", "Dialog", "Tip"};

// The shown windows of each layer, in the order they were raised.
std::vector<WindowBase*>& LayerWindows(WindowLayer layer)
{
    static std::array<std::vector<WindowBase*>, c_LayerNames.size()> s_Windows;
    return s_Windows[static_cast<std::size_t>(layer)];
}

struct HideListener {
    WindowBase* Window = nullptr;
    std::weak_ptr<const int> Lifetime;
};

// The set-up windows, told when the window manager hides a window.
std::vector<HideListener>& HideListeners()
{
    static std::vector<HideListener> s_Listeners;
    return s_Listeners;
}

}

std::string_view ToString(WindowLayer layer)
{
    const auto index = static_cast<std::size_t>(layer);
    return index < c_LayerNames.size() ? c_LayerNames[index] : "unknown";
}

std::optional<WindowLayer> WindowLayerFromText(std::string_view text)
{
    for (std::size_t i = 0; i < c_LayerNames.size(); ++i) {
        const std::string_view name = c_LayerNames[i];
        if (name.size() == text.size() && std::equal(name.begin(), name.end(), text.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return static_cast<WindowLayer>(i);
    }
    return std::nullopt;
}

WindowBase::WindowBase(WindowFamily family)
    : m_Family(family)
{ }

WindowBase::WindowBase(const WindowBase& other)
    : Engine::Component(other)
    , m_Family(other.m_Family)
    , m_TemplatePath(other.m_TemplatePath)
{ }

WindowBase::~WindowBase()
{
    // Destroyed without its hook (a detached template's copy): the receipts
    // still end here.
    LeaveFrames();
    LeaveLayer();
    LeaveHideListeners();
    m_Receipts.Clear();
    m_OwnReceipts.Clear();
}

std::string WindowBase::TemplatePath() const
{
    if (!m_TemplatePath.empty())
        return m_TemplatePath;
    if (m_Family == WindowFamily::Hall)
        return "Window/" + WindowName();
    if (IsDestroyed())
        return {};
    // A copy is named after its template, with the engine's "(Clone)" after it.
    std::string name = Name();
    constexpr std::string_view clone = "(Clone)";
    if (name.ends_with(clone))
        name.resize(name.size() - clone.size());
    return name;
}

bool WindowBase::IsShown() const
{
    if (m_Family == WindowFamily::Hall)
        return m_ContainerShown && m_Container.Get() != nullptr;
    return IsActiveAndEnabled();
}

Engine::Transform* WindowBase::WidgetRoot() const
{
    if (m_Family == WindowFamily::Hall) {
        Engine::GameObject* container = m_Container.Get();
        return container ? &container->GetTransform() : nullptr;
    }
    return &GetTransform();
}

void WindowBase::BindWidgets()
{
    m_MissingRequired = 0;
    Engine::Transform* root = WidgetRoot();
    if (!root)
        return;
    const bool byPath = m_Family != WindowFamily::Hall;
    for (const WidgetPath& row : WidgetPaths()) {
        if (row.Bind(*this, *root, row.Path, byPath) || !row.IsRequired())
            continue;
        ++m_MissingRequired;
        const std::string* authored = row.AuthoredPath(*this);
        LogicSystem::LogicErrorLog("{0}: template {1} has no {2} at \"{3}\"", WindowName(), TemplatePath(),
                                   row.Type().Name, authored ? *authored : std::string(row.Path));
    }
}

void WindowBase::Init()
{
    BindWidgets();
    m_Inited = true;
    JoinHideListeners();
    Guarded("OnInit", [this] { OnInit(); });
}

void WindowBase::OnCreate()
{
    if (m_Family == WindowFamily::Hall)
        return;
    // Toolkit windows and HUD pieces end their subscriptions on the window
    // manager's "ge_ui_unsubscribe".
    GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
    m_OwnReceipts.Add(channel, channel.Subscribe(
                                   GfxTopics::GeUiUnsubscribe, [this] { HandleUiUnsubscribe(); }, m_Lifetime));
    Init();
}

void WindowBase::OnEnable()
{
    // A hall window shows with its container; its object coming back only
    // resumes the frames of a container already shown.  A window the manager
    // makes hidden is active only for its set-up: no player sees that.
    if (m_Family != WindowFamily::Hall && s_HiddenLoads == 0)
        RunShow();
    JoinFrames();
}

void WindowBase::OnDisable()
{
    LeaveFrames();
    if (m_Family != WindowFamily::Hall)
        RunHide();
}

void WindowBase::RunShow()
{
    if (m_Family != WindowFamily::Hall)
        EnterLayer();
    m_ShowHookRan = true;
    m_InShowHook = true;
    Guarded("OnShow", [this] { OnShow(); });
    m_InShowHook = false;
}

void WindowBase::RunHide()
{
    LeaveLayer();
    if (!m_ShowHookRan)
        return;
    m_ShowHookRan = false;
    Guarded("OnHide", [this] { OnHide(); });
}

void WindowBase::SetLayer(WindowLayer layer)
{
    if (layer == m_Layer)
        return;
    LeaveLayer();
    m_Layer = layer;
    if (m_Family != WindowFamily::Hall && IsShown())
        EnterLayer();
}

void WindowBase::EnterLayer()
{
    if (m_Layer == WindowLayer::Scene || m_LayerSlot >= 0)
        return;
    std::vector<WindowBase*>& shown = LayerWindows(m_Layer);
    int slot = 0;
    for (const WindowBase* other : shown)
        slot = std::max(slot, other->m_LayerSlot + 1);
    // A pile higher than the band shares its top step rather than reach
    // into the next layer.
    m_LayerSlot = std::min(slot, c_LayerSlots - 1);
    shown.push_back(this);
    Ui::UIPanel* root = GetGameObject().GetComponent<Ui::UIPanel>();
    if (!root)
        return;
    // A full-screen window or a dialog takes the taps on it from its first
    // frame, even where its own controls do not yet (or never) take them.
    // Pop-ups keep the toolkit's rule (only colliders take taps): the city's
    // guides point through award pop-ups at the buttons beneath.
    root->SetTakesTapsOnWidgets(m_Layer == WindowLayer::FullScreen || m_Layer == WindowLayer::Dialog);
    const int delta = LayerDepth(m_Layer) + m_LayerSlot * c_LayerStep - root->Depth();
    if (delta == 0)
        return;
    for (Ui::UIPanel* panel : GetGameObject().GetComponentsInChildren<Ui::UIPanel>(true))
        panel->SetDepth(panel->Depth() + delta);
    m_DepthOffset += delta;
}

void WindowBase::LeaveLayer()
{
    if (m_LayerSlot < 0)
        return;
    m_LayerSlot = -1;
    if (Ui::UIPanel* root = GetGameObject().GetComponent<Ui::UIPanel>())
        root->SetTakesTapsOnWidgets(false);
    std::vector<WindowBase*>& shown = LayerWindows(m_Layer);
    shown.erase(std::remove(shown.begin(), shown.end(), this), shown.end());
}

void WindowBase::ReportSubscribedInShow() const
{
    // Main thread only, like every window; the set is kept for the process.
    static std::set<std::string, std::less<>> s_Said;
    if (s_Said.insert(WindowName()).second)
        LogSystem::Warn("{0}: {1}", WindowName(), std::string(c_SubscribedInShowText));
}

void WindowBase::OnDestroy()
{
    m_Boundary.Flush(WindowName());
    LeaveFrames();
    LeaveHideListeners();
    m_Lifetime.reset();
    m_Receipts.Clear();
    m_OwnReceipts.Clear();
    if (m_Family == WindowFamily::Hall && m_Container.Get()) {
        // The container goes with its window; its link must not call back.
        Engine::GameObject* container = m_Container.Get();
        m_Container = nullptr;
        m_ContainerId = 0;
        m_ContainerShown = false;
        Engine::Destroy(container);
    }
    m_Inited = false;
}

void WindowBase::ReadFields(Engine::FieldReader& fields)
{
    for (const WidgetPath& row : WidgetPaths())
        if (!row.Field.empty())
            row.ReadField(*this, fields, row.Field);
    ReadWindowFields(fields);
}

void WindowBase::HandleUiUnsubscribe()
{
    Guarded("OnUnsubscribe", [this] { OnUnsubscribe(); });
    m_Receipts.Clear();
    m_OwnReceipts.Clear();
}

// ---- the hall's container ----

WindowBase* WindowBase::OfContainer(const Engine::GameObject& container)
{
    const auto* link = container.GetComponent<WindowContainerLink>();
    WindowBase* window = link ? link->Window.Get() : nullptr;
    return window && window->m_Container.Get() == &container ? window : nullptr;
}

bool WindowBase::AttachContainer(Engine::GameObject& container)
{
    if (m_Family != WindowFamily::Hall) {
        LogicSystem::LogicErrorLog("{0}: a {1} window has no container to attach", WindowName(),
                                   std::string(ToString(m_Family)));
        return false;
    }
    if (m_Container.Get()) {
        LogicSystem::LogicErrorLog("{0}: a container is already attached", WindowName());
        return false;
    }
    m_Container = &container;
    m_ContainerId = container.InstanceId();
    m_ContainerShown = container.ActiveSelf();
    auto* link = container.GetOrAddComponent<WindowContainerLink>();
    link->Window = this;
    link->ContainerId = m_ContainerId;
    Init();
    if (m_ContainerShown)
        JoinFrames();
    return true;
}

void WindowBase::ShowContainer(bool shown)
{
    Engine::GameObject* container = m_Container.Get();
    if (!container || m_Family != WindowFamily::Hall)
        return;
    container->SetActive(shown);
    if (shown == m_ContainerShown)
        return;
    m_ContainerShown = shown;
    if (shown) {
        RunShow();
        JoinFrames();
    } else {
        LeaveFrames();
        RunHide();
    }
}

void WindowBase::DestroyContainer()
{
    Engine::GameObject* container = m_Container.Get();
    if (!container)
        return;
    ContainerGone(container->InstanceId());
    Engine::Destroy(container);
}

bool WindowBase::HandlersMayRun()
{
    if (m_Family != WindowFamily::Hall || m_ContainerId == 0 || m_Container.Get())
        return true;
    ContainerGone(m_ContainerId);
    return false;
}

void WindowBase::ContainerGone(int containerId)
{
    if (m_ContainerId == 0 || containerId != m_ContainerId)
        return;
    const bool wasShown = m_ContainerShown;
    m_Container = nullptr;
    m_ContainerId = 0;
    m_ContainerShown = false;
    LeaveFrames();
    m_Receipts.Clear();
    m_Inited = false;
    if (wasShown)
        RunHide();
}

// ---- windows hidden by the window manager ----

void WindowBase::JoinHideListeners()
{
    std::vector<HideListener>& listeners = HideListeners();
    for (const HideListener& listener : listeners)
        if (listener.Window == this)
            return;
    listeners.push_back({this, m_Lifetime});
}

void WindowBase::LeaveHideListeners()
{
    std::vector<HideListener>& listeners = HideListeners();
    std::erase_if(listeners, [this](const HideListener& listener) { return listener.Window == this; });
}

void WindowBase::NotifyWindowHidden(const std::string& windowName)
{
    // A copy: a hook may hide, make or destroy windows; one destroyed
    // meanwhile has lost its lifetime and is skipped.
    const std::vector<HideListener> listeners = HideListeners();
    for (const HideListener& listener : listeners) {
        if (listener.Lifetime.expired())
            continue;
        WindowBase& window = *listener.Window;
        window.Guarded("OnHideWindow", [&] { window.OnHideWindow(windowName); });
    }
}

// ---- per frame ----

void WindowBase::OnFrame() { m_BaseFrameRan = true; }

void WindowBase::StepFrame()
{
    m_BaseFrameRan = false;
    Guarded("OnFrame", [this] { OnFrame(); });
    if (m_BaseFrameRan)
        WindowFrameList::Instance().MarkWithoutFrame(*this, m_FrameSlot);
}

void WindowBase::JoinFrames()
{
    if (m_FrameSlot < 0 && IsShown() && IsActiveAndEnabled())
        WindowFrameList::Instance().Add(*this, m_FrameSlot);
}

void WindowBase::LeaveFrames()
{
    if (m_FrameSlot >= 0)
        WindowFrameList::Instance().Remove(m_FrameSlot);
}
