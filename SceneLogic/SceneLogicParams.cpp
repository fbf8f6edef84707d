/*
 * Turns the text parameters of a scene-logic row into numbers, points and polygons. The list
 * readers cut the text with SplitList and pass each word to the single-number readers, while
 * ParsePoint does its own cutting. Bad input leaves as a ClientException, which
 * AbstractSceneLogic::AcquireRecord catches around a logic's fill, so one bad row pauses one
 * logic.
 */
#include "SceneLogic/SceneLogicParams.h"

#include <charconv>

#include "Common/DataTable/Scene/SceneLogicConfig.h"
#include "Common/Foundation/ClientException.h"

namespace SceneLogicParams {

std::vector<std::string> SplitList(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ',' || c == ' ' || c == '|') {
            if (!word.empty())
                words.push_back(std::move(word));
            // A moved-from string has an unspecified value; clear makes it usable for the next
            // word.
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}

float ParseFloat(const std::string& text)
{
    try {
        std::size_t used = 0;
        // stof stops at the first character it cannot use, so "1.5x" gives 1.5 with used 3 against
        // a size of 4 and is refused. Its own exceptions for empty or out-of-range text end in the
        // same ClientException.
        const float value = std::stof(text, &used);
        if (used == text.size())
            return value;
    } catch (const std::exception&) { }
    throw ClientException("scene logic parameter \"" + text + "\" is not a number");
}

template <class Int>
static Int ParseInteger(const std::string& text)
{
    Int value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes no leading blank or plus sign and reports overflow; a ptr short of end
    // means trailing text, as in "12x".
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end)
        throw ClientException("scene logic parameter \"" + text + "\" is not an integer");
    return value;
}

int ParseInt(const std::string& text) { return ParseInteger<int>(text); }

std::int64_t ParseInt64(const std::string& text) { return ParseInteger<std::int64_t>(text); }

ScriptRuntime::Vector3 ParsePoint(const std::string& text)
{
    std::vector<float> coords;
    std::size_t start = 0;
    // A fourth number is enough to refuse the text, so reading ends there. Two spaces in a row
    // leave an empty piece, which ParseFloat refuses.
    while (coords.size() < 4) {
        const std::size_t space = text.find(' ', start);
        coords.push_back(
            ParseFloat(text.substr(start, space == std::string::npos ? std::string::npos : space - start)));
        if (space == std::string::npos)
            break;
        start = space + 1;
    }
    if (coords.size() != 3)
        throw ClientException("scene logic parameter \"" + text + "\" is not a point of three numbers");
    return {coords[0], coords[1], coords[2]};
}

std::vector<ScriptRuntime::Vector3> ParsePolygon(const std::string& text)
{
    const std::vector<std::string> words = SplitList(text);
    std::vector<ScriptRuntime::Vector3> vertices;
    // "1 2, 3 4" gives (1, 0, 2) and (3, 0, 4).
    for (std::size_t i = 0; i + 1 < words.size(); i += 2)
        vertices.emplace_back(ParseFloat(words[i]), 0.0f, ParseFloat(words[i + 1]));
    return vertices;
}

std::vector<int> ParseIntList(const std::string& text)
{
    std::vector<int> values;
    for (const std::string& word : SplitList(text))
        values.push_back(ParseInt(word));
    return values;
}

bool HasParam(const SceneLogicConfig& row, std::size_t k) { return row.m_Params && k < row.m_Params->size(); }

const std::string& Param(const SceneLogicConfig& row, std::size_t k)
{
    if (!HasParam(row, k))
        throw ClientException("parameter " + std::to_string(k) + " is missing");
    return (*row.m_Params)[k];
}

}  // namespace SceneLogicParams
