/*
 * Builds the paths and URLs of the updater's files and answers whether a bundle is cached or out
 * of date. Four roots are worked out on first use and kept in one static struct; the file getters
 * append a name to the server, built-in or cache root. The cache questions combine the client's
 * version list with a look at the disk. The rest are small helpers for names, logging and
 * dictionary texts.
 */
#include "frontend/resupdate/ResLoadHelper.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/AsciiCase.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/Application.h"
#include "frontend/resupdate/ClientResVersionProvider.h"
#include "frontend/resupdate/ResUpdateControler.h"
#include "frontend/resupdate/ResVersionProvider.h"

namespace {
// An empty string means the root has not been worked out yet.
struct Roots {
    std::string StreamingAssetsPath;
    std::string ResServerURLAbs;
    std::string BuildInURLAbs;
    std::string CachedURLAbs;
};

Roots& Cached()
{
    static Roots s_Roots;
    return s_Roots;
}

// The error_code overload makes a path that cannot be examined count as absent instead of
// throwing. A folder of that name does not count as a file.
bool FileExists(const std::string& path)
{
    std::error_code code;
    return std::filesystem::is_regular_file(path, code);
}
}

// Needed after a change of server URL, application name, platform or channel, since the getters
// otherwise go on returning the roots built from the old values.
void ResLoadHelper::ResetRoots() { Cached() = Roots(); }

// Server "S", application "App", platform "P" and channel "C" give "S/App/P_C/". The closing slash
// lets file names be appended directly.
std::string ResLoadHelper::GetResServerURLAbs()
{
    std::string& root = Cached().ResServerURLAbs;
    if (root.empty())
        root = StringFormat("{0}/{1}/{2}_{3}/", ResUpdateControler::ResServerURL(), ResUpdateControler::AppName(),
                            ResUpdateControler::Platform(), ResUpdateControler::Channel());
    return root;
}

std::string ResLoadHelper::GetStreamingAssetPath()
{
    std::string& root = Cached().StreamingAssetsPath;
    if (root.empty()) {
        root = Engine::Application::StreamingAssetsPath();
        // The root is given exactly one added slash when it has none, as GetBuildInURLAbs appends
        // its folder without a separator.
        if (!root.ends_with('/'))
            root += '/';
    }
    return root;
}

// Built on the streaming root, which this call fills as well if it is still empty. File names
// follow without a separator, so s_ResBuildInPath has to end in a slash.
std::string ResLoadHelper::GetBuildInURLAbs()
{
    std::string& root = Cached().BuildInURLAbs;
    if (root.empty())
        root = GetStreamingAssetPath() + ResUpdateControler::s_ResBuildInPath;
    return root;
}

// As with the built-in root, s_ResCachePath has to bring its own closing slash; only the one
// before it is added here.
std::string ResLoadHelper::GetCachedURLAbs()
{
    std::string& root = Cached().CachedURLAbs;
    if (root.empty())
        root = Engine::Application::PersistentDataPath() + "/" + ResUpdateControler::s_ResCachePath;
    return root;
}

