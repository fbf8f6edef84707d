#pragma once
// The data root against which relative data paths (tables, scripts, maps,
// word lists) are resolved.  Set during start-up, read from any thread.

#include <string>

class HomePath {
public:
    // Sets the data root (there is no getter: code asks for resolved paths).
    static void SetCurHomePath(std::string path);

    // The data root joined with path: path alone when it is rooted or the
    // root is empty, the root alone when path is empty, otherwise root, one
    // "/" unless the root already ends with a separator, and path.
    static std::string GetAbsolutePath(const std::string& path);
    // The same path written into result (a kept text keeps its room); path
    // and result are two different texts.
    static void GetAbsolutePath(const std::string& path, std::string& result);

    // An absolute path: "/..." or "\..." or a drive such as "C:".
    static bool IsPathRooted(const std::string& path);
};
