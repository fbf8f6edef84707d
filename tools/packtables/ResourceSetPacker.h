#pragma once
// Packs what a resource server serves, and what a package carries for the
// resource updater, from a data root:
//
//   server: <root>/<AppName>/<Platform>_<Channel>/
//     ServerVersion.txt, ServerConfig.txt (the data root's Client/ServerConfig.txt),
//     ResVersion.ab, ResCache.ab, ResSheet.ab (each a zip holding the bundle
//     of that name, whose text asset is its table or the sheet's files),
//     res/<folder>/<name>.ab (a zip holding <name>.ab, the bundle of one
//     file under the data root's Resources/ folders that are packed).
//   package: <app>/assets/ResFile/ClientVersion.txt, ClientResVersion_ab.txt
//     (no bundle yet: every one counts as to be downloaded) and the three
//     configuration bundles.
//
// The resource version table gives every bundle the MD5 and size of the
// file served.  Everything is written to a temporary file and renamed.

#include <filesystem>
#include <string>
#include <vector>

namespace ResourceSetPacker {

struct Options {
    std::string Version = "1.0.1";
    std::string AppName = "mecha";
    std::string Platform = "android";
    std::string Channel = "official";
    std::string ResServerURL = "http://127.0.0.1";
    int Chapter = 1;
    // Folders under <data root>/Resources whose files become bundles.
    std::vector<std::string> BundleFolders{"UI", "Camera", "Effect"};
};

struct Bundle {
    int Id = 0;
    std::string Name;       // the bundle's name, relative to the server folder
    std::string AssetName;  // the asset inside it
    std::string ShortName;
    std::string Md5;
    std::uint64_t Size = 0;
};

std::filesystem::path ServerFolder(const std::filesystem::path& serverRoot, const Options& options);
std::filesystem::path PackageResFolder(const std::filesystem::path& appFolder);

bool PackServer(const std::filesystem::path& dataRoot, const std::filesystem::path& serverRoot, const Options& options,
                std::vector<Bundle>& bundles, std::string& error);
bool PackPackage(const std::filesystem::path& dataRoot, const std::filesystem::path& appFolder, const Options& options,
                 std::string& error);

// A zip archive of named entries, in memory.
bool ZipInMemory(const std::vector<std::pair<std::string, std::string>>& entries, std::string& bytes,
                 std::string& error);
std::string Md5Hex(const std::string& bytes);

}
