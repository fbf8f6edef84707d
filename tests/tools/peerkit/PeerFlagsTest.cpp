/*
 * Runs PeerKit's flag parser over a small table of flags and compares three things for each
 * argument list: the exit code, the text on the error stream and what the handlers collected. Each
 * case goes through Parse, which builds a fresh table and argv, so no state carries over between
 * cases. The collected values are flattened into one string, so a case also pins the flags that
 * must stay untouched. An empty exit code means the caller goes on; 0 follows help and 2 a bad
 * argument.
 */
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tools/peerkit/PeerFlags.h"

namespace {

// What a peer's table collects, written as one text so a case can name it.
struct Parsed {
    // A dash means that no port was stored, which keeps an absent or refused flag apart from an
    // explicit port 0.
    std::string port = "-";
    std::vector<std::string> roles;
    bool echo = false;
    bool helped = false;

    std::string Text() const
    {
        std::string text = "port=" + port + " echo=" + (echo ? "1" : "0") + " help=" + (helped ? "1" : "0");
        for (const std::string& role : roles)
            text += " role=" + role;
        return text;
    }
};

struct Outcome {
    std::optional<int> exit;
    std::string err;
    std::string parsed;
};

Outcome Parse(std::vector<std::string> args)
{
    Parsed parsed;
    const PeerKit::Flag flags[] = {
        {"--port", true, [&](const std::string& v) { parsed.port = std::to_string(PeerKit::ParsePort(v)); }},
        {"--role", true, [&](const std::string& v) { parsed.roles.push_back(v); }},
        {"--echo", false, [&](const std::string&) { parsed.echo = true; }},
    };
    // The name goes in before any pointer is taken, because inserting moves the strings and would
    // leave earlier pointers dangling.
    args.insert(args.begin(), "testpeer");
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    std::ostringstream err;
    Outcome run;
    run.exit = PeerKit::ParseFlags(
        "testpeer", static_cast<int>(argv.size()), argv.data(), flags, [&] { parsed.helped = true; }, err);
    run.err = err.str();
    run.parsed = parsed.Text();
    return run;
}

TEST(PeerFlags, ReadsTheTableInOrderAndEndsWithTheSharedCodesAndLines)
{
    struct Case {
        std::vector<std::string> args;
        std::optional<int> exit;
        std::string err;
        std::string parsed;
    };
    // Parsing stops at the first help or error, so "-h --bogus" gives 0 but "--bogus --help" gives
    // 2. Handlers that already ran keep their effect, as echo=1 before "extra" shows.
    const Case cases[] = {
        {{}, std::nullopt, "", "port=- echo=0 help=0"},
        {{"--port", "0"}, std::nullopt, "", "port=0 echo=0 help=0"},
        {{"--port", "65535", "--echo", "--role", "a:1:x", "--role", "b:2:y"},
         std::nullopt,
         "",
         "port=65535 echo=1 help=0 role=a:1:x role=b:2:y"},
        // A value is the next argument, whatever it looks like.
        {{"--role", "--echo"}, std::nullopt, "", "port=- echo=0 help=0 role=--echo"},
        {{"--help"}, 0, "", "port=- echo=0 help=1"},
        {{"-h", "--bogus"}, 0, "", "port=- echo=0 help=1"},
        {{"--echo", "--help", "--port"}, 0, "", "port=- echo=1 help=1"},
        {{"--port"}, 2, "testpeer: --port needs a value\n", "port=- echo=0 help=0"},
        {{"--port", "65536"}, 2, "testpeer: bad value for --port\n", "port=- echo=0 help=0"},
        {{"--port", "http"}, 2, "testpeer: bad value for --port\n", "port=- echo=0 help=0"},
        {{"--port", "-1"}, 2, "testpeer: bad value for --port\n", "port=- echo=0 help=0"},
        {{"--bogus", "--help"}, 2, "testpeer: unknown argument --bogus (see --help)\n", "port=- echo=0 help=0"},
        {{"--echo", "extra"}, 2, "testpeer: unknown argument extra (see --help)\n", "port=- echo=1 help=0"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& arg : c.args)
            line += arg + " ";
        SCOPED_TRACE(line);
        const Outcome run = Parse(c.args);
        EXPECT_EQ(run.exit, c.exit);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.parsed, c.parsed);
    }
}

}  // namespace
