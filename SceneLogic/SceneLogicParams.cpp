#include "SceneLogic/SceneLogicParams.h"

#include <charconv>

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
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}

static float ParseFloat(const std::string& word)
{
    try {
        std::size_t used = 0;
        const float value = std::stof(word, &used);
        if (used == word.size())
            return value;
    } catch (const std::exception&) { }
    throw ClientException("scene logic parameter \"" + word + "\" is not a number");
}

int ParseInt(const std::string& text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end)
        throw ClientException("scene logic parameter \"" + text + "\" is not an integer");
    return value;
}

std::vector<ScriptRuntime::Vector3> ParsePolygon(const std::string& text)
{
    const std::vector<std::string> words = SplitList(text);
    std::vector<ScriptRuntime::Vector3> vertices;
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

}  // namespace SceneLogicParams
