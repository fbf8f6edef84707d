#pragma once
// The one base of the toolkit windows, the hall windows (`UIBase`,
// `UIWindow`) and the HUD pieces.  It does the plumbing once; a window's
// file holds only its behaviour, in these hooks, listed once:
//
//   OnInit     once per instance (toolkit, HUD: when first active) or per
//              container (hall: when the container is attached, the hall's
//              `OnInitMenu`): the widgets are bound, subscribe here
//   OnShow     the window object (toolkit, HUD) or the container (hall)
//              becomes shown: at every showing, and not while the window
//              manager makes it hidden (HiddenLoad)
//   OnHide     it stops being shown (also before it is destroyed); only
//              after an OnShow
//   handlers   of the subscriptions made through Subscribe (message)
//   OnFrame    every frame while shown; only windows that override it are
//              stepped (WindowFrameList)
//   OnHideWindow  the window manager hid a window by name (any window, this
//              one included); every set-up window hears it until destroyed
//
// Subscriptions go through Subscribe, on the graphics channel, by the typed
// topic catalogue only, made in OnInit (one made from OnShow is logged once
// per window type); SubscribeWhileShown is for handlers that act only while
// the window is up.  The receipts belong to the window, and the family
// says when they are dropped:
//
//   toolkit, HUD  on "ge_ui_unsubscribe" (group "ui"), after OnUnsubscribe
//   hall          kept while closed; dropped with the container
//
// and destruction always drops them.  Each handler also holds the window's
// lifetime token, so a publication already under way when the window goes
// skips it: no handler runs after its owner is gone.
//
// Widgets come from the window's table (WidgetPaths, see WidgetPath.h),
// bound at init from the widget root: the window's own object, or the hall
// window's container.  A missing optional widget leaves its reference empty
// (the steps that use it test it and are skipped); a missing required one
// writes one error line naming the window, the template and the path.
//
// Every hook and handler runs inside the window's WindowBoundary.  Main
// thread only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "GfxLogicBridge/EventTopic.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/PublishSubscribeSystem.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "frontend/windows/WidgetPath.h"
#include "frontend/windows/WindowBoundary.h"

namespace Engine {
class FieldReader;
class GameObject;
class Transform;
}

enum class WindowFamily : std::uint8_t { Toolkit, Hall, Hud };

std::string_view ToString(WindowFamily family);

// Where a toolkit window stands among the windows on screen.  A window of a
// layer other than Scene takes its panels' depth from the layer: the layer's
// band, and within it one step above the windows of the layer already shown,
// the template's panels keeping their order relative to its root panel.
// Scene windows (the city's and the battle's HUD) keep the template's depths.
enum class WindowLayer : std::uint8_t { Scene, FullScreen, PopUp, Dialog, Tip };

std::string_view ToString(WindowLayer layer);
// "Scene", "FullScreen", "PopUp", "Dialog", "Tip" (any case); none otherwise.
std::optional<WindowLayer> WindowLayerFromText(std::string_view text);

class WindowBase : public Engine::Component {
public:
    explicit WindowBase(WindowFamily family);
    // A copy (instantiation) keeps the family, the template path and the
    // authored widget paths; receipts, container and state are its own.
    WindowBase(const WindowBase& other);
    WindowBase& operator=(const WindowBase&) = delete;
    ~WindowBase() override;

    WindowFamily Family() const { return m_Family; }
    // The window's component type name, as log lines name it.
    const std::string& WindowName() const { return TypeName(); }
    // The template the window was made from: hall windows "Window/" + the
    // class name unless set; toolkit windows and HUD pieces the object's name.
    std::string TemplatePath() const;
    void SetTemplatePath(std::string path) { m_TemplatePath = std::move(path); }

    // The table of widgets; a window with widgets returns a static array.
    virtual std::span<const WidgetPath> WidgetPaths() const { return {}; }

    // While one lives, the toolkit windows and HUD pieces made (enabled) run
    // their set-up but no OnShow: the window manager's hidden load, which
    // makes a window active for a moment before it switches it off.
    class HiddenLoad {
    public:
        HiddenLoad() { ++s_HiddenLoads; }
        ~HiddenLoad() { --s_HiddenLoads; }
        HiddenLoad(const HiddenLoad&) = delete;
        HiddenLoad& operator=(const HiddenLoad&) = delete;
    };

    // The log line of a subscription made from OnShow, said once per window
    // type: "<window>: <text>".
    static constexpr std::string_view c_SubscribedInShowText =
        "subscribes from OnShow; subscriptions belong in OnInit (kept, said once)";

    // ---- The layer ----
    static constexpr int c_LayerBand = 1000;
    static constexpr int c_LayerStep = 50;
    static constexpr int c_LayerSlots = c_LayerBand / c_LayerStep;
    // The root panel depth of the bottom window of a layer.
    static int LayerDepth(WindowLayer layer) { return static_cast<int>(layer) * c_LayerBand; }
    WindowLayer Layer() const { return m_Layer; }
    // The window manager's, from the window's row; a shown window is placed
    // in the layer at once.
    void SetLayer(WindowLayer layer);
    // Shown depth minus template depth: a window that re-depths its own
    // panels (tabs by depth) adds it to the template's numbers.
    int DepthOffset() const { return m_DepthOffset; }

    bool IsInited() const { return m_Inited; }
    bool IsShown() const;
    // The receipts the window holds (its own subscriptions).
    std::size_t ReceiptCount() const { return m_Receipts.Count(); }
    // Required widgets missing at the last binding.
    int MissingRequiredCount() const { return m_MissingRequired; }
    const WindowBoundary& Boundary() const { return m_Boundary; }

