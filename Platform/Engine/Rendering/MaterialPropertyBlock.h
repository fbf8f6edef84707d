/*
 * Holds overrides in one map per kind of value, keyed by property name. The setters that take an
 * id turn it into the name first, so both forms reach the same entry. A getter returns a default
 * for a missing name, so a caller that must tell an override from a default has to search the
 * maps.
 */
#pragma once
// Per-renderer property overrides laid over its materials without copying
// them.  A renderer keeps a copy of the block it is given.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Math/Vector4.h"
#include "Platform/Engine/Rendering/Shader.h"
#include "Platform/Engine/Rendering/Texture.h"

namespace Engine {

class MaterialPropertyBlock {
public:
    void SetColor(std::string_view name, const Color& value) { Colors[std::string(name)] = value; }
    void SetColor(int id, const Color& value) { SetColor(Shader::PropertyName(id), value); }
    void SetFloat(std::string_view name, float value) { Floats[std::string(name)] = value; }
    void SetFloat(int id, float value) { SetFloat(Shader::PropertyName(id), value); }
    void SetVector(std::string_view name, const Vector4& value) { Vectors[std::string(name)] = value; }
    void SetVector(int id, const Vector4& value) { SetVector(Shader::PropertyName(id), value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value)
    {
        // A null texture is stored as an entry, where Material::SetTexture would erase it: the
        // block then no longer counts as empty, although GetTexture returns null as it does for a
        // missing name.
        Textures[std::string(name)] = std::move(value);
    }

    // Zero values when not set (white for colours).
    Color GetColor(std::string_view name) const
    {
        auto found = Colors.find(name);
        return found == Colors.end() ? Color::White() : found->second;
    }
    float GetFloat(std::string_view name) const
    {
        auto found = Floats.find(name);
        return found == Floats.end() ? 0.0f : found->second;
    }
    Vector4 GetVector(std::string_view name) const
    {
        auto found = Vectors.find(name);
        return found == Vectors.end() ? Vector4() : found->second;
    }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const
    {
        auto found = Textures.find(name);
        return found == Textures.end() ? nullptr : found->second;
    }

    // Entries count, not their values: a float set to 0 makes the block non-empty. A map for
    // another kind has to be added here and in Clear.
    bool IsEmpty() const { return Colors.empty() && Floats.empty() && Vectors.empty() && Textures.empty(); }
    void Clear()
    {
        Colors.clear();
        Floats.clear();
        Vectors.clear();
        Textures.clear();
    }

    // The transparent std::less<> lets find compare a string_view directly; operator[] needs a
    // std::string key, which is why the setters build one.
    std::map<std::string, Color, std::less<>> Colors;
    std::map<std::string, float, std::less<>> Floats;
    std::map<std::string, Vector4, std::less<>> Vectors;
    // Copying a block copies these pointers, so the copies share the textures and keep them alive.
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> Textures;
};

}
