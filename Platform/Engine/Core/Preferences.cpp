/*
 * Holds a map of typed values behind one mutex, reads it from its file on first use and writes it
 * back as checksummed text. Nearly every public call goes through WithState, which takes the lock
 * and lets EnsureLoaded bring the map in line with the current file path before the call's own
 * step runs. Changes touch just the map and set a dirty flag. Save, or a move of the data path,
 * turns the map into text with Serialize and hands it to WriteAtomically; Parse is the strict
 * inverse that a load relies on. Reload and SetSaveStageHook take the lock themselves, so neither
 * reads nor writes the file.
 */
#include "Platform/Engine/Core/Preferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <variant>

#include "Platform/Engine/Core/AddressReader.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Core/Console.h"

namespace Engine {

namespace {

constexpr std::string_view kHeader = "MechaClientPreferences 1";
constexpr std::string_view kFileName = "Preferences.kv";

using Value = std::variant<int, float, std::string>;

// The fields are read and written with m_Mutex held. The mutex is not recursive, so code that runs
// under it must not call back into Preferences.
struct PreferenceState {
    std::mutex m_Mutex;
    bool m_Loaded = false;
    // True once a change has been made that m_LoadedFrom has not received. It is not a comparison
    // with the file: setting a value and then setting it back leaves it true.
    bool m_Dirty = false;
    // The file m_Values belongs to. Kept apart from FilePath(), which may give another path by the
    // next call; unsaved values still have to go to this one.
    std::string m_LoadedFrom;
    // std::less<> lets find take a string_view without building a std::string. The sorted order
    // also makes equal contents serialize to equal text.
    std::map<std::string, Value, std::less<>> m_Values;
    // Called in the middle of a save with the lock held, so a hook that uses the store would
    // deadlock.
    std::function<void(Preferences::SaveStage)> m_Hook;
};

PreferenceState& State()
{
    static PreferenceState s_State;
    return s_State;
}

// Appends to `out` without clearing it. Tabs and newlines separate fields and lines in the file,
// so none may appear raw inside a key or string: a, tab, b is written as the four characters a,
// backslash, t, b. The backslash itself is doubled to keep the way back unambiguous.
void Escape(std::string_view text, std::string& out)
{
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out.push_back(c);
        }
    }
}

// Inverse of Escape, except that it replaces `out`. On false, `out` holds the part decoded so far
// and is not to be used.
bool Unescape(std::string_view text, std::string& out)
{
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out.push_back(text[i]);
            continue;
        }
        // A backslash as the last character has nothing to escape; Escape cannot produce one.
        if (++i == text.size())
            return false;
        switch (text[i]) {
        case '\\':
            out.push_back('\\');
            break;
        case 't':
            out.push_back('\t');
            break;
        case 'n':
            out.push_back('\n');
            break;
        case 'r':
            out.push_back('\r');
            break;
        default:
            return false;
        }
    }
    return true;
}

// CRC-32 from zlib, used alike for writing and checking, so both sides must pass exactly the same
// bytes.
std::uint32_t Checksum(std::string_view text)
{
    return static_cast<std::uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
}

// One line per entry: type letter, tab, escaped key, tab, value. A change of format here needs the
// same change in Parse.
std::string Serialize(const std::map<std::string, Value, std::less<>>& values)
{
    std::string text(kHeader);
    text.push_back('\n');
    for (const auto& [key, value] : values) {
        char buffer[48];
        if (const int* i = std::get_if<int>(&value)) {
            text += "i\t";
            Escape(key, text);
            std::snprintf(buffer, sizeof buffer, "\t%d\n", *i);
            text += buffer;
        } else if (const float* f = std::get_if<float>(&value)) {
            text += "f\t";
            Escape(key, text);
            // Nine significant digits are enough for a float to read back as the same value: 0.1f
            // is written as 0.100000001.
            std::snprintf(buffer, sizeof buffer, "\t%.9g\n", static_cast<double>(*f));
            text += buffer;
        } else {
            text += "s\t";
            Escape(key, text);
            text.push_back('\t');
            Escape(std::get<std::string>(value), text);
            text.push_back('\n');
        }
    }
    char trailer[64];
    // The checksum is taken before the trailer is appended, so it covers the header and the
    // entries but not the end line. An empty store is the header line followed by an end line with
    // count 0.
    std::snprintf(trailer, sizeof trailer, "end\t%zu\t%08x\n", values.size(), Checksum(text));
    return text + trailer;
}

