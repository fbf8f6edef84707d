/*
 * Reads a template field into an animation curve, checking each key and building the list aside,
 * so the curve is replaced only after the whole field has passed.
 */
#include "Platform/Engine/Animation/CurveField.h"

#include <cmath>
#include <string>
#include <vector>

namespace Engine {

bool ReadCurveField(FieldReader& fields, std::string_view name, AnimationCurve& curve)
{
    const nlohmann::json* value = fields.Raw(name);
    // An absent field returns false without recording an error, so the caller's curve stands.
    if (!value)
        return false;
    auto fail = [&](const std::string& why) {
        fields.Fail("field " + std::string(name) + " should be an array of keys [time, value] or [time, value, in, " +
                    "out]: " + why);
        return false;
    };
    if (!value->is_array())
        return fail(std::string("got ") + value->type_name());
    std::vector<Keyframe> keys;
    keys.reserve(value->size());
    for (std::size_t i = 0; i < value->size(); ++i) {
        const nlohmann::json& key = (*value)[i];
        if (!key.is_array() || (key.size() != 2 && key.size() != 4))
            return fail("key " + std::to_string(i) + " is not 2 or 4 numbers");
        // A two-number key leaves both tangents at 0: [1, 5] becomes time 1, value 5, in 0, out 0.
        float numbers[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        for (std::size_t n = 0; n < key.size(); ++n) {
            if (!key[n].is_number())
                return fail("key " + std::to_string(i) + " holds " + key[n].type_name());
            numbers[n] = key[n].get<float>();
        }
        if (!std::isfinite(numbers[0]))
            return fail("key " + std::to_string(i) + " has a time that is not finite");
        keys.emplace_back(numbers[0], numbers[1], numbers[2], numbers[3]);
    }
    // An empty array gets here too, giving a curve without keys and a true result.
    curve = AnimationCurve(std::move(keys));
    return true;
}

}
