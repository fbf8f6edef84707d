#pragma once
// The client's build-time settings, read from "Config.ini" by the launch
// section LoadLocalConfig.  Every property starts at its zero value and is
// set by Build.

#include <cstdint>
#include <string>

#include "Common/Foundation/SimpleSingleton.h"

class INIParser;

class ApplicationConfig : public SimpleSingleton<ApplicationConfig> {
public:
    // Reads the keys in order and stores each as it is parsed.  A bad or
    // missing number or flag is logged (LogSystem.Error, naming the key and
    // the value) and ends the reading: that property and the ones after it
    // keep their values.  Returns how many keys were refused (0 or 1).
    int Build(const INIParser& ini);

    std::int32_t AppId() const { return m_AppId; }
    void SetAppId(std::int32_t value) { m_AppId = value; }
    const std::string& Version() const { return m_Version; }
    void SetVersion(std::string value) { m_Version = std::move(value); }
    const std::string& BuildVersion() const { return m_BuildVersion; }
    void SetBuildVersion(std::string value) { m_BuildVersion = std::move(value); }
    // Empty turns analytics off.
    const std::string& AnalyticsAppId() const { return m_AnalyticsAppId; }
    void SetAnalyticsAppId(std::string value) { m_AnalyticsAppId = std::move(value); }
    float ScreenRateX() const { return m_ScreenRateX; }
    void SetScreenRateX(float value) { m_ScreenRateX = value; }
    float ScreenRateY() const { return m_ScreenRateY; }
    void SetScreenRateY(float value) { m_ScreenRateY = value; }
    bool OpenFuncBlackMarket() const { return m_OpenFuncBlackMarket; }
    void SetOpenFuncBlackMarket(bool value) { m_OpenFuncBlackMarket = value; }
    bool OpenFuncTrain() const { return m_OpenFuncTrain; }
    void SetOpenFuncTrain(bool value) { m_OpenFuncTrain = value; }

    // Back to the zero values (tests, and a second Build from scratch).
    void Reset() { *this = ApplicationConfig(); }

private:
    std::int32_t m_AppId = 0;
    std::string m_Version;
    std::string m_BuildVersion;
    std::string m_AnalyticsAppId;
    float m_ScreenRateX = 0.0f;
    float m_ScreenRateY = 0.0f;
    bool m_OpenFuncBlackMarket = false;
    bool m_OpenFuncTrain = false;
};
