#pragma once
// Reader of the key-value settings files (Config.ini and the like).
//
// Each line "key=value" adds an entry, the value ending at "//" when a
// comment follows.  Keys and values are kept exactly as written: no white
// space is trimmed, so a settings file puts no blanks around "=".  Lines
// without "=", or starting with it, add nothing (section headers, blank lines
// and comments among them).  Equal keys may repeat; Get finds the first.

#include <cstddef>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class INIParser {
public:
    // Reads the rest of the stream.
    explicit INIParser(std::istream& stream);
    // Reads the whole stream and closes (releases) it; a null stream raises
    // ArgumentException.
    explicit INIParser(std::unique_ptr<std::istream> stream);

    // The value of the first entry whose key equals key exactly, or the
    // empty text when there is none.
    std::string Get(std::string_view key) const;

    // Number of entries read.
    std::size_t Count() const { return keys.size(); }

private:
    void Parse(std::string_view bytes);
    void ParseLine(std::string_view line);

    std::vector<std::string> keys;
    std::vector<std::string> vals;
};
