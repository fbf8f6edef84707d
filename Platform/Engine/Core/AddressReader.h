#pragma once
// Reads the bytes a file path or a file address names (internal to the
// engine).  Accepted forms:
//
//   /a/path/file.ab                  a path
//   file:///a/path/file.ab           the same, as an address
//   jar:file:///a/package!/assets/x  the entry assets/x of a package, which
//                                    is a zip archive or, unpacked, a folder
//
// Other schemes are refused; an entry path that climbs out of its package
// with ".." is refused.

#include <cstdint>
#include <string>

namespace Engine::Detail {

class AddressReader {
public:
    // Refuses files larger than this.
    static constexpr std::uintmax_t MaxFileSize = 1024ull * 1024 * 1024;

    static bool Read(const std::string& address, std::string& bytes, std::string& error);
    static bool ReadFile(const std::string& path, std::string& bytes, std::string& error);
};

}
