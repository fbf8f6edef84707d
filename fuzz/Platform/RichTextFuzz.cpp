// Texts with markup come from the server and from other players: the
// rich-text parser must take any bytes without crashing, what it prints is
// never longer than what it read, and escaped text prints as itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Platform/Ui/Layer/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t printed = 0;
    for (const Ui::RichTextRun& run : Ui::RichText::Parse(text)) {
        if (run.Text.empty() || run.Size < 0 || run.Size > Ui::RichText::MaxSize)
            std::abort();
        printed += run.Text.size();
    }
    if (printed > text.size() || Ui::RichText::PlainText(text).size() != printed)
        std::abort();
    if (Ui::RichText::PlainText(Ui::RichText::Escape(text)) != text)
        std::abort();
    return 0;
}
