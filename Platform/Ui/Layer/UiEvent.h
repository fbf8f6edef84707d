#pragma once
// The listener list of a UI element's event (a button's click, a toggle's
// value change).  Listeners are called in the order they were added; one
// that adds or removes listeners while the event runs changes the next run,
// not this one.
//
// Listeners belong to the element they were added to: a copy of the
// element (an instantiated template) starts with none, so a copy never
// calls into whatever the original's listeners captured.

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace Ui {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;
    // A listener's number, for RemoveListener.
    using ListenerId = std::size_t;

    UiEvent() = default;
    UiEvent(const UiEvent&) { }
    UiEvent& operator=(const UiEvent&) { return *this; }

    ListenerId AddListener(Listener listener)
    {
        m_Listeners.push_back({++m_LastId, std::move(listener)});
        return m_LastId;
    }
    void RemoveListener(ListenerId id)
    {
        std::erase_if(m_Listeners, [id](const Entry& entry) { return entry.Id == id; });
    }
    void RemoveAllListeners() { m_Listeners.clear(); }
    // Makes `listener` the only one (the touch pads' callers replace what
    // an earlier screen bound).
    ListenerId SetListener(Listener listener)
    {
        RemoveAllListeners();
        return AddListener(std::move(listener));
    }
    std::size_t ListenerCount() const { return m_Listeners.size(); }

    void Invoke(Args... args) const
    {
        if (m_Listeners.empty())
            return;
        const std::vector<Entry> listeners = m_Listeners;
        for (const Entry& entry : listeners)
            if (entry.Call)
                entry.Call(args...);
    }

private:
    struct Entry {
        ListenerId Id = 0;
        Listener Call;
    };
    std::vector<Entry> m_Listeners;
    ListenerId m_LastId = 0;
};

}