    // ---- Hall windows: the container ----
    // Attaches the loaded container (the window owns it from now on), binds
    // the widgets under it and runs OnInit; false, with an error line, when
    // a container is already attached or the window is not a hall window.
    bool AttachContainer(Engine::GameObject& container);
    Engine::GameObject* Container() const { return m_Container.Get(); }
    // The hall window whose container the object is; none for any other.
    static WindowBase* OfContainer(const Engine::GameObject& container);
    // Shows or hides the container (OnShow, OnHide).
    void ShowContainer(bool shown);
    // Drops the receipts, destroys the container, ends the init.
    void DestroyContainer();

    // ---- The engine's hooks, turned into the window's ----
    void OnCreate() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;
    // Reads each widget row's field, then ReadWindowFields.
    void ReadFields(Engine::FieldReader& fields) final;

    // The frame list's call: OnFrame inside the boundary.
    void StepFrame();

    // The window manager's: tells every set-up window that the window
    // `windowName` was hidden (OnHideWindow, each inside its boundary).
    static void NotifyWindowHidden(const std::string& windowName);

protected:
    virtual void OnInit() { }
    virtual void OnShow() { }
    virtual void OnHide() { }
    // Per frame while shown.  Not overriding it keeps the window off the
    // frame list.
    virtual void OnFrame();
    // Toolkit windows and HUD pieces: what the window does on
    // "ge_ui_unsubscribe" besides dropping its receipts (which follows
    // even when this throws).
    virtual void OnUnsubscribe() { }
    // The window manager hid the window `windowName`.
    virtual void OnHideWindow(const std::string& windowName) { (void)windowName; }
    virtual void ReadWindowFields(Engine::FieldReader& fields) { (void)fields; }

    // A subscription on the graphics channel, its receipt held by the
    // window; the handler takes the topic's types and runs in the boundary.
    template <class... A, class H>
    void Subscribe(const GfxTopic<A...>& topic, H&& handler)
    {
        SubscribeOn(topic, std::forward<H>(handler), false);
    }
    // The same, made in OnInit, whose handler is skipped while the window is
    // not shown (a window that hears a topic only while it is up).
    template <class... A, class H>
    void SubscribeWhileShown(const GfxTopic<A...>& topic, H&& handler)
    {
        SubscribeOn(topic, std::forward<H>(handler), true);
    }
    // Drops every receipt the window holds.
    void DropSubscriptions() { m_Receipts.Clear(); }

    // Runs a step of the window's own inside the boundary (a routine, a
    // delayed call, a callback handed to another part).
    template <class Body>
    bool Guarded(std::string_view site, Body&& body)
    {
        return m_Boundary.Run(WindowName(), WindowBoundary::Kind::Hook, site, std::forward<Body>(body));
    }

private:
    friend class WindowContainerLink;

    template <class... A, class H>
    void SubscribeOn(const GfxTopic<A...>& topic, H&& handler, bool whileShown)
    {
        if (m_InShowHook)
            ReportSubscribedInShow();
        MyAction<A...> typed = topic_detail::MakeHandler<A...>(std::forward<H>(handler));
        GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
        MyAction<A...> guarded(
            [this, typed = std::move(typed), whileShown, site = topic.GroupText() + "#" + topic.NameText()](A... args) {
                if (HandlersMayRun() && (!whileShown || IsShown()))
                    m_Boundary.Run(WindowName(), WindowBoundary::Kind::Handler, site, [&] { typed(args...); });
            });
        m_Receipts.Add(channel, channel.Subscribe(topic, std::move(guarded), m_Lifetime));
    }
    void ReportSubscribedInShow() const;
    // On top of its layer's shown windows, and out of the layer again.
    void EnterLayer();
    void LeaveLayer();
    // OnShow inside the boundary, with the hook marked for Subscribe.
    void RunShow();
    void RunHide();

    Engine::Transform* WidgetRoot() const;
    void BindWidgets();
    void Init();
    void JoinFrames();
    void LeaveFrames();
    void HandleUiUnsubscribe();
    void JoinHideListeners();
    void LeaveHideListeners();
    void ContainerGone(int containerId);
    // False (with the receipts dropped) for a hall window whose container
    // was destroyed under it.
    bool HandlersMayRun();

    WindowFamily m_Family;
    std::string m_TemplatePath;
    ScopedReceipts m_Receipts;
    // The base's own subscription to "ge_ui_unsubscribe".
    ScopedReceipts m_OwnReceipts;
    std::shared_ptr<const int> m_Lifetime = std::make_shared<const int>(0);
    WindowBoundary m_Boundary;
    Engine::ObjectRef<Engine::GameObject> m_Container;
    int m_ContainerId = 0;
    bool m_Inited = false;
    bool m_ContainerShown = false;
    bool m_BaseFrameRan = false;
    // OnShow ran and no OnHide since (toolkit, HUD: OnHide pairs with it).
    bool m_ShowHookRan = false;
    bool m_InShowHook = false;
    static inline int s_HiddenLoads = 0;
    WindowLayer m_Layer = WindowLayer::Scene;
    int m_DepthOffset = 0;
    // The step within the layer while shown in it; -1 when not.
    int m_LayerSlot = -1;
    int m_MissingRequired = 0;
    std::int32_t m_FrameSlot = -1;
};
