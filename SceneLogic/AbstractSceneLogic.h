#pragma once
// The base of the scene logics, and the one process-wide channel on which
// they send story messages (the view layer forwards them to the stories).

#include <string>

#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ObjectArray.h"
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
};
