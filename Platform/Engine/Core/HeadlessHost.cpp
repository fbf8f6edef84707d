/*
 * Collects the facts about the machine once, in the constructor, and answers later queries from
 * the stored values. Each source may fail, so each has a fallback: a default number, "unknown", or
 * English when no locale is set. The language is worked out from the locale name by a function
 * that needs no host object.
 */
#include "Platform/Engine/Core/HeadlessHost.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "Platform/Text/AsciiCase.h"

namespace Engine {

namespace {

std::string Trimmed(std::string text)
{
    // std::isspace needs a value in the range of unsigned char; a negative char would be undefined
    // behaviour.
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    // base() of the reverse search points just past the last character that is not a space. Blank
    // text is already empty here, so nothing more is erased.
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

// A file that cannot be opened gives an empty string, which the constructor takes as "no model
// name".
std::string ReadFirstLine(const char* path)
{
    std::ifstream file(path);
    std::string line;
    if (file)
        std::getline(file, line);
    return Trimmed(line);
}

std::string LocaleFromEnvironment()
{
    // The first variable that is set and not empty wins, so LC_ALL overrides LANG.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return value;
    }
    return {};
}

}

HeadlessHost::HeadlessHost()
{
    // hardware_concurrency() may return 0 when the count is not known.
    m_ProcessorCount = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf gives -1 on failure, which leaves the size at 0. The product is made in long long:
    // 4194304 pages of 4096 bytes are 16384 megabytes.
    if (pages > 0 && pageSize > 0)
        m_MemorySize = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    utsname names{};
    bool haveNames = uname(&names) == 0;
    m_DeviceModel = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (m_DeviceModel.empty())
        m_DeviceModel = haveNames ? names.machine : "unknown";
    m_OperatingSystem = haveNames ? std::string(names.sysname) + " " + names.release : "unknown";
    m_Language = LanguageFromLocale(LocaleFromEnvironment());
}

SystemLanguage HeadlessHost::LanguageFromLocale(const std::string& locale)
{
    const std::string lower = AsciiCase::ToLower(locale);
    if (lower.empty() || lower == "c" || lower.rfind("c.", 0) == 0 || lower == "posix")
        return SystemLanguage::English;
    // "zh_CN.UTF-8" is now "zh_cn.utf-8" and gives "zh"; the "cn" found below then makes it
    // ChineseSimplified. Without a separator the whole name is the code.
    std::string language = lower.substr(0, lower.find_first_of("_.@-"));
    // The traditional marks are tested first, so they win when a name holds both kinds; a bare
    // "zh" gives Chinese.
    if (language == "zh") {
        if (lower.find("tw") != std::string::npos || lower.find("hk") != std::string::npos ||
            lower.find("hant") != std::string::npos)
            return SystemLanguage::ChineseTraditional;
        if (lower.find("cn") != std::string::npos || lower.find("sg") != std::string::npos ||
            lower.find("hans") != std::string::npos)
            return SystemLanguage::ChineseSimplified;
        return SystemLanguage::Chinese;
    }
    static const std::pair<const char*, SystemLanguage> kLanguages[] = {
        {"en", SystemLanguage::English}, {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
        {"de", SystemLanguage::German},  {"ru", SystemLanguage::Russian},    {"fr", SystemLanguage::French},
        {"es", SystemLanguage::Spanish}, {"pt", SystemLanguage::Portuguese}, {"it", SystemLanguage::Italian},
        {"th", SystemLanguage::Thai},    {"vi", SystemLanguage::Vietnamese}, {"id", SystemLanguage::Indonesian},
        {"ar", SystemLanguage::Arabic},  {"tr", SystemLanguage::Turkish},
    };
    for (const auto& [code, value] : kLanguages)
        if (language == code)
            return value;
    return SystemLanguage::Unknown;
}

}
