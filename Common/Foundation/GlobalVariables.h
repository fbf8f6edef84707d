#pragma once
// Process-wide flags that say in which setting the code runs.  They are set
// during start-up and read from every thread, hence atomics; a read or a
// write is a plain load or store with no other effect.

#include <atomic>

#include "Common/Foundation/CampIdEnum.h"

class GlobalVariables {
public:
    static GlobalVariables& Instance();

    GlobalVariables(const GlobalVariables&) = delete;
    GlobalVariables& operator=(const GlobalVariables&) = delete;

    // This process is the game client.
    bool IsClient() const { return m_IsClient.load(); }
    void SetIsClient(bool value) { m_IsClient.store(value); }
    bool IsDebug() const { return m_IsDebug.load(); }
    void SetIsDebug(bool value) { m_IsDebug.store(value); }
    // Running on a phone or tablet.
    bool IsDevice() const { return m_IsDevice.load(); }
    void SetIsDevice(bool value) { m_IsDevice.store(value); }
    // Release build: resource update and downloaded asset bundles are used.
    bool IsPublish() const { return m_IsPublish.load(); }
    void SetIsPublish(bool value) { m_IsPublish.store(value); }
    // High-definition quality.
    bool IsHD() const { return m_IsHD.load(); }
    void SetIsHD(bool value) { m_IsHD.store(value); }

    // The unit-table entry that stands for a camp in a scene: its position
    // places the camera and the camp.  Blue has its own, every other camp
    // shares the red one.
    static int GetUnitIdByCampId(int campId);

private:
    GlobalVariables() = default;

    std::atomic<bool> m_IsClient{false};
    std::atomic<bool> m_IsDebug{false};
    std::atomic<bool> m_IsDevice{false};
    std::atomic<bool> m_IsPublish{false};
    std::atomic<bool> m_IsHD{true};
};
