#pragma once
// The client's event records: the identity of the game, the device and the
// player, and one record per event code.  Records are formed and delivered
// nowhere; Print writes one to the engine console.  Main thread.

#include <cstdint>
#include <string>

#include "frontend/Interfaces/IResourceUpdate.h"

class NormLog {
public:
    struct GameInfo {
        std::string appkey = "null";
        std::string skdversion = "null";
        std::string system = "null";
        std::string gamechannel = "null";
        std::string deviceid = "null";
        std::string userid = "null";
        std::string gameversion = "null";
        std::string time = "null";
        std::string code = "null";
        std::string hardwarename = "null";
        std::string cpuusage = "null";
        std::string cpubusfrequency = "null";
        std::string memorytotal = "null";
        std::string memoryusage = "null";
    };

    static constexpr const char* c_AppKey = "1000000000001";
    static constexpr const char* c_ChannelId = "10000";

    static NormLog& Instance();
    GameInfo& Info() { return m_Info; }

    void Init();
    // The record's text ({"actionSign":"<code>"}), delivered nowhere.
    std::string Record(std::int32_t code);
    std::string Build(std::int32_t code);
    void Print(std::int32_t code);
    void UpdateDeviceidAndVersion(const std::string& deviceid, const std::string& version);
    void UpdateUserid(const std::string& userid);
    void UpdateDeviceInfo(const std::string& name, const std::string& cpuusage, const std::string& cpubusfrequency,
                          const std::string& memorytotal, const std::string& memoryusage);
    void UpdateIpAndChannelAndDeviceid(const std::string& ip, const std::string& channel, const std::string& deviceid);
    const std::string& ServerName() const { return m_ServerName; }
    void SetServerName(std::string name) { m_ServerName = std::move(name); }

    // A fresh record (tests).
    void Reset() { m_Info = GameInfo(); }

private:
    GameInfo m_Info;
    std::string m_ServerName;
};
