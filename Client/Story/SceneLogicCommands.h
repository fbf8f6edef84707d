#pragma once
// Story commands that steer the scene logics by the config id of their row:
// pause or resume any of them, and rearm the user-entry, time-out and
// area-detection logics, which report only once.  Each finishes in its tick.

#include <cstdint>
#include <string>

#include "StorySystem/AbstractStoryCommand.h"
#include "StorySystem/SimpleStoryCommandBase.h"
#include "StorySystem/StoryValue.h"

// pausescenelogic(config id, state): only the exact text "true" pauses.
class PauseSceneLogicCommand final
    : public SimpleStoryCommandBase<PauseSceneLogicCommand, StoryValueParam<int, std::string>> {
protected:
    bool ExecCommand(StoryInstance& instance, StoryValueParam<int, std::string>& params, std::int64_t delta) override;
};

// restartareamonitor(config id): the user-entry logic reports again.
class RestartAreaMonitorCommand final : public SimpleStoryCommandBase<RestartAreaMonitorCommand, StoryValueParam<int>> {
protected:
    bool ExecCommand(StoryInstance& instance, StoryValueParam<int>& params, std::int64_t delta) override;
};

// The two restarts that count anew: (config id) keeps the record's time-out,
// (config id, ms) sets a new one.
template <class Derived>
class RestartCountingLogicCommand : public StoryCommandBase<Derived> {
protected:
    void UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args) override
    {
        m_SceneLogicConfigId.Evaluate(iterator, args);
        m_Timeout.Evaluate(iterator, args);
    }
    void UpdateVariables(StoryInstance& instance) override
    {
        m_SceneLogicConfigId.Evaluate(instance);
        m_Timeout.Evaluate(instance);
    }
    void Load(const ScriptableData::CallData& callData) override
    {
        m_ParamNum = callData.GetParamNum();
        if (m_ParamNum >= 1)
            m_SceneLogicConfigId.InitFromDsl(*callData.GetParam(0));
        if (m_ParamNum >= 2)
            m_Timeout.InitFromDsl(*callData.GetParam(1));
    }

    StoryValue<int> m_SceneLogicConfigId;
    StoryValue<int> m_Timeout;
    int m_ParamNum = 0;
};

// restarttimeout(config id [, time-out ms]).
class RestartTimeoutCommand final : public RestartCountingLogicCommand<RestartTimeoutCommand> {
protected:
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
};

// restartareadetect(config id [, delay ms]).
class RestartAreaDetectCommand final : public RestartCountingLogicCommand<RestartAreaDetectCommand> {
protected:
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
};
