#pragma once
// The hall's loading window: shown over every other layer while a scene
// loads, and the one hall window a scene load keeps (container,
// subscriptions and state).  Main thread only.

#include <span>

#include "Platform/Ui/Layer/Image.h"
#include "frontend/hallui/UIWindow.h"

class LoadingWindow : public UIWindow {
public:
    UISortingLayer UILayer() const override { return UISortingLayer::AlwaysFirst; }
    bool IsDestroyOnChangeMap() const override { return false; }
    std::span<const WidgetPath> WidgetPaths() const override;

private:
    Ui::WidgetRef<Ui::Image> m_Background;
};
