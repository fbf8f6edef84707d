#pragma once
// What the root object and the loading screens call of the toolkit window
// root and window manager (UIManager, QORUiRoot).  Main thread.

#include <string>

#include "GfxLogicBridge/GestureArgs.h"  // InputType, the player's input mode

namespace Engine {
class GameObject;
}

class IWindowManager {
public:
    virtual ~IWindowManager() = default;
    // Window table and roots.
    virtual void Init() = 0;
    virtual bool IsUIVisible() const = 0;
    virtual void SetAllUiVisible(bool visible) = 0;
    virtual void ShowWindowByName(const std::string& name) = 0;
    virtual void HideWindowByName(const std::string& name) = 0;
    virtual void OpenExclusionWindow(const std::string& name) = 0;
    virtual void CloseExclusionWindow(const std::string& name) = 0;
    // The window's scene object, or none.
    virtual Engine::GameObject* GetWindowGoByName(const std::string& name) = 0;
    // QORUiRoot.InputMode.
    virtual InputType InputMode() const = 0;

    static IWindowManager& Null();
};

// No window manager: no window is shown or found, and input is by touch.
class NullWindowManager : public IWindowManager {
public:
    void Init() override { }
    bool IsUIVisible() const override { return false; }
    void SetAllUiVisible(bool) override { }
    void ShowWindowByName(const std::string&) override { }
    void HideWindowByName(const std::string&) override { }
    void OpenExclusionWindow(const std::string&) override { }
    void CloseExclusionWindow(const std::string&) override { }
    Engine::GameObject* GetWindowGoByName(const std::string&) override { return nullptr; }
    InputType InputMode() const override { return InputType::Touch; }
};

inline IWindowManager& IWindowManager::Null()
{
    static NullWindowManager s_Null;
    return s_Null;
}
