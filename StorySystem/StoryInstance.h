#pragma once
// One loaded story: its variables, one message queue per listened message
// and one handler per onmessage section.  The accepted form:
//
//   story(7)            (or script(7))
//   {
//     local { @count(0); @title("x"); };
//     onmessage("start") { commands };
//     onmessage("areadetect", 1001) { commands };   // listens to "areadetect:1001"
//   };
//
// A runner clones an instance from the store, attaches its global variable
// table, starts it, sends it messages, ticks it with its millisecond clock,
// and after the tick in which it terminated resets it for reuse.  All of it
// runs on the logic thread.

#include <any>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "ScriptableData/StatementData.h"
#include "StorySystem/StoryMessageHandler.h"
#include "StorySystem/StoryObject.h"

// Variables by name; the key keeps its "@" or "@@".
using StoryVariables = std::unordered_map<std::string, StoryObject>;

class StoryInstance {
public:
    struct MessageInfo {
        std::string m_MsgId;
        StoryArgsPtr m_Args;
    };

    StoryInstance() = default;
    StoryInstance(const StoryInstance&) = delete;
    StoryInstance& operator=(const StoryInstance&) = delete;

    // Loads from one top-level statement; false when it is no story.  A
    // literal that does not convert raises FormatException.
    bool Init(const ScriptableData::StatementData& config);
    // A new instance ready to start: the pre-set locals (lists copied, so
    // that no run changes another instance's), a clone of every handler,
    // empty queues.
    std::unique_ptr<StoryInstance> Clone() const;

    void Start();
    void Tick(std::int64_t curTime);
    void SendMessage(const std::string& msgId, StoryArgsPtr args);
    void SendMessage(const std::string& msgId) { SendMessage(msgId, EmptyStoryArgs()); }
    void SendMessage(const std::string& msgId, ObjectList args) { SendMessage(msgId, MakeStoryArgs(std::move(args))); }
    // Empties the queues of the ids given, or every queue when none is given.
    void ClearMessage(std::span<const std::string> msgIds);
    void ClearMessage(std::initializer_list<std::string> msgIds)
    {
        ClearMessage(std::span<const std::string>(msgIds.begin(), msgIds.size()));
    }
    void Reset();

    std::int32_t GetStoryId() const { return m_StoryId; }
    bool IsTerminated() const { return m_IsTerminated; }
    void SetTerminated(bool value) { m_IsTerminated = value; }
    // Ends the story after a command of it raised: terminated, and its
    // tick runs no further handler.  Reset clears it.  Left running, the
    // command would raise again at every tick and the handlers after it
    // would never run again.
    void Fail()
    {
        m_IsTerminated = true;
        m_HasFailed = true;
    }
    bool HasFailed() const { return m_HasFailed; }
    StoryVariables& LocalVariables() { return m_LocalVariables; }
    const StoryVariables& PreInitedLocalVariables() const { return m_PreInitedLocalVariables; }
    // The runner's table, shared by its stories; not owned.  Null until set.
    StoryVariables* GlobalVariables() const { return m_GlobalVariables; }
    void SetGlobalVariables(StoryVariables* globals) { m_GlobalVariables = globals; }
    const std::any& GetContext() const { return m_Context; }
    void SetContext(std::any context) { m_Context = std::move(context); }

    std::size_t MessageHandlerCount() const { return m_MessageHandlers.size(); }
    const StoryMessageHandler& MessageHandler(std::size_t index) const { return *m_MessageHandlers[index]; }
    // Messages waiting for the handler of that id; 0 for an id without one.
    std::size_t QueuedMessageCount(const std::string& msgId) const;

private:
    void AddHandler(std::unique_ptr<StoryMessageHandler> handler);
    void LoadLocals(const ScriptableData::FunctionData& local);

    std::int32_t m_StoryId = 0;
    StoryVariables m_LocalVariables;
    StoryVariables* m_GlobalVariables = nullptr;
    StoryVariables m_PreInitedLocalVariables;
    // Message id to the position of its handler and queue.
    std::unordered_map<std::string, std::size_t> m_MessageQueues;
    std::vector<std::deque<MessageInfo>> m_Queues;
    std::vector<std::unique_ptr<StoryMessageHandler>> m_MessageHandlers;
    bool m_IsTerminated = false;
    bool m_HasFailed = false;
    std::int64_t m_LastTickTime = 0;
    std::any m_Context;
};
