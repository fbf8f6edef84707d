// The asset decoders behind bundles and the resource folder, fed directly:
// inside a bundle every changed byte breaks the entry's checksum, so only
// here do mutated descriptors, images and sounds reach them.  The first byte
// picks the file kind (the table below, in the order the seed script uses),
// the rest is the file.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Engine/Assets/AssetDecoder.h"
#include "Platform/Engine/Core/Asset.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Texture.h"
#include "Platform/Ui/UiComponents.h"

namespace {

struct Kind {
    std::string_view Extension;
    Engine::AssetKind Asks;
};

constexpr Kind kKinds[] = {
    {".prefab", Engine::AssetKind::Template},    {".png", Engine::AssetKind::Texture},
    {".png", Engine::AssetKind::Sprite},         {".texture", Engine::AssetKind::Texture},
    {".atlas", Engine::AssetKind::SpriteAtlas},  {".mat", Engine::AssetKind::Material},
    {".anim", Engine::AssetKind::AnimationClip}, {".wav", Engine::AssetKind::AudioClip},
    {".ogg", Engine::AssetKind::AudioClip},      {".txt", Engine::AssetKind::TextAsset},
};

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool s_Ready = [] {
        Ui::RegisterComponents();
        Engine::Console::SetEchoToStderr(false);
        Engine::Console::SetMaxKeptLines(64);
        return true;
    }();
    (void)s_Ready;
    if (size == 0)
        return 0;

    const Kind& kind = kKinds[data[0] % std::size(kKinds)];
    auto texture = std::make_shared<Engine::Texture>("fuzz", 64, 32);
    Engine::Detail::AssetDecodeContext context;
    context.FindTexture = [&texture](const std::string& path) { return path.empty() ? nullptr : texture; };
    std::string error;
    auto asset =
        Engine::Detail::DecodeAsset(std::string(reinterpret_cast<const char*>(data) + 1, size - 1), "fuzz",
                                    "fuzz" + std::string(kind.Extension), kind.Extension, kind.Asks, context, error);
    if (asset)
        asset->Destroy();
    Engine::Reset();
    return 0;
}
