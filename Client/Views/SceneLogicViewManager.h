#pragma once
// Passes the story messages that scene logics announce on to the client
// stories.  Logic thread only.

#include <memory>
#include <string>
#include <vector>

#include "Common/Foundation/ObjectArray.h"

class SceneLogicInfo;

// The one kind of scene-logic view: it forwards story messages.
class SceneLogicView_General {
public:
    SceneLogicView_General();
    ~SceneLogicView_General();
    SceneLogicView_General(const SceneLogicView_General&) = delete;
    SceneLogicView_General& operator=(const SceneLogicView_General&) = delete;

    void OnSceneLogicSendStoryMessage(SceneLogicInfo* info, std::string msgId, ObjectArray args);
};

class SceneLogicViewManager {
public:
    static SceneLogicViewManager& Instance();
    SceneLogicViewManager() = default;
    SceneLogicViewManager(const SceneLogicViewManager&) = delete;
    SceneLogicViewManager& operator=(const SceneLogicViewManager&) = delete;

    // Adds the general view, which subscribes itself; a second call adds none.
    void Init();
    // Drops the views and their subscriptions (the end of a launch, and tests).
    void Release() { m_Views.clear(); }
    int ViewCount() const { return static_cast<int>(m_Views.size()); }

private:
    std::vector<std::unique_ptr<SceneLogicView_General>> m_Views;
};
