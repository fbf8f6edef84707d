// The two configuration-table loaders (the resource version table and the
// resource cache table) and the client resource list, driven into each of
// their failure codes by a fault in what they read: the resource server
// test peer answering 404, 503, 204 or cutting its answer short, a bundle
// that is not a whole zip, a bundle without its table, a table that does not
// load, a cache folder that cannot be written.  Each case runs in a folder of
// its own under one server.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "Common/Support/LogCapture.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/HeadlessHost.h"
#include "Platform/Engine/Core/Services.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Support/FileMaker.h"
#include "Platform/Support/LocalHttpServer.h"
#include "frontend/FrontendTestSupport.h"
#include "frontend/RunFramesUntil.h"
#include "frontend/resupdate/AssetExManager.h"
#include "frontend/resupdate/ClientResVersionProvider.h"
#include "frontend/resupdate/CoroutineInsManager.h"
#include "frontend/resupdate/NormLog.h"
#include "frontend/resupdate/NoticeConfigLoader.h"
#include "frontend/resupdate/ResCacheLoader.h"
#include "frontend/resupdate/ResCacheProvider.h"
#include "frontend/resupdate/ResLoadHelper.h"
#include "frontend/resupdate/ResSheetLoader.h"
#include "frontend/resupdate/ResUpdateControler.h"
#include "frontend/resupdate/ResUpdateSteps.h"
#include "frontend/resupdate/ResVersionLoader.h"
#include "frontend/resupdate/ResVersionProvider.h"
#include "frontend/resupdate/ServerConfigLoader.h"
#include "tools/packtables/ResourceSetPacker.h"

namespace fs = std::filesystem;

namespace {

// Builds the archive in memory, so a case can cut it or nest it before anything is written. A
// failure is reported with the packer's message, and the function still returns whatever bytes it
// has.
std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::string bytes;
    std::string error;
    EXPECT_TRUE(ResourceSetPacker::ZipInMemory(entries, bytes, error)) << error;
    return bytes;
}

// What differs between the two table loaders: the bundle, its text asset,
// the table's rows, the flag that says the cache holds a copy, the codes.
struct TableLoader {
    // Used only in the trace message, to tell which loader a failed case belongs to.
    std::string Name;
    // "ResVersion" or "ResCache", as the log lines name the loader.
    std::string Stem;
    // Held as a whole line because the two loaders do not build it alike: one says
    // RequestResVersion, the other RequestResCacheList.
    std::string NetworkLine;
    // The same name serves as the download on the server, the file in the package, the entry
    // inside the sent zip and the file in the cache.
    std::string Bundle;
    std::string Text;
    // Gives one valid line for the id, in the column order of Header and ending in a line break,
    // so rows can simply be appended.
    std::function<std::string(int id)> Row;
    std::string Header;
    // Request fetches the bundle from the server; Load takes it from the package or, once the flag
    // is set, from the cache.
    std::function<std::shared_ptr<ResAsyncInfo>()> Request;
    std::function<std::shared_ptr<ResAsyncInfo>()> Load;
    // Reads the flag of the live client version, which decides whether Load turns to the cache or
    // to the package.
    std::function<bool()> IsCachedFlag;
    std::function<void(bool)> SetCachedFlag;
    std::function<void()> ClearTable;
    // Fills the table straight from text, without bundle or download; the cases use it to set up
    // what the client held before.
    std::function<bool(const std::string&)> Collect;
    std::function<bool(int id)> TableHolds;
    std::function<std::size_t()> TableSize;
    // One slot for each way to fail, in the order the initialisers below must keep.
    ResUpdateError RequestWww, RequestByte, RequestSave, LoadWww, LoadByte, LoadSave, NoBundle, NoText, Other;
};

// The initialisers are positional. The nine codes at the end share one type, so a swapped pair
// would still compile and make the cases expect the wrong code.
const TableLoader& VersionTable()
{
    static const TableLoader s_Loader{
        "resource version table",
        "ResVersion",
        "RequestResVersion network not reachable:",
        "ResVersion.ab",
        "ResVersion_ab.txt",
        [](int id) {
            // Id 1 gives the fields 1, b1.ab, b1.prefab, B1, MD5 and 1, separated by tabs; only
            // the id and the names made from it vary.
            const std::string n = std::to_string(id);
            return n + "\tb" + n + ".ab\tb" + n + ".prefab\tB" + n + "\tMD5\t1\n";
        },
        "Id\tAssetBundleName\tAssetName\tAssetShortName\tMD5\tSize\n",
        [] { return ResVersionLoader::RequestResVersion(); },
        [] { return ResVersionLoader::LoadResVersion(); },
        [] { return ResUpdateControler::IsResVersionConfigCached(); },
        [](bool value) { ResUpdateControler::SetIsResVersionConfigCached(value); },
        [] { ResVersionProvider::Instance().Clear(); },
        [](const std::string& text) {
            return ResVersionProvider::Instance().CollectDataFromDBC(std::string_view(text));
        },
        [](int id) { return ResVersionProvider::Instance().GetDataById(id) != nullptr; },
        [] { return ResVersionProvider::Instance().GetData().size(); },
        ResUpdateError::RequestResVersion_WWW_Error,
        ResUpdateError::RequestResVersion_Byte_Error,
        ResUpdateError::RequestResVersion_Save_Error,
        ResUpdateError::LoadResVersion_WWW_Error,
        ResUpdateError::LoadResVersion_Byte_Error,
        ResUpdateError::LoadResVersion_Save_Error,
        ResUpdateError::LoadResVersion_Assetbundle_Error,
        ResUpdateError::LoadResVersion_Assetbundle_Load_Error,
        ResUpdateError::LoadResVersion_AsssetEx_Mgr_Error,
    };
    return s_Loader;
}

