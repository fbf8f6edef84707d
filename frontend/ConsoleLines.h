#pragma once
// The debug console's lines, oldest first, at most a given number of them.
// A ring over the lines' texts: once full, each new line is built in the
// text of the oldest one, which it replaces, so a full console takes a line
// without allocating (a list that drops its front and grows its back makes
// and frees a block every few lines).

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

class ConsoleLines {
public:
    explicit ConsoleLines(std::size_t capacity)
        : m_Capacity(capacity)
    {
        m_Lines.reserve(capacity);
    }

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string*;
        using reference = const std::string&;

        Iterator() = default;
        reference operator*() const { return m_Owner->At(m_Index); }
        pointer operator->() const { return &m_Owner->At(m_Index); }
        Iterator& operator++()
        {
            ++m_Index;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++m_Index;
            return before;
        }
        bool operator==(const Iterator& other) const { return m_Owner == other.m_Owner && m_Index == other.m_Index; }

    private:
        friend class ConsoleLines;
        Iterator(const ConsoleLines* owner, std::size_t index)
            : m_Owner(owner)
            , m_Index(index)
        { }
        const ConsoleLines* m_Owner = nullptr;
        std::size_t m_Index = 0;  // from the oldest line
    };

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, m_Lines.size()); }
    std::size_t size() const { return m_Lines.size(); }
    bool empty() const { return m_Lines.empty(); }
    std::size_t capacity() const { return m_Capacity; }
    // The index-th line from the oldest.
    const std::string& At(std::size_t index) const { return m_Lines[(m_Oldest + index) % m_Lines.size()]; }
    const std::string& front() const { return At(0); }
    const std::string& back() const { return At(m_Lines.size() - 1); }

    // Appends the line; a full console lets its oldest line go.
    void Push(std::string_view text)
    {
        if (m_Capacity == 0)
            return;
        if (m_Lines.size() < m_Capacity) {
            m_Lines.emplace_back(text);
            return;
        }
        m_Lines[m_Oldest].assign(text);
        m_Oldest = (m_Oldest + 1) % m_Lines.size();
    }

private:
    std::size_t m_Capacity;
    std::vector<std::string> m_Lines;
    std::size_t m_Oldest = 0;  // the slot of the oldest line once full
};
