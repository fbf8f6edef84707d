#include "GfxLogicBridge/PublishSubscribeSystem.h"
#include "Common/Foundation/ExceptionBoundary.h"

#include <algorithm>
#include <deque>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/LogSystem.h"

PublishSubscribeSystem::PublishSubscribeSystem() = default;

namespace {
// A deque: a slot made deeper down never moves the ones above it.
struct PublicationSlots {
    std::deque<PublicationSlot::Entry> Entries;
    std::size_t Depth = 0;
};
thread_local PublicationSlots t_Slots;
}

PublicationSlot::PublicationSlot(std::string_view name, std::string_view group)
{
    if (t_Slots.Depth == t_Slots.Entries.size())
        t_Slots.Entries.emplace_back();
    m_Entry = &t_Slots.Entries[t_Slots.Depth++];
    m_Entry->Name.assign(name);
    m_Entry->Group.assign(group);
    m_Entry->Values.clear();
}

PublicationSlot::~PublicationSlot()
{
    m_Entry->Values.clear();
    --t_Slots.Depth;
}

std::string PublishSubscribeSystem::MakeKey(std::string_view group, std::string_view ev_name)
{
    std::string key;
    key.reserve(group.size() + 1 + ev_name.size());
    key.append(group).append("#").append(ev_name);
    return key;
}

// The list of a key to change.  A publication running over the list holds
// it too: it keeps the list it found, and the change goes to a copy; a list
// nobody else holds is changed in place, so that subscribing and
// unsubscribing cost no copy of the list.
PublishSubscribeSystem::HandlerList& PublishSubscribeSystem::ListToChange(std::shared_ptr<const HandlerList>& entry)
{
    if (!entry || entry.use_count() > 1)
        entry = std::make_shared<HandlerList>(entry ? *entry : HandlerList{});
    // Every list is made as a changeable one; the map holds it as const so
    // that a publication cannot change what it iterates.
    return const_cast<HandlerList&>(*entry);
}

PublishSubscribeSystem::Receipt PublishSubscribeSystem::AddSubscriber(const std::string& ev_name,
                                                                      const std::string& group, Handler handler)
{
    std::string key = MakeKey(group, ev_name);
    // A missing handler adds nothing, but the entry is made all the same.
    HandlerList& list = ListToChange(m_Subscribers[key]);
    if (handler.m_Delegate)
        list.push_back(handler);
    return Receipt(std::make_shared<const ReceiptInfo>(std::move(key), std::move(handler)));
}

void PublishSubscribeSystem::Unsubscribe(const Receipt& receipt)
{
    const auto* info = std::any_cast<std::shared_ptr<const ReceiptInfo>>(&receipt);
    if (!info || !*info)
        return;
    const ReceiptInfo& r = **info;
    auto it = m_Subscribers.find(r.m_Name);
    if (it == m_Subscribers.end())
        return;
    if (!it->second)
        return;
    // The last handler equal to the receipt's.
    const HandlerList& current = *it->second;
    for (auto pos = current.size(); pos-- > 0;) {
        if (current[pos].SameAs(r.m_Handler)) {
            HandlerList& list = ListToChange(it->second);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(pos));
            return;
        }
    }
}

void PublishSubscribeSystem::ProxySubscribe(const MyAction<ProxyPublishData>& subscriber)
{
    (void)Subscribe("sys_proxy_publish", "sys", subscriber);
}

void PublishSubscribeSystem::DropExpired(const std::string& key)
{
    auto it = m_Subscribers.find(key);
    if (it == m_Subscribers.end() || !it->second)
        return;
    std::erase_if(ListToChange(it->second), [](const Handler& h) { return h.IsExpired(); });
}

namespace {

// Hands the whole array to its action as one argument.
class ValuesDelegate final : public IDelegate {
public:
    explicit ValuesDelegate(PublishSubscribeSystem::ValuesHandler action)
        : m_Action(std::move(action))
    { }
    std::any DynamicInvoke(const ObjectArray& args) const override
    {
        m_Action(args);
        return {};
    }
    int ParameterCount() const override { return -1; }
    std::string MethodText() const override { return m_Action.MethodText(); }
    bool HasTarget() const override { return m_Action.HasTarget(); }
    std::string TargetText() const override { return m_Action.TargetText(); }
    const PublishSubscribeSystem::ValuesHandler& Action() const { return m_Action; }

private:
    PublishSubscribeSystem::ValuesHandler m_Action;
};

}