// Same slots as the version table. The codes for a failed save and for a table that does not load
// have names of another pattern here, but fill the same places.
const TableLoader& CacheTable()
{
    static const TableLoader s_Loader{
        "resource cache table",
        "ResCache",
        "RequestResCacheList network not reachable:",
        "ResCache.ab",
        "ResCache_ab.txt",
        [](int id) {
            // Id 1 gives 1, 1, level, 1 and two blank columns; the blank Assets and Links are
            // accepted.
            const std::string n = std::to_string(id);
            return n + "\t1\tlevel\t" + n + "\t\t\n";
        },
        "Id\tChapter\tCacheType\tResId\tAssets\tLinks\n",
        [] { return ResCacheLoader::RequestResCache(); },
        [] { return ResCacheLoader::LoadResCache(); },
        [] { return ResUpdateControler::IsResCacheConfigCached(); },
        [](bool value) { ResUpdateControler::SetIsResCacheConfigCached(value); },
        [] { ResCacheProvider::Instance().Clear(); },
        [](const std::string& text) { return ResCacheProvider::Instance().CollectDataFromDBC(std::string_view(text)); },
        [](int id) { return ResCacheProvider::Instance().GetDataById(id) != nullptr; },
        [] { return ResCacheProvider::Instance().GetArray().size(); },
        ResUpdateError::RequestResCache_WWW_Error,
        ResUpdateError::RequestResCache_Byte_Error,
        ResUpdateError::RequestResCache_Save_Error,
        ResUpdateError::LoadResCache_WWW_Error,
        ResUpdateError::LoadResCache_Byte_Error,
        ResUpdateError::LoadResCache_Save_Exception,
        ResUpdateError::LoadResCache_Assetbundle_Error,
        ResUpdateError::LoadResCache_Assetbundle_Load_Error,
        ResUpdateError::LoadResCache_Collect_Exception,
    };
    return s_Loader;
}

// The table the client held before the step, the one the cache folder held,
// and the one the server or the package sends.
constexpr int c_Before = 100;
// The three ids differ, so the id of the single row left after a step tells which source was
// loaded.
constexpr int c_InCache = 50;
constexpr int c_Sent = 1;

// One server lives for the whole test, while StartCase() gives each case its own folder and a
// client without memory of the case before.
struct ResourceLoaderFailureTest : ::testing::Test {
    ResourceLoaderFailureTest()
    {
        folder = FrontendTests::FreshFolder("loaders");
        // The server's root is the common folder, so the subfolder of a new case can be reached at
        // once under its name and the server need not be restarted.
        server = std::make_unique<EngineTests::LocalHttpServer>(folder.string());
    }
    ~ResourceLoaderFailureTest() override
    {
        // State goes first, then the engine, then the folder. The server is a member and is
        // therefore destroyed only after this body has run.
        Forget();
        Engine::Reset();
        fs::remove_all(folder);
    }

    // Clears the singletons the loaders write to. Without it a table, list or error code of one
    // case could satisfy the checks of the next.
    static void Forget()
    {
        AssetExManager::Instance().Reset();
        ResUpdateControler::Reset();
        ClientResVersionProvider::Instance().Clear();
        ResVersionProvider::Instance().Clear();
        ResCacheProvider::Instance().Clear();
    }

    // A fresh client in a folder of the case's own: server files under
    // server/, the package's under package/ResFile/, the cache under
    // persistent/ResFile/.
    void StartCase()
    {
        // Has to come before the new setup, since it also resets the controller's statics that are
        // filled in below.
        Forget();
        // The number keeps rising when the same cases run for the second loader, so no case finds
        // a file an earlier one had stored in its cache.
        ++cases;
        caseName = "case" + std::to_string(cases);
        root = folder / caseName;
        FrontendTests::ResetEngine(root);
        // The package starts out as a plain local folder; cases that need a status code switch it
        // to the server afterwards.
        SetPackage(PackageFolder().string());
        // Created even when a case puts nothing into it, so that a 404 is about the file and not
        // about the folder.
        fs::create_directories(ServerFolder());
        // A real file is needed because the setters of the cached flags save the client version.
        const std::string ini = (root / "ClientVersion.txt").string();
        EngineTests::WriteFile(ini, "[AppSetting]\nVersion=1.0.0\nPlatform=android\nAppName=app\nChannel=ch\n"
                                    "ResServerURL=" +
                                        server->Root() + caseName +
                                        "/server\n[Runtime]\nCurChapter=1\nIsResVersionConfigCached=False\n"
                                        "IsAssetDBConfigCached=False\nIsResCacheConfigCached=False\n"
                                        "IsResSheetConfigCached=False\n");
        // All four cached flags start as False, so a case that wants the cache to be used has to
        // set its flag.
        VersionInfo live;
        live.Load(ini);
        ResUpdateControler::ClientVersionInfo = live;
        // The task host needs this object, and it has to be made after ResetEngine().
        Engine::CreateGameObject("GfxGameRoot");
    }

    // Mirrors the address the client asks for: the server URL, then AppName, then Platform and
    // Channel joined by an underscore. For the first case that is case1/server/app/android_ch.
    fs::path ServerFolder() const { return root / "server" / "app" / "android_ch"; }
    fs::path PackageFolder() const { return root / "package"; }
    fs::path Cache() const { return root / "persistent" / "ResFile"; }
    // The same package folder seen through the server, which makes it possible to answer a package
    // read with a status code.
    std::string PackageOverHttp() const { return server->Root() + caseName + "/package"; }

    // Replaces the application paths with a set in which only the streaming assets path is filled
    // in. The roots of ResLoadHelper are reset after that, so that they do not keep pointing at
    // the earlier package.
    static void SetPackage(const std::string& streamingAssets)
    {
        Engine::ApplicationPaths paths;
        paths.StreamingAssetsPath = streamingAssets;
        Engine::Application::SetPaths(paths);
        ResLoadHelper::ResetRoots();
    }
    // Acts on the host and not on the case, so a test that switches the network off has to switch
    // it on again.
    static void SetNetwork(bool reachable)
    {
        // The cast is to a reference: with another kind of host it throws std::bad_cast instead of
        // handing on a null pointer.
        dynamic_cast<Engine::HeadlessHost&>(Engine::Services::Host())
            .SetReachability(reachable ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                       : Engine::NetworkReachability::NotReachable);
    }

    // Runs frames until the step's own finish condition holds, the same one the update steps wait
    // on. False means that the frames ran out first.
    static bool Wait(const std::shared_ptr<ResAsyncInfo>& info)
    {
        auto until = ResUpdateSteps::Finished(info);
        return FrontendTests::RunFramesUntil([&until] { return until.Condition(); });
    }

    // Common to all cases of a test and served over HTTP; root below is the part that belongs to
    // the current case.
    fs::path folder;
    std::unique_ptr<EngineTests::LocalHttpServer> server;
    int cases = 0;
    std::string caseName;
    fs::path root;
};

// The configuration bundle as the server and the package hold it: a zip
// that unpacks to the asset bundle, which holds the table's text asset.
std::string Sent(const TableLoader& loader, const std::vector<std::pair<std::string, std::string>>& bundleEntries)
{
    // Two zips, one inside the other: the outer one is unpacked when the download is stored, the
    // inner one is the asset bundle. Files put directly into the cache therefore use the inner zip
    // alone.
    return Zip({{loader.Bundle, Zip(bundleEntries)}});
}
// A well-formed download whose table has a single row.
std::string SentTable(const TableLoader& loader, int id)
{
    return Sent(loader, {{loader.Text, loader.Header + loader.Row(id)}});
}
// Keeps the first half. A zip's directory stands at its end, so the half that is left cannot be
// opened as an archive.
std::string Cut(const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }

