#pragma once
// What a scene's stories did, in order, as a host that runs a battle sees
// it from outside: the stories that started, the NPCs that appeared after
// the trace began (those of one world tick make one wave), and the story
// messages of the scene logics.  Logic thread only.

#include <cstdint>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "Common/Foundation/ObjectArray.h"

class SceneLogicInfo;

class SceneStoryTrace {
public:
    SceneStoryTrace() = default;
    ~SceneStoryTrace();
    SceneStoryTrace(const SceneStoryTrace&) = delete;
    SceneStoryTrace& operator=(const SceneStoryTrace&) = delete;

    // Forgets what it saw, takes the NPCs and stories present now as known
    // and listens to the scene logics.
    void Start();
    // Stops listening; what it saw stays.
    void Stop();
    // Stops listening and forgets what it saw.
    void Clear();
    // Notes the stories and NPCs that are new since the last look.
    void Observe();

    int StoriesStarted() const { return m_StoriesStarted; }
    int Waves() const { return m_Waves; }
    int NpcsCreated() const { return m_NpcsCreated; }
    int SceneLogicMessages() const { return m_SceneLogicMessages; }
    // One entry per thing done, in order: "story 1 started",
    // "wave 1: 3 of unit 101", "timeout:2" and so on.
    const std::vector<std::string>& Events() const { return m_Events; }

    // "Scene stories: ..." with the counts and the events in order.
    static std::string Format(int storiesStarted, int waves, int npcs, int messages,
                              const std::vector<std::string>& events);

    // The scene logics' story-message handler while the trace listens.
    void OnSceneLogicSendStoryMessage(SceneLogicInfo* info, std::string msgId, ObjectArray args);

private:
    bool m_Listening = false;
    std::unordered_set<int> m_KnownNpcs;
    // The running stories' ids at the last look, sorted, and the list the
    // next look fills (the two swap, so neither is made again).
    std::vector<int> m_RunningStories;
    std::vector<int> m_RunningNow;
    int m_StoriesStarted = 0;
    int m_Waves = 0;
    int m_NpcsCreated = 0;
    int m_SceneLogicMessages = 0;
    std::vector<std::string> m_Events;
};
