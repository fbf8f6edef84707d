/*
 * Runs a window through opening and closing, with the subclass hooks called through Guarded in
 * between.
 */
#include "frontend/hallui/UIWindow.h"

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"

void UIWindow::Open()
{
    // The base builds the menu when the container is attached, once per container.
    if (!Container() && !LoadUIContainer())
        return;
    setAsTopUI();
    // Opening an open window only raises and shows it again, without the hook.
    if (!IsOpen())
        Guarded("OnOpened", [this] { OnOpened(); });
    ShowContainer(true);
    SetEnabled(true);
}

bool UIWindow::Close()
{
    // Starts as consent, so only a false from OnClosing stops the close.
    bool agreed = true;
    Guarded("OnClosing", [this, &agreed] { agreed = OnClosing(); });
    if (!agreed)
        return false;
    // A window that never loaded its container has nothing to hide and skips OnClosed.
    if (Container()) {
        ShowContainer(false);
        Guarded("OnClosed", [this] { OnClosed(); });
    }
    SetEnabled(false);
    return true;
}

void UIWindow::setAsTopUI()
{
    if (Engine::Transform* container = TransUIContainer())
        container->SetAsLastSibling();
}
