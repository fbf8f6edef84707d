#pragma once
// One version file (ClientVersion.txt, ServerVersion.txt): the version and
// the settings that locate the resource server in "AppSetting", the state
// the updater keeps between runs in "Runtime".  Load and Save throw
// ClientException on a missing or unreadable file, a repeated key, a
// version that does not parse or a "Runtime" value that does not convert.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "frontend/resupdate/VersionNum.h"

class VersionInfo {
public:
    std::string IniFile;
    std::optional<VersionNum> Version;
    std::string Platform;
    std::string AppName;
    std::string Channel;
    std::string ResServerURL;
    std::string ForceDownloadURL;
    std::int32_t CurChapter = 0;
    bool IsResVersionConfigCached = false;
    bool IsAssetDBConfigCached = false;
    bool IsResCacheConfigCached = false;
    bool IsResSheetConfigCached = false;

    void Load(const std::string& iniFile);
    void Load(const std::string& iniFile, std::string_view buffer);
    // Rewrites IniFile, keeping the keys this class does not know.
    void Save() const;

private:
    void Fill(const class ConfigFile& config);
};
