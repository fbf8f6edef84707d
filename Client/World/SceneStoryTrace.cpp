/*
 * Finds out what stories did by comparing snapshots. Start records the running stories and present
 * NPCs as a baseline and subscribes to the scene logics' messages; each Observe compares the world
 * with the last snapshot, logs the difference and makes the new state the baseline. Messages
 * arrive through the handler, which observes first so that the shared event list stays in order.
 */
#include "Client/World/SceneStoryTrace.h"

#include <algorithm>
#include <map>

#include "Client/Interfaces/IClientStoryCommands.h"
#include "Client/World/WorldSystem.h"
#include "Common/Foundation/Format.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GfxLogicBridge/Environment.h"
#include "SceneLogic/AbstractSceneLogic.h"

namespace {
// Start and Stop both build the delegate here, so that the one removed matches the one added.
SceneLogicSendStoryMessageDelegation HandlerOf(SceneStoryTrace* trace)
{
    return SceneLogicSendStoryMessageDelegation::Bind(trace, &SceneStoryTrace::OnSceneLogicSendStoryMessage,
                                                      "SceneStoryTrace.OnSceneLogicSendStoryMessage");
}

// The running stories' ids, sorted, into ids (its room kept from one look to the next).
void RunningStoryIds(std::vector<int>& ids)
{
    Environment::Instance().StoryCommands->RunningStoryIds(ids);
    std::sort(ids.begin(), ids.end());
}

// NPCs that a story makes: a unit of the scene's table, not a drop or a partner.
bool IsStoryNpc(const NpcInfo& npc) { return npc.GetUnitId() > 0 && npc.NpcType() != NpcInfo::c_TypePartner; }
}

// The event is static and holds a pointer to this object, so the subscription must not outlive it.
SceneStoryTrace::~SceneStoryTrace() { Stop(); }

void SceneStoryTrace::Clear()
{
    Stop();
    m_KnownNpcs.clear();
    m_RunningStories.clear();
    m_StoriesStarted = m_Waves = m_NpcsCreated = m_SceneLogicMessages = 0;
    m_Events.clear();
}

void SceneStoryTrace::Start()
{
    // Also unsubscribes, so a second Start does not leave the handler registered twice.
    Clear();
    WorldSystem::Instance().NpcManager().Npcs().VisitValues([&](std::unique_ptr<NpcInfo>& npc) {
        if (npc)
            m_KnownNpcs.insert(npc->GetId());
    });
    RunningStoryIds(m_RunningStories);
    AbstractSceneLogic::OnSceneLogicSendStoryMessage += HandlerOf(this);
    m_Listening = true;
}

void SceneStoryTrace::Stop()
{
    if (!m_Listening)
        return;
    AbstractSceneLogic::OnSceneLogicSendStoryMessage -= HandlerOf(this);
    m_Listening = false;
}

void SceneStoryTrace::Observe()
{
    if (!m_Listening)
        return;
    std::vector<int>& running = m_RunningNow;
    RunningStoryIds(running);
    // More instances of an id than at the last look: that many started.
    for (auto it = running.begin(); it != running.end();) {
        // Both lists are sorted, as equal_range requires. With 1, 1, 2 before and 1, 1, 1, 3 now,
        // one more story 1 and one story 3 started; the end of story 2 leaves no event.
        const auto now = std::equal_range(it, running.end(), *it);
        const auto before = std::equal_range(m_RunningStories.begin(), m_RunningStories.end(), *it);
        for (auto n = before.second - before.first; n < now.second - now.first; ++n) {
            ++m_StoriesStarted;
            m_Events.push_back(StringFormat("story {0} started", *it));
        }
        it = now.second;
    }
    m_RunningStories.swap(running);

    std::map<int, int> unitCounts;  // unit id -> NPCs of this wave
    int created = 0;
    WorldSystem::Instance().NpcManager().Npcs().VisitValues([&](std::unique_ptr<NpcInfo>& npc) {
        // The insert comes before the kind test, so drops and partners become known too and are
        // not examined again at later looks.
        if (!npc || !m_KnownNpcs.insert(npc->GetId()).second || !IsStoryNpc(*npc))
            return;
        ++unitCounts[npc->GetUnitId()];
        ++created;
    });
    // A look without new story NPCs makes no wave, so wave numbers have no gaps.
    if (created == 0)
        return;
    ++m_Waves;
    m_NpcsCreated += created;
    std::string units;
    // The map is ordered by unit id, whatever order the NPCs were visited in: "3 of unit 101, 1 of
    // unit 105".
    for (const auto& [unit, count] : unitCounts)
        units += StringFormat("{0}{1} of unit {2}", units.empty() ? "" : ", ", count, unit);
    m_Events.push_back(StringFormat("wave {0}: {1}", m_Waves, units));
}

void SceneStoryTrace::OnSceneLogicSendStoryMessage(SceneLogicInfo*, std::string msgId, ObjectArray)
{
    // What the stories did earlier in this world tick comes first.
    Observe();
    ++m_SceneLogicMessages;
    m_Events.push_back(std::move(msgId));
}

// Works from its arguments alone, so a stored summary can be printed after the trace is cleared.
// One story, two waves and five NPCs read "1 story started, 2 waves of 5 NPCs".
std::string SceneStoryTrace::Format(int storiesStarted, int waves, int npcs, int messages,
                                    const std::vector<std::string>& events)
{
    std::string order;
    for (const std::string& event : events)
        order += (order.empty() ? "" : "; ") + event;
    auto counted = [](int count, const char* one, const char* many) {
        return StringFormat("{0} {1}", count, count == 1 ? one : many);
    };
    return StringFormat("Scene stories: {0} started, {1} of {2}, {3}; in order: {4}",
                        counted(storiesStarted, "story", "stories"), counted(waves, "wave", "waves"),
                        counted(npcs, "NPC", "NPCs"), counted(messages, "scene-logic message", "scene-logic messages"),
                        order.empty() ? "nothing" : order);
}
