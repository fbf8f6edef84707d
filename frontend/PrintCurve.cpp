/*
 * Turns a JSON key list into an animation curve and prints that curve as text when the component
 * starts. ReadFields checks the entries through ReadNumber and sets m_Curve only when all are
 * good; OnStart prints nothing while m_Curve is unset.
 */
#include "frontend/PrintCurve.h"

#include <cmath>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "Common/Foundation/Format.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"

namespace {

bool ReadNumber(const nlohmann::json& value, bool allowInfinity, float& out)
{
    if (value.is_number()) {
        double number = value.get<double>();
        // Tested after narrowing: 1e39 is finite as a double but becomes infinite as a float, so
        // it is refused.
        if (!std::isfinite(static_cast<float>(number)))
            return false;
        out = static_cast<float>(number);
        return true;
    }
    // JSON numbers cannot express infinity, so it comes as text, and only where the caller allows
    // it: for tangents, not for time or value.
    if (allowInfinity && value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text == "Infinity" || text == "-Infinity") {
            out = text[0] == '-' ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
            return true;
        }
    }
    return false;
}

}

void PrintCurve::ReadFields(Engine::FieldReader& fields)
{
    const nlohmann::json* raw = fields.Raw("m_Curve");
    if (!raw)
        return;
    if (!raw->is_array()) {
        fields.Fail("field m_Curve should be an array of keys, got " + std::string(raw->type_name()));
        return;
    }
    std::vector<Engine::Keyframe> keys;
    keys.reserve(raw->size());
    for (std::size_t i = 0; i < raw->size(); ++i) {
        const nlohmann::json& entry = (*raw)[i];
        Engine::Keyframe key;
        // The size test comes first, so entry[0] and entry[1] exist when read; a two-number key
        // keeps the tangents a new Keyframe has.
        bool good = entry.is_array() && (entry.size() == 2 || entry.size() == 4) &&
                    ReadNumber(entry[0], false, key.Time) && ReadNumber(entry[1], false, key.Value);
        if (good && entry.size() == 4)
            good = ReadNumber(entry[2], true, key.InTangent) && ReadNumber(entry[3], true, key.OutTangent);
        // One bad key drops the whole list and leaves m_Curve as it was; an empty array passes and
        // gives a curve without keys.
        if (!good) {
            fields.Fail("field m_Curve: key " + std::to_string(i) +
                        " should be [time, value] or [time, value, inTangent, outTangent] of finite numbers"
                        " (tangents may be \"Infinity\" or \"-Infinity\")");
            return;
        }
        keys.push_back(key);
    }
    m_Curve = Engine::AnimationCurve(std::move(keys));
}

std::string PrintCurve::KeyframeLines(const Engine::AnimationCurve& curve)
{
    std::string text;
    for (const Engine::Keyframe& key : curve.Keys())
        text += StringFormat("keyframe({0}, {1}, {2}, {3});\n", key.Time, key.Value, key.InTangent, key.OutTangent);
    return text;
}

void PrintCurve::OnStart()
{
    if (m_Curve)
        Engine::Console::Log(KeyframeLines(*m_Curve));
}
