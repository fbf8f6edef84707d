// Text forms of the math types, for log lines and test failure messages.
#include <cstdio>
#include <string>

#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Math/Matrix4x4.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Engine/Math/Vector4.h"

namespace Engine {

namespace {

// Shared formatter of the ToString methods: three decimals, comma-separated, in brackets, so {1,
// 2.5} gives "(1.000, 2.500)".
std::string Join(std::initializer_list<float> values)
{
    std::string text = "(";
    char buffer[32];
    bool first = true;
    for (float v : values) {
        // snprintf stops at the buffer's size, so a number longer than 31 characters is cut short
        // rather than written past the end.
        std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(v));
        if (!first)
            text += ", ";
        text += buffer;
        first = false;
    }
    return text + ")";
}

}

std::string Vector2::ToString() const { return Join({x, y}); }
std::string Vector3::ToString() const { return Join({x, y, z}); }
std::string Vector4::ToString() const { return Join({x, y, z, w}); }
std::string Quaternion::ToString() const { return Join({x, y, z, w}); }
std::string Color::ToString() const { return Join({r, g, b, a}); }

std::string Matrix4x4::ToString() const
{
    std::string text;
    for (int row = 0; row < 4; ++row) {
        // Storage is by column, so rows are fetched through GetRow to print the matrix as it is
        // written on paper.
        Vector4 r = GetRow(row);
        text += Join({r.x, r.y, r.z, r.w});
        // Newlines go between rows only; the text has no trailing one.
        if (row < 3)
            text += "\n";
    }
    return text;
}

}
