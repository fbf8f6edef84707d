/*
 * Collects the events of both channels into one list, in the order they arrive. Graphics events
 * come through a tap on their channel; logic events come as queued actions, since the recorder
 * installs itself as the logic invoker. Tests then read the list back by channel, name and group.
 */
#include "ChannelRecorder.h"

#include "GfxLogicBridge/GfxSystem.h"

namespace FrontendTests {

ChannelRecorder::ChannelRecorder()
{
    GfxSystem::Instance().EventChannelForGfx().SetPublishTap(
        [this](const std::string& name, const std::string& group, const ObjectArray& args) {
            m_Events.push_back({EventChannelKind::Gfx, name, group, args});
        });
    GfxSystem::SetLogicInvoker(this);
}

// The tap and the invoker both hold a plain pointer to this object, so they are cleared before it
// goes.
ChannelRecorder::~ChannelRecorder()
{
    GfxSystem::Instance().EventChannelForGfx().SetPublishTap({});
    GfxSystem::SetLogicInvoker(nullptr);
}

std::vector<std::string> ChannelRecorder::Keys(EventChannelKind channel) const
{
    std::vector<std::string> keys;
    for (const RecordedEvent& event : m_Events)
        if (event.Channel == channel)
            keys.push_back(event.Group + "#" + event.Name);
    return keys;
}

// The pointers lead into m_Events, so a later event or Clear makes them invalid.
std::vector<const RecordedEvent*> ChannelRecorder::Find(EventChannelKind channel, std::string_view name,
                                                        std::string_view group) const
{
    std::vector<const RecordedEvent*> found;
    for (const RecordedEvent& event : m_Events)
        if (event.Channel == channel && event.Name == name && event.Group == group)
            found.push_back(&event);
    return found;
}

void ChannelRecorder::QueueActionWithDelegation(std::shared_ptr<const IDelegate> action, ObjectArray args)
{
    // A queued publication is the bridge's call of (name, group, arguments).
    if (!action || args.size() != 3)
        return;
    // The pointer form of any_cast gives null on another type, so unrelated actions are dropped
    // without a throw.
    const auto* name = std::any_cast<std::string>(&args[0]);
    const auto* group = std::any_cast<std::string>(&args[1]);
    const auto* values = std::any_cast<ObjectArray>(&args[2]);
    if (!name || !group || !values || action->MethodText().find("PublishLogicEventImpl") == std::string::npos)
        return;
    m_Events.push_back({EventChannelKind::Logic, *name, *group, *values});
}

}
