#pragma once
// The engine's services: the display and the host platform.  Headless ones
// are in place from the start; a drawing back end or a real host replaces
// them at start-up, before the first frame.

#include <memory>

#include "Platform/Engine/Core/IDisplay.h"
#include "Platform/Engine/Core/IHostPlatform.h"

namespace Engine {

class Services {
public:
    static IDisplay& Display();
    static IHostPlatform& Host();
    // A null service puts the headless one back.
    static void SetDisplay(std::unique_ptr<IDisplay> display);
    static void SetHost(std::unique_ptr<IHostPlatform> host);
    // Back to fresh headless services.
    static void Reset();
};

}
