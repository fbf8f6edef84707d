#pragma once
// Stored preferences: a key-value store of ints, floats and strings, kept in
// memory and written to a file under the persistent data path by Save (and
// at shut-down).  The file is replaced atomically: the new content goes to a
// temporary file, which is flushed to disk and then renamed over the old
// one, so that a crash at any point leaves either the old file or the new
// one, whole.  Each file ends with an entry count and a checksum; a file
// that fails them (damaged from outside) is reported, set aside as
// "<file>.corrupt", and the store starts empty.
//
// A value read as another type than it was stored as gives the default.
// Any thread may use the store.

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Preferences {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the store if it changed since the last save; false, with an
    // error line, when the file cannot be written (the old file stays).
    static bool Save();
    static bool HasUnsavedChanges();

    // The persistent data path + "/Preferences.kv".
    static std::string FilePath();
    // Forgets what is in memory; the next use reads the file again.
    static void Reload();

    // Points in a save at which a test may stop the process, to show that
    // a crash there loses nothing.
    enum class SaveStage { TemporaryWritten, TemporaryFlushed, BeforeRename };
    static void SetSaveStageHook(std::function<void(SaveStage)> hook);
};

}
