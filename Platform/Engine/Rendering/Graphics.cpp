/*
 * Keeps a log of blits and the device settings in one function-local static, which the methods
 * reach through State(). Blit appends names, pass and frame to the log and tells the destination
 * it was rendered; no pixels are copied here. DeviceProjection reads the convention at the time of
 * the call, so SetConvention has to come before the matrices are built.
 */
#include "Platform/Engine/Rendering/Graphics.h"

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/Time.h"

namespace Engine {

namespace {

// A long run with effects every frame keeps only the latest blits.
constexpr std::size_t kMaxKeptBlits = 4096;

struct GraphicsState {
    std::vector<BlitRecord> Blits;
    DeviceConvention Convention = DeviceConvention::OpenGL;
    bool SupportsImageEffects = true;
};

GraphicsState& State()
{
    static GraphicsState s_State;
    return s_State;
}

}

void Graphics::Blit(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& destination,
                    const std::shared_ptr<Material>& material, int pass)
{
    if (!source) {
        Console::LogWarning("Graphics::Blit with no source texture; nothing copied");
        return;
    }
    auto& blits = State().Blits;
    // At 4096 records the oldest 2048 go in one step and the new one makes 2049, so the remaining
    // records are shifted once per 2048 blits and not on each.
    if (blits.size() >= kMaxKeptBlits)
        blits.erase(blits.begin(), blits.begin() + static_cast<std::ptrdiff_t>(kMaxKeptBlits / 2));
    blits.push_back({source->Name(), destination ? destination->Name() : std::string(),
                     material ? material->Name() : std::string(), pass, Time::FrameCount()});
    if (destination)
        destination->NoteRendered("Blit");
}

// The reference is to the live log: a later Blit can move its storage, so copy what must outlast
// one.
const std::vector<BlitRecord>& Graphics::Blits() { return State().Blits; }
void Graphics::ClearBlits() { State().Blits.clear(); }
DeviceConvention Graphics::Convention() { return State().Convention; }
void Graphics::SetConvention(DeviceConvention convention) { State().Convention = convention; }
bool Graphics::SupportsImageEffects() { return State().SupportsImageEffects; }
void Graphics::SetSupportsImageEffects(bool supported) { State().SupportsImageEffects = supported; }

Matrix4x4 Graphics::DeviceProjection(const Matrix4x4& projection, bool renderIntoTexture)
{
    if (State().Convention == DeviceConvention::OpenGL)
        return projection;
    // z' = (z + w) / 2 takes clip depth from -1..1 to 0..1.
    Matrix4x4 remap = Matrix4x4::Identity();
    // With w = 1, z = -1 gives 0 and z = 1 gives 1.
    remap.Set(2, 2, 0.5f);
    remap.Set(2, 3, 0.5f);
    if (renderIntoTexture)
        remap.Set(1, 1, -1.0f);
    return remap * projection;
}

void Graphics::Reset() { State() = GraphicsState(); }

}
