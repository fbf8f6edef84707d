// The client's command line and the folder checks it makes before the launch.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Platform/Support/TestCertificates.h"
#include "TestPaths.h"
#include "app/ClientOptions.h"

namespace {

namespace fs = std::filesystem;

// Parses with fixed default folders, so a test can tell a default from a value given on the
// command line: the first is the data folder, the second the user folder that the persistent path
// is built under, the third the package.
ParsedOptions Parse(const std::vector<std::string>& args)
{
    return ParseClientOptions(args, "/default/data", "/user", "/default/package");
}

// One long command line sets many flags at once, and flags missing from it are checked on the same
// result for their defaults. The short parses in between each cover a flag or a pair of flags
// alone.
TEST(ClientOptionsTest, FlagsAndTheirValues)
{
    ParsedOptions parsed = Parse({"--editor", "--data", "data/sample", "--log", "/tmp/log", "--frames", "600",
                                  "--fixed-dt", "16", "--seconds", "2.5", "--no-sign-in", "--exit-after-launch"});
    // Stops the test here on an error, because the optional values dereferenced below may be unset
    // when parsing failed.
    ASSERT_EQ(parsed.Error, "");
    const ClientOptions& o = parsed.Options;
    EXPECT_TRUE(o.Editor);
    EXPECT_EQ(o.DataPath, "data/sample");
    EXPECT_EQ(o.LogPath, "/tmp/log");
    // No --persistent was given, so this is the user folder "/user" from Parse with "/persistent"
    // added.
    EXPECT_EQ(o.PersistentPath, "/user/persistent");
    EXPECT_EQ(o.PackagePath, "/default/package");
    EXPECT_EQ(o.Frames, 600);
    EXPECT_FLOAT_EQ(*o.FixedDtMs, 16.0f);
    EXPECT_DOUBLE_EQ(*o.Seconds, 2.5);
    EXPECT_FALSE(o.PlayerId.has_value());
    EXPECT_FALSE(o.PayReceipt.has_value()) << "the platform store answers no payment";
    EXPECT_EQ(Parse({"--pay-receipt", "R-1"}).Options.PayReceipt, std::optional<std::string>("R-1"));
    // --frames, --seconds and --exit-after-launch are all set here, so this does not tell which of
    // them bounds the run; the empty command line on the next line is the unbounded counterpart.
    EXPECT_TRUE(o.IsBounded());
    EXPECT_FALSE(Parse({}).Options.IsBounded());
    // Without the resource server the client is not published.
    EXPECT_EQ(o.ResourceServer, "");
    // The address is kept exactly as typed: with or without a port, a path or a closing slash.
    for (std::string url : {"http://127.0.0.1:8000/", "https://res.example/cdn", "http://h"})
        EXPECT_EQ(Parse({"--resource-server", url}).Options.ResourceServer, url) << url;
    EXPECT_FALSE(o.LobbyUrl.has_value());
    EXPECT_EQ(Parse({"--lobby", "ws://127.0.0.1:4000/"}).Options.LobbyUrl, "ws://127.0.0.1:4000/");
    EXPECT_EQ(o.LobbyCaFile, "");
    // Over TLS, with the system's store or a private lobby's CA file.
    ParsedOptions tls = Parse({"--lobby", "wss://lobby.example:443/gate", "--lobby-ca", "/etc/lobby-ca.pem"});
    EXPECT_EQ(tls.Error, "");
    EXPECT_EQ(tls.Options.LobbyUrl, "wss://lobby.example:443/gate");
    EXPECT_EQ(tls.Options.LobbyCaFile, "/etc/lobby-ca.pem");
    EXPECT_EQ(Parse({"--lobby", "wss://127.0.0.1:4000/"}).Options.LobbyCaFile, "");
    // A script of user actions ends the run by itself; the window print is off unless asked.
    EXPECT_FALSE(o.PrintWindows);
    ParsedOptions script = Parse({"--ui-script", "flow.txt", "--print-windows"});
    EXPECT_EQ(script.Error, "");
    EXPECT_EQ(script.Options.UiScript, "flow.txt");
    EXPECT_TRUE(script.Options.PrintWindows);
    EXPECT_TRUE(script.Options.IsBounded());
    // A flag at the end of the line and a flag followed by another flag give different errors; the
    // second names the flag that was found in the value's place.
    EXPECT_EQ(Parse({"--ui-script"}).Error, "--ui-script needs a value");
    EXPECT_EQ(Parse({"--ui-script", "--print-windows"}).Error,
              "--ui-script needs a value, not the flag --print-windows");
    // The hall's login unless the toolkit front-end's is asked for.
    EXPECT_FALSE(o.ToolkitLogin);
    EXPECT_TRUE(Parse({"--toolkit-login"}).Options.ToolkitLogin);
    // The crawl's start presses keep their order.
    ParsedOptions crawl =
        Parse({"--lobby", "ws://127.0.0.1:4000/", "--ui-crawl", "--crawl-from", "A/B", "--crawl-from", "C/D"});
    EXPECT_EQ(crawl.Error, "");
    // Comparing whole vectors checks the order as well as the contents: "A/B" was given first and
    // must stay first.
    EXPECT_EQ(crawl.Options.CrawlFrom, (std::vector<std::string>{"A/B", "C/D"}));
}

TEST(ClientOptionsTest, BadValuesAreRefusedWithTheFlagNamed)
{
    // A command line that must be refused, and the text its error has to begin with.
    struct Case {
        std::vector<std::string> Args;
        std::string ErrorStart;
    };
    // Errors with one fixed wording are spelled out, while entries such as "--fixed-dt takes" stop
    // early, so the rest of that message can be reworded without touching the table. Flags that
    // depend on others come with a valid --lobby where needed, so that the rule under test is the
    // one that fails.
    const std::vector<Case> cases = {
        // A flag where a value belongs: the folder was forgotten.
        {{"--data", "--editor"}, "--data needs a value, not the flag --editor"},
        {{"--log", "--frames", "10"}, "--log needs a value, not the flag --frames"},
        {{"--package", "--help"}, "--package needs a value, not the flag --help"},
        {{"--player-id", "-h"}, "--player-id needs a value, not the flag -h"},
        {{"--persistent"}, "--persistent needs a value"},
        // A payment's receipt is a text.
        {{"--pay-receipt"}, "--pay-receipt needs a value"},
        {{"--pay-receipt", ""}, "--pay-receipt takes a receipt text"},
        {{"--pay-receipt", "--quiet"}, "--pay-receipt needs a value, not the flag --quiet"},
        // A frame delta that is no delta: too long to be a frame, or so short that game time never moves.
        {{"--fixed-dt", "1e40"}, "--fixed-dt takes"},
        {{"--fixed-dt", "1e-30"}, "--fixed-dt takes"},
        {{"--fixed-dt", "0.05"}, "--fixed-dt takes"},
        {{"--fixed-dt", "1000.5"}, "--fixed-dt takes"},
        {{"--fixed-dt", "0"}, "--fixed-dt takes"},
        {{"--fixed-dt", "-16"}, "--fixed-dt takes"},
        {{"--fixed-dt", "nan"}, "--fixed-dt takes"},
        {{"--fixed-dt", "inf"}, "--fixed-dt takes"},
        {{"--fixed-dt", "16ms"}, "--fixed-dt takes"},
        {{"--seconds", "1e400"}, "--seconds takes"},
        {{"--seconds", "-1"}, "--seconds takes"},
        {{"--frames", "-5"}, "--frames takes"},
        {{"--frames", "1.5"}, "--frames takes"},
        {{"--fast"}, "unknown flag --fast"},
        // A resource server is an http address with a host.
        {{"--resource-server"}, "--resource-server needs a value"},
        {{"--resource-server", "ftp://127.0.0.1/"}, "--resource-server takes"},
        {{"--resource-server", "127.0.0.1:8000"}, "--resource-server takes"},
        {{"--resource-server", "http://"}, "--resource-server takes"},
        {{"--resource-server", "http://:8000/"}, "--resource-server takes"},
        {{"--resource-server", "http://127.0.0.1:0/"}, "--resource-server takes"},
        {{"--resource-server", "http://127.0.0.1:99999/"}, "--resource-server takes"},
        {{"--resource-server", "http://127.0.0.1:80x/"}, "--resource-server takes"},
        {{"--resource-server", "http://h/?a=1"}, "--resource-server takes"},
        // A lobby address is a WebSocket URL with a port.
        {{"--lobby"}, "--lobby needs a value"},
        {{"--lobby", "127.0.0.1:4000"}, "--lobby takes a lobby address ws://HOST:PORT"},
        {{"--lobby", "http://127.0.0.1:4000"}, "--lobby takes a lobby address ws://HOST:PORT"},
        {{"--lobby", "ws://127.0.0.1"}, "--lobby takes a lobby address ws://HOST:PORT"},
        {{"--lobby", "ws://127.0.0.1:0"}, "--lobby takes a lobby address ws://HOST:PORT"},
        {{"--lobby", "ws://127.0.0.1:70000"}, "--lobby takes a lobby address ws://HOST:PORT"},
        {{"--lobby", "ws://127.0.0.1:4000", "--stage", "3001"}, "--lobby and --stage exclude each other"},
        // Only an offline battle has an auto fight to leave to the player.
        {{"--manual-fight"}, "--manual-fight needs --stage"},
        // The role file is the offline battle's.
        {{"--offline-role"}, "--offline-role needs a value"},
        {{"--offline-role", "role.json"}, "--offline-role needs --stage"},
        {{"--lobby", "wss://127.0.0.1"}, "--lobby takes a lobby address ws://HOST:PORT or wss://HOST:PORT"},
        {{"--lobby", "https://127.0.0.1:443"}, "--lobby takes a lobby address ws://HOST:PORT or wss://HOST:PORT"},
        // A CA file belongs to a lobby over TLS.
        {{"--lobby-ca"}, "--lobby-ca needs a value"},
        {{"--lobby-ca", "ca.pem"}, "--lobby-ca is for a wss:// --lobby"},
        {{"--lobby", "ws://127.0.0.1:4000", "--lobby-ca", "ca.pem"}, "--lobby-ca is for a wss:// --lobby"},
        // The hall is entered from a lobby, through the hall's own login.
        {{"--hall"}, "--hall needs --lobby"},
        {{"--ui-crawl"}, "--ui-crawl needs --lobby"},
        // The start presses are the crawl's.
        {{"--lobby", "ws://127.0.0.1:4000", "--crawl-from", "Root/Button"}, "--crawl-from needs --ui-crawl"},
        {{"--lobby", "ws://127.0.0.1:4000", "--ui-crawl", "--crawl-from"}, "--crawl-from needs a value"},
        {{"--lobby", "ws://127.0.0.1:4000", "--ui-crawl", "--ui-script", "a.txt"},
         "--ui-crawl excludes --ui-script and --start-game"},
        {{"--lobby", "ws://127.0.0.1:4000", "--ui-crawl", "--start-game"},
         "--ui-crawl excludes --ui-script and --start-game"},
        {{"--lobby", "ws://127.0.0.1:4000", "--hall", "--start-game"}, "--hall and --start-game exclude each other"},
        {{"--lobby", "ws://127.0.0.1:4000", "--hall", "--toolkit-login"},
         "--hall and --toolkit-login exclude each other"},
    };
    for (const Case& c : cases) {
        // Names the failing case by its first two arguments. The size check keeps Args[1] from
        // being read for a lone flag such as --persistent.
        SCOPED_TRACE(c.Args[0] + (c.Args.size() > 1 ? " " + c.Args[1] : std::string()));
        ParsedOptions parsed = Parse(c.Args);
        // rfind with position 0 can match only at the very start, so 0 means the error begins with
        // ErrorStart, and npos means it does not. An empty error fails too, since no ErrorStart is
        // empty. "--data needs a value" would also match the longer "needs a value, not the flag"
        // message, which is why those cases name the flag.
        EXPECT_EQ(parsed.Error.rfind(c.ErrorStart, 0), 0u) << parsed.Error;
    }
}

// Both ends of the range are accepted: 0.1 and 1000 pass here, while 0.05 and 1000.5 are refused
// in the table above.
TEST(ClientOptionsTest, TheFrameDeltaKeepsItsWholeRange)
{
    for (const char* text : {"0.1", "1", "16", "33.3", "1000"}) {
        SCOPED_TRACE(text);
        ParsedOptions parsed = Parse({"--fixed-dt", text});
        EXPECT_EQ(parsed.Error, "");
        // Compares as floats with gtest's small tolerance, since texts such as 33.3 and 0.1 have
        // no exact binary value.
        EXPECT_FLOAT_EQ(*parsed.Options.FixedDtMs, std::stof(text));
    }
}

TEST(ClientOptionsTest, TheHelpTextGivesTheFrameDeltaRangeAndEveryExitStatus)
{
    const std::string usage = ClientUsage();
    EXPECT_NE(usage.find("0.1 to 1000"), std::string::npos);
    // The list is written by hand, so a new exit status is checked against the help text only once
    // it is added here.
    for (int status :
         {ClientExit::Ok, ClientExit::LaunchFailed, ClientExit::LogicNotStarted, ClientExit::LaunchProblems,
          ClientExit::StoppedBeforeLaunch, ClientExit::BattleNotFinished, ClientExit::LobbyNotEntered,
          ClientExit::UiCrawlFailed, ClientExit::Usage, ClientExit::NoDataFolder, ClientExit::FolderNotWritable}) {
        SCOPED_TRACE(status);
        // Builds the start of a status line in the help: a line break, two spaces, the number,
        // then padding so that number and padding take four characters. Status 7 would be followed
        // by three spaces and status 12 by two. The leading line break keeps a number in the
        // middle of a sentence from matching.
        std::string line = "\n  " + std::to_string(status) + std::string(status < 10 ? 3 : 2, ' ');
        EXPECT_NE(usage.find(line), std::string::npos);
    }
}

// Gives each test a scratch folder with usable and unusable files, and options that pass
// CheckClientFolders as they stand. A test then spoils one setting and knows that any failure
// comes from it.
class ClientFoldersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep test programs running side by side out of each
        // other's folders.
        m_Folder = fs::temp_directory_path() / ("client-folders-" + std::to_string(::getpid()) + "-" + info->name());
        // Clears what an earlier run may have left under the same name, for example one that
        // crashed before TearDown.
        fs::remove_all(m_Folder);
        fs::create_directories(m_Folder / "data");
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // test reads it.
        std::ofstream(m_Folder / "a-file") << "not a folder";
        std::ofstream(m_Folder / "empty.pem").flush();
        // Bytes that are no PEM text at all, and a PEM file that holds a key.
        std::string noise;
        // A fixed pattern, the same in every run: it begins 11, 84, 157. As 73 is odd, the first
        // 256 steps give each byte value once, including zero and those above 127; 600 bytes are
        // two full rounds and 88 more.
        for (int i = 0; i < 600; ++i)
            noise += static_cast<char>((i * 73 + 11) % 256);
        std::ofstream(m_Folder / "noise.pem", std::ios::binary) << noise;
        // The private key case below opens "lobby-key.pem" in this folder, so the name "lobby" and
        // that file name have to change together.
        m_Peer = TestCertificates::Authority("test CA").IssuePeer(m_Folder, "lobby", "IP:127.0.0.1");
        // Starts from an empty command line and replaces only the three folders. The package path
        // stays "/default/package", which is not made here, and the check is still expected to
        // pass.
        m_Options = Parse({}).Options;
        m_Options.DataPath = (m_Folder / "data").string();
        // "new" does not exist yet either, so the check has to make two levels of folders, not
        // just the last one.
        m_Options.PersistentPath = (m_Folder / "new" / "persistent").string();
        m_Options.LogPath = (m_Folder / "new" / "log").string();
    }
    void TearDown() override { fs::remove_all(m_Folder); }

    fs::path m_Folder;
    ClientOptions m_Options;
    TestCertificates::PeerFiles m_Peer;
};

