#pragma once
// A small INI-style file held in memory: sections and keys compared in upper
// case, values kept as written (a line without "=" holds no value).  Entries
// before any section header belong to "ROOT".  Used for the version files.
// Failures (missing file, unreadable text, a repeated key, a failed write)
// throw ClientException.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class ConfigFile {
public:
    struct SectionPair {
        std::string Section;
        std::string Key;
        bool operator==(const SectionPair&) const = default;
    };

    // Reads the file at iniPath.
    explicit ConfigFile(std::string iniPath);
    // Reads the text of buffer; iniPath is only the save target.
    ConfigFile(std::string iniPath, std::string_view buffer);

    // The empty text when there is no such entry; none for an entry without a value.
    std::optional<std::string> GetSetting(std::string_view sectionName, std::string_view settingName) const;
    std::vector<std::string> EnumSection(std::string_view sectionName) const;
    void AddSetting(std::string_view sectionName, std::string_view settingName,
                    std::optional<std::string> settingValue = std::nullopt);
    void DeleteSetting(std::string_view sectionName, std::string_view settingName);
    // Writes the whole table as UTF-8 without a byte-order mark, CR LF line
    // ends, atomically (a temporary file renamed over the target).
    void SaveSettings(const std::string& newFilePath) const;
    void SaveSettings() const { SaveSettings(m_IniFilePath); }

    // The text SaveSettings writes.
    std::string ToText() const;
    const std::string& IniFilePath() const { return m_IniFilePath; }
    std::size_t Size() const { return m_KeyPairs.size(); }

private:
    struct PairHash {
        std::size_t operator()(const SectionPair& pair) const
        {
            return std::hash<std::string>{}(pair.Section) * 31 + std::hash<std::string>{}(pair.Key);
        }
    };
    void Parse(std::string_view text);

    std::string m_IniFilePath;
    std::unordered_map<SectionPair, std::optional<std::string>, PairHash> m_KeyPairs;
};
