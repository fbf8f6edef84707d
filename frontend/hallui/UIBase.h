#pragma once
// The base of every hall window: a component on the hall's root canvas
// (UIController) that loads its container from the template
// "Window/" + GetUIResourcePath() into its layer, builds its menu once per
// container (OnInitMenu), keeps the receipts of its subscriptions while it
// is closed and drops them with the container (the window base's hall
// rule).  UIWindow adds opening and closing.  Main thread only.

#include <string>

#include "frontend/hallui/UISortingLayer.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class Transform;
}

class UIBase : public WindowBase {
public:
    // The reference size of the window layouts, in layout units.
    static constexpr int resolutionWidth = 1366;
    static constexpr int resolutionHeight = 640;

    UIBase();

    // The template's name; the class name unless a window says otherwise.
    virtual std::string GetUIResourcePath() const;
    virtual UISortingLayer UILayer() const { return UISortingLayer::Default; }
    // Whether UIController::ClearUI removes the window at a scene load.
    virtual bool IsDestroyOnChangeMap() const { return true; }

    // Loads the container under the layer's parent, inactive, at unit scale,
    // and builds the menu; false, with an error line, when a container is
    // already loaded or the template cannot be loaded.
    bool LoadUIContainer();
    // Runs OnDestroyUIContainer, drops the subscriptions and destroys the
    // container (when there is one); in every case clears IsInited and
    // disables the window.
    void DestroyUIContainer();

    // The container exists and its own object is active (its parents'
    // state does not count).
    bool IsOpen() const;
    Engine::Transform* TransUIContainer() const;

    // Every receipt of the window dropped from the graphics channel.
    void UIUnSubscribe() { DropSubscriptions(); }

protected:
    // Finds and binds the widgets of a new container; subscribe here.
    virtual void OnInitMenu() { }
    // Before the container is destroyed.
    virtual void OnDestroyUIContainer() { }

    // A subscription on the graphics channel whose receipt the window keeps
    // until its container is destroyed.
    template <class... A, class H>
    void UISubscribe(const GfxTopic<A...>& topic, H&& handler)
    {
        Subscribe(topic, std::forward<H>(handler));
    }

private:
    void OnInit() final;
};
