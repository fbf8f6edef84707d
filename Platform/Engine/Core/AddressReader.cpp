/*
 * Turns an address into bytes: Read recognises the form, strips the scheme, and ends in ReadFile
 * for plain files and unpacked packages or in ZipReader for archives. Failures return false with a
 * text in the error argument. No state is kept between calls, so an archive is opened anew for
 * each entry read.
 */
#include "Platform/Engine/Core/AddressReader.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "Platform/Engine/Core/ZipReader.h"

namespace Engine::Detail {

namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kJarScheme = "jar:file://";

// substr shortens the count to what is there, so a text shorter than the prefix simply compares
// unequal.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}

bool AddressReader::ReadFile(const std::string& path, std::string& bytes, std::string& error)
{
    namespace fs = std::filesystem;
    std::error_code code;
    // The overloads that take an error code report failure through it instead of throwing.
    if (!fs::is_regular_file(path, code)) {
        error = fs::exists(path, code) ? "not a file: " + path : "no such file: " + path;
        return false;
    }
    std::uintmax_t size = fs::file_size(path, code);
    if (code) {
        error = "cannot read the size of " + path + ": " + code.message();
        return false;
    }
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > MaxFileSize) {
        error = path + " is larger than " + std::to_string(MaxFileSize) + " bytes";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    // Filled apart from the caller's string, which stays unchanged if the read fails.
    std::string content(static_cast<std::size_t>(size), '\0');
    file.read(content.data(), static_cast<std::streamsize>(size));
    // A file that shrank after its size was taken gives a short count and is refused.
    if (file.gcount() != static_cast<std::streamsize>(size)) {
        error = "cannot read all of " + path;
        return false;
    }
    bytes = std::move(content);
    return true;
}

bool AddressReader::Read(const std::string& address, std::string& bytes, std::string& error)
{
    if (StartsWith(address, kJarScheme)) {
        std::string rest = address.substr(kJarScheme.size());
        // The first "!/" splits the address: "/a/p.zip!/assets/x" gives the package "/a/p.zip" and
        // the entry "assets/x".
        std::size_t bang = rest.find("!/");
        if (bang == std::string::npos) {
            error = "a package address needs \"!/\" before the entry: " + address;
            return false;
        }
        std::string package = rest.substr(0, bang);
        std::string entry = rest.substr(bang + 2);
        // Checked before the package kind is known, because the folder branch joins the entry to a
        // real path, where ".." would lead outside.
        if (!ZipReader::IsSafeEntryName(entry)) {
            error = "the entry " + entry + " of " + address + " climbs out of its package";
            return false;
        }
        std::error_code code;
        if (std::filesystem::is_directory(package, code))
            return ReadFile((std::filesystem::path(package) / entry).string(), bytes, error);
        std::string openError;
        auto archive = ZipReader::OpenFile(package, openError);
        if (!archive) {
            error = "cannot open the package " + package + ": " + openError;
            return false;
        }
        return archive->Read(entry, bytes, error);
    }
    if (StartsWith(address, kFileScheme))
        return ReadFile(address.substr(kFileScheme.size()), bytes, error);
    // Has to follow the two accepted schemes, which contain "://" themselves; what is left without
    // it is a plain path.
    if (address.find("://") != std::string::npos) {
        error = "unsupported address " + address;
        return false;
    }
    return ReadFile(address, bytes, error);
}

}
