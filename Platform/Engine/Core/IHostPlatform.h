#pragma once
// What the engine asks of the machine and the operating system it runs on.
// The headless host answers from the real machine where it can, keeps the
// rest as settings, and never acts on the outside world: addresses to open
// and quit requests are only recorded.

#include <string>

namespace Engine {

enum class NetworkReachability : int {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

enum class SystemLanguage : int {
    Unknown = 0,
    English,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Japanese,
    Korean,
    German,
    Russian,
    French,
    Spanish,
    Portuguese,
    Italian,
    Thai,
    Vietnamese,
    Indonesian,
    Arabic,
    Turkish,
};

class IHostPlatform {
public:
    virtual ~IHostPlatform() = default;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Quit() = 0;
    virtual int ProcessorCount() const = 0;
    // Megabytes of memory of the machine.
    virtual int SystemMemorySize() const = 0;
    virtual std::string DeviceModel() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual SystemLanguage Language() const = 0;
    virtual NetworkReachability Reachability() const = 0;
};

}
