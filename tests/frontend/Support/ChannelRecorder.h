#pragma once
// A recorder of both channels for window tests: every publication on the
// graphics channel, and every event queued for the logic channel (the
// recorder stands in for the logic thread's queue, so the events are kept,
// not run).  Each record is the channel, the name, the group and the
// arguments.  Main thread; installed for the recorder's lifetime.

#include <any>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Foundation/IActionQueue.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/EventTopic.h"

namespace FrontendTests {

struct RecordedEvent {
    EventChannelKind Channel;
    std::string Name;
    std::string Group;
    ObjectArray Args;

    // An argument as its type; throws std::bad_any_cast on another type.
    template <class T>
    T Arg(std::size_t index) const
    {
        return std::any_cast<T>(Args.at(index));
    }
};

class ChannelRecorder final : public IActionQueue {
public:
    ChannelRecorder();
    ChannelRecorder(const ChannelRecorder&) = delete;
    ChannelRecorder& operator=(const ChannelRecorder&) = delete;
    ~ChannelRecorder() override;

    const std::vector<RecordedEvent>& Events() const { return m_Events; }
    // "group#name" of each record of the channel, in order.
    std::vector<std::string> Keys(EventChannelKind channel) const;
    // Records of a topic.
    template <EventChannelKind C, class... A>
    std::vector<const RecordedEvent*> Of(const EventTopic<C, A...>& topic) const
    {
        return Find(C, topic.Name(), topic.Group());
    }
    std::vector<const RecordedEvent*> Find(EventChannelKind channel, std::string_view name,
                                           std::string_view group) const;
    void Clear() { m_Events.clear(); }

    // IActionQueue: the logic thread's queue.  Only published events are kept.
    using IActionQueue::QueueActionWithDelegation;
    void QueueActionWithDelegation(std::shared_ptr<const IDelegate> action, ObjectArray args) override;
    void QueueAction(MyAction<> action) override { (void)action; }

private:
    std::vector<RecordedEvent> m_Events;
};

}
