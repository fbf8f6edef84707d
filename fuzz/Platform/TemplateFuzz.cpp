// Templates and scenes arrive in downloaded bundles: the JSON reader must
// refuse any text with errors, never crash, and what it accepts must
// instantiate and run a frame.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/TemplateReader.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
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

    std::string_view json(reinterpret_cast<const char*>(data), size);
    Engine::ReadErrors errors;
    if (auto asset = Engine::TemplateReader::ReadTemplate(json, "fuzz", "fuzz.prefab", errors); asset && errors.Ok()) {
        Engine::Instantiate(*asset);
        Engine::RunFrame(0.016f);
    }
    Engine::ReadErrors sceneErrors;
    std::vector<std::vector<std::unique_ptr<Engine::GameObject>>> trees;
    (void)Engine::TemplateReader::ReadScene(json, "fuzz.scene", trees, sceneErrors);
    trees.clear();
    Engine::Reset();
    return 0;
}
