#pragma once
// The logging facade of the logic side: formats a line, puts the level tag
// in front of it and hands it to the one output hook.  Without a hook the
// line is dropped (but still formatted, so a bad format still fails).
// Each thread formats its lines into text buffers it keeps, so that writing
// a line allocates nothing once the buffers have grown; the hook gets the
// text by reference, for the length of its call.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/Format.h"

enum class Log_Type : std::int32_t {
    LT_Debug = 0,
    LT_Info = 1,
    LT_Warn = 2,
    LT_Error = 3,
    LT_Assert = 4,
};

using LogSystemOutputDelegation = MyAction<Log_Type, const std::string&>;

class LogSystem {
public:
    // The output hook. Set during start-up, before worker threads run;
    // setting an empty delegate switches logging off again.
    static void SetOnOutput(LogSystemOutputDelegation hook);
    static LogSystemOutputDelegation GetOnOutput();

    template <class... Args>
    static void Debug(std::string_view format, const Args&... args)
    {
        Write(Log_Type::LT_Debug, "[Debug]:", format, args...);
    }
    template <class... Args>
    static void Info(std::string_view format, const Args&... args)
    {
        Write(Log_Type::LT_Info, "[Info]:", format, args...);
    }
    template <class... Args>
    static void Warn(std::string_view format, const Args&... args)
    {
        Write(Log_Type::LT_Warn, "[Warn]:", format, args...);
    }
    template <class... Args>
    static void Error(std::string_view format, const Args&... args)
    {
        Write(Log_Type::LT_Error, "[Error]:", format, args...);
    }
    template <class... Args>
    static void Assert(bool check, std::string_view format, const Args&... args)
    {
        if (!check)
            Write(Log_Type::LT_Assert, "[Assert]:", format, args...);
    }

    static void Output(Log_Type type, const std::string& text);

private:
    template <class... Args>
    static void Write(Log_Type type, std::string_view tag, std::string_view format, const Args&... args)
    {
        if constexpr (sizeof...(Args) == 0) {
            WriteFormatted(type, tag, format, std::span<const FormatArg>());
        } else if constexpr (sizeof...(Args) == 1 && (std::is_same_v<Args, ObjectArray> && ...)) {
            // An argument array is formatted as its elements.
            WriteFormatted(type, tag, format, args...);
        } else {
            const FormatArg list[] = {detail::MakeFormatArg(args)...};
            WriteFormatted(type, tag, format, std::span<const FormatArg>(list));
        }
    }
    // The tag is joined to the format before formatting (its braces count).
    static void WriteFormatted(Log_Type type, std::string_view tag, std::string_view format,
                               std::span<const FormatArg> args);
    static void WriteFormatted(Log_Type type, std::string_view tag, std::string_view format, const ObjectArray& args);
};

std::string_view ToString(Log_Type type);
