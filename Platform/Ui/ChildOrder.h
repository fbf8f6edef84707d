#pragma once
// The child orders the grid and the table share: by name (ordinal), by x
// (left to right), by y (top to bottom) or by a custom comparer, and the
// stable sort that applies one.  The sort is a bottom-up merge sort: it
// only ever picks one of two heads, so a comparer that is not a consistent
// order (which std::sort would not survive) still yields a permutation, and
// once its buffer has grown to the child count it allocates nothing.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"

namespace Ui::ChildOrder {

// Negative when a goes before b, positive when after, 0 for no preference.
using Comparer = std::function<int(const Engine::Transform& a, const Engine::Transform& b)>;

// `Sorting` is the owner's enumeration: None, Alphabetic, Horizontal,
// Vertical, Custom.
template <class Sorting>
int Compare(Sorting sorting, const Comparer& custom, const Engine::Transform& a, const Engine::Transform& b)
{
    switch (sorting) {
    case Sorting::Alphabetic:
        return a.GetGameObject().Name().compare(b.GetGameObject().Name());
    case Sorting::Horizontal: {
        const float ax = a.LocalPosition().x;
        const float bx = b.LocalPosition().x;
        return ax < bx ? -1 : (bx < ax ? 1 : 0);
    }
    case Sorting::Vertical: {
        // Top first: a larger y comes earlier.
        const float ay = a.LocalPosition().y;
        const float by = b.LocalPosition().y;
        return ay > by ? -1 : (by > ay ? 1 : 0);
    }
    case Sorting::Custom:
        return custom ? custom(a, b) : 0;
    case Sorting::None:
        break;
    }
    return 0;
}

// Sorts `children` stably by `compare` (an int(a, b) as Comparer's);
// `buffer` is scratch space kept by the caller, and may trade storage with
// `children`.
template <class Compare>
void StableSort(std::vector<Engine::Transform*>& children, std::vector<Engine::Transform*>& buffer,
                const Compare& compare)
{
    const std::size_t count = children.size();
    if (count < 2)
        return;
    buffer.resize(count);
    std::vector<Engine::Transform*>* from = &children;
    std::vector<Engine::Transform*>* to = &buffer;
    for (std::size_t width = 1; width < count; width *= 2) {
        for (std::size_t left = 0; left < count; left += 2 * width) {
            const std::size_t middle = std::min(left + width, count);
            const std::size_t right = std::min(left + 2 * width, count);
            std::size_t i = left;
            std::size_t j = middle;
            std::size_t out = left;
            while (i < middle && j < right)
                (*to)[out++] = compare(*(*from)[j], *(*from)[i]) < 0 ? (*from)[j++] : (*from)[i++];
            while (i < middle)
                (*to)[out++] = (*from)[i++];
            while (j < right)
                (*to)[out++] = (*from)[j++];
        }
        std::swap(from, to);
    }
    if (from != &children)
        children.swap(buffer);
}

}
