#pragma once
// The logging facade of the logic side: formats a line, puts the level tag
// in front of it and hands it to the one output hook.  Without a hook the
// line is dropped (but still formatted, so a bad format still fails).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/Format.h"

enum class Log_Type : std::int32_t {
    LT_Debug = 0,
    LT_Info = 1,
    LT_Warn = 2,
    LT_Error = 3,
    LT_Assert = 4,
};

using LogSystemOutputDelegation = MyAction<Log_Type, std::string>;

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
        std::string joined;
        joined.reserve(tag.size() + format.size());
        joined.append(tag).append(format);
        Output(type, StringFormat(joined, args...));
    }
};

std::string_view ToString(Log_Type type);
