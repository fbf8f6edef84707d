/*
 * Listens to the static story message event of AbstractSceneLogic and hands each message to
 * ViewServices. The manager owns the view, whose lifetime is the subscription.
 */
#include "Client/Views/SceneLogicViewManager.h"

#include "Client/Views/ViewServices.h"
#include "SceneLogic/AbstractSceneLogic.h"

namespace {
SceneLogicSendStoryMessageDelegation HandlerOf(SceneLogicView_General* view)
{
    // Shared by constructor and destructor, so that -= gets the same object, method and name as +=
    // did.
    return SceneLogicSendStoryMessageDelegation::Bind(view, &SceneLogicView_General::OnSceneLogicSendStoryMessage,
                                                      "OnSceneLogicSendStoryMessage");
}
}

SceneLogicView_General::SceneLogicView_General()
{
    AbstractSceneLogic::OnSceneLogicSendStoryMessage += HandlerOf(this);
}

// A view never outlives its subscription.
SceneLogicView_General::~SceneLogicView_General()
{
    AbstractSceneLogic::OnSceneLogicSendStoryMessage -= HandlerOf(this);
}

void SceneLogicView_General::OnSceneLogicSendStoryMessage(SceneLogicInfo*, std::string msgId, ObjectArray args)
{
    ViewServices& services = ViewServices::Current();
    // In other kinds of scene the message is dropped.
    if (services.IsPveScene() || services.IsPureClientScene() || services.IsCorpsScene())
        services.SendStoryMessage(msgId, args);
}

SceneLogicViewManager& SceneLogicViewManager::Instance()
{
    static SceneLogicViewManager s_Instance;
    return s_Instance;
}

void SceneLogicViewManager::Init()
{
    if (m_Views.empty())
        m_Views.push_back(std::make_unique<SceneLogicView_General>());
}
