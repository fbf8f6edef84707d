#pragma once
// One shape of an obstacle map in the Tiled editor's XML: a closed polygon
// or a polyline, its corners in map units with the map's downward y axis
// flipped into z, counter-clockwise once it has three corners or more.

#include <string_view>
#include <vector>

#include "Common/Foundation/ScriptRuntime/Vector3.h"

namespace pugi {
class xml_node;
}

class TiledData {
public:
    using Vector3 = ScriptRuntime::Vector3;

    TiledData(float w, float h);

    // Reads an "object" element: its "x" and "y" origin and the "points" of
    // its "polyline" (looked for first) or "polygon" child.  False for a
    // node that is not an "object".  A missing or non-numeric "x" or "y"
    // raises FormatException.
    bool CollectDataFromXml(const pugi::xml_node& node);
    // Pairs of numbers become (px + baseX, 0, map height - (py + baseY)); a
    // trailing odd number is ignored.
    void ParseData(const std::vector<float>& datas, float baseX, float baseY);

    // The text split at every comma and every space, each piece a number.
    // Empty when the text is empty or starts with a separator; empty, with
    // a debug line, when a piece is not a finite number (two separators in
    // a row make an empty piece).
    template <class T>
    static std::vector<T> ConvertNumericList(std::string_view vec);

    const std::vector<Vector3>& GetPoints() const { return m_PointList; }
    bool IsPolygon() const { return m_IsPolygon; }

private:
    float m_MapWidth;
    float m_MapHeight;
    bool m_IsPolygon = false;
    std::vector<Vector3> m_PointList;
};
