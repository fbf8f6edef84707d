#pragma once
// The base of the scene logics, and the one process-wide channel on which
// they send story messages (the view layer forwards them to the stories).

#include <memory>
#include <string>

#include "Common/DataTable/Scene/SceneLogicConfig.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/ObjectArray.h"
#include "GameObjects/Scene/SceneLogicInfo.h"
#include "SceneLogic/ISceneLogic.h"

using SceneLogicSendStoryMessageDelegation = MyAction<SceneLogicInfo*, std::string, ObjectArray>;

class AbstractSceneLogic : public ISceneLogic {
public:
    // Multicast: every added handler receives every message, in the order of
    // addition; empty until the view layer adds its handler.
    static inline SceneLogicSendStoryMessageDelegation OnSceneLogicSendStoryMessage;

    static void SceneLogicSendStoryMessage(SceneLogicInfo* info, const std::string& msgId, const ObjectArray& args)
    {
        OnSceneLogicSendStoryMessage.InvokeIfAny(info, msgId, args);
    }

protected:
    // The first steps of every pass: a finished or paused info does nothing
    // and gathers no time; otherwise the delta joins the info's time.
    static bool Accumulate(SceneLogicInfo& info, std::int64_t deltaTime)
    {
        if (info.IsLogicFinished() || info.IsLogicPaused())
            return false;
        info.SetTime(info.Time() + deltaTime);
        return true;
    }

    // The logic's record, created on the first working pass and filled from
    // the row's parameters; a row without parameters keeps the record's
    // defaults.  A row the fill cannot read stops this logic with one error
    // naming it, and nothing else: null then.
    template <class Record, class Fill>
    static Record* AcquireRecord(SceneLogicInfo& info, const char* logicName, bool clearFirstRun, Fill fill)
    {
        if (Record* record = info.LogicDatas().GetData<Record>())
            return record;
        auto fresh = std::make_shared<Record>();
        // A logic's own record starts armed: it reports once its condition holds.
        if constexpr (requires { fresh->m_IsTriggered; })
            fresh->m_IsTriggered = false;
        if (clearFirstRun)
            info.SetIsFirstRun(false);
        const SceneLogicConfig* row = info.GetSceneLogicConfig();
        if (row != nullptr && row->m_Params) {
            try {
                fill(*fresh, *row);
            } catch (const std::exception& e) {
                LogSystem::Error("{0} {1}: {2}", logicName, info.ConfigId(), ExceptionMessage(e));
                info.SetIsLogicPaused(true);
                return nullptr;
            }
        }
        return info.LogicDatas().AddData(std::move(fresh));
    }

    // "timeout:" + config id and the like.
    static std::string MessageId(const char* prefix, const SceneLogicInfo& info)
    {
        return prefix + std::to_string(info.ConfigId());
    }
};
