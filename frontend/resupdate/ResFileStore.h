#pragma once
// The file operations of the resource updater: whole-file reads and atomic
// writes (a temporary file beside the target, flushed, then renamed over
// it), so that an interrupted run never leaves a half-written file under a
// name a later run trusts, and the check of names that come from downloaded
// data before they become paths.

#include <string>
#include <string_view>

class ResFileStore {
public:
    // Reads the whole file; false with the reason in error.
    static bool ReadAll(const std::string& path, std::string& bytes, std::string& error);
    // Creates the file's folder when missing, writes bytes to a temporary
    // file, flushes it and renames it over path; false with the reason.
    static bool WriteAtomically(const std::string& path, std::string_view bytes, std::string& error);
    // A name relative to a root that stays under it: not empty, not rooted,
    // no drive letter or backslash, no "." or ".." part, no empty part.
    static bool IsSafeRelativeName(std::string_view name);
    // Names ending so are the stores' temporary files, never trusted.
    static constexpr std::string_view TemporarySuffix = ".part";
};