bool ParseInt(const std::string& text, int& out)
{
    if (text.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    // Where long has 64 bits, 2147483648 parses without an error from strtol, so the range check
    // is what rejects it. The test of *end rejects trailing characters, as in "12x".
    if (errno != 0 || *end != '\0' || value < INT32_MIN || value > INT32_MAX)
        return false;
    out = static_cast<int>(value);
    return true;
}

bool ParseFloat(const std::string& text, float& out)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return *end == '\0';
}

// Fills `values` from the file's text; false with a reason when it is damaged.
bool Parse(std::string_view text, std::map<std::string, Value, std::less<>>& values, std::string& reason)
{
    if (text.substr(0, kHeader.size()) != kHeader || text.size() == kHeader.size() || text[kHeader.size()] != '\n') {
        reason = "it does not start with the preferences header";
        return false;
    }
    // Searched from the back because a key may end in "end" and be followed by its tab. In a file
    // cut short after such a key, the match does not follow a newline and is refused.
    std::size_t end = text.rfind("end\t");
    if (end == std::string_view::npos || (end > 0 && text[end - 1] != '\n') || text.back() != '\n') {
        reason = "it has no end line (cut short?)";
        return false;
    }
    std::string_view body = text.substr(0, end);
    std::string_view trailer = text.substr(end, text.size() - end - 1);
    std::size_t count = 0;
    unsigned checksum = 0;
    char extra = 0;
    std::string trailerText(trailer);
    // The %c is there to fail: a result of 2 means both numbers were read and nothing follows the
    // checksum, while 3 means extra characters.
    if (std::sscanf(trailerText.c_str(), "end\t%zu\t%8x%c", &count, &checksum, &extra) != 2) {
        reason = "its end line is malformed";
        return false;
    }
    if (Checksum(body) != checksum) {
        reason = "its checksum does not match";
        return false;
    }
    // Entries gather in a local map, so `values` stays untouched unless every check passes.
    std::map<std::string, Value, std::less<>> read;
    std::size_t at = kHeader.size() + 1;
    while (at < body.size()) {
        // Always finds one: the end line was checked to follow a newline, so the body ends with
        // it.
        std::size_t newline = body.find('\n', at);
        std::string_view line = body.substr(at, newline - at);
        at = newline + 1;
        std::size_t tab1 = line.find('\t');
        // Guards against npos + 1, which wraps to 0 and would search the line from its start.
        std::size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        // Exactly two tabs, the first right after a one-letter type. For i, tab, volume, tab, 80
        // the tabs are at 1 and 8, the key is the 6 characters from 2 and the value starts at 9.
        if (tab1 != 1 || tab2 == std::string_view::npos || line.find('\t', tab2 + 1) != std::string_view::npos) {
            reason = "a line is malformed";
            return false;
        }
        std::string key;
        std::string raw;
        if (!Unescape(line.substr(tab1 + 1, tab2 - tab1 - 1), key) || !Unescape(line.substr(tab2 + 1), raw)) {
            reason = "a line has a bad escape";
            return false;
        }
        char type = line[0];
        int i = 0;
        float f = 0.0f;
        // A number that fails to parse falls through the chain to the last branch, so it is
        // reported like an unknown type.
        if (type == 'i' && ParseInt(raw, i))
            read[key] = i;
        else if (type == 'f' && ParseFloat(raw, f))
            read[key] = f;
        else if (type == 's')
            read[key] = raw;
        else {
            reason = "a line has a bad type or value";
            return false;
        }
    }
    // Also catches a repeated key, which the map folds into one entry: two lines with the same key
    // give 1 against a count of 2.
    if (read.size() != count) {
        reason =
            "it holds " + std::to_string(read.size()) + " entries where its end line says " + std::to_string(count);
        return false;
    }
    values = std::move(read);
    return true;
}

