#pragma once
// The hall's loading window: shown over every other layer while a scene
// loads, and the one hall window a scene load keeps (container,
// subscriptions and state).  Its bar follows the launch percent until the
// launch has finished, then the scene loading progress, every frame,
// whether the window is shown or not.  Main thread only.

#include <span>

#include "Platform/Ui/Layer/Image.h"
#include "frontend/hallui/UIWindow.h"

class LoadingWindow : public UIWindow {
public:
    UISortingLayer UILayer() const override { return UISortingLayer::AlwaysFirst; }
    bool IsDestroyOnChangeMap() const override { return false; }
    std::span<const WidgetPath> WidgetPaths() const override;

    // The bar's fill, 0 without a bar.
    float Progress();

protected:
    void OnInitMenu() override;

private:
    void OnLateUpdate();
    void SetFill(float amount);

    Ui::WidgetRef<Ui::Image> m_Background;
    Ui::WidgetRef<Ui::Image> m_Slider;
    bool m_LateUpdateAdded = false;
    bool m_ListeningPercent = false;
};
