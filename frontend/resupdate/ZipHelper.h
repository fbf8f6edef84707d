#pragma once
// Packs one file into a zip archive and unpacks an archive, in memory or on
// disk, into a folder.  Unpacking refuses the whole archive when an entry's
// name is rooted or climbs out of the folder, caps each entry and the whole
// archive, treats a short read as an error, and writes each file through a
// temporary file renamed into place, so that no half-written file is left
// under an entry's name.  Failures are logged and give false.

#include <cstdint>
#include <string>
#include <string_view>

class ZipHelper {
public:
    static constexpr std::uint64_t MaxEntryBytes = 512ull * 1024 * 1024;
    static constexpr std::uint64_t MaxArchiveBytes = 1024ull * 1024 * 1024;

    static bool ZipFile(const std::string& targetFilePath, const std::string& zipFilePath);
    static bool UnzipFile(std::string_view buffer, const std::string& unZipDir);
    static bool UnzipArchiveFile(const std::string& zipFilePath, const std::string& unZipDir);

    static bool IsPathEqual(std::string a, std::string b);
};
