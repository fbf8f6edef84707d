#include "Client/Views/SceneLogicViewManager.h"

#include "Common/Foundation/ClientException.h"

SceneLogicView_General::SceneLogicView_General() { }
SceneLogicView_General::~SceneLogicView_General() { }
void SceneLogicView_General::OnSceneLogicSendStoryMessage(SceneLogicInfo*, std::string, ObjectArray)
{
    throw ClientException("not built yet: SceneLogicView_General::OnSceneLogicSendStoryMessage");
}

SceneLogicViewManager& SceneLogicViewManager::Instance()
{
    static SceneLogicViewManager s_Instance;
    return s_Instance;
}
void SceneLogicViewManager::Init() { throw ClientException("not built yet: SceneLogicViewManager::Init"); }
