/*
 * Turns one "object" element of a map into a list of corner points. CollectDataFromXml reads the
 * origin and picks the child shape, ConvertNumericList splits its text into numbers, and ParseData
 * shifts, flips and orders the points. A bad origin raises an exception, whereas a bad point list
 * only leaves the shape empty.
 */
#include "SpatialSystem/TiledData.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <type_traits>

#include <pugixml.hpp>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Converter.h"
#include "Common/Foundation/ExceptionBoundary.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Shapes/Geometry.h"

using ScriptRuntime::Vector3;

namespace {
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A plain decimal: an optional sign, digits and an optional fraction, with
// blanks around it; no exponent.
bool IsPlainDecimal(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    // The sign must touch the number: "-5" passes, "- 5" does not.
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    bool digits = false, point = false;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    // At least one digit is required, so "5." and ".5" pass but "." and "-" fail.
    return digits;
}

float ParseCoordinate(const pugi::xml_node& node, const char* name, bool plainDecimal)
{
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute)
        throw FormatException(StringFormat("object without the attribute \"{0}\"", name));
    const std::string_view text = attribute.value();
    std::optional<float> value;
    if (!plainDecimal || IsPlainDecimal(text))
        value = Converter::TryParseFloat(text);
    // The finite test also refuses NaN and infinity, which would otherwise spread into every
    // corner of the shape.
    if (!value || !std::isfinite(*value))
        throw FormatException(StringFormat("object attribute \"{0}\" is not a number: \"{1}\"", name, text));
    return *value;
}
}

TiledData::TiledData(float w, float h)
    : m_MapWidth(w)
    , m_MapHeight(h)
{ }

template <class T>
std::vector<T> TiledData::ConvertNumericList(std::string_view vec)
{
    std::vector<std::string_view> pieces;
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= vec.size(); ++i) {
        // The end of the text closes the last piece, so "1,2 3" gives three pieces and an empty
        // text gives one empty piece.
        if (i == vec.size() || vec[i] == ',' || vec[i] == ' ') {
            pieces.push_back(vec.substr(begin, i - begin));
            begin = i + 1;
        }
    }
    std::vector<T> result;
    if (pieces.empty() || pieces.front().empty())
        return result;
    result.reserve(pieces.size());
    try {
        for (std::string_view piece : pieces) {
            if constexpr (std::is_same_v<T, int>) {
                result.push_back(Converter::ParseInt(piece));
            } else {
                const float value = Converter::ParseFloat(piece);
                if (!std::isfinite(value))
                    throw FormatException("'" + std::string(piece) + "' is not a finite number.");
                result.push_back(T(value));
            }
        }
    } catch (const std::exception& e) {
        Boundary::LogCaughtAt(Log_Type::LT_Debug, e, "ExtractNumeric Error vec:{0} ex:{1} stacktrace:{2}", vec);
        // One bad piece discards the whole list, because leaving out a single number would shift
        // the pairing of x and y for all that follow.
        result.clear();
    }
    return result;
}

// The template's body is visible only here, so these two instantiations are what other sources can
// link against.
template std::vector<float> TiledData::ConvertNumericList<float>(std::string_view vec);
template std::vector<int> TiledData::ConvertNumericList<int>(std::string_view vec);

bool TiledData::CollectDataFromXml(const pugi::xml_node& node)
{
    if (std::string_view(node.name()) != "object")
        return false;
    // Both coordinates are read before any member changes, so an exception leaves the previous
    // shape intact.
    const float x = ParseCoordinate(node, "x", false);
    const float y = ParseCoordinate(node, "y", true);
    std::vector<float> datas;
    if (const pugi::xml_node polyline = node.child("polyline")) {
        datas = ConvertNumericList<float>(polyline.attribute("points").value());
        m_IsPolygon = false;
    } else if (const pugi::xml_node polygon = node.child("polygon")) {
        datas = ConvertNumericList<float>(polygon.attribute("points").value());
        m_IsPolygon = true;
    } else {
        // An object without either child still returns true, but with an empty point list.
        m_IsPolygon = false;
    }
    ParseData(datas, x, y);
    return true;
}

void TiledData::ParseData(const std::vector<float>& datas, float baseX, float baseY)
{
    m_PointList.clear();
    m_PointList.reserve(datas.size() / 2);
    // With map height 100 and base (10, 20), the pair 5, 7 becomes (15, 0, 73).
    for (std::size_t i = 0; i + 1 < datas.size(); i += 2)
        m_PointList.emplace_back(datas[i] + baseX, 0.0f, m_MapHeight - (datas[i + 1] + baseY));
    const int count = int(m_PointList.size());
    // Tested after the flip, since mirroring an axis reverses the winding. Polylines are reversed
    // as well.
    if (count >= 3 && !Geometry::IsCounterClockwise(m_PointList, 0, count))
        std::reverse(m_PointList.begin(), m_PointList.end());
}
