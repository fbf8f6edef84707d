/*
 * Packs a single file with libzip and unpacks archives through the engine's ZipReader. Both unpack
 * calls differ only in how they open the reader; the shared Unpack then checks, reads and writes
 * entry by entry. Packing may target the source file's own path, in which case the archive is
 * built beside it and renamed over it at the end. Errors travel as text up to the public methods,
 * which log them.
 */
#include "frontend/resupdate/ZipHelper.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "Platform/Engine/Core/ZipReader.h"
#include "frontend/resupdate/ResFileStore.h"
#include "frontend/resupdate/ResLoadHelper.h"

namespace {
std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty() || folder.ends_with('/'))
        return folder + name;
    return folder + "/" + name;
}

// Sets current to the path in progress, so that the caller can name it in the log. Entries are
// written as they are read, so a failure at a later entry leaves the files written before it in
// place.
bool Unpack(Engine::Detail::ZipReader& reader, const std::string& unZipDir, const std::string& archivePath,
            std::string& current, std::string& error)
{
    // Names the reader itself refused are checked before the loop, so such an archive fails before
    // a single file is written.
    if (!reader.Refused().empty()) {
        error = "the entry \"" + reader.Refused().front() + "\" leaves the folder it unpacks into";
        return false;
    }
    // Caps the sum over all entries; the limit passed to Read below caps each one. Three entries
    // of 400 MiB each pass the 512 MiB entry cap but exceed the 1024 MiB total.
    reader.LimitTotal(ZipHelper::MaxArchiveBytes);
    // One room for every entry's bytes, grown to the largest.
    std::string bytes;
    for (const std::string& name : reader.Names()) {
        if (!ResFileStore::IsSafeRelativeName(name)) {
            error = "the entry \"" + name + "\" leaves the folder it unpacks into";
            return false;
        }
        current = JoinPath(unZipDir, name);
        if (!reader.Read(name, bytes, error, ZipHelper::MaxEntryBytes))
            return false;
        // An entry at the archive's own path replaces the archive, once it is read whole.
        if (!ResFileStore::WriteAtomically(current, bytes, error))
            return false;
    }
    (void)archivePath;
    return true;
}
}

// Compares text only, after turning backslashes into slashes: "a\b" equals "a/b", but "a/./b" does
// not, and letter case counts. The parameters are copies, so the caller's strings stay unchanged.
bool ZipHelper::IsPathEqual(std::string a, std::string b)
{
    std::replace(a.begin(), a.end(), '\\', '/');
    std::replace(b.begin(), b.end(), '\\', '/');
    return a == b;
}

bool ZipHelper::ZipFile(const std::string& targetFilePath, const std::string& zipFilePath)
{
    std::error_code code;
    if (!std::filesystem::is_regular_file(targetFilePath, code)) {
        ResLoadHelper::Log("ZipFile failed. targetFilePath not exist: " + targetFilePath);
        return false;
    }
    // When source and archive share one path, the archive is built under a name with ".zip" added,
    // so the original remains until the finished archive takes its place.
    bool inPlace = IsPathEqual(targetFilePath, zipFilePath);
    std::string archivePath = inPlace ? zipFilePath + ".zip" : zipFilePath;
    auto fail = [&](const std::string& description) {
        ResLoadHelper::Log("ZipFile failed. targetFilePath: " + targetFilePath + " zipFilePath:" + archivePath +
                           " ex:" + description);
        return false;
    };
    std::string content;
    std::string error;
    if (!ResFileStore::ReadAll(targetFilePath, content, error))
        return fail(error);
    // Clears away an earlier archive. The error code is deliberately not looked at, as there may
    // be nothing to remove.
    std::filesystem::remove(archivePath, code);
    int zipError = 0;
    zip_t* archive = zip_open(archivePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &zipError);
    if (!archive)
        return fail("zipfs null");
    // The final 0 tells libzip not to take over the buffer, so content must stay alive and
    // unchanged until zip_close, which is when the data is read and compressed.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    // Only the file name goes into the archive: "data/res/a.txt" is stored as "a.txt".
    std::string entry = std::filesystem::path(targetFilePath).filename().string();
    zip_int64_t index = source ? zip_file_add(archive, entry.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        // A successful zip_file_add takes over the source; after a failed one it still belongs to
        // this code and must be freed.
        if (source)
            zip_source_free(source);
        std::string reason = zip_strerror(archive);
        zip_discard(archive);
        return fail("zos null: " + reason);
    }
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
    // The archive is written out here, so most disk errors show up at this call. A failed close
    // leaves the handle open: its message has to be fetched before zip_discard releases it.
    if (zip_close(archive) != 0) {
        std::string reason = zip_strerror(archive);
        zip_discard(archive);
        return fail(reason);
    }
    if (inPlace) {
        // Must follow a successful close, since the archive file is not complete before that. The
        // rename replaces the source file with its own archive.
        std::filesystem::rename(archivePath, targetFilePath, code);
        if (code)
            return fail(code.message());
    }
    return true;
}

// The reader is given its own copy of the buffer, so memory use includes the whole archive a
// second time while unpacking.
bool ZipHelper::UnzipFile(std::string_view buffer, const std::string& unZipDir)
{
    if (buffer.empty()) {
        ResLoadHelper::Log("UnzipFile failed. ");
        return false;
    }
    std::string current;
    std::string error;
    std::unique_ptr<Engine::Detail::ZipReader> reader =
        Engine::Detail::ZipReader::OpenMemory(std::string(buffer), error);
    // The order matters: a null reader must end the test before it is dereferenced. In that case
    // current is still empty in the log line.
    if (!reader || !Unpack(*reader, unZipDir, {}, current, error)) {
        ResLoadHelper::ErrLog("UnzipFile failed. fileName:" + current + " ex:" + error);
        return false;
    }
    return true;
}

// Tests for the file first, so that a missing archive gets its own message instead of the reader's
// error.
bool ZipHelper::UnzipArchiveFile(const std::string& zipFilePath, const std::string& unZipDir)
{
    std::error_code code;
    if (!std::filesystem::is_regular_file(zipFilePath, code)) {
        ResLoadHelper::Log("UnzipFile failed. zipFilePath not exist: " + zipFilePath);
        return false;
    }
    std::string current;
    std::string error;
    std::unique_ptr<Engine::Detail::ZipReader> reader = Engine::Detail::ZipReader::OpenFile(zipFilePath, error);
    if (!reader || !Unpack(*reader, unZipDir, zipFilePath, current, error)) {
        ResLoadHelper::ErrLog("UnzipFile failed. zipFilePath:" + zipFilePath + " ex:" + error);
        return false;
    }
    return true;
}
