/*
 * Builds normalized point shapes and moves lists of them between memory and JSON text. Points go
 * in through BeginPoints, AddPoint and EndPoints, in that order; EndPoints rescales them in place
 * and sets the stroke count, which is 0 until then. Load passes a file's text to Parse, which
 * checks the nesting, decodes each entry and returns the whole list or nothing. Save writes the
 * points as they are after normalizing, and normalizing them again on loading changes nothing
 * beyond rounding.
 */
#include "frontend/input/gestures/CustomGestureTemplate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Core/Console.h"

// Leaves the name and settings alone: Decode reads those first and calls this afterwards.
void CustomGestureTemplate::BeginPoints()
{
    m_StrokeIds.clear();
    m_Positions.clear();
    m_StrokeCount = 0;
    m_Size = {};
}

// Both lists grow together, so one index names a point's stroke id and its position.
void CustomGestureTemplate::AddPoint(std::int32_t stroke, const Engine::Vector2& p)
{
    m_StrokeIds.push_back(stroke);
    m_Positions.push_back(p);
}

void CustomGestureTemplate::EndPoints()
{
    Normalize();
    // Counts distinct ids, not changes of id: 0, 0, 1, 0 makes 2 strokes.
    m_StrokeCount = static_cast<int>(std::set<std::int32_t>(m_StrokeIds.begin(), m_StrokeIds.end()).size());
}

// One scale serves both axes, so the proportions stay. Points (0, 0) and (4, 2) have a longer side
// of 4, a scale of 0.25 and a size of 1 by 0.5, and become (-0.5, -0.25) and (0.5, 0.25).
void CustomGestureTemplate::Normalize()
{
    // front() needs at least one point; without any, the size stays as it was.
    if (m_Positions.empty())
        return;
    Engine::Vector2 low = m_Positions.front();
    Engine::Vector2 high = low;
    for (const Engine::Vector2& p : m_Positions) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    const float width = high.x - low.x;
    const float height = high.y - low.y;
    const float longer = std::max(width, height);
    // All points in one place: nothing to scale, the shape is a point.
    const float s = longer > 0.0f ? 1.0f / longer : 0.0f;
    m_Size = {width * s, height * s};
    for (Engine::Vector2& p : m_Positions)
        p = (p - low) * s - m_Size * 0.5f;
}

