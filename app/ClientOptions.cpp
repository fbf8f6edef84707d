/*
 * Turns the command line into client options and then checks the files and folders they name.
 * ParseClientOptions fills in defaults, reads the flags from left to right and finally tests which
 * flags may stand together; it reports trouble as text in the result. CheckClientFolders belongs
 * after a successful parse, because it touches the disk and creates missing output folders. Both
 * stop at the first problem, so a user sees one message at a time.
 */
#include "app/ClientOptions.h"

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "Platform/Net/CaFile.h"
#include "Platform/Net/WebSocketClient.h"

namespace {
// The whole text must be a number, so "12x" fails. The output may already hold 12 by then, so
// callers may use it only after true.
template <class T>
bool ParseNumber(const std::string& text, T& out)
{
    if constexpr (std::is_floating_point_v<T>) {
        try {
            std::size_t used = 0;
            // std::stod throws when there is no number or it is out of range, and it accepts "nan"
            // and "inf", which the finite check refuses.
            double value = std::stod(text, &used);
            // Checked again once narrowed: a double that fits may not fit a float.
            if (used != text.size() || !std::isfinite(value) || !std::isfinite(T(value)))
                return false;
            out = T(value);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    } else {
        // Unlike the branch above, this one takes neither leading blanks nor a plus sign, and a
        // number too large for the type is an error, not a wrapped value.
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
        return error == std::errc() && end == text.data() + text.size();
    }
}

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// Makes the folder when missing and writes (then removes) a file in it; empty
// when that worked, else why not.
std::string WritableFolderProblem(const std::string& path)
{
    namespace fs = std::filesystem;
    if (path.empty())
        return "no folder given";
    std::error_code error;
    // A folder that already exists is no error here, so repeated starts pass.
    fs::create_directories(path, error);
    if (error)
        return error.message();
    if (!fs::is_directory(path, error))
        return "not a folder";
    // The process id keeps two clients that start together from writing and removing each other's
    // file.
    const fs::path probe = fs::path(path) / (".client-write-check-" + std::to_string(::getpid()));
    // The stream is a temporary that closes at the end of this statement, so the file is no longer
    // open when it is removed.
    bool written = static_cast<bool>(std::ofstream(probe, std::ios::binary) << "x");
    // A failed removal does not change the answer, which rests on the write alone.
    fs::remove(probe, error);
    return written ? std::string() : std::string("no file can be written in it");
}
}

namespace {
// http://HOST[:PORT][/PATH] or https://..., with a host and no blanks or query.
bool IsServerRoot(const std::string& url)
{
    std::size_t scheme = url.rfind("http://", 0) == 0 ? 7 : url.rfind("https://", 0) == 0 ? 8 : 0;
    if (scheme == 0 || url.size() == scheme)
        return false;
    if (url.find_first_of(" \t\r\n?#\\") != std::string::npos)
        return false;
    std::size_t hostEnd = url.find('/', scheme);
    std::string host = url.substr(scheme, hostEnd == std::string::npos ? std::string::npos : hostEnd - scheme);
    std::size_t colon = host.rfind(':');
    if (colon != std::string::npos) {
        std::string port = host.substr(colon + 1);
        // The length and digit tests come first so that std::stol cannot throw: it sees at most
        // 99999. A colon with no port after it is refused as well.
        if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos ||
            std::stol(port) == 0 || std::stol(port) > 65535)
            return false;
        host.resize(colon);
    }
    return !host.empty();
}
}

std::string ClientUsage()
{
    // The text is app/ClientUsage.txt, which scripts/run-client.sh --help shows before anything is built.
    return
#include "ClientUsage.inc"
        ;
}

