#pragma once
// Texts made for int keys, kept for the `Capacity` keys used most recently.
// A hit hands back the same text object and moves nothing in memory; a miss
// when full reuses the least recent entry (its list node, its index node and
// its string's buffer), so once the cache has filled, neither a hit nor a
// miss allocates.  A text handed out stays valid until its key falls out of
// the most recent `Capacity`; then its object holds the text of a newer key,
// so a caller that keeps a text longer than a frame keeps a copy.
// Main thread only.

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

template <std::size_t Capacity>
class RecentTextCache {
    static_assert(Capacity > 0);

public:
    RecentTextCache() { m_Index.reserve(Capacity); }
    RecentTextCache(const RecentTextCache&) = delete;
    RecentTextCache& operator=(const RecentTextCache&) = delete;

    // The kept text of key, made by make(std::string& out) on a miss (out
    // comes empty).
    template <class Make>
    const std::string& Get(int key, Make&& make)
    {
        if (auto found = m_Index.find(key); found != m_Index.end()) {
            m_Order.splice(m_Order.begin(), m_Order, found->second);
            return found->second->Text;
        }
        if (m_Order.size() < Capacity) {
            m_Order.push_front(Entry{key, {}});
            m_Index.emplace(key, m_Order.begin());
        } else {
            m_Order.splice(m_Order.begin(), m_Order, std::prev(m_Order.end()));
            auto node = m_Index.extract(m_Order.front().Key);
            node.key() = key;
            m_Index.insert(std::move(node));
            m_Order.front().Key = key;
            m_Order.front().Text.clear();
        }
        Entry& entry = m_Order.front();
        make(entry.Text);
        return entry.Text;
    }

    std::size_t Size() const { return m_Order.size(); }
    bool Contains(int key) const { return m_Index.count(key) != 0; }
    void Clear()
    {
        m_Index.clear();
        m_Order.clear();
    }

private:
    struct Entry {
        int Key;
        std::string Text;
    };
    // Most recent first.
    std::list<Entry> m_Order;
    std::unordered_map<int, typename std::list<Entry>::iterator> m_Index;
};
