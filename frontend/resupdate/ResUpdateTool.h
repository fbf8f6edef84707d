#pragma once
// The file-level operations the updater's loaders share: opening a cached
// asset bundle, storing a downloaded resource in the cache (unzipped when
// it came zipped) and recording it in the client resource list, finding
// what needs a download, the sizes and speeds of the loading tip, the MD5
// of downloaded bytes, the data-file extraction of the resource sheet, and
// the channel name.  Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Core/Routine.h"

class ResAsyncInfo;
namespace Engine {
class AssetBundle;
}

class ResUpdateTool {
public:
    static std::shared_ptr<Engine::AssetBundle> LoadAssetBundle(const std::string& abUrl);
    // Stores bytes under the cache root + abName.  Refuses a name that is
    // rooted or climbs out of the cache root.  false on failure (logged),
    // the client list and DownLoadNum then unchanged.
    static bool SaveCacheAB(const std::optional<std::string_view>& bytes, const std::string& abName,
                            const std::string& md5, bool isUnzip);
    static bool SearchUpgradeRes(std::vector<int>& list);
    static std::string FormatNumber(double x);
    static std::string FormatSpeed(double s);
    // Lower-case hexadecimal MD5 of the bytes.
    static std::string Md5Hex(std::string_view bytes);
    static Engine::Routine ExtractResSheet(std::shared_ptr<ResAsyncInfo> info,
                                           std::shared_ptr<Engine::AssetBundle> bundle);
    static std::string GetChannelName();
    static void SetChannelNameByChannelId(const std::string& id);
    static void CleanUpdatedResVersion() { }
    // The store channel id whose builds carry their own channel name.
    static constexpr const char* c_StoreChannelId = "1001";
    static constexpr const char* c_StoreChannelName = "store";
};
