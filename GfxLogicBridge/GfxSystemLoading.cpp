// Scene loading: the command, and its twin that hands the request to the
// scene-loading state.

#include "GfxLogicBridge/GfxSystem.h"

void GfxSystem::LoadScene(const std::string& name, int chapter, int sceneId,
                          std::shared_ptr<const std::set<int>> limitList, MyAction<> onFinish)
{
    Post<&GfxSystem::LoadSceneImpl>("LoadSceneImpl", name, chapter, sceneId, std::move(limitList), std::move(onFinish));
}

void GfxSystem::LoadSceneImpl(std::string name, int chapter, int sceneId,
                              std::shared_ptr<const std::set<int>> limitList, MyAction<> onFinish)
{
    m_Loading.Request(std::move(name), chapter, sceneId, std::move(limitList), std::move(onFinish));
}
