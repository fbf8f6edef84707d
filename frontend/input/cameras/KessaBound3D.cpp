/*
 * Writes the box and the range as text for display, minimum before maximum on each axis.
 */
#include "frontend/input/cameras/KessaBound3D.h"

#include "Common/Foundation/Format.h"

std::string KessaBound3D::ToString() const
{
    return StringFormat("[x:[{0}, {1}], y:[{2}, {3}], z:[{4}, {5}]]", xMin, xMax, yMin, yMax, zMin, zMax);
}

std::string MinMax::ToString() const { return StringFormat("[{0} -> {1}]", min, max); }
