/*
 * Receives every published dialog request as a list of untyped values, decides from their types
 * which of two dialogs is meant, and hands them on to the matching handler. The layout check runs
 * first and is what allows the later casts to be made without further tests. The router keeps no
 * state between publications.
 */
#include "frontend/hallui/DialogRouter.h"

#include <any>
#include <cstdint>
#include <utility>

#include "Common/Foundation/Delegate.h"
#include "GfxLogicBridge/ConfirmType.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "frontend/hallui/UIDataCache.h"
#include "frontend/hallui/UIEventHandlers.h"

namespace {

template <class T>
bool Holds(const std::any& value)
{
    // The pointer form of any_cast gives null for an empty value or another type instead of
    // throwing. The type must match exactly: a `const char*` does not count as a std::string.
    return std::any_cast<T>(&value) != nullptr;
}

// An action slot: the action, or nothing.
template <class A>
bool ActionOrNone(const std::any& value)
{
    return !value.has_value() || Holds<A>(value);
}

template <class A>
A ActionOf(const std::any& value)
{
    // An empty slot gives a default-constructed action, so handlers receive the same argument type
    // whether or not one was published.
    const A* action = std::any_cast<A>(&value);
    return action ? *action : A();
}

bool TextOrNone(const std::any& value) { return !value.has_value() || Holds<std::string>(value); }

// Short names for the types the two layouts carry.
std::string TypeName(const std::any& value)
{
    if (!value.has_value())
        return "null";
    if (value.type() == typeid(std::string))
        return "std::string";
    if (value.type() == typeid(MyAction<>))
        return "MyAction<>";
    if (value.type() == typeid(MyAction<std::int32_t>))
        return "MyAction<int>";
    return detail::DemangledName(value.type());
}

}

DialogRouter& DialogRouter::Instance()
{
    static DialogRouter s_Instance;
    return s_Instance;
}

void DialogRouter::Subscribe(ScopedReceipts& receipts)
{
    GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
    // The handler captures nothing and reaches the router through Instance(), so the subscription
    // holds no pointer of its own.
    receipts.Add(channel,
                 channel.SubscribeValues(GfxTopics::GeShowDialog.NameText(), GfxTopics::GeShowDialog.GroupText(),
                                         PublishSubscribeSystem::ValuesHandler([](const ObjectArray& values) {
                                             DialogRouter::Instance().Route(values);
                                         })));
}

DialogRouter::Layout DialogRouter::LayoutOf(const ObjectArray& values)
{
    // Comes first because the tests below index slots 0 to 5 directly.
    if (values.size() != 6)
        return Layout::Neither;
    // Slot 0 cannot hold both a confirm type and a string, so the order of the two tests does not
    // affect the answer. Here only the two action slots may be empty; the texts must be present.
    if (Holds<ConfirmType>(values[0]) && Holds<std::string>(values[1]) && ActionOrNone<MyAction<>>(values[2]) &&
        ActionOrNone<MyAction<>>(values[3]) && Holds<std::string>(values[4]) && Holds<std::string>(values[5]))
        return Layout::Hall;
    // Slots 1 to 4 may be empty: a text, four empty values and a bool is still Toolkit, but with
    // an int in place of the bool it is Neither.
    if (Holds<std::string>(values[0]) && TextOrNone(values[1]) && TextOrNone(values[2]) && TextOrNone(values[3]) &&
        ActionOrNone<MyAction<std::int32_t>>(values[4]) && Holds<bool>(values[5]))
        return Layout::Toolkit;
    return Layout::Neither;
}

std::string DialogRouter::DescribeTypes(const ObjectArray& values)
{
    std::string text;
    for (const std::any& value : values) {
        if (!text.empty())
            text += ", ";
        text += TypeName(value);
    }
    return text;
}

void DialogRouter::Route(const ObjectArray& values)
{
    switch (LayoutOf(values)) {
    case Layout::Hall:
        // These casts throw on a wrong type, which LayoutOf has already ruled out. A change to the
        // layout test must be matched here.
        CommonEventHandler::Instance().ShowConfirm(
            std::any_cast<ConfirmType>(values[0]), std::any_cast<const std::string&>(values[1]),
            ActionOf<MyAction<>>(values[2]), ActionOf<MyAction<>>(values[3]),
            std::any_cast<const std::string&>(values[4]), std::any_cast<const std::string&>(values[5]));
        return;
    case Layout::Toolkit: {
        // An empty caption becomes an empty string, while slots 2 and 3 are passed on untyped, so
        // the receiver can still tell empty from present.
        const std::string* caption0 = std::any_cast<std::string>(&values[1]);
        UIDataCache::Instance().HandleDialogMsg(
            std::any_cast<const std::string&>(values[0]), caption0 ? *caption0 : std::string(), values[2], values[3],
            ActionOf<MyAction<std::int32_t>>(values[4]), std::any_cast<bool>(values[5]));
        return;
    }
    case Layout::Neither:
        break;
    }
    LogicSystem::LogicErrorLog("ge_show_dialog: {0} value(s) ({1}) fit neither dialog layout, no dialog shown",
                               static_cast<std::int32_t>(values.size()), DescribeTypes(values));
}
