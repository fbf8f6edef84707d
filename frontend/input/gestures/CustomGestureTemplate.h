#pragma once
// A stored shape for the drawn-shape recognizer: points with their stroke
// ids, normalized by EndPoints into a box whose longer side is 1, centred on
// the origin, with the settings of its match (direction tolerance, whether a
// match gets a world facing, the mirrored copies made when registered).
//
// Templates are data: CustomGestureTemplates::Load reads a JSON file
//   {"templates": [{"name": "...", "tolerance": 10, "isCaclTowards": false,
//     "isRotate": true, "RotateAngle": 360, "RotateStep": 18,
//     "strokeIds": [0, 0, ...], "positions": [[x, y], ...]}, ...]}
// and builds each template with AddPoint and EndPoints, so the points are
// normalized once loaded; Save writes the normalized points back.  Missing "positions" and "strokeIds"
// are taken as empty; a template whose two lists differ in length, or with a
// value of the wrong type, is an error naming it, and nothing is loaded.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Math/Vector2.h"

class CustomGestureTemplate {
public:
    std::string Name;
    // Degrees: half-width of the direction sectors of a match's category.
    std::int32_t tolerance = 10;
    bool isCaclTowards = false;
    bool isRotate = true;
    float RotateAngle = 360.0f;
    float RotateStep = 18.0f;

    void BeginPoints();
    void AddPoint(std::int32_t stroke, const Engine::Vector2& p);
    void AddPoint(std::int32_t stroke, float x, float y) { AddPoint(stroke, Engine::Vector2(x, y)); }
    // Normalizes the points and counts the distinct stroke ids.
    void EndPoints();
    void Normalize();
    void MakeDirty() { }

    const Engine::Vector2& GetPosition(int index) const { return m_Positions[static_cast<std::size_t>(index)]; }
    std::int32_t GetStrokeId(int index) const { return m_StrokeIds[static_cast<std::size_t>(index)]; }
    int PointCount() const { return static_cast<int>(m_Positions.size()); }
    int StrokeCount() const { return m_StrokeCount; }
    const Engine::Vector2& Size() const { return m_Size; }
    float Width() const { return m_Size.x; }
    float Height() const { return m_Size.y; }

    const std::vector<std::int32_t>& StrokeIds() const { return m_StrokeIds; }
    const std::vector<Engine::Vector2>& Positions() const { return m_Positions; }

private:
    std::vector<std::int32_t> m_StrokeIds;
    std::vector<Engine::Vector2> m_Positions;
    int m_StrokeCount = 0;
    Engine::Vector2 m_Size;
};

namespace CustomGestureTemplates {
// The templates of a file's text; `source` names it in messages.  A value
// of the wrong type, or a number that is not finite or beyond 1e6, is an
// error naming the template.
std::optional<std::vector<std::shared_ptr<CustomGestureTemplate>>> Parse(std::string_view text,
                                                                         const std::string& source);
// The templates of a file in order, or nothing (with an error line naming
// the file and the fault) for a missing or malformed file.
std::optional<std::vector<std::shared_ptr<CustomGestureTemplate>>> Load(const std::string& path);
// Writes the templates (temporary file, then rename); false with an error
// line when the file cannot be written.
bool Save(const std::string& path, const std::vector<std::shared_ptr<CustomGestureTemplate>>& templates);
}