bool WriteAtomically(const std::string& path, const std::string& text,
                     const std::function<void(Preferences::SaveStage)>& hook, std::string& error);

// Needs the lock held. The path is asked for on each use, which is how a moved data path is
// noticed.
void EnsureLoaded(PreferenceState& state)
{
    std::string path = Preferences::FilePath();
    if (state.m_Loaded && state.m_LoadedFrom == path)
        return;
    if (state.m_Loaded && state.m_Dirty) {
        // The persistent data path moved: unsaved values go to the file they belong to first.
        std::string error;
        if (!WriteAtomically(state.m_LoadedFrom, Serialize(state.m_Values), state.m_Hook, error))
            Console::LogError("Preferences: cannot save before the data path changed: " + error);
    }
    // Set before the file is read, so a missing or unreadable file is not tried again on every
    // call.
    state.m_Loaded = true;
    state.m_LoadedFrom = path;
    state.m_Values.clear();
    state.m_Dirty = false;
    std::error_code code;
    std::string temporary = path + ".tmp";
    if (std::filesystem::exists(temporary, code)) {
        // A save that never reached its rename: the file it meant to replace is still whole.
        std::filesystem::remove(temporary, code);
        Console::LogWarning("Preferences: removed the unfinished save " + temporary);
    }
    // No file yet is the normal first run: the store starts empty and nothing is logged.
    if (!std::filesystem::exists(path, code))
        return;
    std::string text;
    std::string reason;
    if (!Detail::AddressReader::ReadFile(path, text, reason)) {
        Console::LogError("Preferences: cannot read " + path + ": " + reason + "; starting with no stored preferences");
        return;
    }
    if (Parse(text, state.m_Values, reason))
        return;
    std::string aside = path + ".corrupt";
    std::filesystem::rename(path, aside, code);
    Console::LogError(
        "Preferences: " + path + " is damaged (" + reason + "); starting with no stored preferences" +
        (code ? std::string(" (it could not be set aside: ") + code.message() + ")" : "; it is kept as " + aside));
    state.m_Values.clear();
}

// The plain auto return type gives the caller a copy made under the lock, never a reference into
// the map.
template <class Fn>
auto WithState(Fn fn)
{
    PreferenceState& state = State();
    std::lock_guard lock(state.m_Mutex);
    EnsureLoaded(state);
    return fn(state);
}

bool WriteAll(int fd, std::string_view text)
{
    // write may take just part of the text, so the rest is sent again until none is left; a call
    // interrupted by a signal is repeated.
    while (!text.empty()) {
        ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool WriteAtomically(const std::string& path, const std::string& text,
                     const std::function<void(Preferences::SaveStage)>& hook, std::string& error)
{
    namespace fs = std::filesystem;
    std::error_code code;
    fs::path folder = fs::path(path).parent_path();
    if (!folder.empty())
        fs::create_directories(folder, code);
    // Beside the target, since rename cannot move a file across file systems.
    std::string temporary = path + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + temporary + ": " + std::strerror(errno);
        return false;
    }
    auto failed = [&](const std::string& what) {
        // The message is built first because close and unlink may change errno.
        error = what + ": " + std::strerror(errno);
        ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    };
    if (!WriteAll(fd, text))
        return failed("cannot write " + temporary);
    if (hook)
        hook(Preferences::SaveStage::TemporaryWritten);
    // Must come before the rename; otherwise a crash could leave the final name on content that
    // never reached the disk.
    if (::fsync(fd) != 0)
        return failed("cannot flush " + temporary);
    if (hook)
        hook(Preferences::SaveStage::TemporaryFlushed);
    // Does not go through `failed`, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        error = "cannot close " + temporary + ": " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    if (hook)
        hook(Preferences::SaveStage::BeforeRename);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "cannot rename " + temporary + " to " + path + ": " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    // Makes the rename itself durable; a failure here leaves a whole file either way.
    int folderFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}

}

