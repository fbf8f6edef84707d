#include "frontend/input/gestures/CustomGestureTemplate.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Core/Console.h"

void CustomGestureTemplate::BeginPoints()
{
    m_StrokeIds.clear();
    m_Positions.clear();
    m_StrokeCount = 0;
    m_Size = {};
}

void CustomGestureTemplate::AddPoint(std::int32_t stroke, const Engine::Vector2& p)
{
    m_StrokeIds.push_back(stroke);
    m_Positions.push_back(p);
}

void CustomGestureTemplate::EndPoints()
{
    Normalize();
    m_StrokeCount = static_cast<int>(std::set<std::int32_t>(m_StrokeIds.begin(), m_StrokeIds.end()).size());
}

void CustomGestureTemplate::Normalize()
{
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

// One template from its JSON object; false with the reason in `why`.
bool Decode(const nlohmann::json& item, CustomGestureTemplate& shape, std::string& why)
{
    if (!item.is_object()) {
        why = "an entry is not an object";
        return false;
    }
    shape.Name = item.value("name", std::string());
    shape.tolerance = item.value("tolerance", shape.tolerance);
    shape.isCaclTowards = item.value("isCaclTowards", shape.isCaclTowards);
    shape.isRotate = item.value("isRotate", shape.isRotate);
    shape.RotateAngle = item.value("RotateAngle", shape.RotateAngle);
    shape.RotateStep = item.value("RotateStep", shape.RotateStep);
    const nlohmann::json empty = nlohmann::json::array();
    const nlohmann::json& ids = item.contains("strokeIds") ? item["strokeIds"] : empty;
    const nlohmann::json& positions = item.contains("positions") ? item["positions"] : empty;
    if (!ids.is_array() || !positions.is_array() || ids.size() != positions.size()) {
        why = "template \"" + shape.Name + "\" needs as many strokeIds as positions";
        return false;
    }
    shape.BeginPoints();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const nlohmann::json& p = positions[i];
        if (!ids[i].is_number_integer() || !p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
            why = "template \"" + shape.Name + "\": point " + std::to_string(i) + " is not a stroke id and [x, y]";
            return false;
        }
        shape.AddPoint(ids[i].get<std::int32_t>(), p[0].get<float>(), p[1].get<float>());
    }
    shape.EndPoints();
    return true;
}

}

std::optional<std::vector<std::shared_ptr<CustomGestureTemplate>>> Load(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Refuse(path, "cannot be read");
        return std::nullopt;
    }
    std::vector<std::shared_ptr<CustomGestureTemplate>> templates;
    try {
        const nlohmann::json root = nlohmann::json::parse(in);
        if (!root.is_object() || !root.contains("templates") || !root["templates"].is_array()) {
            Refuse(path, "no \"templates\" array");
            return std::nullopt;
        }
        for (const nlohmann::json& item : root["templates"]) {
            auto shape = std::make_shared<CustomGestureTemplate>();
            std::string why;
            if (!Decode(item, *shape, why)) {
                Refuse(path, why);
                return std::nullopt;
            }
            templates.push_back(std::move(shape));
        }
    } catch (const std::exception& e) {
        // A malformed file or a value of the wrong type.
        Refuse(path, e.what());
        return std::nullopt;
    }
    return templates;
}

bool Save(const std::string& path, const std::vector<std::shared_ptr<CustomGestureTemplate>>& templates)
{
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
        out.flush();
        if (!out) {
            Refuse(path, "cannot be written");
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        Refuse(path, "cannot replace the file");
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}
