#pragma once
// What the PvP entrance asks of the shops' mall window
// (MallButtonEvents.InitPanel): open a loaded "Mall" window on one of its
// tabs.  True when the window carried the mall's panel and was switched.
// Until the shops are wired the null implementation switches nothing and
// answers false.  Main thread.

#include <cstdint>

namespace Engine {
class GameObject;
}

class IMallPanel {
public:
    // The mall's tab of honour goods.
    static constexpr std::int32_t c_Honor = 4;

    virtual ~IMallPanel() = default;
    virtual bool InitPanel(Engine::GameObject& mallWindow, std::int32_t mallType) = 0;

    static IMallPanel& Null();
};

class NullMallPanel : public IMallPanel {
public:
    bool InitPanel(Engine::GameObject& mallWindow, std::int32_t mallType) override
    {
        (void)mallWindow;
        (void)mallType;
        return false;
    }
};

inline IMallPanel& IMallPanel::Null()
{
    static NullMallPanel s_Null;
    return s_Null;
}