namespace CustomGestureTemplates {

namespace {

void Refuse(const std::string& path, const std::string& why)
{
    Engine::Console::LogError("Shape templates " + path + ": " + why);
}

// A shape file is a list of flat records; deeper nesting is refused before
// the parser builds (and later tears down) a tree that deep.
constexpr int kMaxDepth = 16;

// Only counts brackets outside quoted text and leaves malformed or unbalanced input for the parser
// to reject. A regular file reaches depth 5: root, templates, entry, positions, point.
bool TooDeep(std::string_view text)
{
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            // A backslash also skips the character after it, so an escaped quote does not end the
            // text.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// Coordinates and angles beyond this are no shape a finger draws, and
// would overflow the float arithmetic of the match.
constexpr double kMaxValue = 1.0e6;

bool ReadNumber(const nlohmann::json& value, double& out)
{
    if (!value.is_number())
        return false;
    // The output is written even when the value is then refused; callers use it only after true.
    out = value.get<double>();
    return std::isfinite(out) && std::fabs(out) <= kMaxValue;
}

// An optional setting; false when present but not a number in range.
bool ReadSetting(const nlohmann::json& item, const char* key, float& out)
{
    // An absent key keeps the default of the class. The test must come first, since reading a
    // const json object by key requires the key to exist.
    if (!item.contains(key))
        return true;
    double value = 0.0;
    if (!ReadNumber(item[key], value))
        return false;
    out = static_cast<float>(value);
    return true;
}

bool ReadSetting(const nlohmann::json& item, const char* key, std::int32_t& out)
{
    if (!item.contains(key))
        return true;
    double value = 0.0;
    // Refuses 10.5 and also 10.0, which parses as a float. The range check keeps the cast below
    // within 32 bits.
    if (!item[key].is_number_integer() || !ReadNumber(item[key], value))
        return false;
    out = static_cast<std::int32_t>(value);
    return true;
}

bool ReadSetting(const nlohmann::json& item, const char* key, bool& out)
{
    if (!item.contains(key))
        return true;
    if (!item[key].is_boolean())
        return false;
    out = item[key].get<bool>();
    return true;
}

// One template from its JSON object; false with the reason in `why`.
bool Decode(const nlohmann::json& item, CustomGestureTemplate& shape, std::string& why)
{
    if (!item.is_object()) {
        why = "an entry is not an object";
        return false;
    }
    // Read before everything else, so that the later error messages can name the template.
    if (item.contains("name")) {
        if (!item["name"].is_string()) {
            why = "a template name is not a text";
            return false;
        }
        shape.Name = item["name"].get<std::string>();
    }
    if (!ReadSetting(item, "tolerance", shape.tolerance) || !ReadSetting(item, "isCaclTowards", shape.isCaclTowards) ||
        !ReadSetting(item, "isRotate", shape.isRotate) || !ReadSetting(item, "RotateAngle", shape.RotateAngle) ||
        !ReadSetting(item, "RotateStep", shape.RotateStep)) {
        why = "template \"" + shape.Name + "\" has a setting of the wrong type or out of range";
        return false;
    }
    const nlohmann::json empty = nlohmann::json::array();
    // Both branches are const lvalues, so the references point into the parsed tree or at the
    // local empty array, without a copy.
    const nlohmann::json& ids = item.contains("strokeIds") ? item["strokeIds"] : empty;
    const nlohmann::json& positions = item.contains("positions") ? item["positions"] : empty;
    // A missing list counts as empty, but one present as null is no array and is refused.
    if (!ids.is_array() || !positions.is_array() || ids.size() != positions.size()) {
        why = "template \"" + shape.Name + "\" needs as many strokeIds as positions";
        return false;
    }
    shape.BeginPoints();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const nlohmann::json& p = positions[i];
        double id = 0.0;
        double x = 0.0;
        double y = 0.0;
        // The order of the tests matters: p[0] and p[1] are read only once p is known to be an
        // array of two.
        if (!ids[i].is_number_integer() || !ReadNumber(ids[i], id) || !p.is_array() || p.size() != 2 ||
            !ReadNumber(p[0], x) || !ReadNumber(p[1], y)) {
            why = "template \"" + shape.Name + "\": point " + std::to_string(i) + " is not a stroke id and [x, y]";
            return false;
        }
        shape.AddPoint(static_cast<std::int32_t>(id), static_cast<float>(x), static_cast<float>(y));
    }
    shape.EndPoints();
    return true;
}

}

std::optional<std::vector<std::shared_ptr<CustomGestureTemplate>>> Parse(std::string_view text,
                                                                         const std::string& source)
{
    if (TooDeep(text)) {
        Refuse(source, "nested deeper than " + std::to_string(kMaxDepth));
        return std::nullopt;
    }
    std::vector<std::shared_ptr<CustomGestureTemplate>> templates;
    try {
        const nlohmann::json root = nlohmann::json::parse(text);
        if (!root.is_object() || !root.contains("templates") || !root["templates"].is_array()) {
            Refuse(source, "no \"templates\" array");
            return std::nullopt;
        }
        for (const nlohmann::json& item : root["templates"]) {
            auto shape = std::make_shared<CustomGestureTemplate>();
            std::string why;
            // One bad entry discards the entries already decoded, as the list is local until the
            // end.
            if (!Decode(item, *shape, why)) {
                Refuse(source, why);
                return std::nullopt;
            }
            templates.push_back(std::move(shape));
        }
    } catch (const std::exception& e) {
        // Not JSON (or nested past the parser's depth).
        Refuse(source, e.what());
        return std::nullopt;
    }
    return templates;
}

std::optional<std::vector<std::shared_ptr<CustomGestureTemplate>>> Load(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Refuse(path, "cannot be read");
        return std::nullopt;
    }
    std::stringstream text;
    // An empty file leaves an empty text, which the parser refuses like other malformed input.
    text << in.rdbuf();
    return Parse(text.str(), path);
}

bool Save(const std::string& path, const std::vector<std::shared_ptr<CustomGestureTemplate>>& templates)
{
    // Started as an array, because a default json value is null: without shapes the file would
    // hold null, which Parse refuses. The same holds for the positions of a shape without points.
    nlohmann::json list = nlohmann::json::array();
    for (const auto& shape : templates) {
        if (!shape)
            continue;
        nlohmann::json positions = nlohmann::json::array();
        for (const Engine::Vector2& p : shape->Positions())
            positions.push_back({p.x, p.y});
        list.push_back({{"name", shape->Name},
                        {"tolerance", shape->tolerance},
                        {"isCaclTowards", shape->isCaclTowards},
                        {"isRotate", shape->isRotate},
                        {"RotateAngle", shape->RotateAngle},
                        {"RotateStep", shape->RotateStep},
                        {"strokeIds", shape->StrokeIds()},
                        {"positions", std::move(positions)}});
    }
    const std::string text = nlohmann::json{{"templates", std::move(list)}}.dump(1);
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Pushes the buffered text out, so that a failed write shows in the stream state tested
        // next.
        out.flush();
        if (!out) {
            Refuse(path, "cannot be written");
            std::remove(temporary.c_str());
            return false;
        }
    }
    // The block above has closed the stream by now. On POSIX systems the rename replaces an
    // existing file in one step, so a reader finds the old text or the new one, not a part.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        Refuse(path, "cannot replace the file");
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}
