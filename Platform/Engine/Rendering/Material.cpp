/*
 * Resolves a material's shader and render queue and looks up its named properties. A shader held
 * directly wins over the registry lookup by name, and setting one updates the name too, so the two
 * agree. The getters search with find, so reading a property that was not set returns a default
 * and adds no entry.
 */
#include "Platform/Engine/Rendering/Material.h"

#include "Platform/Engine/Core/Console.h"

namespace Engine {

// m_ShaderName is declared before m_Shader, so the name is read before the pointer is moved from;
// with the members swapped it would come out empty.
Material::Material(std::string name, std::shared_ptr<Shader> shader)
    : Asset(AssetKind::Material, std::move(name))
    , m_ShaderName(shader ? shader->Name() : std::string())
    , m_Shader(std::move(shader))
{ }

std::shared_ptr<Material> Material::CopyOf(const Material& source, std::string name)
{
    // The property maps are copied, but their textures and the shader are shared pointers: setting
    // a property on the copy leaves the source alone, while both refer to the same texture
    // objects.
    auto copy = std::make_shared<Material>(source);
    if (!name.empty())
        copy->SetName(std::move(name));
    return copy;
}

std::shared_ptr<Shader> Material::GetShader() const
{
    if (m_Shader)
        return m_Shader;
    // The shader found is not stored, so one registered later under this name is picked up by the
    // next call.
    return m_ShaderName.empty() ? nullptr : Shader::Find(m_ShaderName);
}

void Material::SetShader(std::shared_ptr<Shader> shader)
{
    if (!shader) {
        Console::LogWarning("Material '" + Name() + "': SetShader with no shader; the shader is kept");
        return;
    }
    m_ShaderName = shader->Name();
    m_Shader = std::move(shader);
}

int Material::RenderQueue() const
{
    // Zero is a queue of its own; a negative value defers to the shader, and -1 comes back when
    // there is no shader either.
    if (m_RenderQueue >= 0)
        return m_RenderQueue;
    auto shader = GetShader();
    return shader ? shader->RenderQueue() : -1;
}

Color Material::GetColor(std::string_view name) const
{
    auto found = Colors.find(name);
    return found == Colors.end() ? Color::White() : found->second;
}

float Material::GetFloat(std::string_view name) const
{
    auto found = Floats.find(name);
    return found == Floats.end() ? 0.0f : found->second;
}

Vector4 Material::GetVector(std::string_view name) const
{
    auto found = Vectors.find(name);
    return found == Vectors.end() ? Vector4() : found->second;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture)
{
    if (texture)
        Textures[std::string(name)] = std::move(texture);
    else if (auto found = Textures.find(name); found != Textures.end())
        Textures.erase(found);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const
{
    auto found = Textures.find(name);
    return found == Textures.end() ? nullptr : found->second;
}

bool Material::HasProperty(std::string_view name) const
{
    // A texture path counts even if its texture was not found, so this can be true while
    // GetTexture returns null.
    return Colors.find(name) != Colors.end() || Floats.find(name) != Floats.end() ||
           Vectors.find(name) != Vectors.end() || Textures.find(name) != Textures.end() ||
           TexturePaths.find(name) != TexturePaths.end();
}

Vector2 Material::GetTextureOffset(std::string_view name) const
{
    auto found = TextureOffsets.find(name);
    return found == TextureOffsets.end() ? Vector2() : found->second;
}

Vector2 Material::GetTextureScale(std::string_view name) const
{
    auto found = TextureScales.find(name);
    return found == TextureScales.end() ? Vector2(1.0f, 1.0f) : found->second;
}

}
