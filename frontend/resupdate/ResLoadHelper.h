#pragma once
// How the resource updater names its files: the resource server root, the
// package's built-in root and the cache root, the files under them, the
// tests that decide whether a bundle is cached or must be downloaded, the
// time stamp on server addresses, path conversions and the updater's log.
// The roots are built once, on first use (ResetRoots for tests).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ResVersionData;

class ResLoadHelper {
public:
    static std::string GetResServerURLAbs();
    static std::string GetStreamingAssetPath();
    static std::string GetBuildInURLAbs();
    static std::string GetCachedURLAbs();

    static std::string GetResVersionFileURL();
    static std::string GetAssetDBFileURL();
    static std::string GetResCacheFileURL();
    static std::string GetResSheetFileURL();
    static std::string GetServerListFileURL();
    static std::string GetNoticeConfigFileURL();
    static std::string GetBuildInResVersionFileURL();
    static std::string GetBuildInAssetDBFileURL();
    static std::string GetBuildInResCacheFileURL();
    static std::string GetBuildInResSheetFileURL();
    static std::string GetCachedResVersionFileURL();
    static std::string GetCachedAssetDBFileURL();
    static std::string GetCachedResCacheFileURL();
    static std::string GetCachedResSheetFileURL();
    static std::string GetResABURL(const ResVersionData* resInfo);

    // url + "?time=yyyyMMddHHmmss" (24-hour local time), with "&" in place
    // of "?" when the url already has a query; unchanged when stamps are off.
    static std::string GetDynamicUrl(const std::string& url);
    static std::string TimeStamp();

    static bool IsConfigABCached(std::string_view abName);
    static bool IsResABCached(const std::string& abName, const std::string& md5);
    static bool IsResNeedUpdate(const std::string& abName, const std::string& md5);
    static std::uint64_t CaculateABSize(const std::vector<int>& ids);

    static const ResVersionData* GetResVersionDataByAssetId(int resId);
    static const ResVersionData* GetResVersionDataByAssetName(const std::string& resName);

    static std::string ConvertResourceAssetPathToAbs(const std::string& path);
    static bool CheckFilePatternEndWith(std::string_view filePath, const std::vector<std::string>* patterns);
    static bool CheckFilePatternStartsWith(std::string_view filePath, const std::vector<std::string>* patterns);
    static std::string GetFullNameWithoutExtention(const std::string& asset);
    static std::string ConvertSceneName(const std::string& scenePath);

    // The text of string-dictionary entry id, or the built-in text when the
    // table has no text for it (the updater runs before tables may load).
    static std::string DictText(int id, const char* builtIn);

    // The updater's log: the logic log hooks, and the client's log, so that
    // every failure of an update can be read afterwards.
    static void Log(const std::string& msg);
    static void ErrLog(const std::string& msg);

    static void ResetRoots();
};