TEST_F(ClientFoldersTest, MissingPersistentAndLogFoldersAreMade)
{
    FolderCheck check = CheckClientFolders(m_Options);
    EXPECT_EQ(check.Status, ClientExit::Ok) << check.Error;
    EXPECT_TRUE(fs::is_directory(m_Options.PersistentPath));
    EXPECT_TRUE(fs::is_directory(m_Options.LogPath));
    // The write check leaves nothing behind.
    EXPECT_TRUE(fs::is_empty(m_Options.LogPath));
}

TEST_F(ClientFoldersTest, EachUnusableFolderIsOneLineAndItsOwnStatus)
{
    // A path below a regular file can be neither opened nor created, whatever rights the user has.
    // Removing write permission instead would not stop a test run as root.
    const std::string underAFile = (m_Folder / "a-file" / "sub").string();
    struct Case {
        const char* Name;
        // A plain function pointer, so the lambdas in the table cannot capture anything; the
        // unusable path reaches them as the second argument.
        void (*Change)(ClientOptions&, const std::string&);
        int Status;
        // The start of the expected error, as in the test above. Fragments ending in "): " leave
        // open the reason that follows. Paths are quoted as they were given, so "/../a-file" must
        // appear unresolved.
        std::string Fragment;
    };
    const std::vector<Case> cases = {
        {"no data folder", [](ClientOptions& o, const std::string& bad) { o.DataPath = bad; }, ClientExit::NoDataFolder,
         "the data folder \"" + underAFile + "\" does not exist (--data)"},
        {"a data folder that is a file",
         [](ClientOptions& o, const std::string&) { o.DataPath = o.DataPath + "/../a-file"; }, ClientExit::NoDataFolder,
         "the data folder \"" + (m_Folder / "data").string() + "/../a-file\" is not a folder (--data)"},
        {"a persistent folder that cannot be made",
         [](ClientOptions& o, const std::string& bad) { o.PersistentPath = bad; }, ClientExit::FolderNotWritable,
         "the persistent data folder \"" + underAFile + "\" cannot be used (--persistent): "},
        {"a log folder that cannot be made", [](ClientOptions& o, const std::string& bad) { o.LogPath = bad; },
         ClientExit::FolderNotWritable, "the log folder \"" + underAFile + "\" cannot be used (--log): "},
        {"a CA file that is not there", [](ClientOptions& o, const std::string& bad) { o.LobbyCaFile = bad; },
         ClientExit::Usage, "the CA file \"" + underAFile + "\" of --lobby-ca cannot be read"},
        {"a CA file that is a folder", [](ClientOptions& o, const std::string&) { o.LobbyCaFile = o.DataPath; },
         ClientExit::Usage, "the CA file \"" + (m_Folder / "data").string() + "\" of --lobby-ca cannot be read"},
        {"an empty CA file", [](ClientOptions& o, const std::string&) { o.LobbyCaFile = o.DataPath + "/../empty.pem"; },
         ClientExit::Usage, "the CA file \"" + (m_Folder / "data").string() + "/../empty.pem\" of --lobby-ca is empty"},
        {"a CA file of bytes that are no certificate",
         [](ClientOptions& o, const std::string&) { o.LobbyCaFile = o.DataPath + "/../noise.pem"; }, ClientExit::Usage,
         "the CA file \"" + (m_Folder / "data").string() + "/../noise.pem\" of --lobby-ca holds no certificate"},
        {"a CA file that holds a private key",
         [](ClientOptions& o, const std::string&) { o.LobbyCaFile = o.DataPath + "/../lobby-key.pem"; },
         ClientExit::Usage,
         "the CA file \"" + (m_Folder / "data").string() + "/../lobby-key.pem\" of --lobby-ca holds no certificate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case changes its own copy, so one spoiled setting does not carry over into the next
        // case.
        ClientOptions options = m_Options;
        c.Change(options, underAFile);
        FolderCheck check = CheckClientFolders(options);
        EXPECT_EQ(check.Status, c.Status);
        EXPECT_EQ(check.Error.rfind(c.Fragment, 0), 0u) << check.Error;
        // A line break anywhere fails, even one at the end of the message.
        EXPECT_EQ(check.Error.find('\n'), std::string::npos);
    }
    // A file of certificates passes.
    ClientOptions options = m_Options;
    // The counterpart to the refused CA files: it shows that they fail for their content and not
    // because a CA file is set at all.
    options.LobbyCaFile = m_Peer.CaFile;
    FolderCheck check = CheckClientFolders(options);
    EXPECT_EQ(check.Status, ClientExit::Ok) << check.Error;
}

}

