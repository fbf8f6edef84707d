#pragma once
// The window controller of the hall front-end: one component on the hall's
// root canvas (the object tagged "UIRoot", with the layer parents "MapUI",
// "Normal", "AlwaysFirst" and the UI camera "Camera"), holding the registry
// of one window component per window class, the window properties through
// which the rest of the client reaches a hall window, and two lists of
// callbacks run each frame.  Its first use wires the global event routing.
// Main thread only.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "Common/Foundation/Delegate.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/Layer/Canvas.h"
#include "frontend/hallui/UIBase.h"
#include "frontend/hallui/UISortingLayer.h"

namespace Engine {
class AudioSource;
}
class ConfirmWindow;
class LoadingWindow;
class UIController;

// One window property of the controller, in declaration order: the
// property's name, the window class (its template's name), the layer and
// destroy rule the window answers, and the getter (null until the window's
// class exists; GetUI skips it as it skips a null value).
struct HallWindowProperty {
    std::string_view Property;
    std::string_view WindowClass;
    UISortingLayer Layer;
    bool DestroyOnChangeMap;
    UIBase* (*Get)(UIController& controller);
};

class UIController final : public Engine::Component {
public:
    // The root's tag and the names of its children.
    static constexpr std::string_view c_RootTag = "UIRoot";
    static constexpr std::string_view c_RootTemplate = "UIRoot";

    // The controller, added to the root on first use (the root is made from
    // its template when the scene has none), which then wires the global
    // event routing.
    static UIController& Instance();
    static bool Exists();
    // The root's transform, searched by tag while none is held; null while
    // no such object exists.
    static Engine::Transform* UIRoot();
    // An audio source on the root, made on first request.
    static Engine::AudioSource* UIAudioSource();

    // The 24 window properties, in declaration order.
    static std::span<const HallWindowProperty> WindowProperties();

    void SetUIRootDontDestory();

    Engine::Transform* TransAlwaysFirst() const { return m_TransAlwaysFirst.Get(); }
    Engine::Transform* TransNormal() const { return m_TransNormal.Get(); }
    Engine::Transform* TransMapUI() const { return m_TransMapUI.Get(); }
    void SetTransAlwaysFirst(Engine::Transform* parent) { m_TransAlwaysFirst = parent; }
    void SetTransNormal(Engine::Transform* parent) { m_TransNormal = parent; }
    void SetTransMapUI(Engine::Transform* parent) { m_TransMapUI = parent; }
    // The parent of a layer's containers; null outside the three layers.
    Engine::Transform* LayerParent(UISortingLayer layer) const;

    // Window properties (declared in the table's order).
    ::ConfirmWindow& ConfirmWindow();
    ::LoadingWindow& LoadingWindow();

    // The registered window of class T, added (disabled, without a
    // container) and registered when it has none.  Never null.
    template <class T>
    T& getUI()
    {
        if (UIBase* found = Registered(typeid(T)))
            return static_cast<T&>(*found);
        T* window = GetGameObject().AddComponent<T>();
        window->SetEnabled(false);
        m_UIList.emplace_back(std::type_index(typeid(T)), window);
        return *window;
    }
    template <class T>
    bool isUIAviable() const
    {
        return Registered(typeid(T)) != nullptr;
    }
    // Unregisters and destroys the window when it is registered under its
    // own class; any other window (or null) is left alone.
    void removeUI(UIBase* ui);
    // The registered windows, in the order they were added.
    std::size_t RegisteredCount() const;

    // The window whose resource path is the name, walking the properties in
    // their order (each read makes its window); null when none matches.
    UIBase* GetUI(std::string_view uiResName);
    // Opens GetUI(name) when it is a window; otherwise one log line.
    void OpenUI(std::string_view uiResName);
    // At a scene load: every window destroyed on a change of map, last added
    // first, is closed, loses its container and leaves the registry.
    void ClearUI();
    // Closes every open window, last added first; nothing is destroyed.
    void CloseAll();

    void ChangeUICameraMode();
    void ResetUIMode();
    Engine::Camera* UICamera() const { return m_UICamera.Get(); }

    // Per-frame callbacks: appended unless the list holds an equal one (the
    // same target and method); removed when it does.
    void AddUpdate(const MyAction<>& action) { AddTo(m_UIUpdateList, action); }
    void AddLateUpdate(const MyAction<>& action) { AddTo(m_UILateUpdateList, action); }
    void RemoveUpdate(const MyAction<>& action) { RemoveFrom(m_UIUpdateList, action); }
    void RemoveLateUpdate(const MyAction<>& action) { RemoveFrom(m_UILateUpdateList, action); }
    std::size_t UpdateCount() const { return m_UIUpdateList.size(); }

    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    void Init();
    UIBase* Registered(const std::type_info& type) const;
    static void AddTo(std::vector<MyAction<>>& list, const MyAction<>& action);
    static void RemoveFrom(std::vector<MyAction<>>& list, const MyAction<>& action);
    static void RunList(const std::vector<MyAction<>>& list, const char* site);

    Engine::ObjectRef<Engine::Transform> m_TransAlwaysFirst;
    Engine::ObjectRef<Engine::Transform> m_TransNormal;
    Engine::ObjectRef<Engine::Transform> m_TransMapUI;
    Engine::ObjectRef<Engine::Camera> m_UICamera;
    Engine::ObjectRef<Ui::Canvas> m_Canvas;
    std::vector<std::pair<std::type_index, Engine::ObjectRef<UIBase>>> m_UIList;
    std::vector<MyAction<>> m_UIUpdateList;
    std::vector<MyAction<>> m_UILateUpdateList;
};
