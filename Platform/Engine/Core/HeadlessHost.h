#pragma once
// The host of the headless engine.  Processor count, memory size, device
// model and operating system come from the real machine; the system
// language from the locale settings of the environment (LC_ALL, LC_MESSAGES,
// LANG); network reachability is a setting (reachable by default).
// Addresses to open and quit requests are recorded, never acted on.

#include <string>
#include <vector>

#include "Platform/Engine/Core/IHostPlatform.h"

namespace Engine {

class HeadlessHost final : public IHostPlatform {
public:
    HeadlessHost();

    void OpenUrl(const std::string& url) override { m_OpenedUrls.push_back(url); }
    void Quit() override { ++m_QuitRequests; }
    int ProcessorCount() const override { return m_ProcessorCount; }
    int SystemMemorySize() const override { return m_MemorySize; }
    std::string DeviceModel() const override { return m_DeviceModel; }
    std::string OperatingSystem() const override { return m_OperatingSystem; }
    SystemLanguage Language() const override { return m_Language; }
    NetworkReachability Reachability() const override { return m_Reachability; }

    const std::vector<std::string>& OpenedUrls() const { return m_OpenedUrls; }
    int QuitRequests() const { return m_QuitRequests; }
    void SetLanguage(SystemLanguage language) { m_Language = language; }
    void SetReachability(NetworkReachability reachability) { m_Reachability = reachability; }
    void SetDeviceModel(std::string model) { m_DeviceModel = std::move(model); }

    // The language a locale name such as "zh_CN.UTF-8" stands for.
    static SystemLanguage LanguageFromLocale(const std::string& locale);

private:
    std::vector<std::string> m_OpenedUrls;
    int m_QuitRequests = 0;
    int m_ProcessorCount = 1;
    int m_MemorySize = 0;
    std::string m_DeviceModel;
    std::string m_OperatingSystem;
    SystemLanguage m_Language = SystemLanguage::English;
    NetworkReachability m_Reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
};

}
