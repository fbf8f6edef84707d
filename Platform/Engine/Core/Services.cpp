/*
 * Owns the display and host services in one set, built with headless ones on first use, so the
 * accessors have an object to return before anything is installed.
 */
#include "Platform/Engine/Core/Services.h"

#include "Platform/Engine/Core/HeadlessDisplay.h"
#include "Platform/Engine/Core/HeadlessHost.h"

namespace Engine {

namespace {

struct ServiceSet {
    std::unique_ptr<IDisplay> m_Display = std::make_unique<HeadlessDisplay>();
    std::unique_ptr<IHostPlatform> m_Host = std::make_unique<HeadlessHost>();
};

ServiceSet& Set()
{
    static ServiceSet s_Set;
    return s_Set;
}

}

IDisplay& Services::Display() { return *Set().m_Display; }
IHostPlatform& Services::Host() { return *Set().m_Host; }

void Services::SetDisplay(std::unique_ptr<IDisplay> display)
{
    // The replaced display is destroyed here, so references obtained earlier from Display() must
    // not be kept across this call.
    Set().m_Display = display ? std::move(display) : std::make_unique<HeadlessDisplay>();
}

void Services::SetHost(std::unique_ptr<IHostPlatform> host)
{
    Set().m_Host = host ? std::move(host) : std::make_unique<HeadlessHost>();
}

void Services::Reset() { Set() = ServiceSet(); }

}
