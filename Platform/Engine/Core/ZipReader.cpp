/*
 * Opens a zip archive through libzip, from a path or from bytes the reader keeps, and indexes its
 * entry names before the reader is handed out. Read finds a name in that index, holds the declared
 * size against the format's ceiling, the per-entry limit and the shared total, and only then makes
 * room and inflates. Failures come back as a null reader or false, with the reason in `error`.
 * Reads are const but still advance the running total.
 */
#include "Platform/Engine/Core/ZipReader.h"

#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>

namespace Engine::Detail {

namespace {

// Deflate turns one stored bit into at most one 258-byte match; 1032 to 1
// is the format's own ceiling.
constexpr std::uint64_t MaxDeflateRatio = 1032;
// Where the ratio is unknown, the buffer starts at this and doubles as the
// bytes arrive, so a false size never reserves memory by itself.
constexpr std::size_t UnboundedFirstRead = 1 << 20;

std::string ErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // Copied into a string first, because the text may belong to the error object that the next
    // line releases.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}

ZipReader::~ZipReader()
{
    // Null when opening from memory failed early. The body runs before the members are destroyed,
    // so m_Memory still exists while libzip lets go of it.
    if (m_Archive)
        zip_discard(m_Archive);
}

bool ZipReader::IsSafeEntryName(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return false;
    // Refuses any name with a colon in second place, so "C:x" and also "a:b".
    if (name.size() >= 2 && name[1] == ':')
        return false;
    std::size_t start = 0;
    // After a trailing slash `start` equals the size; the last part is then empty and the loop
    // breaks. Only a whole part counts: "a/../b" is refused, "a..b" passes.
    while (start <= name.size()) {
        std::size_t slash = name.find('/', start);
        std::string_view part =
            name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part == "..")
            return false;
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    return true;
}

std::unique_ptr<ZipReader> ZipReader::OpenFile(const std::string& path, std::string& error)
{
    // With an error code, a missing path doesn't throw here but goes on to zip_open, which
    // supplies the message.
    std::error_code sizeError;
    if (std::filesystem::is_regular_file(path, sizeError) && std::filesystem::file_size(path, sizeError) == 0) {
        error = "the archive is empty";
        return nullptr;
    }
    int code = 0;
    zip* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        error = ErrorText(code);
        return nullptr;
    }
    std::unique_ptr<ZipReader> reader(new ZipReader());
    // From here the reader owns the archive, so a failed Index closes it through the destructor.
    reader->m_Archive = archive;
    if (!reader->Index(error))
        return nullptr;
    return reader;
}

std::unique_ptr<ZipReader> ZipReader::OpenMemory(std::string bytes, std::string& error)
{
    // libzip takes no bytes for an archive without entries; a bundle is never that.
    if (bytes.empty()) {
        error = "the archive is empty";
        return nullptr;
    }
    std::unique_ptr<ZipReader> reader(new ZipReader());
    // Moved in before the source is made: libzip reads this buffer in place and, given 0 for its
    // free flag, never frees it. It must stay unchanged as long as the archive is open.
    reader->m_Memory = std::move(bytes);
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* source = zip_source_buffer_create(reader->m_Memory.data(), reader->m_Memory.size(), 0, &zipError);
    if (!source) {
        error = zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        return nullptr;
    }
    zip* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError);
    if (!archive) {
        error = zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        // libzip takes over the source only when the open succeeds, so on failure it is still ours
        // to free.
        zip_source_free(source);
        return nullptr;
    }
    zip_error_fini(&zipError);
    reader->m_Archive = archive;
    if (!reader->Index(error))
        return nullptr;
    return reader;
}

bool ZipReader::Index(std::string& error)
{
    zip_int64_t count = zip_get_num_entries(m_Archive, 0);
    if (count < 0) {
        error = "cannot count the entries";
        return false;
    }
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(m_Archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
            error = "cannot read entry " + std::to_string(i) + ": " + zip_strerror(m_Archive);
            return false;
        }
        std::string name = stat.name;
        // A trailing slash marks a directory. An empty name falls through to the check below and
        // is refused.
        if (!name.empty() && name.back() == '/')
            continue;
        if (!IsSafeEntryName(name)) {
            m_Refused.push_back(std::move(name));
            continue;
        }
        // The two lists grow together, since skipped entries make positions differ from archive
        // indices: "a/", "x", "../y", "z" give names x and z with indices 1 and 3.
        m_Names.push_back(std::move(name));
        m_Indices.push_back(static_cast<std::uint64_t>(i));
    }
    // Views into m_Names, which no longer grows.
    m_Positions.reserve(m_Names.size());
    // emplace leaves an existing key alone, so a repeated name stays in m_Names but reads as its
    // first entry.
    for (std::size_t position = 0; position < m_Names.size(); ++position)
        m_Positions.emplace(m_Names[position], position);
    return true;
}