// When an error is set, the options hold whatever was read up to then, so the caller must look at
// Error first. A repeated flag replaces its earlier value, except --crawl-from, which collects.
// --help does not end the loop, so a bad flag after it is still reported.
ParsedOptions ParseClientOptions(const std::vector<std::string>& args, const std::string& defaultDataPath,
                                 const std::string& userFolder, const std::string& defaultPackagePath)
{
    ParsedOptions parsed;
    ClientOptions& o = parsed.Options;
    o.DataPath = defaultDataPath;
    o.PackagePath = defaultPackagePath;
    o.PersistentPath = userFolder + "/persistent";
    o.LogPath = userFolder + "/log";
    o.PlayerId = "local-player";
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Works on the loop's own index: on success it steps onto the value, and the loop then
        // moves on to the next flag. On failure it has already set the error, so each caller just
        // returns.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                parsed.Error = flag + " needs a value";
                return false;
            }
            // A flag is never a value: "--data --editor" lost the folder.
            if (args[i + 1].rfind("--", 0) == 0 || args[i + 1] == "-h") {
                parsed.Error = flag + " needs a value, not the flag " + args[i + 1];
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (flag == "--help" || flag == "-h") {
            o.Help = true;
        } else if (flag == "--editor") {
            o.Editor = true;
        } else if (flag == "--debug") {
            o.Debug = true;
        } else if (flag == "--quiet") {
            o.Quiet = true;
        } else if (flag == "--exit-after-launch") {
            o.ExitAfterLaunch = true;
        } else if (flag == "--start-game") {
            o.StartGame = true;
        } else if (flag == "--hall") {
            o.Hall = true;
        } else if (flag == "--manual-fight") {
            o.ManualFight = true;
        } else if (flag == "--ui-crawl") {
            o.UiCrawl = true;
        } else if (flag == "--crawl-from") {
            if (!value(text))
                return parsed;
            // May be given several times; the entries keep their order on the command line.
            o.CrawlFrom.push_back(text);
        } else if (flag == "--print-windows") {
            o.PrintWindows = true;
        } else if (flag == "--toolkit-login") {
            o.ToolkitLogin = true;
        } else if (flag == "--no-sign-in") {
            // Order matters: a --player-id after this flag sets a player again, while one before
            // it is dropped.
            o.PlayerId.reset();
        } else if (flag == "--pay-receipt") {
            if (!value(text))
                return parsed;
            // The helper lets an empty argument through, so a flag that cannot use one has to
            // refuse it itself.
            if (text.empty()) {
                parsed.Error = "--pay-receipt takes a receipt text, not an empty one";
                return parsed;
            }
            o.PayReceipt = text;
        } else if (flag == "--data" || flag == "--package" || flag == "--persistent" || flag == "--log" ||
                   flag == "--player-id") {
            if (!value(text))
                return parsed;
            if (flag == "--data")
                o.DataPath = text;
            else if (flag == "--package")
                o.PackagePath = text;
            else if (flag == "--persistent")
                o.PersistentPath = text;
            else if (flag == "--log")
                o.LogPath = text;
            else
                o.PlayerId = text;
        } else if (flag == "--resource-server") {
            if (!value(text))
                return parsed;
            if (!IsServerRoot(text)) {
                parsed.Error =
                    "--resource-server takes an http:// or https:// address with a host, not \"" + text + "\"";
                return parsed;
            }
            o.ResourceServer = text;
        } else if (flag == "--frames") {
            long n = 0;
            if (!value(text))
                return parsed;
            // "-5" does reach this test, because the helper turns away only "-h" and arguments
            // that begin with two dashes.
            if (!ParseNumber(text, n) || n < 0) {
                parsed.Error = "--frames takes a whole number of frames, not \"" + text + "\"";
                return parsed;
            }
            o.Frames = n;
        } else if (flag == "--seconds") {
            double s = 0;
            if (!value(text))
                return parsed;
            if (!ParseNumber(text, s) || s < 0) {
                parsed.Error = "--seconds takes a number of seconds, not \"" + text + "\"";
                return parsed;
            }
            o.Seconds = s;
        } else if (flag == "--fixed-dt") {
            float ms = 0;
            if (!value(text))
                return parsed;
            // The range is tested in the positive and then negated, a form that a NaN could not
            // pass either. The message spells out the limits, so it must change together with the
            // two constants.
            if (!ParseNumber(text, ms) || !(ms >= c_MinFixedDtMs && ms <= c_MaxFixedDtMs)) {
                parsed.Error = "--fixed-dt takes a number of milliseconds from 0.1 to 1000, not \"" + text + "\"";
                return parsed;
            }
            o.FixedDtMs = ms;
        } else if (flag == "--stage") {
            long id = 0;
            if (!value(text))
                return parsed;
            // The upper bound is the largest 32-bit signed number, so the cast to int below keeps
            // the value. Zero is refused along with negative ids.
            if (!ParseNumber(text, id) || id <= 0 || id > 2147483647L) {
                parsed.Error = "--stage takes a scene id, not \"" + text + "\"";
                return parsed;
            }
            o.Stage = static_cast<int>(id);
        } else if (flag == "--lobby") {
            if (!value(text))
                return parsed;
            std::string host, port, target;
            // The parser serves only as a check here: host, port and target are dropped and the
            // address is kept as it was typed.
            if (!Net::WebSocketClient::ParseUrl(text, host, port, target)) {
                parsed.Error = "--lobby takes a lobby address ws://HOST:PORT or wss://HOST:PORT, not \"" + text + "\"";
                return parsed;
            }
            o.LobbyUrl = text;
        } else if (flag == "--ui-script") {
            if (!value(text))
                return parsed;
            o.UiScript = text;
        } else if (flag == "--offline-role") {
            if (!value(text))
                return parsed;
            o.OfflineRole = text;
        } else if (flag == "--lobby-ca") {
            if (!value(text))
                return parsed;
            o.LobbyCaFile = text;
        } else if (flag == "--seed") {
            long seed = 0;
            if (!value(text))
                return parsed;
            // The upper bound is the largest 32-bit unsigned number, so the seed survives the cast
            // unchanged and 4294967296 is refused instead of becoming 0.
            if (!ParseNumber(text, seed) || seed < 0 || seed > 4294967295L) {
                parsed.Error = "--seed takes a whole number from 0 to 4294967295, not \"" + text + "\"";
                return parsed;
            }
            o.Seed = static_cast<unsigned>(seed);
        } else {
            // Arguments without dashes end here too, as no flag-free arguments are taken.
            parsed.Error = "unknown flag " + flag;
            return parsed;
        }
    }
    // These tests wait for the end of the loop so that the order of flags does not matter. Only
    // the first match is reported: --ui-crawl with --crawl-from but no lobby complains about the
    // lobby. Some rules combine, as --hall needs a lobby and a lobby excludes --stage, so --hall
    // and --stage never pass together. The last test makes sure an address is present before it
    // looks inside it.
    if (o.LobbyUrl && o.Stage)
        parsed.Error = "--lobby and --stage exclude each other: an offline battle has no lobby";
    else if (o.OfflineRole && !o.Stage)
        parsed.Error = "--offline-role needs --stage: it is the role of the offline battle";
    else if (o.ManualFight && !o.Stage)
        parsed.Error = "--manual-fight needs --stage: it is the offline battle that auto fight would play";
    else if (o.StartGame && !o.LobbyUrl)
        parsed.Error = "--start-game needs --lobby: the lobby names the room";
    else if (o.UiCrawl && !o.LobbyUrl)
        parsed.Error = "--ui-crawl needs --lobby: the crawl starts in the city or the hall the lobby enters";
    else if (!o.CrawlFrom.empty() && !o.UiCrawl)
        parsed.Error = "--crawl-from needs --ui-crawl: it names the presses the crawl starts with";
    else if (o.UiCrawl && (!o.UiScript.empty() || o.StartGame))
        parsed.Error = "--ui-crawl excludes --ui-script and --start-game: the crawl alone acts";
    else if (o.Hall && !o.LobbyUrl)
        parsed.Error = "--hall needs --lobby: the role enters the hall from the lobby";
    else if (o.Hall && o.StartGame)
        parsed.Error = "--hall and --start-game exclude each other: a game starts from the city";
    else if (o.Hall && o.ToolkitLogin)
        parsed.Error = "--hall and --toolkit-login exclude each other: the hall opens from its own login window";
    else if (!o.LobbyCaFile.empty() && (!o.LobbyUrl || o.LobbyUrl->rfind("wss://", 0) != 0))
        parsed.Error = "--lobby-ca is for a wss:// --lobby: a ws:// lobby has no certificate";
    return parsed;
}

