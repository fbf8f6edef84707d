#pragma once
// The authored fields of one component in a template or scene file, read by
// the component's ReadFields.  Read() leaves the value untouched when the
// field is absent; a value of the wrong kind is recorded as an error (the
// loader then refuses the file) and also leaves it untouched.  Fields that
// no Read() asked for are reported by the loader as warnings.
//
// Kinds: bool; integers (range-checked; a float field with a whole value is
// accepted); float and double; std::string; Vector2/3/4 as arrays of
// numbers; Quaternion as four numbers or three Euler degrees; Color as three
// or four numbers or "#RRGGBB" / "#RRGGBBAA"; std::vector of any of these.

#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Core/Asset.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Engine/Math/Vector4.h"

namespace Engine {

namespace Detail {

bool DecodeField(const nlohmann::json& value, bool& out, std::string& error);
bool DecodeField(const nlohmann::json& value, float& out, std::string& error);
bool DecodeField(const nlohmann::json& value, double& out, std::string& error);
bool DecodeField(const nlohmann::json& value, std::string& out, std::string& error);
bool DecodeField(const nlohmann::json& value, Vector2& out, std::string& error);
bool DecodeField(const nlohmann::json& value, Vector3& out, std::string& error);
bool DecodeField(const nlohmann::json& value, Vector4& out, std::string& error);
bool DecodeField(const nlohmann::json& value, Quaternion& out, std::string& error);
bool DecodeField(const nlohmann::json& value, Color& out, std::string& error);
bool DecodeInteger(const nlohmann::json& value, long long low, unsigned long long high, long long& signedOut,
                   unsigned long long& unsignedOut, bool wantUnsigned, std::string& error);

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) bool DecodeField(const nlohmann::json& value, T& out,
                                                                             std::string& error)
{
    long long s = 0;
    unsigned long long u = 0;
    constexpr bool isUnsigned = std::is_unsigned_v<T>;
    long long low = isUnsigned ? 0 : static_cast<long long>(std::numeric_limits<T>::min());
    auto high = static_cast<unsigned long long>(std::numeric_limits<T>::max());
    if (!DecodeInteger(value, low, high, s, u, isUnsigned, error))
        return false;
    out = isUnsigned ? static_cast<T>(u) : static_cast<T>(s);
    return true;
}

template <class T>
bool DecodeField(const nlohmann::json& value, std::vector<T>& out, std::string& error)
{
    if (!value.is_array()) {
        error = "an array";
        return false;
    }
    std::vector<T> items;
    items.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        T item{};
        if (!DecodeField(value[i], item, error)) {
            error = "an array whose item " + std::to_string(i) + " is " + error;
            return false;
        }
        items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
}

}

class FieldReader {
public:
    // `fields` may be null (no fields authored).  `context` names the
    // component in messages ("UI/Login: Root/Panel: Button").
    FieldReader(const nlohmann::json* fields, std::string context)
        : m_Fields(fields)
        , m_Context(std::move(context))
    { }

    bool Has(std::string_view name) const { return Lookup(name) != nullptr; }

    template <class T>
    bool Read(std::string_view name, T& out)
    {
        const nlohmann::json* value = Take(name);
        if (!value)
            return false;
        T decoded{};
        std::string expected;
        if (!Detail::DecodeField(*value, decoded, expected)) {
            Fail("field " + std::string(name) + " should be " + expected + ", got " + std::string(value->type_name()));
            return false;
        }
        out = std::move(decoded);
        return true;
    }

    // The raw value, for components that read structures of their own.
    const nlohmann::json* Raw(std::string_view name) { return Take(name); }
    // Records an error of the component's own (a value out of its range).
    void Fail(std::string message) { m_Errors.push_back(m_Context + ": " + std::move(message)); }

    const std::vector<std::string>& Errors() const { return m_Errors; }
    std::vector<std::string> UnreadFields() const;
    const std::string& Context() const { return m_Context; }

    // The assets fields name by resource path, as the reader of the file finds
    // them (the template reader looks in the resources).  Without a finder a
    // load finds nothing and the root is empty.
    struct AssetFinder {
        std::shared_ptr<Asset> (*Load)(std::string_view path, AssetKind kind) = nullptr;
        std::string (*Root)() = nullptr;
    };
    void SetAssetFinder(const AssetFinder& finder) { m_Assets = finder; }
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view path) const
    {
        return m_Assets.Load ? std::dynamic_pointer_cast<T>(m_Assets.Load(path, AssetKindOf<T>::Value)) : nullptr;
    }
    // The folder resource paths are relative to.
    std::string ResourceRoot() const { return m_Assets.Root ? m_Assets.Root() : std::string(); }

private:
    const nlohmann::json* Lookup(std::string_view name) const;
    const nlohmann::json* Take(std::string_view name);

    const nlohmann::json* m_Fields;
    std::string m_Context;
    std::set<std::string, std::less<>> m_Read;
    std::vector<std::string> m_Errors;
    AssetFinder m_Assets;
};

}
