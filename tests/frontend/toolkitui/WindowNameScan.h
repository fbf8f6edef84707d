#pragma once
// Collects the window names the client's own code asks for: a scan of the
// sources for the calls that open, show, hide, load or fetch a window by
// name, following each argument back to its text (a literal, a named
// constant, a parameter of a wrapper whose callers pass the name, a local
// set from one of those, or a column of a constant table), plus the names
// the sample UI scripts show and the stories publish on "show_ui" and
// "hide_ui".  An argument it cannot follow (a table row read from data, a
// field set on a template) is listed, not guessed.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace FrontendTests {

// Which registry a name must be found in.
enum class WindowRegistry {
    Toolkit,  // the window table
    Hall,     // the hall controller's window properties
};

struct WindowNameUse {
    std::string Name;
    WindowRegistry Registry;
    std::string Where;  // "file:line" of the call or the script line
};

struct WindowNameScan {
    std::vector<WindowNameUse> Uses;
    // "file:line: argument" of every argument that could not be followed.
    std::vector<std::string> Unfollowed;
    // "function/argument index" of every wrapper followed to its callers.
    std::vector<std::string> Wrappers;
};

// Scans the source folders and sample data under root.
WindowNameScan ScanWindowNames(const std::filesystem::path& root);

// The same scan of given C++ sources (file name to text), for the scanner's own tests.
WindowNameScan ScanWindowNamesIn(const std::map<std::string, std::string>& sources);

}