bool ZipReader::Read(std::string_view name, std::string& bytes, std::string& error, std::uint64_t limit) const
{
    bytes.clear();
    auto found = m_Positions.find(name);
    if (found == m_Positions.end()) {
        error = "no entry " + std::string(name);
        return false;
    }
    zip_uint64_t index = m_Indices[found->second];
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(m_Archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        error = "cannot read the size of " + std::string(name);
        return false;
    }
    // Stored bytes can hold at most themselves, deflated ones at most
    // MaxDeflateRatio times themselves; other methods are read without
    // trusting the size until the bytes are there.
    bool bounded = false;
    if ((stat.valid & ZIP_STAT_COMP_SIZE) && (stat.valid & ZIP_STAT_COMP_METHOD) &&
        (stat.comp_method == ZIP_CM_STORE || stat.comp_method == ZIP_CM_DEFLATE)) {
        std::uint64_t most = stat.comp_size;
        // Ten deflated bytes may declare up to 10 * 1032 + 1024 = 11344. The division beforehand
        // keeps the product from wrapping for huge stored sizes.
        if (stat.comp_method == ZIP_CM_DEFLATE)
            most = stat.comp_size > (UINT64_MAX - 1024) / MaxDeflateRatio ? UINT64_MAX
                                                                          : stat.comp_size * MaxDeflateRatio + 1024;
        if (stat.size > most) {
            error = std::string(name) + " declares " + std::to_string(stat.size) + " bytes, more than its " +
                    std::to_string(stat.comp_size) + " stored bytes can hold";
            return false;
        }
        bounded = true;
    }
    // A caller can lower the ceiling but not raise it.
    limit = std::min(limit, MaxEntrySize);
    if (stat.size > limit) {
        error = std::string(name) + " inflates to " + std::to_string(stat.size) + " bytes, over the limit of " +
                std::to_string(limit) + " bytes";
        return false;
    }
    if (!m_Counted.contains(index)) {
        if (stat.size > m_TotalLimit - m_Inflated) {
            error = std::string(name) + " inflates to " + std::to_string(stat.size) +
                    " bytes, and the bundle may inflate " + std::to_string(m_TotalLimit) + " bytes in all";
            return false;
        }
        // Charged before inflating, so an entry that fails later stays counted. With a total of
        // 100, reading a 60-byte entry twice costs 60, and a new one of 50 is then refused.
        m_Inflated += stat.size;
        m_Counted.insert(index);
    }
    zip_file_t* file = zip_fopen_index(m_Archive, index, 0);
    if (!file) {
        error = "cannot open " + std::string(name) + ": " + zip_strerror(m_Archive);
        return false;
    }
    auto expected = static_cast<std::size_t>(stat.size);
    // Straight into the caller's string: a loop over the entries reuses one room.
    std::string& content = bytes;
    // An unbounded entry declaring 3 MiB gets 1 MiB, then 2, then 3, each step taken only once the
    // room before it is full.
    content.resize(bounded ? expected : std::min(expected, UnboundedFirstRead));
    // Callers build the reason before this runs, which matters because zip_file_strerror needs the
    // file still open.
    auto fail = [&](std::string reason) {
        error = std::move(reason);
        zip_fclose(file);
        bytes.clear();
        return false;
    };
    std::size_t filled = 0;
    while (filled < expected) {
        if (filled == content.size())
            content.resize(std::min(expected, content.size() * 2));
        zip_int64_t got = zip_fread(file, content.data() + filled, content.size() - filled);
        if (got < 0)
            return fail("cannot read " + std::string(name) + ": " + zip_file_strerror(file));
        // An early end leaves `filled` short, which the check after the loop reports.
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    // Reading past the end lets libzip check the entry's checksum.
    char probe;
    zip_int64_t extra = zip_fread(file, &probe, 1);
    // A negative `extra` is a read error such as a bad checksum; 1 means more data than declared.
    // On success the string is exactly `expected` long, so it needs no trimming.
    if (filled != expected || extra != 0)
        return fail(std::string(name) +
                    (extra < 0 ? std::string(": ") + zip_file_strerror(file) : " does not have its stated size"));
    zip_fclose(file);
    return true;
}

}
