/*
 * Converts a version file between its ini form and a VersionInfo record. Both Load overloads build
 * a ConfigFile, from disk or from a buffer, and hand it to Fill, which converts the values and
 * throws on a bad one. Save goes the other way, laying the fields over the file's present content.
 * The "AppSetting" texts may be absent, apart from Version, while each "Runtime" value must be
 * present and convert.
 */
#include "frontend/resupdate/VersionInfo.h"

#include <charconv>

#include "Common/Foundation/AsciiCase.h"
#include "Common/Foundation/ClientException.h"
#include "frontend/resupdate/ConfigFile.h"

namespace {
constexpr const char* c_AppSetting = "AppSetting";
constexpr const char* c_Runtime = "Runtime";

// Returns a view into the caller's text, so that text must outlive the result; Int and Bool keep
// the string in a local for this reason.
std::string_view Trim(std::string_view text)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// An absent key and an empty value look the same to callers: both give an empty string.
std::string Text(const ConfigFile& config, const char* section, const char* key)
{
    return config.GetSetting(section, key).value_or(std::string());
}

// Throws for an absent key as well, since the empty text it yields is no number.
std::int32_t Int(const ConfigFile& config, const char* key)
{
    std::string value = Text(config, c_Runtime, key);
    std::string_view text = Trim(value);
    // std::from_chars does not accept a leading plus sign, so it is dropped first: "+5" reads as
    // 5.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    std::int32_t number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character it can't use and still reports success, so the end
    // position is checked too: "12a" stops at "a" and is refused. A value beyond 32 bits, such as
    // 3000000000, sets the error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw ClientException(config.IniFilePath() + ": [Runtime] " + key + " \"" + value + "\" is not a number");
    return number;
}

// Accepts either word in any letter case, which covers the "True" and "False" that Save writes. An
// absent key throws rather than counting as false.
bool Bool(const ConfigFile& config, const char* key)
{
    std::string value = Text(config, c_Runtime, key);
    std::string_view text = Trim(value);
    if (AsciiCase::Equals(text, "true"))
        return true;
    if (AsciiCase::Equals(text, "false"))
        return false;
    throw ClientException(config.IniFilePath() + ": [Runtime] " + key + " \"" + value + "\" is neither True nor False");
}
}

void VersionInfo::Load(const std::string& iniFile)
{
    ConfigFile config(iniFile);
    // Set before Fill, because Fill starts from a copy of this record and assigns that copy back
    // at the end.
    IniFile = iniFile;
    Fill(config);
}

void VersionInfo::Load(const std::string& iniFile, std::string_view buffer)
{
    // With a buffer, iniFile is not the source of the values; it serves as the name in error
    // messages and as the path a later Save would use.
    ConfigFile config(iniFile, buffer);
    IniFile = iniFile;
    Fill(config);
}

// The conversions may throw at any point, so nothing is assigned to this record until the last one
// has succeeded.
void VersionInfo::Fill(const ConfigFile& config)
{
    // Read into a copy first, so that a file that fails leaves this record as it was.
    VersionInfo read = *this;
    const std::string version = Text(config, c_AppSetting, "Version");
    read.Version = VersionNum(version);
    // A version that does not parse would compare as 0 and silently ask for
    // no update: the file is refused instead.
    if (!read.Version->IsValid)
        throw ClientException(config.IniFilePath() + ": [AppSetting] Version \"" + version +
                              "\" is not a version of three numbers");
    read.Platform = Text(config, c_AppSetting, "Platform");
    read.AppName = Text(config, c_AppSetting, "AppName");
    read.Channel = Text(config, c_AppSetting, "Channel");
    read.ResServerURL = Text(config, c_AppSetting, "ResServerURL");
    read.ForceDownloadURL = Text(config, c_AppSetting, "ForceDownloadURL");
    read.CurChapter = Int(config, "CurChapter");
    read.IsResVersionConfigCached = Bool(config, "IsResVersionConfigCached");
    read.IsAssetDBConfigCached = Bool(config, "IsAssetDBConfigCached");
    read.IsResCacheConfigCached = Bool(config, "IsResCacheConfigCached");
    read.IsResSheetConfigCached = Bool(config, "IsResSheetConfigCached");
    *this = std::move(read);
}

void VersionInfo::Save() const
{
    // Reads the file again instead of starting empty, so that settings with no field here survive
    // the rewrite. The file must therefore exist already.
    ConfigFile config(IniFile);
    auto flag = [](bool value) { return std::string(value ? "True" : "False"); };
    // A record without a version is written as "0.0.0", the text of a default VersionNum.
    config.AddSetting(c_AppSetting, "Version", Version ? Version->GetVersionStr() : VersionNum().GetVersionStr());
    config.AddSetting(c_AppSetting, "Platform", Platform);
    config.AddSetting(c_AppSetting, "AppName", AppName);
    config.AddSetting(c_AppSetting, "Channel", Channel);
    config.AddSetting(c_AppSetting, "ResServerURL", ResServerURL);
    config.AddSetting(c_AppSetting, "ForceDownloadURL", ForceDownloadURL);
    config.AddSetting(c_Runtime, "CurChapter", std::to_string(CurChapter));
    config.AddSetting(c_Runtime, "IsResVersionConfigCached", flag(IsResVersionConfigCached));
    config.AddSetting(c_Runtime, "IsAssetDBConfigCached", flag(IsAssetDBConfigCached));
    config.AddSetting(c_Runtime, "IsResCacheConfigCached", flag(IsResCacheConfigCached));
    config.AddSetting(c_Runtime, "IsResSheetConfigCached", flag(IsResSheetConfigCached));
    config.SaveSettings();
}
