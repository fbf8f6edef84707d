#pragma once
// Typed event topics.  A topic is declared once, in the catalogue of its
// channel (GfxTopics.h, LogicTopics.h), with its event name, its group and
// the types of the values it carries:
//
//   inline constexpr Topic<std::int32_t, std::string> GeLoginResult{"ge_login_result", "lobby"};
//
// Publishing through a topic takes exactly those values and boxes them into
// the argument array the subscribers receive; subscribing through it takes a
// handler whose parameters are those types.  A value or a handler of another
// type, or a topic of the other channel, does not compile.  At run time a
// topic is its name and group, so a typed subscriber and a publication by
// name (a story script, the room relay, a proxy) meet as before.

#include <any>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/PublishSubscribeSystem.h"

enum class EventChannelKind { Logic, Gfx };

// Who may publish a topic by name besides the client's own code.  A room's
// publish-event message reaches only the graphics topics marked Room in the
// catalogue (GfxTopics::FromRoom): the battle interface's, never a GM, lobby
// or world command.
enum class TopicPublisher { Client, Room };

namespace topic_detail {

// A value for a slot of type A: the same type, text for a string slot, null
// for a pointer slot, or anything for a slot that the topic leaves boxed
// (std::any).  No arithmetic conversion: an int is not a std::uint64_t.
template <class P, class A>
inline constexpr bool IsArgumentFor = std::is_same_v<std::remove_cvref_t<P>, A> || std::is_same_v<A, std::any> ||
                                      (std::is_same_v<A, std::string> && std::is_convertible_v<P, std::string_view>) ||
                                      (std::is_pointer_v<A> && std::is_same_v<std::remove_cvref_t<P>, std::nullptr_t>);

template <class A, class P>
std::any BoxAs(P&& value)
{
    if constexpr (std::is_same_v<A, std::any>)
        return std::any(detail::BoxValue(std::forward<P>(value)));
    else
        return std::any(A(std::forward<P>(value)));
}

template <class T>
struct IsMyAction : std::false_type { };
template <class... A>
struct IsMyAction<Delegate<void, A...>> : std::true_type { };

// The parameter types of a callable with one call operator (not a template).
template <class F>
struct CallParams;
template <class R, class... P>
struct CallParams<R (*)(P...)> {
    using Types = std::tuple<std::remove_cvref_t<P>...>;
};
template <class R, class C, class... P>
struct CallParams<R (C::*)(P...)> : CallParams<R (*)(P...)> { };
template <class R, class C, class... P>
struct CallParams<R (C::*)(P...) const> : CallParams<R (*)(P...)> { };
template <class R, class C, class... P>
struct CallParams<R (C::*)(P...) noexcept> : CallParams<R (*)(P...)> { };
template <class R, class C, class... P>
struct CallParams<R (C::*)(P...) const noexcept> : CallParams<R (*)(P...)> { };

template <class F>
concept HasOneCallOperator = requires
{
    &F::operator();
};

// The handler as the delegate the channel stores.  A MyAction must have the
// topic's parameter types; a lambda or function must take them (by value or
// by reference); only a generic lambda is checked by being callable with them.
template <class... A, class H>
MyAction<A...> MakeHandler(H&& handler)
{
    using D = std::remove_cvref_t<H>;
    if constexpr (IsMyAction<D>::value) {
        static_assert(std::is_same_v<D, MyAction<A...>>, "the handler's parameter types differ from the topic's");
        return std::forward<H>(handler);
    } else if constexpr (std::is_pointer_v<D> && std::is_function_v<std::remove_pointer_t<D>>) {
        static_assert(std::is_same_v<typename CallParams<D>::Types, std::tuple<A...>>,
                      "the handler's parameter types differ from the topic's");
        return MyAction<A...>(handler);
    } else if constexpr (HasOneCallOperator<D>) {
        static_assert(std::is_same_v<typename CallParams<decltype(&D::operator())>::Types, std::tuple<A...>>,
                      "the handler's parameter types differ from the topic's");
        return MyAction<A...>(std::forward<H>(handler));
    } else {
        static_assert(std::is_invocable_v<D&, A...>, "the handler's parameter types differ from the topic's");
        return MyAction<A...>(std::forward<H>(handler));
    }
}

}

template <EventChannelKind C, class... Args>
class EventTopic {
public:
    static constexpr EventChannelKind Channel = C;
    static constexpr std::size_t Arity = sizeof...(Args);

