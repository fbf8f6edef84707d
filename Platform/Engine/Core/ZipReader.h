#pragma once
// Read-only access to a zip archive on disk or in memory, through libzip
// (internal to the engine).  Entry names are checked when the archive is
// opened: a name that is absolute, uses backslashes or a drive letter, or
// climbs out with "..", is refused and left out of the entry list.
// Consistency of the archive is checked on open and each entry's checksum
// when it is read.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct zip;

namespace Engine::Detail {

class ZipReader {
public:
    // Refuses entries larger than this (a guard against archives that
    // claim huge sizes).
    static constexpr std::uint64_t MaxEntrySize = 512ull * 1024 * 1024;

    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    static std::unique_ptr<ZipReader> OpenFile(const std::string& path, std::string& error);
    static std::unique_ptr<ZipReader> OpenMemory(std::string bytes, std::string& error);

    // Entry names in the archive's order, files only.
    const std::vector<std::string>& Names() const { return m_Names; }
    // Names refused as unsafe, for the caller to report.
    const std::vector<std::string>& Refused() const { return m_Refused; }
    // The entry's bytes, read straight into `bytes` (whose room is reused);
    // refused, with `bytes` left empty, when it is larger than `limit` or
    // MaxEntrySize, than its stored bytes can hold, or than what is left of
    // the total set by LimitTotal, or when it fails its checksum.
    bool Read(std::string_view name, std::string& bytes, std::string& error, std::uint64_t limit = MaxEntrySize) const;
    // Caps what all reads together may inflate, each entry counted once, at
    // its first read; unlimited unless set.
    void LimitTotal(std::uint64_t bytes) { m_TotalLimit = bytes; }

    static bool IsSafeEntryName(std::string_view name);

private:
    ZipReader() = default;
    bool Index(std::string& error);

    zip* m_Archive = nullptr;
    std::string m_Memory;
    std::vector<std::string> m_Names;
    std::vector<std::uint64_t> m_Indices;
    std::vector<std::string> m_Refused;
    // Position in m_Names by name, the first of a name winning.
    std::unordered_map<std::string_view, std::size_t> m_Positions;
    std::uint64_t m_TotalLimit = UINT64_MAX;
    mutable std::uint64_t m_Inflated = 0;
    mutable std::unordered_set<std::uint64_t> m_Counted;
};

}
