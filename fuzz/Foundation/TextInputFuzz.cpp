// Settings files, word lists and player texts come from outside: the INI
// reader, the word-list loader and the word check must take any bytes.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "Common/Foundation/INIParser.h"
#include "Common/Foundation/WordFilter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream stream(text);
    INIParser ini(stream);
    (void)ini.Get("ResServerURL");

    // First half is the word list, second half the text checked against it.
    std::size_t half = size / 2;
    WordFilter& filter = WordFilter::Instance();
    filter.LoadFromText(text.substr(0, half));
    (void)filter.Check(text.substr(half));
    return 0;
}