// Which of the two entry points a case starts: the download from the server or the load from the
// package or cache.
enum class Task { Request, Load };
// Names a failure independently of the table, so that one list of cases serves both loaders;
// CodeOf() turns it into the loader's own code.
enum class Code {
    None,
    Network,
    RequestWww,
    RequestByte,
    RequestSave,
    LoadWww,
    LoadByte,
    LoadSave,
    NoBundle,
    NoText,
    Other
};

// None and Network_Error are common to both loaders; the rest come from the loader's slots.
ResUpdateError CodeOf(const TableLoader& loader, Code code)
{
    switch (code) {
    case Code::None:
        return ResUpdateError::None;
    case Code::Network:
        return ResUpdateError::Network_Error;
    case Code::RequestWww:
        return loader.RequestWww;
    case Code::RequestByte:
        return loader.RequestByte;
    case Code::RequestSave:
        return loader.RequestSave;
    case Code::LoadWww:
        return loader.LoadWww;
    case Code::LoadByte:
        return loader.LoadByte;
    case Code::LoadSave:
        return loader.LoadSave;
    case Code::NoBundle:
        return loader.NoBundle;
    case Code::NoText:
        return loader.NoText;
    case Code::Other:
        return loader.Other;
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    return ResUpdateError::None;
}

// The line the failure logs; whole, or its start when more follows.
struct LogLine {
    std::string Text;
    // When true, nothing may follow the text in the log line; when false, a URL or an exception
    // message may.
    bool Whole;
};
// Success has no line to look for, hence the empty optional. The other lines are made from the
// stem: "ResCache" with RequestWww gives "RequestResCacheList error".
std::optional<LogLine> LineOf(const TableLoader& loader, Code code)
{
    const std::string& s = loader.Stem;
    switch (code) {
    case Code::None:
        return std::nullopt;
    case Code::Network:
        return LogLine{loader.NetworkLine, true};
    case Code::RequestWww:
        return LogLine{"Request" + s + "List error", true};
    case Code::RequestByte:
        return LogLine{"Request" + s + "List tWWW.byte null", true};
    case Code::RequestSave:
        return LogLine{"Request" + s + " ex:", false};
    case Code::LoadWww:
        return LogLine{"Load" + s + " www error url:", false};
    case Code::LoadByte:
        return LogLine{"Load" + s + " tWWW.byte null", true};
    case Code::LoadSave:
        return LogLine{"Load" + s + " ab failed url:", false};
    case Code::NoBundle:
        return LogLine{"Load" + s + "Impl assetBundleObj null url:", false};
    case Code::NoText:
        return LogLine{"Load" + s + "Impl bytes null", true};
    case Code::Other:
        return LogLine{"Load" + s + "Impl res failed url:", false};
    }
    return std::nullopt;
}
// Looks through the error lines only and adds the common "[ResUpdate] " tag itself, so callers
// pass the text without it.
bool Logged(const LogCapture& log, const LogLine& line)
{
    const std::string wanted = "[ResUpdate] " + line.Text;
    for (const std::string& text : log.Texts(Log_Type::LT_Error)) {
        const std::size_t at = text.find(wanted);
        // The match may start anywhere, since other text can stand before the tag. A whole line
        // must also end where the match ends, so "LoadResCache tWWW.byte null" followed by more
        // text would not count.
        if (at != std::string::npos && (!line.Whole || at + wanted.size() == text.size()))
            return true;
    }
    return false;
}

}

