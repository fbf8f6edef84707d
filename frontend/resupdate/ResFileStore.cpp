/*
 * Reads whole files, replaces files in one step and checks relative names. The functions share no
 * state but the counter that makes temporary names unique, and failures come back as false, with a
 * reason in error for the file operations, rather than as exceptions of their own.
 */
#include "frontend/resupdate/ResFileStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {
// write may take fewer bytes than offered: if 4 of 10 are taken, the next call offers the
// remaining 6. A signal (EINTR) only repeats the call; on other failures errno is left for the
// caller's message.
bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}
}

// Replaces what bytes held; an empty file succeeds with empty bytes. If the file does not open,
// bytes is left as it was.
bool ResFileStore::ReadAll(const std::string& path, std::string& bytes, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read " + path;
        return false;
    }
    return true;
}

bool ResFileStore::WriteAtomically(const std::string& path, std::string_view bytes, std::string& error)
{
    namespace fs = std::filesystem;
    std::error_code code;
    fs::path folder = fs::path(path).parent_path();
    if (!folder.empty() && !fs::is_directory(folder, code)) {
        fs::create_directories(folder, code);
        if (code) {
            error = "cannot create the folder " + folder.string() + ": " + code.message();
            return false;
        }
    }
    // One temporary name per write, so that two stores of one file never share it.
    static std::atomic<unsigned> s_Counter{0};
    // For path "a.ab", process 77 and counter 0 this gives "a.ab.77.0.part". It lies in the
    // target's own folder because rename cannot cross file systems.
    std::string temporary =
        path + "." + std::to_string(::getpid()) + "." + std::to_string(s_Counter++) + std::string(TemporarySuffix);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + temporary + ": " + std::strerror(errno);
        return false;
    }
    auto failed = [&](const std::string& what) {
        // The message is built before close and unlink, as either may overwrite errno.
        error = what + ": " + std::strerror(errno);
        ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    };
    if (!WriteAll(fd, bytes))
        return failed("cannot write " + temporary);
    // The data must reach the disk before the rename; otherwise a power cut could leave the final
    // name on a file with missing contents.
    if (::fsync(fd) != 0)
        return failed("cannot flush " + temporary);
    // close can report a write error that was held back, so its result counts too. The descriptor
    // is not closed a second time.
    if (::close(fd) != 0) {
        error = "cannot close " + temporary + ": " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "cannot rename " + temporary + " to " + path + ": " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool ResFileStore::IsSafeRelativeName(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos ||
        name.find('\0') != std::string_view::npos)
        return false;
    if (name.size() >= 2 && name[1] == ':')
        return false;
    std::size_t start = 0;
    // The bound is <= so that a trailing slash is caught: "a/" has a last part that starts at 2,
    // equal to the size, and is empty.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos)
            end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}
