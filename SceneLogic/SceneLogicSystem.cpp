#include "SceneLogic/SceneLogicSystem.h"
#include "Common/Foundation/ExceptionBoundary.h"

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Scene/SceneLogicInfoManager.h"
#include "SceneLogic/SceneLogicManager.h"

void SceneLogicSystem::Tick()
{
    const std::int64_t now = TimeUtility::GetServerMilliseconds();
    if (m_LastTickTime == 0) {
        m_LastTickTime = now;
        return;
    }
    const std::int64_t delta = now - m_LastTickTime;
    m_LastTickTime = now;
    if (m_SceneLogicInfoMgr == nullptr)
        return;

    m_SceneLogicInfoMgr->SceneLogicInfos().VisitValues([&](std::unique_ptr<SceneLogicInfo>& info) {
        if (info == nullptr)
            return;
        if (ISceneLogic* logic = SceneLogicManager::Instance().GetSceneLogic(info->LogicId())) {
            // A throwing logic stops alone: its info finishes (and leaves
            // below), the other infos and the world's tick go on.  Left
            // uncaught, the same throw would end every world tick from then
            // on, stories and camera included.
            try {
                logic->Execute(*info, delta);
            } catch (const std::exception& e) {
                Boundary::LogCaught(e,
                                    "SceneLogicSystem: scene logic {0} (logic id {1}) threw and is stopped: {2}\n{3}",
                                    info->ConfigId(), info->LogicId());
                info->SetIsLogicFinished(true);
            }
        }
        if (info->IsLogicFinished())
            m_SceneLogicInfos.push_back(info.get());
    });
    std::vector<int> finished;
    finished.reserve(m_SceneLogicInfos.size());
    for (SceneLogicInfo* info : m_SceneLogicInfos)
        finished.push_back(info->GetId());
    m_SceneLogicInfos.clear();
    for (int id : finished)
        m_SceneLogicInfoMgr->RemoveSceneLogicInfo(id);
    m_SceneLogicInfoMgr->ExecuteDelayAdd();
}
