/*
 * Wraps each story value as a pointer plus a callback that appends its text, then leaves the
 * parsing of the format to AppendStringFormat.
 */
#include "StorySystem/StoryFormat.h"

#include <vector>

#include "Common/Foundation/Format.h"

void AppendStoryFormat(std::string& out, std::string_view format, std::span<const StoryObject* const> args)
{
    // Up to 8 arguments need no heap allocation for the list; a ninth switches to the vector.
    constexpr std::size_t c_Inline = 8;
    auto append = [](std::string& o, const void* v, std::string_view spec) {
        AppendFormatted(o, *static_cast<const StoryObject*>(v), spec);
    };
    if (args.size() <= c_Inline) {
        // Unused entries keep a null pointer; the span passed below ends at args.size(), so they
        // are not part of it.
        FormatArg list[c_Inline] = {{nullptr, append}, {nullptr, append}, {nullptr, append}, {nullptr, append},
                                    {nullptr, append}, {nullptr, append}, {nullptr, append}, {nullptr, append}};
        for (std::size_t i = 0; i < args.size(); ++i)
            list[i] = FormatArg(args[i], append);
        AppendStringFormat(out, format, std::span<const FormatArg>(list, args.size()));
        return;
    }
    std::vector<FormatArg> list;
    list.reserve(args.size());
    for (const StoryObject* arg : args)
        list.emplace_back(arg, append);
    AppendStringFormat(out, format, std::span<const FormatArg>(list));
}
