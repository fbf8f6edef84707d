#pragma once
// Turns script text into syntax trees: parses a whole file or a text and
// keeps its top-level statements in source order.  Every load appends to
// the list; a load that fails empties every entry of it.
//
// A load fails on a syntax error (the parser logs each one), and also when
// the parse stops before the end of the text: a stray closing bracket at the
// top level, nesting too deep for the parser's stack, or a tree too deep to
// be read safely.  Those the parser alone would let pass with only the
// statements before them; here they fail the load with one error line that
// names the script and the line.

#include <string>
#include <string_view>

#include "ScriptableData/ScriptableDataInfo.h"

namespace ScriptableData {

class ScriptableDataFile {
public:
    ScriptableDataFile() = default;

    ScriptableDataInfoList& ScriptableDatas() { return mScriptableDatas; }
    const ScriptableDataInfoList& ScriptableDatas() const { return mScriptableDatas; }

    // Reads the whole file as UTF-8 text (a byte-order mark, UTF-8 or UTF-16,
    // is honoured; ill-formed bytes become U+FFFD) and loads it under its
    // path as resource name.  A file that cannot be read raises IOException.
    bool Load(const std::string& file);
    // True when the text parsed completely and without error.
    bool LoadFromString(std::string_view content, const std::string& resourceName);

    // The text of a script file's bytes, as Load decodes them.
    static std::string DecodeText(std::string_view bytes);

private:
    bool Parse(std::string content, const std::string& resourceName);

    ScriptableDataInfoList mScriptableDatas;
};

}
