#pragma once
// The machine: processor count, memory size, model and operating system,
// through the host service.

#include <string>

namespace Engine {

class Device {
public:
    static int ProcessorCount();
    // Megabytes.
    static int SystemMemorySize();
    static std::string DeviceModel();
    static std::string OperatingSystem();
};

}
