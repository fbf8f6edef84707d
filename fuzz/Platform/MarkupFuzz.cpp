// Label texts come from the server and from other players (names, chat,
// notices): the markup parser must take any bytes without crashing or
// hanging, its printed text must never be longer than its input, and an
// escaped text must print exactly as given.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIMarkup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Ui::MarkupText parsed = Ui::Markup::Parse(text);
    if (parsed.Printed.size() > text.size())
        std::abort();
    std::size_t runBytes = 0;
    for (const Ui::TextRun& run : parsed.Runs)
        runBytes += run.Text.size();
    if (runBytes > parsed.Printed.size())
        std::abort();
    if (Ui::Markup::Parse(Ui::Markup::Escape(text)).Printed != text)
        std::abort();
    if (Ui::Markup::Parse(text, false).Printed != text)
        std::abort();
    float width = Ui::UILabel::LineWidth(parsed.Printed, 20, 2);
    if (!std::isfinite(width) || width < 0.0f)
        std::abort();
    return 0;
}
