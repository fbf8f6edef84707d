#pragma once
// The test peers' command line: a table of flags read in order, with the
// help flags, the error lines and the exit codes every peer shares.

#include <functional>
#include <iostream>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace PeerKit {

// A flag of the table.  A flag that takes a value gets the next argument;
// one that does not gets an empty text.  A handler throws for a value it
// cannot use.
struct Flag {
    std::string_view name;
    bool takesValue = false;
    std::function<void(const std::string& value)> handle;
};

// Exit code of a peer started with a command line it cannot use.
inline constexpr int c_UsageExitCode = 2;

// Reads argv[1..] in order.  "--help" or "-h" prints the help and ends the
// peer with 0; a flag without its value, a value its handler refuses or an
// argument of no flag writes one line "<peer>: ..." to err and ends it with
// c_UsageExitCode.  Nullopt when every argument was taken and the peer runs.
inline std::optional<int> ParseFlags(std::string_view peer, int argc, char** argv, std::span<const Flag> flags,
                                     const std::function<void()>& printHelp, std::ostream& err = std::cerr)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            printHelp();
            return 0;
        }
        const Flag* flag = nullptr;
        for (const Flag& candidate : flags)
            if (candidate.name == arg)
                flag = &candidate;
        if (flag == nullptr) {
            err << peer << ": unknown argument " << arg << " (see --help)\n";
            return c_UsageExitCode;
        }
        std::string value;
        if (flag->takesValue) {
            if (i + 1 >= argc) {
                err << peer << ": " << arg << " needs a value\n";
                return c_UsageExitCode;
            }
            value = argv[++i];
        }
        try {
            flag->handle(value);
        } catch (const std::exception&) {
            err << peer << ": bad value for " << arg << "\n";
            return c_UsageExitCode;
        }
    }
    return std::nullopt;
}

// A loopback port, 0 (a free one) to 65535.
inline unsigned short ParsePort(const std::string& text)
{
    const unsigned long port = std::stoul(text);
    if (port > 65535)
        throw std::out_of_range("port");
    return static_cast<unsigned short>(port);
}

}  // namespace PeerKit