// The checks that only read come first, so a wrong certificate file or data folder is reported
// before any output folder is created.
FolderCheck CheckClientFolders(const ClientOptions& options)
{
    std::error_code error;
    // Found now, not at the first connect, which would only fail and retry.
    if (!options.LobbyCaFile.empty()) {
        // The stream stays closed unless the path is a regular file, so a folder or a missing path
        // counts as unreadable. Peeking at the first byte then tells an empty file from a usable
        // one.
        std::ifstream ca;
        if (std::filesystem::is_regular_file(options.LobbyCaFile, error))
            ca.open(options.LobbyCaFile, std::ios::binary);
        if (!ca.is_open() || ca.peek() == std::ifstream::traits_type::eof())
            return {ClientExit::Usage, "the CA file " + Quoted(options.LobbyCaFile) + " of --lobby-ca " +
                                           (ca.is_open() ? "is empty" : "cannot be read: not a readable file")};
        // Random bytes or a key would pass the start and fail every connect.
        if (!Net::CaFileHoldsCertificates(options.LobbyCaFile))
            return {ClientExit::Usage,
                    "the CA file " + Quoted(options.LobbyCaFile) + " of --lobby-ca holds no certificate"};
    }
    if (!std::filesystem::is_directory(options.DataPath, error)) {
        // Asked only to choose the wording; the data folder is refused either way and is never
        // created here.
        const bool there = std::filesystem::exists(options.DataPath, error);
        return {ClientExit::NoDataFolder, "the data folder " + Quoted(options.DataPath) +
                                              (there ? " is not a folder (--data)" : " does not exist (--data)")};
    }
    struct Writable {
        const char* Flag;
        const char* What;
        // Refers to the string inside the options, which outlive the loop, so no path is copied.
        const std::string& Path;
    };
    for (const Writable& folder : {Writable{"--persistent", "persistent data", options.PersistentPath},
                                   Writable{"--log", "log", options.LogPath}}) {
        // The persistent folder is tried first; if it fails, the log folder is not created or
        // tested.
        std::string problem = WritableFolderProblem(folder.Path);
        if (!problem.empty())
            return {ClientExit::FolderNotWritable, std::string("the ") + folder.What + " folder " +
                                                       Quoted(folder.Path) + " cannot be used (" + folder.Flag +
                                                       "): " + problem};
    }
    return {};
}
