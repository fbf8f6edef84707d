// Formats arbitrary format strings (texts of tables and servers are formatted)
// against a fixed set of arguments: only FormatException may come out.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view format(reinterpret_cast<const char*>(data), size);
    ObjectArray args = MakeArgs(42, -7.25f, 1e300, std::string("text"), true, std::int64_t(-1), 'c');
    try {
        std::string out = StringFormat(format, args);
        (void)out;
    } catch (const FormatException&) { }
    return 0;
}
