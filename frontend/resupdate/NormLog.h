#pragma once
// The client's event records: the identity of the game, the device and the
// player, and one record per event code.  Records are formed and delivered
// nowhere; Print writes one to the engine console.  Main thread.

#include <cstdint>
#include <string>

// Client event codes recorded through NormLog.
enum class GameEventCode : std::int32_t {
    GameStart = 0,
    CheckUpdate = 1,
    CheckResult = 2,
    StartUpdate = 3,
    EndUpdate = 4,
    StartExtract = 5,
    EndExtract = 6,
    LoadAssets = 7,
    EndAssets = 8,
    ServerList = 9,
    StartLogin = 10,
    EndLogin = 11,
    VerifyToken = 12,
    VerifyResult = 15,
    ShowHeroUI = 16,
    SelectHero = 17,
    CreateHero = 18,
    CreateResult = 20,
    Enter = 21,
    Begin = 101,
};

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
    // The record's text ({"actionSign":"<code>"}), delivered nowhere; the
    // last one formed stays readable (LastRecord) for tests and tools.
    std::string Record(std::int32_t code);
    const std::string& LastRecord() const { return m_LastRecord; }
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
    void Reset()
    {
        m_Info = GameInfo();
        m_LastRecord.clear();
    }

private:
    GameInfo m_Info;
    std::string m_ServerName;
    std::string m_LastRecord;
};