PublishSubscribeSystem::Receipt PublishSubscribeSystem::SubscribeValues(const std::string& ev_name,
                                                                        const std::string& group,
                                                                        const ValuesHandler& subscriber)
{
    Handler handler;
    if (!subscriber.IsEmpty())
        handler.m_Delegate = std::make_shared<const ValuesDelegate>(subscriber);
    handler.m_Equals = [](const IDelegate& a, const IDelegate& b) {
        const auto* x = dynamic_cast<const ValuesDelegate*>(&a);
        const auto* y = dynamic_cast<const ValuesDelegate*>(&b);
        return x && y && x->Action() == y->Action();
    };
    return AddSubscriber(ev_name, group, std::move(handler));
}

void PublishSubscribeSystem::RunHandler(const Handler& handler, const std::string& ev_name, const std::string& group,
                                        const ObjectArray& parameters) const
{
    // Each handler is contained on its own: ending the publication at the
    // first failing handler would lose the event for every later subscriber
    // (other windows, the HUD) because of a fault that is not theirs.  The
    // failure is logged on both channels: a silent graphics channel would
    // hide a window's thrown error as if its handler had worked.
    if (handler.m_Fits && !handler.m_Fits(parameters)) {
        // A publisher and a subscriber that disagree on the layout: said once,
        // quietly, since a shared topic may carry a layout others serve.
        if (!*handler.m_MismatchLogged) {
            *handler.m_MismatchLogged = true;
            LogSystem::Debug("PublishSubscribe.Publish({0},{1}) handler {2} does not take the {3} argument(s), skipped",
                             ev_name, group, handler.m_Delegate->MethodText(), parameters.size());
        }
        return;
    }
    try {
        handler.m_Delegate->DynamicInvoke(parameters);
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "PublishSubscribe.Publish({0},{1}) handler {2} exception:{3}\n{4}", ev_name, group,
                            handler.m_Delegate->MethodText());
    } catch (...) {
        LogSystem::Error("PublishSubscribe.Publish({0},{1}) handler {2} exception:{3}\n{4}", ev_name, group,
                         handler.m_Delegate->MethodText(), std::string("unknown exception"), CurrentStackTrace());
    }
}

void PublishSubscribeSystem::Publish(const std::string& ev_name, const std::string& group,
                                     const ObjectArray& parameters)
{
    bool sawExpired = false;
    try {
        if (m_RunInLogicThread)
            LogSystem::Info("Publish {0} {1}", ev_name, group);
        if (m_Tap)
            m_Tap(ev_name, group, parameters);
        // Found through a key buffer of this thread, so a publication makes
        // no key; a handler that publishes refills it, and what follows the
        // handlers makes its own key.
        thread_local std::string t_Lookup;
        t_Lookup.assign(group).append("#").append(ev_name);
        auto it = m_Subscribers.find(t_Lookup);
        if (it == m_Subscribers.end())
            return;
        // The publication keeps the list it found, whatever happens to the entry.
        std::shared_ptr<const HandlerList> list = it->second;
        if (list && !list->empty()) {
            for (const Handler& handler : *list) {
                if (handler.IsExpired()) {
                    sawExpired = true;
                    continue;
                }
                RunHandler(handler, ev_name, group, parameters);
            }
        } else {
            if (m_RunInLogicThread)
                LogSystem::Error("Publish {0} {1}, Subscriber is null, Remove it", ev_name, group);
            m_Subscribers.erase(it);
        }
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "PublishSubscribe.Publish({0},{1}) exception:{2}\n{3}", ev_name, group);
    }
    if (sawExpired)
        DropExpired(MakeKey(group, ev_name));
}

int PublishSubscribeSystem::SubscriberCount(const std::string& ev_name, const std::string& group) const
{
    auto it = m_Subscribers.find(MakeKey(group, ev_name));
    if (it == m_Subscribers.end())
        return -1;
    return it->second ? static_cast<int>(it->second->size()) : 0;
}
