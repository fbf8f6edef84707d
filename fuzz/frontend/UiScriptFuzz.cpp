// Scripts of user actions are files a tester writes or a tool makes: the
// reader must take any bytes, and a refused line must give one error that
// names it, is printable (no control byte but a tab) and stays short.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "frontend/windows/UiScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    UiScript script;
    std::string error;
    if (script.Parse(text, error)) {
        if (!error.empty())
            __builtin_trap();
        for (const UiScript::Line& line : script.Lines())
            if (line.Number < 1 || !line.Plan)
                __builtin_trap();
        return 0;
    }
    if (!script.Lines().empty() || error.rfind("line ", 0) != 0 || error.size() > 4 * UiScript::c_ShownBytes)
        __builtin_trap();
    for (char c : error)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F)
            __builtin_trap();
    return 0;
}
