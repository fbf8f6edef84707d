/*
 * Builds file contents byte by byte in strings, which WriteFile can put on disk, and lets libzip
 * write archives straight to a path. The integer helpers fix the byte order themselves, so the
 * results don't depend on the machine.
 */
#pragma once
// Small binary files the tests need: PNG and WAV headers, and zip archives
// made with libzip.

#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace EngineTests {

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadFile(const std::filesystem::path& path)
{
    // A file that can't be opened reads as an empty string, just like an empty file.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void PutBigEndian(std::string& out, std::uint32_t value)
{
    // The highest byte goes first: 0x12345678 is written as 12 34 56 78.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>(value >> shift & 0xff));
}

// The lowest byte goes first: 16 in 4 bytes is 10 00 00 00. Bytes above the given count are
// dropped, and the count must not exceed 4, the size of the value.
inline void PutLittleEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>(value >> (8 * i) & 0xff));
}

// The signature and header chunk of a PNG image (enough to tell its size).
inline std::string PngHeader(std::uint32_t width, std::uint32_t height)
{
    std::string png("\x89PNG\r\n\x1a\n", 8);
    // The length of the chunk's data: 4 for the width, 4 for the height and the 5 bytes below.
    PutBigEndian(png, 13);
    png += "IHDR";
    PutBigEndian(png, width);
    PutBigEndian(png, height);
    // The explicit length matters, since without it the string would end at the first zero byte.
    png += std::string("\x08\x06\x00\x00\x00", 5);
    // The checksum field is filled with zero, not computed, so the result suits code that reads
    // the size, not a full decoder.
    PutBigEndian(png, 0);
    return png;
}

inline std::string Wav(int channels, int frequency, int bitsPerSample, std::uint32_t dataBytes)
{
    std::string wav = "RIFF";
    // Counts all that follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
    // chunk's header, then the data.
    PutLittleEndian(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    PutLittleEndian(wav, 16, 4);
    PutLittleEndian(wav, 1, 2);
    PutLittleEndian(wav, static_cast<std::uint32_t>(channels), 2);
    PutLittleEndian(wav, static_cast<std::uint32_t>(frequency), 4);
    // Bytes per second: 44100 * 2 * 16 / 8 = 176400. The product is formed in int and must fit
    // there before the division.
    PutLittleEndian(wav, static_cast<std::uint32_t>(frequency * channels * bitsPerSample / 8), 4);
    PutLittleEndian(wav, static_cast<std::uint32_t>(channels * bitsPerSample / 8), 2);
    PutLittleEndian(wav, static_cast<std::uint32_t>(bitsPerSample), 2);
    wav += "data";
    PutLittleEndian(wav, dataBytes, 4);
    wav += std::string(dataBytes, '\0');
    return wav;
}

using ZipEntries = std::vector<std::pair<std::string, std::string>>;

// A zip archive of the entries, in that order; `store` keeps them
// uncompressed (so that a test can damage a byte of one).
inline bool MakeZip(const std::filesystem::path& path, const ZipEntries& entries, bool store = false)
{
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::remove(path);
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const auto& [name, content] : entries) {
        // The last argument leaves the buffer with the caller. libzip reads it only in zip_close,
        // so the entries must live until then and the loop must not copy them.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        zip_int64_t index =
            source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // A successful add hands the source over to the archive; only after a failure is it
            // still ours to free.
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
        if (store)
            zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    // The archive is written here, so errors in writing show up only in this result.
    return zip_close(archive) == 0;
}

}