// The four config bundles have the same file name under the server, built-in and cache roots, so
// changing one of these constants moves all three paths. The server list and the notice have a
// server path only.
std::string ResLoadHelper::GetResVersionFileURL() { return GetResServerURLAbs() + ResUpdateControler::s_ResVersionZip; }
std::string ResLoadHelper::GetAssetDBFileURL() { return GetResServerURLAbs() + ResUpdateControler::s_AssetDBZip; }
std::string ResLoadHelper::GetResCacheFileURL() { return GetResServerURLAbs() + ResUpdateControler::s_ResCacheZip; }
std::string ResLoadHelper::GetResSheetFileURL() { return GetResServerURLAbs() + ResUpdateControler::s_ResSheetZip; }
std::string ResLoadHelper::GetServerListFileURL()
{
    return GetResServerURLAbs() + ResUpdateControler::s_ServerListFile;
}
std::string ResLoadHelper::GetNoticeConfigFileURL()
{
    return GetResServerURLAbs() + ResUpdateControler::s_NoticeConfigFile;
}
std::string ResLoadHelper::GetBuildInResVersionFileURL()
{
    return GetBuildInURLAbs() + ResUpdateControler::s_ResVersionZip;
}
std::string ResLoadHelper::GetBuildInAssetDBFileURL() { return GetBuildInURLAbs() + ResUpdateControler::s_AssetDBZip; }
std::string ResLoadHelper::GetBuildInResCacheFileURL()
{
    return GetBuildInURLAbs() + ResUpdateControler::s_ResCacheZip;
}
std::string ResLoadHelper::GetBuildInResSheetFileURL()
{
    return GetBuildInURLAbs() + ResUpdateControler::s_ResSheetZip;
}
std::string ResLoadHelper::GetCachedResVersionFileURL()
{
    return GetCachedURLAbs() + ResUpdateControler::s_ResVersionZip;
}
std::string ResLoadHelper::GetCachedAssetDBFileURL() { return GetCachedURLAbs() + ResUpdateControler::s_AssetDBZip; }
std::string ResLoadHelper::GetCachedResCacheFileURL() { return GetCachedURLAbs() + ResUpdateControler::s_ResCacheZip; }
std::string ResLoadHelper::GetCachedResSheetFileURL() { return GetCachedURLAbs() + ResUpdateControler::s_ResSheetZip; }

// A null row is logged and gives an empty string, which the caller has to tell from a real URL.
std::string ResLoadHelper::GetResABURL(const ResVersionData* resInfo)
{
    if (!resInfo) {
        Log("GetResABURL ResVersionData null");
        return {};
    }
    return GetResServerURLAbs() + resInfo->m_AssetBundleName;
}

std::string ResLoadHelper::TimeStamp()
{
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // localtime_r fills the local struct, where localtime would use a buffer shared by the whole
    // process.
    localtime_r(&now, &local);
    char text[32];
    // The 24-hour clock: on the 12-hour clock a request at 15:04 carries the
    // stamp of one at 03:04, so a cache between client and server could hand
    // back the older answer the stamp is there to avoid.
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &local);
    return text;
}

// "x.ab" becomes "x.ab?time=" plus the stamp, and "x.ab?v=1" becomes "x.ab?v=1&time=" plus the
// stamp. The stamp counts whole seconds, so two requests within one second get the same URL.
std::string ResLoadHelper::GetDynamicUrl(const std::string& url)
{
    if (!ResUpdateControler::s_UseDynmaicUrl)
        return url;
    // A second "?" would run into the value of the query's last parameter.
    return url + (url.find('?') == std::string::npos ? "?time=" : "&time=") + TimeStamp();
}

// Knows the four config bundles only and compares their names exactly; any other name gives false,
// even if its file is in the cache.
bool ResLoadHelper::IsConfigABCached(std::string_view abName)
{
    if (abName == ResUpdateControler::s_ResVersionZip)
        return ResUpdateControler::IsResVersionConfigCached();
    if (abName == ResUpdateControler::s_AssetDBZip)
        return ResUpdateControler::IsAssetDBConfigCached();
    if (abName == ResUpdateControler::s_ResCacheZip)
        return ResUpdateControler::IsResCacheConfigCached();
    if (abName == ResUpdateControler::s_ResSheetZip)
        return ResUpdateControler::IsResSheetConfigCached();
    return false;
}

// True only for a bundle that the client's list names, that is not marked built in and whose file
// is on disk. A built-in bundle therefore gives false.
bool ResLoadHelper::IsResABCached(const std::string& abName, const std::string& md5)
{
    (void)md5;
    const ClientResVersionData* entry = ClientResVersionProvider::Instance().GetDataByName(abName);
    return entry && !entry->m_IsBuildIn && FileExists(GetCachedURLAbs() + abName);
}

