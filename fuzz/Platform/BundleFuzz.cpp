// Bundles come from the resource server and the package: a damaged or
// hostile zip must give an error, and every asset of one that opens must
// load (or be refused) without a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Platform/Engine/Assets/AssetBundle.h"
#include "Platform/Engine/Core/Asset.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UiComponents.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool s_Ready = [] {
        Ui::RegisterComponents();
        Engine::Console::SetEchoToStderr(false);
        Engine::Console::SetMaxKeptLines(64);
        return true;
    }();
    (void)s_Ready;

    std::string error;
    auto bundle =
        Engine::AssetBundle::LoadFromMemory(std::string(reinterpret_cast<const char*>(data), size), "fuzz.ab", &error);
    if (bundle) {
        for (const std::string& name : bundle->AssetNames())
            (void)bundle->LoadAsset(name);
        for (Engine::AssetKind kind :
             {Engine::AssetKind::Template, Engine::AssetKind::TextAsset, Engine::AssetKind::Texture,
              Engine::AssetKind::Sprite, Engine::AssetKind::SpriteAtlas, Engine::AssetKind::Material,
              Engine::AssetKind::AudioClip, Engine::AssetKind::AnimationClip})
            (void)bundle->LoadAllAssets(kind);
        for (const std::string& scene : bundle->SceneNames()) {
            std::string text;
            (void)bundle->ReadScene(scene, text, error);
        }
        bundle->Unload(true);
    }
    Engine::Reset();
    return 0;
}