    // Topics are declared with literal texts: the names are the system's own.
    consteval EventTopic(const char* name, const char* group, TopicPublisher publisher = TopicPublisher::Client)
        : m_Name(name)
        , m_Group(group)
        , m_FromRoom(publisher == TopicPublisher::Room)
    {
        // Only a graphics topic may come from a room: a logic-channel command
        // marked so does not compile.
        if (C != EventChannelKind::Gfx && publisher == TopicPublisher::Room)
            throw "a logic-channel topic cannot be published by a room";
    }

    constexpr std::string_view Name() const { return m_Name; }
    constexpr std::string_view Group() const { return m_Group; }
    // A room may publish it by name (the room's publish-event message).
    constexpr bool FromRoom() const { return m_FromRoom; }
    std::string NameText() const { return std::string(m_Name); }
    std::string GroupText() const { return std::string(m_Group); }

    // The argument array of one publication, each value boxed as its slot's type.
    template <class... P>
    ObjectArray Box(P&&... values) const
    {
        ObjectArray result;
        BoxInto(result, std::forward<P>(values)...);
        return result;
    }
    // The same, appended to `out` (an array kept for reuse).
    template <class... P>
    void BoxInto(ObjectArray& out, P&&... values) const
    {
        if constexpr (sizeof...(P) != sizeof...(Args)) {
            static_assert(sizeof...(P) == sizeof...(Args), "the number of values differs from the topic's");
        } else {
            static_assert((topic_detail::IsArgumentFor<P, Args> && ...), "a value's type differs from the topic's");
            out.reserve(out.size() + sizeof...(Args));
            (out.push_back(topic_detail::BoxAs<Args>(std::forward<P>(values))), ...);
        }
    }

private:
    const char* m_Name;
    const char* m_Group;
    bool m_FromRoom;
};

template <class... Args>
using LogicTopic = EventTopic<EventChannelKind::Logic, Args...>;
template <class... Args>
using GfxTopic = EventTopic<EventChannelKind::Gfx, Args...>;

// A channel that takes the topics of its own catalogue.  The string API of
// PublishSubscribeSystem stays reachable only for what names its events at
// run time (story scripts, the room relay, proxy subscribers); every topic of
// the system's own code is in a catalogue.
template <EventChannelKind C>
class EventChannel : public PublishSubscribeSystem {
public:
    using PublishSubscribeSystem::Publish;
    using PublishSubscribeSystem::Subscribe;
    using PublishSubscribeSystem::SubscriberCount;

    template <class... A, class H>
    Receipt Subscribe(const EventTopic<C, A...>& topic, H&& handler)
    {
        return PublishSubscribeSystem::Subscribe(topic.NameText(), topic.GroupText(),
                                                 topic_detail::MakeHandler<A...>(std::forward<H>(handler)));
    }
    // The same, skipping (and then dropping) the handler once lifetime expires.
    template <class... A, class H>
    Receipt Subscribe(const EventTopic<C, A...>& topic, H&& handler, std::weak_ptr<const void> lifetime)
    {
        return PublishSubscribeSystem::Subscribe(topic.NameText(), topic.GroupText(),
                                                 topic_detail::MakeHandler<A...>(std::forward<H>(handler)),
                                                 std::move(lifetime));
    }
    template <class... A, class... P>
    void Publish(const EventTopic<C, A...>& topic, P&&... values)
    {
        PublicationSlot slot(topic.Name(), topic.Group());
        topic.BoxInto(slot.Values(), std::forward<P>(values)...);
        PublishSubscribeSystem::Publish(slot.Name(), slot.Group(), slot.Values());
    }
    template <class... A>
    int SubscriberCount(const EventTopic<C, A...>& topic) const
    {
        return PublishSubscribeSystem::SubscriberCount(topic.NameText(), topic.GroupText());
    }

    // A topic of the other channel: refused with a reason rather than "no match".
    template <EventChannelKind O, class... A, class... R>
    requires(O != C) Receipt Subscribe(const EventTopic<O, A...>&, R&&...)
    {
        static_assert(O == C, "the topic belongs to the other channel");
        return {};
    }
    template <EventChannelKind O, class... A, class... R>
    requires(O != C) void Publish(const EventTopic<O, A...>&, R&&...)
    {
        static_assert(O == C, "the topic belongs to the other channel");
    }
};

using LogicEventChannel = EventChannel<EventChannelKind::Logic>;
using GfxEventChannel = EventChannel<EventChannelKind::Gfx>;
