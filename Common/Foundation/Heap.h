#pragma once
// A binary heap over a comparer: the element that compares greatest is on
// top.  Without a comparer the natural ascending order applies (so the
// greatest value is on top); with DefaultReverseComparer the smallest is.
// Not safe for concurrent use.

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Common/Foundation/IComparer.h"

template <class T>
class Heap {
public:
    using ComparerPtr = std::shared_ptr<const IComparer<T>>;

    Heap() = default;
    explicit Heap(ComparerPtr comparer)
        : m_Compare(std::move(comparer))
    { }
    // A callable (x, y) -> int as the comparer.
    template <class F>
    requires std::is_invocable_r_v<int, const F&, const T&, const T&>
    explicit Heap(F comparison)
        : m_Compare(MakeComparer(std::move(comparison)))
    { }

    // Sets the ordering; null means the natural order.  The elements are not
    // reordered.
    void Init(ComparerPtr comparer = nullptr) { m_Compare = std::move(comparer); }
    template <class F>
    requires std::is_invocable_r_v<int, const F&, const T&, const T&>
    void Init(F comparison) { m_Compare = MakeComparer(std::move(comparison)); }

    int Count() const { return static_cast<int>(m_Tree.size()); }
    void Clear() { m_Tree.clear(); }

    void Push(T value)
    {
        m_Tree.emplace_back();
        const int k = SiftUpPlace(Count(), value);
        m_Tree[k - 1] = std::move(value);
    }

    // Removes and returns the top; an empty heap returns the empty value and
    // changes nothing.
    T Pop()
    {
        const int size = Count();
        if (size == 0)
            return T();
        T top = std::move(m_Tree[0]);
        if (size > 1) {
            T last = std::move(m_Tree[size - 1]);
            // The last place still counts as L's own: it never outranks L, so
            // the walk stops before it and the children are taken below it.
            const int h = SiftDownPlace(1, last, size - 1);
            m_Tree[h - 1] = std::move(last);
        }
        m_Tree.pop_back();
        return top;
    }

    // Replaces the element at array position index: the last element L goes
    // down from that position, and up from it when it stayed there and
    // outranks the parent of that place; then the value goes up from the
    // last position.  An index outside 0 to Count - 1 does nothing.
    void Update(int index, T value)
    {
        const int size = Count();
        if (index < 0 || index >= size)
            return;
        T last = std::move(m_Tree[size - 1]);
        int h = SiftDownPlace(index + 1, last, size - 1);
        // The last element may be greater than the parent of the place it
        // fills; without this upward sift the heap order would break there.
        if (h == index + 1 && h != size)
            h = SiftUpPlace(h, last);
        if (h != size)
            m_Tree[h - 1] = std::move(last);
        // The last place is free now (L moved away or is overwritten here).
        const int k = SiftUpPlace(size, value);
        m_Tree[k - 1] = std::move(value);
    }

    // Array position (from 0) of the first element equal to value, or -1.
    int IndexOf(const T& value) const
    {
        for (std::size_t i = 0; i < m_Tree.size(); ++i)
            if (m_Tree[i] == value)
                return static_cast<int>(i);
        return -1;
    }

private:
    template <class F>
    class FunctionComparer final : public IComparer<T> {
    public:
        explicit FunctionComparer(F f)
            : m_Function(std::move(f))
        { }
        int Compare(const T& x, const T& y) const override { return static_cast<int>(m_Function(x, y)); }

    private:
        F m_Function;
    };

    template <class F>
    static ComparerPtr MakeComparer(F comparison)
    {
        return std::make_shared<FunctionComparer<F>>(std::move(comparison));
    }

    int Compare(const T& x, const T& y) const { return m_Compare ? m_Compare->Compare(x, y) : NaturalCompare(x, y); }

    // Places are counted from 1: place k holds m_Tree[k - 1], its children
    // are 2k and 2k + 1.

    // Moves parents that compare less than value down, starting at place k;
    // returns the place where value belongs.
    int SiftUpPlace(int k, const T& value)
    {
        while (k > 1 && Compare(m_Tree[k / 2 - 1], value) < 0) {
            m_Tree[k - 1] = std::move(m_Tree[k / 2 - 1]);
            k /= 2;
        }
        return k;
    }

    // Moves the greater child up while it outranks value, starting at place h
    // and looking at children up to place limit; returns the place where
    // value belongs.
    int SiftDownPlace(int h, const T& value, int limit)
    {
        for (;;) {
            const int left = 2 * h;
            if (left > limit)
                return h;
            const int right = left + 1;
            int child = left;
            if (right <= limit && Compare(m_Tree[left - 1], m_Tree[right - 1]) < 0)
                child = right;
            if (Compare(value, m_Tree[child - 1]) >= 0)
                return h;
            m_Tree[h - 1] = std::move(m_Tree[child - 1]);
            h = child;
        }
    }

    // Element k (from 1) at m_Tree[k - 1].
    std::vector<T> m_Tree;
    // Null: the natural order.
    ComparerPtr m_Compare;
};