// Not the opposite of IsResABCached: a built-in bundle with a matching MD5 is not cached and still
// needs no update.
bool ResLoadHelper::IsResNeedUpdate(const std::string& abName, const std::string& md5)
{
    const ClientResVersionData* entry = ClientResVersionProvider::Instance().GetDataByName(abName);
    if (!entry)
        return true;
    if (!AsciiCase::Equals(entry->m_MD5, md5))
        return true;
    // The list alone is not enough for a downloaded bundle: if its file has been deleted, it is
    // fetched again. A built-in one has no cache file to look for.
    return !entry->m_IsBuildIn && !FileExists(GetCachedURLAbs() + abName);
}

// Summed in 64 bits, since three bundles of 1.5 GB already exceed 32. An id without a row adds
// nothing. The download loop adds up the same m_Size values, so its share of this total reaches 1
// when all bundles are in.
std::uint64_t ResLoadHelper::CaculateABSize(const std::vector<int>& ids)
{
    std::uint64_t total = 0;
    for (int id : ids)
        if (const ResVersionData* row = ResVersionProvider::Instance().GetDataById(id))
            total += static_cast<std::uint64_t>(row->m_Size);
    return total;
}

// A miss is logged and returned as null, so callers must check the result; the lookup by name
// below does the same.
const ResVersionData* ResLoadHelper::GetResVersionDataByAssetId(int resId)
{
    const ResVersionData* row = ResVersionProvider::Instance().GetDataById(resId);
    if (!row)
        Log("GetResVersionDataByAssetId GetResVersionData failed resId:" + std::to_string(resId));
    return row;
}

const ResVersionData* ResLoadHelper::GetResVersionDataByAssetName(const std::string& resName)
{
    const ResVersionData* row = ResVersionProvider::Instance().GetDataByAssetName(resName);
    if (!row)
        Log("GetResVersionDataByAssetId GetResVersionData failed resName:" + resName);
    return row;
}

// "ui/a.prefab" becomes "assets/resources/ui/a.prefab", while "assets/ui/a.prefab" stays as it is.
// The prefix test is case-sensitive.
std::string ResLoadHelper::ConvertResourceAssetPathToAbs(const std::string& path)
{
    return path.starts_with("assets/") ? path : "assets/resources/" + path;
}

// A null or empty list matches nothing, but an empty pattern in the list matches every path.
// CheckFilePatternStartsWith follows the same rules.
bool ResLoadHelper::CheckFilePatternEndWith(std::string_view filePath, const std::vector<std::string>* patterns)
{
    if (!patterns)
        return false;
    for (const std::string& pattern : *patterns)
        if (filePath.ends_with(pattern))
            return true;
    return false;
}

bool ResLoadHelper::CheckFilePatternStartsWith(std::string_view filePath, const std::vector<std::string>* patterns)
{
    if (!patterns)
        return false;
    for (const std::string& pattern : *patterns)
        if (filePath.starts_with(pattern))
            return true;
    return false;
}

// Cuts at the last dot and keeps the folders: "ui/a.b.prefab" gives "ui/a.b".
std::string ResLoadHelper::GetFullNameWithoutExtention(const std::string& asset)
{
    std::size_t dot = asset.rfind('.');
    return dot == std::string::npos ? asset : asset.substr(0, dot);
}

// Drops both folders and extension: "assets/scenes/city.scene" gives "city".
std::string ResLoadHelper::ConvertSceneName(const std::string& scenePath)
{
    return std::filesystem::path(scenePath).stem().string();
}

// Writes to both the game's log and the system log. The message is passed as an argument, not as
// the format, so it may contain braces of its own.
void ResLoadHelper::Log(const std::string& msg)
{
    LogicSystem::LogicLog(msg);
    LogSystem::Info("[ResUpdate] {0}", msg);
}

void ResLoadHelper::ErrLog(const std::string& msg)
{
    LogicSystem::LogicErrorLog(msg);
    LogSystem::Error("[ResUpdate] {0}", msg);
}

// builtIn must not be null, as it is turned into a std::string when the dictionary gives an empty
// text.
std::string ResLoadHelper::DictText(int id, const char* builtIn)
{
    std::string text = StrDictionaryProvider::Instance().GetDictString(id);
    return text.empty() ? std::string(builtIn) : text;
}
