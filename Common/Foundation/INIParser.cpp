/*
 * Loads a stream of key=value lines into two parallel lists and looks values up by key. Both
 * constructors read all bytes first, then Parse cleans the text and splits it into lines, and
 * ParseLine adds an entry or skips the line. Nothing changes the lists after construction.
 */
#include "Common/Foundation/INIParser.h"

#include <iterator>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Utf8.h"

namespace {
std::string ReadAll(std::istream& stream)
{
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}
}

INIParser::INIParser(std::istream& stream) { Parse(ReadAll(stream)); }

INIParser::INIParser(std::unique_ptr<std::istream> stream)
{
    if (!stream)
        throw ArgumentException("INIParser: no stream to read.");
    const std::string bytes = ReadAll(*stream);
    // The bytes are already copied out, so the stream can be released before parsing starts.
    stream.reset();
    Parse(bytes);
}

std::string INIParser::Get(std::string_view key) const
{
    // A linear scan from the front, which is what makes the first of several equal keys win.
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key)
            return vals[i];
    return {};
}

void INIParser::Parse(std::string_view bytes)
{
    // Ill-formed UTF-8 becomes U+FFFD, as a text reader would decode it.
    const std::string text = Utf8::Sanitize(Utf8::SkipBom(bytes));
    const std::string_view rest(text);
    std::size_t lineStart = 0;
    while (lineStart < rest.size()) {
        const std::size_t lineEnd = rest.find_first_of("\r\n", lineStart);
        if (lineEnd == std::string_view::npos) {
            ParseLine(rest.substr(lineStart));
            break;
        }
        ParseLine(rest.substr(lineStart, lineEnd - lineStart));
        lineStart = lineEnd + 1;
        // Skips the second half of a "\r\n" pair, so it counts as one line break.
        if (rest[lineEnd] == '\r' && lineStart < rest.size() && rest[lineStart] == '\n')
            ++lineStart;
    }
}

void INIParser::ParseLine(std::string_view line)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || equals == 0)
        return;
    const std::size_t comment = line.find("//");
    // A comment that itself holds "=" is a comment, not an entry.
    if (comment != std::string_view::npos && comment < equals)
        return;
    const std::size_t valueEnd = comment == std::string_view::npos ? line.size() : comment;
    keys.emplace_back(line.substr(0, equals));
    // For "a=1//note", equals is 1 and valueEnd is 3, so one character from position 2 is kept:
    // "1".
    vals.emplace_back(line.substr(equals + 1, valueEnd - equals - 1));
}
