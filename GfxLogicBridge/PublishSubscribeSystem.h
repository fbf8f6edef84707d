#pragma once
// A channel of named events.  Handlers subscribe to a topic (group + "#" +
// event name) and a publication calls every handler of the topic at once, on
// the publishing thread, oldest subscription first, with the argument array.
//
// Handler lists are copy-on-write: subscribing and unsubscribing store a new
// list, so a running publication keeps calling the list it found and a
// handler may subscribe, unsubscribe or publish from inside.
//
// Each handler is contained on its own: one that throws is logged with the
// topic and the handler, one whose parameters do not fit the publication is
// not run and is logged once (per topic and handler, at debug level), and
// the handlers after it run all the same.
//
// The channel takes no lock: each channel is used from one thread.  The flag
// RunInLogicThread only switches its "Publish" trace lines on or off.
//
// Lifetime: a receipt is the one way to end a subscription.  So that a handler
// is never called after its owner is gone, a subscriber either keeps its
// receipts in a ScopedReceipts member (dropped with the owner), or subscribes
// with a lifetime token (a weak reference to the owner), after whose expiry
// the handler is skipped and then removed.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ObjectArray.h"

// What a proxy subscriber receives.
struct ProxyPublishData {
    std::string m_EventName;
    std::string m_Group;
    ObjectArray m_Args;
};

class PublishSubscribeSystem {
public:
    struct Handler {
        std::shared_ptr<const IDelegate> m_Delegate;
        // Same method on the same target (and same delegate type).
        bool (*m_Equals)(const IDelegate&, const IDelegate&) = nullptr;
        // Whether an argument array fits the handler's parameter list.
        bool (*m_Fits)(const ObjectArray&) = nullptr;
        std::weak_ptr<const void> m_Lifetime;
        bool m_HasLifetime = false;
        // Shared by the copies of the handler in the channel's lists.
        std::shared_ptr<bool> m_MismatchLogged = std::make_shared<bool>(false);

        bool SameAs(const Handler& other) const
        {
            if (!m_Delegate || !other.m_Delegate)
                return false;
            return m_Delegate == other.m_Delegate ||
                   (m_Equals == other.m_Equals && m_Equals(*m_Delegate, *other.m_Delegate));
        }
        bool IsExpired() const { return m_HasLifetime && m_Lifetime.expired(); }
    };

    // The receipt of one subscription.
    class ReceiptInfo {
    public:
        ReceiptInfo(std::string name, Handler handler)
            : m_Name(std::move(name))
            , m_Handler(std::move(handler))
        { }
        const std::string& Name() const { return m_Name; }

    private:
        friend class PublishSubscribeSystem;
        std::string m_Name;
        Handler m_Handler;
    };
    // Opaque for subscribers; any value may be handed to Unsubscribe.
    using Receipt = std::any;

    PublishSubscribeSystem();

    // By name.  The system's code publishes and subscribes through the topic
    // catalogues (EventChannel, EventTopic.h); these stay for names made at
    // run time (story scripts, the room relay, proxies) and for tests that
    // publish a name as such a caller would.
    template <class... Args>
    Receipt Subscribe(const std::string& ev_name, const std::string& group, const MyAction<Args...>& subscriber)
    {
        static_assert(sizeof...(Args) <= 12, "handlers take at most 12 parameters");
        return AddSubscriber(ev_name, group, MakeHandler(subscriber));
    }
    // The same, skipping (and then dropping) the handler once lifetime expires.
    template <class... Args>
    Receipt Subscribe(const std::string& ev_name, const std::string& group, const MyAction<Args...>& subscriber,
                      std::weak_ptr<const void> lifetime)
    {
        static_assert(sizeof...(Args) <= 12, "handlers take at most 12 parameters");
        Handler handler = MakeHandler(subscriber);
        handler.m_Lifetime = std::move(lifetime);
        handler.m_HasLifetime = true;
        return AddSubscriber(ev_name, group, std::move(handler));
    }

    // A handler that takes the values as they were published, whatever
    // their count and types (a router that tells layouts apart itself).
    using ValuesHandler = MyAction<const ObjectArray&>;
    Receipt SubscribeValues(const std::string& ev_name, const std::string& group, const ValuesHandler& subscriber);

    void Unsubscribe(const Receipt& receipt);
    void ProxySubscribe(const MyAction<ProxyPublishData>& subscriber);
    void Publish(const std::string& ev_name, const std::string& group, const ObjectArray& parameters = {});
    // Ends every subscription (proxies too).  A publication under way keeps
    // calling the list it found; receipts of the old subscriptions stay safe
    // to hand to Unsubscribe.
    void Clear() { m_Subscribers.clear(); }

