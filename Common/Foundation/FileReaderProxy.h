#pragma once
// The one way in which the foundation and the data tables read whole files.
// The reading itself is a handler that the start-up registers, so that the
// logic side never touches the engine's file access.  Every operation may be
// called from any thread; the handler must be thread-safe as well.

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Foundation/Delegate.h"

// Path in, the whole file's bytes out, or none when it cannot be read.
using delegate_ReadFile = MyFunc<std::string, std::optional<std::vector<std::uint8_t>>>;

class FileReaderProxy {
public:
    // Sets or replaces the handler; an empty delegate removes it.
    static void RegisterReadFileHandler(delegate_ReadFile handler);

    // The handler's result for path.  Without a handler, or when the handler
    // raises, logs the failure and gives none; it never raises.
    static std::optional<std::vector<std::uint8_t>> ReadFileAsArray(const std::string& path);

    // A seekable stream positioned at the start of the file's bytes, or none
    // (logged) when ReadFileAsArray gives none.
    static std::unique_ptr<std::istream> ReadFileAsMemoryStream(const std::string& path);

    // Whether a file (not a directory) exists at path on the local file
    // system, asked directly rather than through the handler.
    static bool Exists(const std::string& path);
};