// scripts/run-client.sh --help shows the client's own help without building
// it (a first build takes minutes), so the text is a file of the checkout.
TEST(ClientOptionsTest, TheRunScriptsHelpIsTheClientsOwnAndNeedsNoBuild)
{
    // Error output is merged into the pipe, so the search for "building" below covers both
    // streams, and a failure prints whatever the script complained about.
    const std::string command = "bash " + ClientSourcePath("/scripts/run-client.sh --help 2>&1");
    std::FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    // Reads until fread returns 0, so output longer than the buffer arrives whole. The pipe is
    // drained before pclose, which waits for the script; closing early could end a script that is
    // still writing.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    // pclose gives the wait status, which is 0 only when the command exited normally with status
    // 0.
    EXPECT_EQ(::pclose(pipe), 0) << out;
    const std::string usage = ClientUsage();
    // Guards the subtraction on the next line. The sizes are unsigned, so a shorter output would
    // wrap to a huge position and substr would throw instead of the test reporting what was
    // printed.
    ASSERT_GE(out.size(), usage.size()) << out;
    // Only the end has to match, so the script may print lines of its own before the client's
    // help.
    EXPECT_EQ(out.substr(out.size() - usage.size()), usage);
    // The whole output is searched, the client's help included, so the lowercase word "building"
    // must not appear in the usage text either.
    EXPECT_EQ(out.find("building"), std::string::npos) << out;
}
