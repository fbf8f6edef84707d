/*
 * Keeps the process-wide tables behind shaders: registered shaders by name, global values by name
 * and type, and property ids. The first two live in one state object that a reset replaces as a
 * whole. Ids live in a separate object with its own mutex, so they survive the reset and tables
 * built from them stay valid. Only the id functions lock; registration and global values need
 * callers that do not overlap.
 */
#include "Platform/Engine/Rendering/Shader.h"

#include <mutex>

#include "Platform/Engine/Core/Console.h"

namespace Engine {

namespace {

struct ShaderState {
    // The transparent comparison std::less<> lets find take a string_view without building a
    // string. Each kind of value has its own map, so a float and a vector may share a name.
    std::map<std::string, std::shared_ptr<Shader>, std::less<>> Shaders;
    std::map<std::string, Matrix4x4, std::less<>> Matrices;
    std::map<std::string, Vector4, std::less<>> Vectors;
    std::map<std::string, float, std::less<>> Floats;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> Textures;
};

// Sets a global value; a name already set is looked up without making a
// key, so a value set every frame allocates nothing.
template <class Map, class Value>
void SetGlobal(Map& map, std::string_view name, Value&& value)
{
    // Forwarding lets a texture pointer be moved into the map while matrices and vectors are
    // copied.
    auto found = map.find(name);
    if (found != map.end())
        found->second = std::forward<Value>(value);
    else
        map.emplace(std::string(name), std::forward<Value>(value));
}

ShaderState& State()
{
    static ShaderState s_State;
    return s_State;
}

// Ids are handed out from any thread that builds a table of them.
struct PropertyIds {
    std::mutex Lock;
    std::map<std::string, int, std::less<>> Ids;
    // Names in the order of their ids; the name of id n sits at index n - 1.
    std::vector<std::string> Names;
};

PropertyIds& Ids()
{
    static PropertyIds s_Ids;
    return s_Ids;
}

}

std::shared_ptr<Shader> Shader::Find(std::string_view name)
{
    auto found = State().Shaders.find(name);
    return found == State().Shaders.end() ? nullptr : found->second;
}

std::shared_ptr<Shader> Shader::Register(std::string name, bool supported, int renderQueue)
{
    if (name.empty()) {
        Console::LogError("Shader::Register: a shader needs a name");
        return nullptr;
    }
    // The name is copied into the shader here, since the next line moves it into the key. Holders
    // of a shader replaced under that name keep the old object.
    auto shader = std::make_shared<Shader>(name, supported, renderQueue);
    State().Shaders[std::move(name)] = shader;
    return shader;
}

std::vector<std::string> Shader::RegisteredNames()
{
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted.
    for (const auto& entry : State().Shaders)
        names.push_back(entry.first);
    return names;
}

int Shader::PropertyToId(std::string_view name)
{
    PropertyIds& ids = Ids();
    // Held over both lookup and insertion; otherwise two threads asking for the same new name
    // could give it two ids.
    std::lock_guard lock(ids.Lock);
    auto found = ids.Ids.find(name);
    if (found != ids.Ids.end())
        return found->second;
    // Ids start at 1, so 0 is no property: the first name gets 1, the second 2, and asking for the
    // first again returns 1.
    int id = static_cast<int>(ids.Names.size()) + 1;
    ids.Names.emplace_back(name);
    ids.Ids.emplace(std::string(name), id);
    return id;
}

std::string Shader::PropertyName(int id)
{
    PropertyIds& ids = Ids();
    std::lock_guard lock(ids.Lock);
    if (id < 1 || id > static_cast<int>(ids.Names.size()))
        return {};
    // Returned as a copy made under the lock, because another thread's new name may reallocate the
    // vector.
    return ids.Names[static_cast<std::size_t>(id - 1)];
}

void Shader::SetGlobalMatrix(std::string_view name, const Matrix4x4& value)
{
    SetGlobal(State().Matrices, name, value);
}

Matrix4x4 Shader::GetGlobalMatrix(std::string_view name)
{
    auto found = State().Matrices.find(name);
    return found == State().Matrices.end() ? Matrix4x4::Identity() : found->second;
}

// Tells a matrix set to identity from one never set, which GetGlobalMatrix cannot.
bool Shader::HasGlobalMatrix(std::string_view name) { return State().Matrices.find(name) != State().Matrices.end(); }

void Shader::SetGlobalVector(std::string_view name, const Vector4& value)
{
    SetGlobal(State().Vectors, name, value);
}

Vector4 Shader::GetGlobalVector(std::string_view name)
{
    auto found = State().Vectors.find(name);
    return found == State().Vectors.end() ? Vector4() : found->second;
}

void Shader::SetGlobalFloat(std::string_view name, float value) { SetGlobal(State().Floats, name, value); }

void Shader::SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> value)
{
    SetGlobal(State().Textures, name, std::move(value));
}

std::shared_ptr<Texture> Shader::GetGlobalTexture(std::string_view name)
{
    auto found = State().Textures.find(name);
    return found == State().Textures.end() ? nullptr : found->second;
}

float Shader::GetGlobalFloat(std::string_view name)
{
    auto found = State().Floats.find(name);
    return found == State().Floats.end() ? 0.0f : found->second;
}

// Shaders and textures held elsewhere outlive this; only the registry's references go.
void Shader::ResetRegistry() { State() = ShaderState(); }

}
