#pragma once
// The negated natural order: with it a heap yields its smallest value first.

#include <limits>

#include "Common/Foundation/IComparer.h"

template <class T>
class DefaultReverseComparer : public IComparer<T> {
public:
    // Null is greater than every value and equal to null; a type without a
    // comparison fails with ArgumentException "does not implement right interface".
    int Compare(const T& x, const T& y) const override
    {
        const int natural = NaturalCompare(x, y);
        // Negating the lowest int would leave it negative.
        return natural == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -natural;
    }
};
