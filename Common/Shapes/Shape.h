#pragma once
// The body shapes of characters.  A character's radius is its shape's
// GetRadius; an NPC takes a clone of its table row's shape.

#include <memory>

namespace MerrowgateSpatial {

class Shape {
public:
    Shape() = default;
    virtual ~Shape() = default;

    virtual float GetRadius() const;
    // A new shape of the same kind with the same parameters.
    virtual std::unique_ptr<Shape> Clone() const;

protected:
    Shape(const Shape&) = default;
    Shape& operator=(const Shape&) = default;
};

}
