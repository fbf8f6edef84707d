#pragma once
// Shaders, found by name in the registry the host fills at start-up (a
// drawing back end registers what it can compile; tests register what they
// need), each with a supported flag and a default render queue.  Property
// names map to process-wide ids.  Global shader values (matrices, vectors,
// floats, textures) are kept by name for every material to read.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Matrix4x4.h"
#include "Platform/Engine/Math/Vector4.h"

namespace Engine {

class Texture;

class Shader final : public Object {
public:
    Shader(std::string name, bool supported, int renderQueue)
        : m_Name(std::move(name))
        , m_Supported(supported)
        , m_RenderQueue(renderQueue)
    { }

    const std::string& Name() const { return m_Name; }
    bool IsSupported() const { return m_Supported; }
    int RenderQueue() const { return m_RenderQueue; }

    // Null, quietly, for a name not registered (callers report their own
    // misses).
    static std::shared_ptr<Shader> Find(std::string_view name);
    // Registers or replaces the named shader; an empty name is refused with
    // an error line (null).
    static std::shared_ptr<Shader> Register(std::string name, bool supported = true, int renderQueue = 2000);
    static std::vector<std::string> RegisteredNames();

    // The same id for the same name, for the whole process.
    static int PropertyToId(std::string_view name);
    // Empty for an id no name was given.
    static std::string PropertyName(int id);

    static void SetGlobalMatrix(std::string_view name, const Matrix4x4& value);
    // Identity when never set.
    static Matrix4x4 GetGlobalMatrix(std::string_view name);
    static bool HasGlobalMatrix(std::string_view name);
    static void SetGlobalVector(std::string_view name, const Vector4& value);
    static Vector4 GetGlobalVector(std::string_view name);
    static void SetGlobalFloat(std::string_view name, float value);
    static float GetGlobalFloat(std::string_view name);
    static void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> value);
    // Null when never set.
    static std::shared_ptr<Texture> GetGlobalTexture(std::string_view name);

    // Forgets registered shaders and global values (engine reset); property
    // ids stay.
    static void ResetRegistry();

private:
    std::string m_Name;
    bool m_Supported;
    int m_RenderQueue;
};

}