// Runs one list of faults through both loaders and checks the code, the step's flags, the
// surviving table row, the cached flag and the log line.
TEST_F(ResourceLoaderFailureTest, EachTableLoaderEndsInTheCodeOfItsFault)
{
    // Without the server every download case would fail for a reason that is not its own.
    ASSERT_TRUE(server->Running());
    using Rig = ResourceLoaderFailureTest;
    struct Case {
        const char* Name;
        Task Step;
        // Receives the loader too, because file names, rows and the cached flag differ between the
        // tables.
        std::function<void(Rig&, const TableLoader&)> Fault;
        Code Expected;
        // Done and Error are separate facts: a step whose download could not be stored but whose
        // cached copy was loaded ends with both set.
        bool Done;
        bool Error;
        int TableAfter;  // the id of the one row the table holds afterwards
        bool FlagAfter;  // the cache holds a copy, says the client version
    };
    // Files next to a bundle with an added .status or .truncate steer the test server's answer for
    // that bundle.
    auto serve = [](Rig& rig, const std::string& name, const std::string& bytes) {
        EngineTests::WriteFile(rig.ServerFolder() / name, bytes);
    };
    auto package = [](Rig& rig, const std::string& name, const std::string& bytes) {
        EngineTests::WriteFile(rig.PackageFolder() / "ResFile" / name, bytes);
    };
    // Writes the bundle in its unpacked form, a single zip, as it lies in the cache after a store.
    // It does not touch the flag; cases set that themselves.
    auto cached = [](Rig& rig, const TableLoader& loader, int id) {
        EngineTests::WriteFile(rig.Cache() / loader.Bundle, Zip({{loader.Text, loader.Header + loader.Row(id)}}));
    };
    // The cases before the first Task::Load entry download from the server, the others read
    // package or cache. Row 100 afterwards means that the failed step left the earlier table
    // alone.
    const std::vector<Case> cases = {
        {"the server sends the table", Task::Request,
         [&](Rig& rig, const TableLoader& l) { serve(rig, l.Bundle, SentTable(l, c_Sent)); }, Code::None, true, false,
         c_Sent, true},
        {"no network: no download is started", Task::Request,
         [&](Rig& rig, const TableLoader& l) {
             // A good bundle is waiting on the server, so only the missing network can cause the
             // failure.
             serve(rig, l.Bundle, SentTable(l, c_Sent));
             SetNetwork(false);
         },
         Code::Network, false, true, c_Before, false},
        {"the server has no such file (404)", Task::Request, [](Rig&, const TableLoader&) {}, Code::RequestWww, false,
         true, c_Before, false},
        {"the server refuses (503)", Task::Request,
         [&](Rig& rig, const TableLoader& l) {
             serve(rig, l.Bundle, SentTable(l, c_Sent));
             // The bundle is there and whole; the status file makes the server refuse it.
             serve(rig, l.Bundle + ".status", "503");
         },
         Code::RequestWww, false, true, c_Before, false},
        {"the answer is cut short", Task::Request,
         [&](Rig& rig, const TableLoader& l) {
             serve(rig, l.Bundle, SentTable(l, c_Sent));
             // The file on the server is whole; only the transfer breaks off, which counts as a
             // failed download and not as a bad archive.
             serve(rig, l.Bundle + ".truncate", "");
         },
         Code::RequestWww, false, true, c_Before, false},
        {"the answer has no body (204)", Task::Request,
         [&](Rig& rig, const TableLoader& l) { serve(rig, l.Bundle + ".status", "204"); }, Code::RequestByte, false,
         true, c_Before, false},
        {"a truncated zip: the cached copy is loaded, the step still fails", Task::Request,
         [&](Rig& rig, const TableLoader& l) {
             // The transfer succeeds and the unpacking fails. The step records the save error,
             // goes on to the cache and loads row 50, so it ends done and failed at once.
             serve(rig, l.Bundle, Cut(SentTable(l, c_Sent)));
             cached(rig, l, c_InCache);
             // The flag was true before and stays so, as the earlier copy in the cache is still
             // there.
             l.SetCachedFlag(true);
         },
         Code::RequestSave, true, true, c_InCache, true},
        {"an empty body: the cached copy is loaded, the step still fails", Task::Request,
         [&](Rig& rig, const TableLoader& l) {
             // An empty body gets as far as the save, unlike the 204 answer, which already ends at
             // the check for bytes.
             serve(rig, l.Bundle, "");
             cached(rig, l, c_InCache);
             l.SetCachedFlag(true);
         },
         Code::RequestSave, true, true, c_InCache, true},
        {"a truncated zip with nothing cached: no bundle, and the cache is not marked", Task::Request,
         [&](Rig& rig, const TableLoader& l) { serve(rig, l.Bundle, Cut(SentTable(l, c_Sent))); }, Code::NoBundle,
         false, true, c_Before, false},
        {"a zip that unpacks to no bundle of the name", Task::Request,
         [&](Rig& rig, const TableLoader& l) {
             // The outer zip unpacks without trouble, so the cache is marked before the missing
             // bundle is noticed. The flag therefore ends true although the step failed.
             serve(rig, l.Bundle, Zip({{"Other.ab", "x"}}));
         },
         Code::NoBundle, false, true, c_Before, true},
        {"a bundle without the text asset", Task::Request,
         [&](Rig& rig, const TableLoader& l) {
             // Both zips open here; what is missing is the table's entry in the inner one.
             serve(rig, l.Bundle, Sent(l, {{"Other.txt", "x"}}));
         },
         Code::NoText, false, true, c_Before, true},
        {"a bundle whose text asset is empty", Task::Request,
         [&](Rig& rig, const TableLoader& l) {
             // An entry that exists but is empty is treated like a missing one and gives the same
             // code.
             serve(rig, l.Bundle, Sent(l, {{l.Text, ""}}));
         },
         Code::NoText, false, true, c_Before, true},
        {"a table that repeats an id", Task::Request,
         [&](Rig& rig, const TableLoader& l) {
             // The repeated id makes the whole table fail, and row 100 is still there: a table
             // that does not load must not replace or empty the one in use.
             serve(rig, l.Bundle, Sent(l, {{l.Text, l.Header + l.Row(c_Sent) + l.Row(c_Sent)}}));
         },
         Code::Other, false, true, c_Before, true},
        {"the package's copy is taken the first time", Task::Load,
         [&](Rig& rig, const TableLoader& l) { package(rig, l.Bundle, SentTable(l, c_Sent)); }, Code::None, true, false,
         c_Sent, true},
        {"without a network the package's copy is taken all the same", Task::Load,
         [&](Rig& rig, const TableLoader& l) {
             package(rig, l.Bundle, SentTable(l, c_Sent));
             // Load reads the package from the local folder and so does not ask for a network.
             SetNetwork(false);
         },
         Code::None, true, false, c_Sent, true},
        {"the package lacks the bundle", Task::Load, [](Rig&, const TableLoader&) {}, Code::LoadWww, false, true,
         c_Before, false},
        {"the package's address refuses (503)", Task::Load,
         [&](Rig& rig, const TableLoader& l) {
             package(rig, l.Bundle, SentTable(l, c_Sent));
             package(rig, l.Bundle + ".status", "503");
             // A local folder cannot answer 503, so the package is read through the server
             // instead.
             SetPackage(rig.PackageOverHttp());
         },
         Code::LoadWww, false, true, c_Before, false},
        {"the package's address answers without a body (204)", Task::Load,
         [&](Rig& rig, const TableLoader& l) {
             package(rig, l.Bundle + ".status", "204");
             // Again through the server, this time for an answer that succeeds without bytes.
             SetPackage(rig.PackageOverHttp());
         },
         Code::LoadByte, false, true, c_Before, false},
        {"the package's copy is a truncated zip: the cached copy is loaded, the step still fails", Task::Load,
         [&](Rig& rig, const TableLoader& l) {
             package(rig, l.Bundle, Cut(SentTable(l, c_Sent)));
             // The flag is left unset on purpose: with it set the package would not be read at
             // all. The step loads row 50 from the cache and the flag stays false.
             cached(rig, l, c_InCache);
         },
         Code::LoadSave, true, true, c_InCache, false},
        {"marked cached but the cached bundle is gone: the package is not read", Task::Load,
         [&](Rig& rig, const TableLoader& l) {
             package(rig, l.Bundle, SentTable(l, c_Sent));
             // The package holds a good bundle that is never reached: once the flag is set the
             // cache is the only source, with no way back to the package.
             l.SetCachedFlag(true);
         },
         Code::NoBundle, false, true, c_Before, true},
        {"marked cached and the cached copy is read", Task::Load,
         [&](Rig& rig, const TableLoader& l) {
             // No package file exists in this case, so row 50 can come only from the cache.
             cached(rig, l, c_InCache);
             l.SetCachedFlag(true);
         },
         Code::None, true, false, c_InCache, true},
        {"the cached bundle is not a zip", Task::Load,
         [&](Rig& rig, const TableLoader& l) {
             // The damaged cache file does not clear the flag, so the next load would turn to the
             // same file again.
             EngineTests::WriteFile(rig.Cache() / l.Bundle, "not a zip");
             l.SetCachedFlag(true);
         },
         Code::NoBundle, false, true, c_Before, true},
        {"the package's bundle lacks the text asset", Task::Load,
         [&](Rig& rig, const TableLoader& l) {
             package(rig, l.Bundle, Sent(l, {{"Other.txt", "x"}}));
         },
         Code::NoText, false, true, c_Before, true},
        {"the package's table repeats an id", Task::Load,
         [&](Rig& rig, const TableLoader& l) {
             package(rig, l.Bundle, Sent(l, {{l.Text, l.Header + l.Row(c_Sent) + l.Row(c_Sent)}}));
         },
         Code::Other, false, true, c_Before, true},
    };
    for (const TableLoader* loader : {&VersionTable(), &CacheTable()}) {
        for (const Case& c : cases) {
            // Puts the loader and the case into each failure message; without it a failed line in
            // this loop could not be placed.
            SCOPED_TRACE(loader->Name + ": " + c.Name);
            StartCase();
            // Comes after StartCase(), which empties the tables. It stands for what the client had
            // loaded before the step.
            ASSERT_TRUE(loader->Collect(loader->Header + loader->Row(c_Before)));
            // Last part of the setup, so that a fault can override the network, the package path
            // or the flag that StartCase() left.
            c.Fault(*this, *loader);
            // Opened after the setup, so that only lines logged by the step itself are searched.
            LogCapture log;
            std::shared_ptr<ResAsyncInfo> step = c.Step == Task::Request ? loader->Request() : loader->Load();
            // These checks stand before Wait(), while no frame has run since the start of the
            // step.
            if (c.Expected == Code::Network) {
                // At once: the task ends before it would wait for any download.
                EXPECT_TRUE(step->IsError);
                // The handle must already be finished; a task that still ran would mean a download
                // was attempted.
                EXPECT_FALSE(CoroutineInsManager::Instance()->IsRoutineRunning(step->CurCoroutine));
            }
            ASSERT_TRUE(Wait(step)) << "the step did not end";
            EXPECT_EQ(ResUpdateControler::s_UpdateError, CodeOf(*loader, c.Expected));
            EXPECT_EQ(step->IsDone, c.Done);
            EXPECT_EQ(step->IsError, c.Error);
            // Progress follows Done and not Error: a step that fell back to the cached copy still
            // ends at 1.
            EXPECT_FLOAT_EQ(step->Progress, c.Done ? 1.0f : 0.0f);
            EXPECT_TRUE(loader->TableHolds(c.TableAfter)) << "the table lacks row " << c.TableAfter;
            // Exactly one row, so a loaded table replaces the earlier one and is not merged with
            // it.
            EXPECT_EQ(loader->TableSize(), 1u);
            EXPECT_EQ(loader->IsCachedFlag(), c.FlagAfter);
            if (auto line = LineOf(*loader, c.Expected)) {
                EXPECT_TRUE(Logged(log, *line)) << "no line \"" << line->Text << "\"";
            }
            // Undone for the next case; the setup in StartCase() does not set the reachability
            // itself.
            SetNetwork(true);
        }
    }
}