std::string Preferences::FilePath() { return Application::PersistentDataPath() + "/" + std::string(kFileName); }

bool Preferences::HasKey(std::string_view key)
{
    return WithState([&](PreferenceState& s) { return s.m_Values.find(key) != s.m_Values.end(); });
}

int Preferences::GetInt(std::string_view key, int defaultValue)
{
    return WithState([&](PreferenceState& s) {
        auto it = s.m_Values.find(key);
        const int* value = it == s.m_Values.end() ? nullptr : std::get_if<int>(&it->second);
        return value ? *value : defaultValue;
    });
}

float Preferences::GetFloat(std::string_view key, float defaultValue)
{
    return WithState([&](PreferenceState& s) {
        auto it = s.m_Values.find(key);
        const float* value = it == s.m_Values.end() ? nullptr : std::get_if<float>(&it->second);
        return value ? *value : defaultValue;
    });
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue)
{
    return WithState([&](PreferenceState& s) {
        auto it = s.m_Values.find(key);
        const std::string* value = it == s.m_Values.end() ? nullptr : std::get_if<std::string>(&it->second);
        return value ? *value : std::string(defaultValue);
    });
}

namespace {

// Marks the store dirty only for a real change. Variants of different types compare unequal, so
// storing the float 1 over the int 1 replaces the entry and counts as one.
void Store(std::string_view key, Value value)
{
    WithState([&](PreferenceState& s) {
        auto it = s.m_Values.find(key);
        if (it == s.m_Values.end())
            s.m_Values.emplace(std::string(key), std::move(value));
        else if (it->second != value)
            it->second = std::move(value);
        else
            return 0;
        s.m_Dirty = true;
        return 0;
    });
}

}

void Preferences::SetInt(std::string_view key, int value) { Store(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Store(key, value); }
// The conversion is spelled out because a string_view does not turn into a std::string implicitly.
void Preferences::SetString(std::string_view key, std::string_view value) { Store(key, std::string(value)); }

void Preferences::DeleteKey(std::string_view key)
{
    WithState([&](PreferenceState& s) {
        auto it = s.m_Values.find(key);
        if (it != s.m_Values.end()) {
            s.m_Values.erase(it);
            s.m_Dirty = true;
        }
        return 0;
    });
}

void Preferences::DeleteAll()
{
    WithState([](PreferenceState& s) {
        if (!s.m_Values.empty()) {
            s.m_Values.clear();
            s.m_Dirty = true;
        }
        return 0;
    });
}

bool Preferences::HasUnsavedChanges()
{
    return WithState([](PreferenceState& s) { return s.m_Dirty; });
}

bool Preferences::Save()
{
    return WithState([](PreferenceState& s) {
        if (!s.m_Dirty)
            return true;
        std::string error;
        if (!WriteAtomically(s.m_LoadedFrom, Serialize(s.m_Values), s.m_Hook, error)) {
            Console::LogError("Preferences: cannot save: " + error);
            return false;
        }
        // Reached only after a successful write, so a failed save stays dirty and the next Save
        // tries again.
        s.m_Dirty = false;
        return true;
    });
}

// Unsaved changes are dropped, not written. It bypasses WithState, whose EnsureLoaded could first
// load the file or save to the old path.
void Preferences::Reload()
{
    PreferenceState& state = State();
    std::lock_guard lock(state.m_Mutex);
    state.m_Loaded = false;
    state.m_Values.clear();
    state.m_Dirty = false;
}

// An empty function removes the hook.
void Preferences::SetSaveStageHook(std::function<void(SaveStage)> hook)
{
    PreferenceState& state = State();
    std::lock_guard lock(state.m_Mutex);
    state.m_Hook = std::move(hook);
}

}
