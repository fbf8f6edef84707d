/*
 * Forwards each query to the host that Services::Host() returns at the time of the call; nothing
 * is cached here.
 */
#include "Platform/Engine/Core/Device.h"

#include "Platform/Engine/Core/Services.h"

namespace Engine {

int Device::ProcessorCount() { return Services::Host().ProcessorCount(); }
int Device::SystemMemorySize() { return Services::Host().SystemMemorySize(); }
std::string Device::DeviceModel() { return Services::Host().DeviceModel(); }
std::string Device::OperatingSystem() { return Services::Host().OperatingSystem(); }

}
