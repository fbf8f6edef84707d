#pragma once
// The static hub of the resource updater: its settings and file names, the
// loaded version files, the flags the update steps pass to each other, the
// progress range, the reconnect count and the last error code.  It starts
// the version check and the update on the task host, and installs its
// operations into the bridge's hooks.  Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Common/Foundation/Delegate.h"
#include "frontend/resupdate/ResUpdateError.h"
#include "frontend/resupdate/VersionInfo.h"

class ResAsyncInfo;

using EventUpdateFailed = MyAction<>;

class ResUpdateControler {
public:
    // Settings.
    static inline bool s_EnableResServer = true;
    static inline bool s_EnableResServerSkip = true;
    static inline int s_ReconnectSkipNumMax = 3;
    static inline bool s_UseDynmaicUrl = true;
    static inline bool s_EnableZip = true;
    static inline bool s_EnableWeakCheck = true;
    static constexpr const char* s_ConfigSplit = ";|";
    static inline int s_AsyncCoroutineMax = 2;
    static constexpr const char* s_DefaultChannelName = "official";
    static inline std::string s_ChannelName = s_DefaultChannelName;
    // Set from the command line: replaces the client version's ResServerURL.
    static inline std::string s_ResServerOverride;
    static constexpr const char* s_DefaultForceDownloadUrl =
        "http://download.mecha-client.invalid/zq/qor_{0}_{1}_ab.apk";
    static constexpr const char* s_VersionInfoFormat = "版本号:{0}.{1}.{2} ({3}.{4})";

    // File names and folders.
    static constexpr const char* s_ClientVersionFile = "ClientVersion.txt";
    static constexpr const char* s_ServerVersionFile = "ServerVersion.txt";
    static constexpr const char* s_ResVersionFile = "ResVersion_ab.txt";
    static constexpr const char* s_ResVersionZip = "ResVersion.ab";
    static constexpr const char* s_AssetDBZip = "AssetDB.ab";
    static constexpr const char* s_ResCacheFile = "ResCache_ab.txt";
    static constexpr const char* s_ResCacheZip = "ResCache.ab";
    static constexpr const char* s_ServerListFile = "ServerConfig.txt";
    static constexpr const char* s_NoticeConfigFile = "Notice.txt";
    static constexpr const char* s_ResBuildInPath = "ResFile/";
    static constexpr const char* s_ResCachePath = "ResFile/";
    static constexpr const char* s_ResVersionClientFile = "ClientResVersion_ab.txt";
    static constexpr const char* s_ResVersionClientFormat = "{0}\t{1}\t{2}";
    static constexpr const char* s_ResVersionClientHeader = "Name\tMD5\tIsBuildIn";
    static constexpr const char* s_ResSheetFile = "list.txt";
    static constexpr const char* s_ResSheetZip = "ResSheet.ab";
    static constexpr const char* s_ResSheetPattern = ".txt;.map;.dsl;.tmx";
    static constexpr const char* s_ResSheetCachePath = "DataFile/";

    // Version records.
    static inline std::optional<VersionInfo> BuildinClientVersionInfo;
    static inline std::optional<VersionInfo> PersistClientVersionInfo;
    static inline std::optional<VersionInfo> ClientVersionInfo;
    static inline std::optional<VersionInfo> ServerVersionInfo;

    // Run state.
    static inline ResUpdateError s_UpdateError = ResUpdateError::None;
    static inline bool IsNeedUpdate = false;
    static inline bool IsNeedPauseUpdate = false;
    static inline bool IsNeedLoadConfig = false;
    static inline bool IsNeedSyncPackage = false;
    static inline std::int32_t DownLoadNum = 0;
    static inline float ProgressStart = 0.0f;
    static inline float ProgressMax = 1.0f;
    static inline int ProgressBarType = 0;
    static inline std::int32_t TargetChapter = 0;
    static inline std::int32_t ReconnectNum = 0;
    static inline EventUpdateFailed HandleUpdateFailed;

    // Properties over the live client version; each setter saves the file.
    // They throw ClientException before the client version is loaded, and
    // pass a failed save on (the new value stays in memory).
    static std::string ClientVersion();
    static void SetClientVersion(const std::string& version);
    static std::string ResServerURL();
    static void SetResServerURL(const std::string& url);
    static std::string AppName();
    static void SetAppName(const std::string& name);
    static std::string Platform();
    static void SetPlatform(const std::string& platform);
    static std::string Channel();
    static void SetChannel(const std::string& channel);
    static std::int32_t CurChapter();
    static void SetCurChapter(std::int32_t chapter);
    static bool IsResVersionConfigCached();
    static void SetIsResVersionConfigCached(bool value);
    static bool IsAssetDBConfigCached();
    static void SetIsAssetDBConfigCached(bool value);
    static bool IsResCacheConfigCached();
    static void SetIsResCacheConfigCached(bool value);
    static bool IsResSheetConfigCached();
    static void SetIsResSheetConfigCached(bool value);

    static bool InitContext();
    static std::shared_ptr<ResAsyncInfo> DetectVersion();
    static std::shared_ptr<ResAsyncInfo> StartUpdate(int targetChapter);
    static std::shared_ptr<ResAsyncInfo> StartUpdateChapter(int targetChapter);
    static std::shared_ptr<ResAsyncInfo> RequestConfig();
    static std::shared_ptr<ResAsyncInfo> LoadConfigAsync();

    static void InitUpdate();
    static void ExitUpdate();
    static void SetUpdateProgressRange(float start, float max, int progressBarType);
    static void OnUpdateProgress(float progress);
    static void OnUpdateTip(const std::string& tip);
    static void OnUpdateRandomTip();
    static void OnUpdateFailed();
    static int GetUpdateError() { return static_cast<int>(s_UpdateError); }
    static bool GetEnableResServerSkip() { return s_EnableResServerSkip; }
    static int GetReconnectSkipNumMax() { return s_ReconnectSkipNumMax; }
    static int GetReconnectNum() { return ReconnectNum; }
    static void IncReconnectNum() { ++ReconnectNum; }
    static void ResetReconnectNum() { ReconnectNum = 0; }
    static void OnUpdateVersionInfo();
    static void OnUpdateCompleted(bool isdownload);
    // The player's answer to the new-package question: on yes, opens the
    // package address in the browser and quits.
    static void OnForceDownload(bool selected);
    // The address OnForceDownload opens.
    static std::string ForceDownloadAddress();

    // Back to the starting state (tests).
    static void Reset();

private:
    static VersionInfo& Live();
    static void SaveLive();
};
