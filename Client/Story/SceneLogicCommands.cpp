/*
 * Pauses scene logics and rearms those that have already reported. Each command finds the logic by
 * its config id through FindInfo; the restarts go on through FindRecord to the record the running
 * logic keeps, and change its fields in place. A failed lookup logs a line with the command's
 * keyword, changes nothing and still ends the command, so the story runs on.
 */
#include "Client/Story/SceneLogicCommands.h"

#include "Client/Story/ClientStoryRegistration.h"
#include "Client/World/WorldSystem.h"
#include "Common/Foundation/LogSystem.h"
#include "GameObjects/Scene/AreaDetectLogicInfo.h"
#include "GameObjects/Scene/TimeoutLogicInfo.h"
#include "GameObjects/Scene/UserEnterAreaLogicInfo.h"
#include "StorySystem/StoryCommandManager.h"

namespace {

// The info of the row with that config id, or null after the command's error line.
SceneLogicInfo* FindInfo(const char* keyword, int configId)
{
    SceneLogicInfo* info = WorldSystem::Instance().SceneLogicInfoManager().GetSceneLogicInfoByConfigId(configId);
    if (info == nullptr)
        LogSystem::Error("{0} can't find scenelogic {1}", keyword, configId);
    return info;
}

// The logic's record, or null after the command's warning line: the logic
// has not had its first working pass yet, or is another logic.
template <class Record>
Record* FindRecord(const char* keyword, int configId)
{
    SceneLogicInfo* info = FindInfo(keyword, configId);
    if (info == nullptr)
        return nullptr;
    // The record is asked for by its type, so the template argument must be the one the addressed
    // logic stores.
    Record* record = info->LogicDatas().GetData<Record>();
    if (record == nullptr)
        LogSystem::Warn("{0} scenelogic {1} dosen't start, add wait command !", keyword, configId);
    return record;
}

// Rearms a counting logic: it counts from 0 again, to a new time-out when given.
template <class Record>
void RestartCounting(const char* keyword, int configId, bool hasTimeout, int timeout)
{
    Record* record = FindRecord<Record>(keyword, configId);
    if (record == nullptr)
        return;
    // The flag and the count are reset together: with the flag alone, the old count would remain
    // and the new wait would be cut short.
    record->m_IsTriggered = false;
    record->m_CurTime = 0;
    if (hasTimeout)
        record->m_Timeout = static_cast<std::int64_t>(timeout);
}

}  // namespace

bool PauseSceneLogicCommand::ExecCommand(StoryInstance&, StoryValueParam<int, std::string>& params, std::int64_t)
{
    const int configId = params.Param1Value();
    SceneLogicInfo* info = FindInfo("pausescenelogic", configId);
    // The comparison is exact, so "false", "True" and "1" all resume the logic.
    if (info != nullptr)
        info->SetIsLogicPaused(params.Param2Value() == "true");
    return false;
}

bool RestartAreaMonitorCommand::ExecCommand(StoryInstance&, StoryValueParam<int>& params, std::int64_t)
{
    // Only the flag is cleared, as this restart has no count or time-out to set.
    if (auto* record = FindRecord<UserEnterAreaLogicInfo>("restartareamonitor", params.Param1Value()))
        record->m_IsTriggered = false;
    return false;
}

bool RestartTimeoutCommand::ExecCommand(StoryInstance&, std::int64_t)
{
    // The number of parameters written decides, not the value: restarttimeout(12) keeps the
    // record's time-out, restarttimeout(12, 3000) sets 3000 ms, and an explicit 0 is stored as
    // well.
    RestartCounting<TimeoutLogicInfo>("restarttimeout", m_SceneLogicConfigId.Value(), m_ParamNum > 1,
                                      m_Timeout.Value());
    return false;
}

bool RestartAreaDetectCommand::ExecCommand(StoryInstance&, std::int64_t)
{
    // The optional delay lands in the record's m_Timeout, by the same path as for restarttimeout.
    RestartCounting<AreaDetectLogicInfo>("restartareadetect", m_SceneLogicConfigId.Value(), m_ParamNum > 1,
                                         m_Timeout.Value());
    return false;
}

void RegisterSceneLogicControlCommands()
{
    StoryCommandManager& commands = StoryCommandManager::Instance();
    // The manager takes ownership of each factory. The keywords here match those in the log lines
    // above; keep them alike so that a log line leads back to the script.
    commands.RegisterCommandFactory("pausescenelogic",
                                    std::make_unique<StoryCommandFactoryHelper<PauseSceneLogicCommand>>());
    commands.RegisterCommandFactory("restartareamonitor",
                                    std::make_unique<StoryCommandFactoryHelper<RestartAreaMonitorCommand>>());
    commands.RegisterCommandFactory("restarttimeout",
                                    std::make_unique<StoryCommandFactoryHelper<RestartTimeoutCommand>>());
    commands.RegisterCommandFactory("restartareadetect",
                                    std::make_unique<StoryCommandFactoryHelper<RestartAreaDetectCommand>>());
}
