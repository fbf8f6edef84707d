#pragma once
// The base of every concrete hall window: opening (load the container once,
// build the menu once, move it on top of its layer, show it) and closing
// (unless OnClosing refuses), with their hooks.  Main thread only.

#include "frontend/hallui/UIBase.h"

class UIWindow : public UIBase {
public:
    void Open();
    // False, changing nothing, when OnClosing refuses.  Closing a closed
    // window asks OnClosing and runs OnClosed again.
    bool Close();
    // Moves the container to the last place among its siblings, on top of
    // the other windows of its layer.
    void setAsTopUI();

protected:
    // A window that was not open opens (its container still hidden).
    virtual void OnOpened() { }
    virtual bool OnClosing() { return true; }
    // After the container was hidden; harmless on a closed window.
    virtual void OnClosed() { }
};
