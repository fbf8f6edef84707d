#include "frontend/resupdate/ConfigFile.h"

#include <filesystem>
#include <unordered_set>

#include "Common/Foundation/ClientException.h"
#include "frontend/resupdate/ResFileStore.h"

namespace {
std::string Upper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return out;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}
}

ConfigFile::ConfigFile(std::string iniPath)
    : m_IniFilePath(std::move(iniPath))
{
    std::error_code code;
    if (!std::filesystem::is_regular_file(m_IniFilePath, code))
        throw ClientException("Unable to locate " + m_IniFilePath);
    std::string text;
    std::string error;
    if (!ResFileStore::ReadAll(m_IniFilePath, text, error))
        throw ClientException(error);
    Parse(text);
}

ConfigFile::ConfigFile(std::string iniPath, std::string_view buffer)
    : m_IniFilePath(std::move(iniPath))
{
    if (buffer.empty())
        throw ClientException("Unable to locate " + m_IniFilePath);
    Parse(buffer);
}

void ConfigFile::Parse(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::optional<std::string> section;
    std::size_t pos = 0;
    int lineNumber = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = Trim(text.substr(pos, end - pos));
        ++lineNumber;
        pos = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
        if (line.empty() || line.front() == '#')
            continue;
        if (line.front() == '[' && line.back() == ']' && line.size() >= 2) {
            section = std::string(line.substr(1, line.size() - 2));
            continue;
        }
        if (!section)
            section = "ROOT";
        std::size_t equals = line.find('=');
        SectionPair pair{Upper(*section), Upper(equals == std::string_view::npos ? line : line.substr(0, equals))};
        std::optional<std::string> value;
        if (equals != std::string_view::npos)
            value = std::string(line.substr(equals + 1));
        if (m_KeyPairs.contains(pair))
            throw ClientException("ConfigFile " + m_IniFilePath + ": line " + std::to_string(lineNumber) +
                                  " repeats the key " + pair.Key + " of section " + pair.Section);
        m_KeyPairs.emplace(std::move(pair), std::move(value));
    }
}

std::optional<std::string> ConfigFile::GetSetting(std::string_view sectionName, std::string_view settingName) const
{
    auto found = m_KeyPairs.find(SectionPair{Upper(sectionName), Upper(settingName)});
    if (found == m_KeyPairs.end())
        return std::string();
    return found->second;
}

std::vector<std::string> ConfigFile::EnumSection(std::string_view sectionName) const
{
    std::string section = Upper(sectionName);
    std::vector<std::string> keys;
    for (const auto& [pair, value] : m_KeyPairs)
        if (pair.Section == section)
            keys.push_back(pair.Key);
    return keys;
}

void ConfigFile::AddSetting(std::string_view sectionName, std::string_view settingName,
                            std::optional<std::string> settingValue)
{
    SectionPair pair{Upper(sectionName), Upper(settingName)};
    m_KeyPairs.erase(pair);
    m_KeyPairs.emplace(std::move(pair), std::move(settingValue));
}

void ConfigFile::DeleteSetting(std::string_view sectionName, std::string_view settingName)
{
    m_KeyPairs.erase(SectionPair{Upper(sectionName), Upper(settingName)});
}

std::string ConfigFile::ToText() const
{
    std::vector<std::string> sections;
    std::unordered_set<std::string> seen;
    for (const auto& [pair, value] : m_KeyPairs)
        if (seen.insert(pair.Section).second)
            sections.push_back(pair.Section);
    std::string text;
    for (const std::string& section : sections) {
        text += "[" + section + "]\r\n";
        for (const auto& [pair, value] : m_KeyPairs) {
            if (pair.Section != section)
                continue;
            text += pair.Key;
            if (value)
                text += "=" + *value;
            text += "\r\n";
        }
        text += "\r\n";
    }
    return text;
}

void ConfigFile::SaveSettings(const std::string& newFilePath) const
{
    std::string error;
    if (!ResFileStore::WriteAtomically(newFilePath, ToText(), error))
        throw ClientException("ConfigFile cannot be saved: " + error);
}