    // Sees every publication before its handlers run (a test's recorder of
    // the channel); an empty tap sees nothing.
    using PublishTap = std::function<void(const std::string& ev_name, const std::string& group, const ObjectArray&)>;
    void SetPublishTap(PublishTap tap) { m_Tap = std::move(tap); }

    bool RunInLogicThread() const { return m_RunInLogicThread; }
    void SetRunInLogicThread(bool value) { m_RunInLogicThread = value; }

    // The number of handlers held under the topic, or -1 without an entry.
    int SubscriberCount(const std::string& ev_name, const std::string& group) const;

    static std::string MakeKey(std::string_view group, std::string_view ev_name);

private:
    using HandlerList = std::vector<Handler>;

    template <class... Args>
    static Handler MakeHandler(const MyAction<Args...>& subscriber)
    {
        Handler handler;
        if (!subscriber.IsEmpty())
            handler.m_Delegate = std::make_shared<const MyAction<Args...>>(subscriber);
        handler.m_Fits = &ArgumentsFit<Args...>;
        // Asked only when the two delegates are not one object (a receipt
        // holds its handler's own delegate, so its look-up rarely gets here).
        // The casts are checked: a linker that folds identical functions may
        // give two parameter lists' comparisons one address.
        handler.m_Equals = [](const IDelegate& a, const IDelegate& b) {
            const auto* x = dynamic_cast<const MyAction<Args...>*>(&a);
            const auto* y = dynamic_cast<const MyAction<Args...>*>(&b);
            return x && y && *x == *y;
        };
        return handler;
    }

    // The same test the delegate's unboxing makes, without running anything:
    // the count, then each value as the parameter's type (a std::any
    // parameter takes anything, a pointer parameter takes null).
    template <class A>
    static bool ArgumentFits(const std::any& value)
    {
        using D = std::remove_cvref_t<A>;
        if constexpr (std::is_same_v<D, std::any>) {
            return true;
        } else {
            if (std::any_cast<D>(&value) != nullptr)
                return true;
            if constexpr (std::is_pointer_v<D> || std::is_same_v<D, std::nullptr_t>)
                return !value.has_value();
            return false;
        }
    }
    template <class... Args>
    static bool ArgumentsFit(const ObjectArray& args)
    {
        if (args.size() != sizeof...(Args))
            return false;
        return FitEach<Args...>(args, std::index_sequence_for<Args...>{});
    }
    template <class... Args, std::size_t... I>
    static bool FitEach(const ObjectArray& args, std::index_sequence<I...>)
    {
        return (ArgumentFits<Args>(args[I]) && ...);
    }

    void RunHandler(const Handler& handler, const std::string& ev_name, const std::string& group,
                    const ObjectArray& parameters) const;
    Receipt AddSubscriber(const std::string& ev_name, const std::string& group, Handler handler);
    static HandlerList& ListToChange(std::shared_ptr<const HandlerList>& entry);
    void DropExpired(const std::string& key);

    std::unordered_map<std::string, std::shared_ptr<const HandlerList>> m_Subscribers;
    bool m_RunInLogicThread = true;
    PublishTap m_Tap;
};

// The name, group and values of one publication, kept by its thread for
// each depth of publications nested in handlers, so that a warm channel
// publishes without allocating.  The values are released when the slot
// ends, as a temporary argument array would be.
class PublicationSlot {
public:
    struct Entry {
        std::string Name;
        std::string Group;
        ObjectArray Values;
    };

    PublicationSlot(std::string_view name, std::string_view group);
    ~PublicationSlot();
    PublicationSlot(const PublicationSlot&) = delete;
    PublicationSlot& operator=(const PublicationSlot&) = delete;

    const std::string& Name() const { return m_Entry->Name; }
    const std::string& Group() const { return m_Entry->Group; }
    ObjectArray& Values() { return m_Entry->Values; }

private:
    Entry* m_Entry;
};

// Receipts that end with their owner: the destructor unsubscribes them all.
// The channel must outlive the holder (the two channels live for the process).
class ScopedReceipts {
public:
    ScopedReceipts() = default;
    ScopedReceipts(const ScopedReceipts&) = delete;
    ScopedReceipts& operator=(const ScopedReceipts&) = delete;
    ~ScopedReceipts() { Clear(); }

    void Add(PublishSubscribeSystem& channel, PublishSubscribeSystem::Receipt receipt)
    {
        m_Receipts.emplace_back(&channel, std::move(receipt));
    }
    // Unsubscribes every receipt held.
    void Clear()
    {
        auto receipts = std::move(m_Receipts);
        m_Receipts.clear();
        for (auto& [channel, receipt] : receipts)
            channel->Unsubscribe(receipt);
    }
    std::size_t Count() const { return m_Receipts.size(); }

private:
    std::vector<std::pair<PublishSubscribeSystem*, PublishSubscribeSystem::Receipt>> m_Receipts;
};