// The client list has three starting points: no saved list, a saved list, and a forced return to
// the package's seed. The cases show which of the old, saved and seed entries are left after each
// fault.
TEST_F(ResourceLoaderFailureTest, TheClientListEndsInTheCodeOfItsFault)
{
    ASSERT_TRUE(server->Running());
    using Rig = ResourceLoaderFailureTest;
    // Seed and saved list share ui/a.ab but differ in the second name and in the built-in mark, so
    // the names and marks compared at the end identify the file that was read.
    const std::string seed = "Name\tMD5\tIsBuildIn\nui/a.ab\tAAA\tTrue\nui/b.ab\tBBB\tTrue\n";
    const std::string saved = "Name\tMD5\tIsBuildIn\nui/a.ab\tNEW\tFalse\nui/old.ab\tOLD\tFalse\n";
    const std::string file = ResUpdateControler::s_ResVersionClientFile;
    using Entries = std::vector<std::pair<std::string, bool>>;  // name, built in
    const Entries fromSeed = {{"ui/a.ab", true}, {"ui/b.ab", true}};
    const Entries fromSaved = {{"ui/a.ab", false}, {"ui/old.ab", false}};
    // A first run empties the list only once the seed is stored.
    const Entries held = {{"ui/held.ab", false}};
    // FirstRun has no saved list on disk. Saved and Resync both have one; Resync also sets the
    // flag that makes the client pass over it.
    enum class Start { FirstRun, Saved, Resync };
    struct Case {
        const char* Name;
        Start From;
        std::function<void(Rig&)> Fault;   // before the step
        // Runs after the step has started and before the first frame, for faults that must not be
        // there at the beginning.
        std::function<void(Rig&)> Midway;  // while the seed is on its way
        ResUpdateError Expected;
        bool Done;
        const char* Line;  // the start of the line it logs
        Entries ListAfter;
    };
    auto package = [](Rig& rig, const std::string& name, const std::string& bytes) {
        EngineTests::WriteFile(rig.PackageFolder() / "ResFile" / name, bytes);
    };
    // Stands in for a fault where a case has none, since an empty std::function would throw when
    // called.
    auto none = [](Rig&) {};
    // The cache folder becomes a file: nothing can be written under it.
    auto block = [](Rig& rig) {
        // The folder has to go first, because a file cannot take the name of an existing folder.
        fs::remove_all(rig.Cache());
        EngineTests::WriteFile(rig.Cache(), "");
    };
    // On a first run a fault leaves the held entry in the list. A resynchronisation has already
    // given the old list up, so a missing or empty seed leaves it empty.
    const std::vector<Case> cases = {
        {"the first run copies the seed", Start::FirstRun, [&](Rig& rig) { package(rig, file, seed); }, none,
         ResUpdateError::None, true, nullptr, fromSeed},
        {"a later run reads the saved list and not the seed", Start::Saved, none, none, ResUpdateError::None, true,
         nullptr, fromSaved},
        {"a resynchronisation starts again from the seed", Start::Resync, [&](Rig& rig) { package(rig, file, seed); },
         none, ResUpdateError::None, true, nullptr, fromSeed},
        {"first run, the package lacks the seed", Start::FirstRun, none, none,
         ResUpdateError::LoadClientResVersion_WWW_Error, false, "LoadClientResVersion error", held},
        {"first run, the seed's address refuses (503)", Start::FirstRun,
         [&](Rig& rig) {
             package(rig, file + ".status", "503");
             // The seed is asked for through the server, so that the status file takes effect.
             SetPackage(rig.PackageOverHttp());
         },
         none, ResUpdateError::LoadClientResVersion_WWW_Error, false, "LoadClientResVersion error", held},
        {"first run, an empty seed", Start::FirstRun, [&](Rig& rig) { package(rig, file, ""); }, none,
         ResUpdateError::LoadClientResVersion_Byte_Error, false,
         "LoadClientResVersion bytes null or empty data;ClientResVersion_ab.txt", held},
        {"first run, the seed's address answers without a body (204)", Start::FirstRun,
         [&](Rig& rig) {
             package(rig, file + ".status", "204");
             SetPackage(rig.PackageOverHttp());
         },
         none, ResUpdateError::LoadClientResVersion_Byte_Error, false,
         "LoadClientResVersion bytes null or empty data;ClientResVersion_ab.txt", held},
        {"first run, the cache folder cannot be written", Start::FirstRun,
         [&](Rig& rig) {
             package(rig, file, seed);
             // Only the cache is blocked; the seed in the package can still be read, so the
             // failure falls on the save.
             block(rig);
         },
         none, ResUpdateError::LoadClientResVersion_Save_Error, false, "LoadClientResVersion ex:", held},
        {"resynchronisation, the package lacks the seed: the old list is gone",
         Start::Resync,
         none,
         none,
         ResUpdateError::LoadClientResVersion_WWW_Error,
         false,
         "LoadClientResVersion error",
         {}},
        {"resynchronisation, an empty seed: the old list is gone",
         Start::Resync,
         [&](Rig& rig) { package(rig, file, ""); },
         none,
         ResUpdateError::LoadClientResVersion_Byte_Error,
         false,
         "LoadClientResVersion bytes null or empty data;ClientResVersion_ab.txt",
         {}},
        {"resynchronisation, the list cannot be saved", Start::Resync, [&](Rig& rig) { package(rig, file, seed); },
         block, ResUpdateError::LoadClientResVersion_Save_Error, false, "LoadClientResVersion ex:", fromSeed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StartCase();
        // Without this file the client takes the run for its first one.
        if (c.From != Start::FirstRun)
            EngineTests::WriteFile(Cache() / file, saved);
        // Set after StartCase(), whose reset of the controller would otherwise undo it.
        ResUpdateControler::IsNeedSyncPackage = c.From == Start::Resync;
        // What the client held before: the step replaces it in every case.
        auto held = std::make_unique<ClientResVersionData>();
        // The built-in mark is left at its default, which the expected list gives as false.
        held->m_Name = "ui/held.ab";
        ClientResVersionProvider::Instance().AddData(std::move(held));
        c.Fault(*this);
        LogCapture log;
        std::shared_ptr<ResAsyncInfo> step = ResVersionLoader::LoadClientResVersion();
        // Blocking the cache before the start would also have removed the saved list; done here,
        // it hits only the saving of the seed. The entries read from the seed are nevertheless
        // kept in memory.
        c.Midway(*this);
        ASSERT_TRUE(Wait(step)) << "the step did not end";
        EXPECT_EQ(ResUpdateControler::s_UpdateError, c.Expected);
        EXPECT_EQ(step->IsDone, c.Done);
        // Done and Error exclude each other here, unlike with the tables: this loader has no
        // cached copy to fall back on once the seed has failed.
        EXPECT_EQ(step->IsError, !c.Done);
        Entries list;
        for (const auto& entry : ClientResVersionProvider::Instance().GetArray())
            list.emplace_back(entry->m_Name, entry->m_IsBuildIn);
        // Compares order as well as content, so entries must keep the order of the file.
        EXPECT_EQ(list, c.ListAfter);
        if (c.Line) {
            // Compared as a beginning only, because some of these lines go on with an exception
            // text.
            EXPECT_TRUE(Logged(log, LogLine{c.Line, false})) << "no line \"" << c.Line << "\"";
        }
        // A copied seed must reach the cache unchanged, not rewritten from the parsed entries.
        if (c.From == Start::FirstRun && c.Done) {
            // Byte for byte, until the next save.
            EXPECT_EQ(EngineTests::ReadFile(Cache() / file), seed);
        }
        // The loader leaves the flag as it found it; it is cleared later, when the update
        // completes.
        EXPECT_EQ(ResUpdateControler::IsNeedSyncPackage, c.From == Start::Resync);
    }
}

// The sheet loader: the server's or the package's sheet bundle stored in the
// cache and its listed data files extracted, or the code of the fault.
TEST_F(ResourceLoaderFailureTest, TheSheetLoaderEndsInTheCodeOfItsFault)
{
    ASSERT_TRUE(server->Running());
    using Rig = ResourceLoaderFailureTest;
    const std::string bundle = ResUpdateControler::s_ResSheetZip;
    // A bundle with a one-line list and one data file. The content, "sent" or "cached", shows
    // afterwards which bundle was extracted.
    auto sheet = [](const std::string& content) {
        return Zip({{"list.txt", "1\nClient/a.txt\n"}, {"Client/a.txt", content}});
    };
    // As the server and the package hold it: a zip that unpacks to the bundle.
    const std::string sent = Zip({{bundle, sheet("sent")}});
    auto serve = [](Rig& rig, const std::string& name, const std::string& bytes) {
        EngineTests::WriteFile(rig.ServerFolder() / name, bytes);
    };
    auto package = [](Rig& rig, const std::string& name, const std::string& bytes) {
        EngineTests::WriteFile(rig.PackageFolder() / "ResFile" / name, bytes);
    };
    // Stores the bundle without the outer zip, the form it has once unpacked into the cache.
    auto cached = [&](Rig& rig) { EngineTests::WriteFile(rig.Cache() / bundle, sheet("cached")); };
    // Saves the client version as well, so it can be called only after StartCase().
    auto flag = [](bool value) { ResUpdateControler::SetIsResSheetConfigCached(value); };
    struct Case {
        const char* Name;
        Task Step;
        std::function<void(Rig&)> Fault;
        ResUpdateError Expected;
        bool Done;
        bool Error;
        bool FlagAfter;
        // A null pointer means that the file must not exist.
        const char* DataFile;  // Client/a.txt afterwards, or none
        std::optional<LogLine> Line;
    };
    const std::vector<Case> cases = {
        {"the server sends the sheet", Task::Request, [&](Rig& rig) { serve(rig, bundle, sent); }, ResUpdateError::None,
         true, false, true, "sent", std::nullopt},
        {"no network: no download is started", Task::Request,
         [&](Rig& rig) {
             serve(rig, bundle, sent);
             // The sheet is on the server, so the network alone decides the outcome.
             SetNetwork(false);
         },
         ResUpdateError::Network_Error, false, true, false, nullptr,
         LogLine{"RequestResSheetList network not reachable:", true}},
        {"the server has no such file (404): the flag stays", Task::Request, [&](Rig&) { flag(true); },
         ResUpdateError::RequestResSheet_WWW_Error, false, true, true, nullptr,
         LogLine{"RequestResSheetList error", true}},
        {"the answer has no body (204)", Task::Request, [&](Rig& rig) { serve(rig, bundle + ".status", "204"); },
         ResUpdateError::RequestResSheet_Byte_Error, false, true, false, nullptr,
         LogLine{"RequestResSheetList tWWW.byte null", true}},
        {"a truncated zip is not stored and nothing is extracted", Task::Request,
         [&](Rig& rig) {
             // A sheet lies in the cache as well and is still not extracted: a failed request
             // stops here, whereas the table loaders go on to their cached copy.
             serve(rig, bundle, Cut(sent));
             cached(rig);
         },
         ResUpdateError::RequestResSheet_Save_Error, false, true, false, nullptr,
         LogLine{"RequestResSheet ex:", false}},
        {"marked cached: the package is not read and nothing is extracted", Task::Load,
         [&](Rig& rig) {
             package(rig, bundle, sent);
             // The flag means that the sheet was already extracted earlier, so the step is done
             // without writing a data file.
             flag(true);
         },
         ResUpdateError::None, true, false, true, nullptr, std::nullopt},
        {"the package's copy is taken the first time", Task::Load, [&](Rig& rig) { package(rig, bundle, sent); },
         ResUpdateError::None, true, false, true, "sent", std::nullopt},
        {"the package lacks the sheet", Task::Load, [](Rig&) {}, ResUpdateError::LoadResSheet_WWW_Error, false, true,
         false, nullptr, LogLine{"LoadResSheet www error url:", false}},
        {"the package's address answers without a body (204)", Task::Load,
         [&](Rig& rig) {
             package(rig, bundle + ".status", "204");
             // Through the server, since a read from a local folder cannot give a 204.
             SetPackage(rig.PackageOverHttp());
         },
         ResUpdateError::LoadResSheet_Byte_Error, false, true, false, nullptr,
         LogLine{"LoadResSheet tWWW.byte null", true}},
        {"the package's copy is a truncated zip: the cached sheet is extracted, the step still fails", Task::Load,
         [&](Rig& rig) {
             package(rig, bundle, Cut(sent));
             // Load, unlike Request, goes on to the cached sheet after a failed unpacking. Here
             // the flag ends true, while a table loader in the same position leaves it false.
             cached(rig);
         },
         ResUpdateError::LoadResSheet_Save_Error, true, true, true, "cached",
         LogLine{"LoadResSheet ab failed url:", false}},
        {"the package's zip holds no sheet bundle", Task::Load,
         [&](Rig& rig) {
             package(rig, bundle, Zip({{"Other.ab", "x"}}));
         },
         ResUpdateError::LoadResSheet_Assetbundle_Error, false, true, false, nullptr,
         LogLine{"RequestResSheet LoadResSheetImpl failed", true}},
    };
    // Each case follows the same order as for the tables: fresh client, fault, log capture, step,
    // wait, checks.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StartCase();
        c.Fault(*this);
        LogCapture log;
        std::shared_ptr<ResAsyncInfo> step =
            c.Step == Task::Request ? ResSheetLoader::RequestResSheet() : ResSheetLoader::LoadResSheet();
        ASSERT_TRUE(Wait(step)) << "the step did not end";
        EXPECT_EQ(ResUpdateControler::s_UpdateError, c.Expected);
        EXPECT_EQ(step->IsDone, c.Done);
        EXPECT_EQ(step->IsError, c.Error);
        // A package zip without the sheet bundle leaves this false, though the table loaders mark
        // their cache in the like case; the two rules must not be merged.
        EXPECT_EQ(ResUpdateControler::IsResSheetConfigCached(), c.FlagAfter);
        const fs::path data = root / "persistent" / "DataFile" / "Client" / "a.txt";
        if (c.DataFile) {
            EXPECT_EQ(EngineTests::ReadFile(data), c.DataFile);
        } else {
            EXPECT_FALSE(fs::exists(data));
        }
        if (c.Line) {
            EXPECT_TRUE(Logged(log, *c.Line)) << "no line \"" << c.Line->Text << "\"";
        }
        SetNetwork(true);
    }
    // A cached sheet that does not open fails at once, with no task to wait for.
    StartCase();
    // After StartCase() the cache holds no sheet. The result comes back already failed and its
    // coroutine is not valid, so a caller has to look at IsError before waiting on it.
    std::shared_ptr<ResAsyncInfo> impl = ResSheetLoader::LoadResSheetImpl();
    EXPECT_TRUE(impl->IsError);
    EXPECT_FALSE(impl->IsDone);
    EXPECT_FALSE(impl->CurCoroutine.IsValid());
    EXPECT_EQ(ResUpdateControler::s_UpdateError, ResUpdateError::LoadResSheet_Assetbundle_Error);
}

