#include "frontend/resupdate/NormLog.h"

#include <chrono>
#include <ctime>

#include <nlohmann/json.hpp>

#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/Console.h"
#include "frontend/resupdate/ResUpdateControler.h"

NormLog& NormLog::Instance()
{
    static NormLog s_Instance;
    return s_Instance;
}

void NormLog::Init()
{
    m_Info.appkey = c_AppKey;
    m_Info.skdversion = "1.4.20";
    m_Info.system = "android";
    m_Info.gamechannel = c_ChannelId;
    m_Info.userid = m_Info.hardwarename = m_Info.cpuusage = m_Info.cpubusfrequency = m_Info.memorytotal =
        m_Info.memoryusage = "null";
    const auto& client = ResUpdateControler::ClientVersionInfo;
    if (client && client->Version && !client->Version->GetVersionStr().empty())
        m_Info.gameversion = client->Version->GetVersionStr();
}

std::string NormLog::Record(std::int32_t code)
{
    nlohmann::json record;
    record["actionSign"] = std::to_string(code);
    m_LastRecord = record.dump();
    return m_LastRecord;
}

std::string NormLog::Build(std::int32_t code)
{
    m_Info.code = std::to_string(code);
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &local);
    m_Info.time = stamp;
    // Fields are joined by U+0001, with none before the first or after the last.
    auto join = [](std::initializer_list<const std::string*> fields) {
        std::string text;
        bool first = true;
        for (const std::string* field : fields) {
            if (!first)
                text += '\x01';
            first = false;
            text += *field;
        }
        return text;
    };
    if (code >= 101)
        return join({&m_Info.appkey, &m_Info.skdversion, &m_Info.system, &m_Info.gamechannel, &m_Info.deviceid,
                     &m_Info.userid, &m_Info.gameversion});
    return join({&m_Info.code, &m_Info.hardwarename, &m_Info.cpuusage, &m_Info.cpubusfrequency, &m_Info.memorytotal,
                 &m_Info.memoryusage});
}

void NormLog::Print(std::int32_t code)
{
    nlohmann::json record;
    record["event"] = Build(code);
    Engine::Console::Log("NormLog Print : " + record.dump());
}

void NormLog::UpdateDeviceidAndVersion(const std::string& deviceid, const std::string& version)
{
    m_Info.deviceid = deviceid;
    m_Info.gameversion = version;
}

void NormLog::UpdateUserid(const std::string& userid) { m_Info.userid = userid; }

void NormLog::UpdateDeviceInfo(const std::string& name, const std::string& cpuusage, const std::string& cpubusfrequency,
                               const std::string& memorytotal, const std::string& memoryusage)
{
    auto orNull = [](const std::string& value) { return value.empty() ? std::string("null") : value; };
    m_Info.hardwarename = name;
    m_Info.cpuusage = orNull(cpuusage);
    m_Info.cpubusfrequency = orNull(cpubusfrequency);
    m_Info.memorytotal = orNull(memorytotal);
    m_Info.memoryusage = orNull(memoryusage);
}

void NormLog::UpdateIpAndChannelAndDeviceid(const std::string& ip, const std::string& channel,
                                            const std::string& deviceid)
{
    LogicSystem::PublishLogicEvent(LogicTopics::GeSetIpAndChannel, ip, channel);
    if (!channel.empty())
        m_Info.gamechannel = channel;
    if (!deviceid.empty())
        m_Info.deviceid = deviceid;
}