// The server list: stored as the data file "Client/ServerConfig.txt", or the
// code of the fault with the earlier file left as it was.
TEST_F(ResourceLoaderFailureTest, TheServerListEndsInTheCodeOfItsFault)
{
    // Stops here if the server did not start, since the download cases depend on it.
    ASSERT_TRUE(server->Running());
    using Rig = ResourceLoaderFailureTest;
    const std::string name = ResUpdateControler::s_ServerListFile;
    struct Case {
        const char* Name;
        std::function<void(Rig&)> Fault;
        ResUpdateError Expected;
        bool Done;
        bool Error;
        const char* FileAfter;  // the data file afterwards, or none
        // True when the step must leave a client event behind; independent of whether the data
        // file could be written.
        bool Recorded;          // the client event of the server list
        std::optional<LogLine> Line;
    };
    auto serve = [&](Rig& rig, const std::string& bytes) { EngineTests::WriteFile(rig.ServerFolder() / name, bytes); };
    // Puts an older list in place, so that a failed download can be seen to leave it untouched.
    auto earlier = [](Rig& rig) {
        EngineTests::WriteFile(rig.root / "persistent" / "DataFile" / "Client" / "ServerConfig.txt", "earlier");
    };
    const std::vector<Case> cases = {
        {"the server sends the list: the Client folder is made", [&](Rig& rig) { serve(rig, "sent"); },
         ResUpdateError::None, true, false, "sent", true, std::nullopt},
        {"no network: no download, no event",
         [&](Rig& rig) {
             serve(rig, "sent");
             earlier(rig);
             // With the list on the server and an older one on disk, the result shows that neither
             // was used to change the other.
             SetNetwork(false);
         },
         ResUpdateError::Network_Error, false, true, "earlier", false,
         LogLine{"RequestServerList network not reachable:", true}},
        {"the server has no such file (404)", [&](Rig& rig) { earlier(rig); },
         ResUpdateError::RequestServerList_WWW_Error, false, true, "earlier", false,
         LogLine{"RequestServerList error", true}},
        {"an empty body leaves the earlier file",
         [&](Rig& rig) {
             serve(rig, "");
             // The older file must survive: an empty answer is an error, not an empty server list.
             earlier(rig);
         },
         ResUpdateError::RequestServerList_Byte_Error, false, true, "earlier", false,
         LogLine{"RequestServerList bytes null or empty data;ServerConfig.txt", true}},
        {"the answer has no body (204)",
         [&](Rig& rig) { EngineTests::WriteFile(rig.ServerFolder() / (name + ".status"), "204"); },
         ResUpdateError::RequestServerList_Byte_Error, false, true, nullptr, false, std::nullopt},
        {"the data folder cannot be written: the step still ends",
         [&](Rig& rig) {
             serve(rig, "sent");
             // A file stands where the folder DataFile belongs, so Client/ServerConfig.txt cannot
             // be created. The download itself succeeded, so the step ends done and failed, and
             // the event is recorded all the same.
             EngineTests::WriteFile(rig.root / "persistent" / "DataFile", "a file where the folder belongs");
         },
         ResUpdateError::RequestServerList_Save_Error, true, true, nullptr, true,
         LogLine{"RequestServerList ex:", false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StartCase();
        // The last record would otherwise carry over from the case before and hide a missing or an
        // unwanted event.
        NormLog::Instance().Reset();
        c.Fault(*this);
        LogCapture log;
        std::shared_ptr<ResAsyncInfo> step = ServerConfigLoader::RequestServerList();
        ASSERT_TRUE(Wait(step)) << "the step did not end";
        EXPECT_EQ(ResUpdateControler::s_UpdateError, c.Expected);
        EXPECT_EQ(step->IsDone, c.Done);
        EXPECT_EQ(step->IsError, c.Error);
        const fs::path data = root / "persistent" / "DataFile" / "Client" / "ServerConfig.txt";
        if (c.FileAfter) {
            EXPECT_EQ(EngineTests::ReadFile(data), c.FileAfter);
        } else {
            EXPECT_FALSE(fs::is_regular_file(data));
        }
        // The expected record has the number 9. Cases that end before the save leave the record
        // empty.
        EXPECT_EQ(NormLog::Instance().LastRecord(), c.Recorded ? "{\"actionSign\":\"9\"}" : "");
        if (c.Line) {
            EXPECT_TRUE(Logged(log, *c.Line)) << "no line \"" << c.Line->Text << "\"";
        }
        SetNetwork(true);
    }
    // StartCase() and the fixture do not touch this singleton, so the test clears it itself.
    NormLog::Instance().Reset();
}

// The notice: the body as text in the character set its answer names, or
// the code of the fault.
TEST_F(ResourceLoaderFailureTest, TheNoticeIsTheBodysTextOrTheCodeOfItsFault)
{
    ASSERT_TRUE(server->Running());
    const std::string name = ResUpdateControler::s_NoticeConfigFile;
    // Called once only: the steps below build on each other, with the notice and the server's
    // files carried from one to the next.
    StartCase();
    // Waits before returning, so that the flags and the notice can be checked straight away. It
    // reports with EXPECT because a lambda that returns a value cannot use ASSERT.
    auto request = [&]() {
        std::shared_ptr<ResAsyncInfo> step = NoticeConfigLoader::RequestNoticeConfig();
        EXPECT_TRUE(Wait(step)) << "the step did not end";
        return step;
    };
    // Spaces and line breaks are kept as they came.
    EngineTests::WriteFile(ServerFolder() / name, " \r\n ");
    auto blank = request();
    EXPECT_TRUE(blank->IsDone);
    EXPECT_FALSE(blank->IsError);
    // Blank text counts as a notice; it is neither trimmed nor taken for an empty answer.
    EXPECT_EQ(NoticeConfigLoader::s_NoticeContent, " \r\n ");
    // A body in the character set its answer names comes out as UTF-8: "公告" in GBK.
    EngineTests::WriteFile(ServerFolder() / name, "\xB9\xAB\xB8\xE6");
    // The .type file sets the content type the server sends, and its charset decides how the bytes
    // are read.
    EngineTests::WriteFile(ServerFolder() / (name + ".type"), "text/plain; charset=GBK");
    auto gbk = request();
    EXPECT_TRUE(gbk->IsDone);
    EXPECT_FALSE(gbk->IsError);
    // Four bytes in GBK, two for each character, become six in UTF-8, three for each.
    EXPECT_EQ(NoticeConfigLoader::s_NoticeContent, "公告");
    // Offline: the earlier notice stays.
    SetNetwork(false);
    auto offline = request();
    // Switched on again before the checks, as the requests that follow need the network.
    SetNetwork(true);
    EXPECT_TRUE(offline->IsError);
    EXPECT_FALSE(offline->IsDone);
    EXPECT_EQ(ResUpdateControler::s_UpdateError, ResUpdateError::Network_Error);
    // The missing network is noticed before the notice is touched, so the text of the last good
    // answer can still be shown.
    EXPECT_EQ(NoticeConfigLoader::s_NoticeContent, "公告");
    // A character set the client does not know: the text cannot be taken.
    EngineTests::WriteFile(ServerFolder() / (name + ".type"), "text/plain; charset=x-unheard-of");
    LogCapture log;
    auto unknown = request();
    EXPECT_TRUE(unknown->IsError);
    // Done and failed at once: the download was complete and only the conversion failed, which is
    // reported as the save error.
    EXPECT_TRUE(unknown->IsDone);
    EXPECT_EQ(ResUpdateControler::s_UpdateError, ResUpdateError::RequestNoticeConfig_Save_Error);
    // The earlier text is gone; a notice that cannot be converted does not leave the old one
    // standing.
    EXPECT_EQ(NoticeConfigLoader::s_NoticeContent, "");
    EXPECT_TRUE(Logged(log, LogLine{"RequestNoticeConfig ex:", false}));
    // A download that fails empties the notice.
    NoticeConfigLoader::s_NoticeContent = "earlier";
    EngineTests::WriteFile(ServerFolder() / (name + ".status"), "503");
    // The unknown charset is still in force on the server, but the 503 decides first and gives the
    // download's code.
    auto refused = request();
    EXPECT_TRUE(refused->IsError);
    EXPECT_FALSE(refused->IsDone);
    EXPECT_EQ(ResUpdateControler::s_UpdateError, ResUpdateError::RequestNoticeConfig_WWW_Error);
    // A refused download empties the notice, in contrast to the offline request above.
    EXPECT_EQ(NoticeConfigLoader::s_NoticeContent, "");
    // Forget() does not name the notice, so the static is emptied here for later tests.
    NoticeConfigLoader::s_NoticeContent.clear();
}
