/*
 * Parses three-part version texts, formats them and compares them. The constructor splits the text
 * at dots and converts the parts from left to right, setting IsValid only after the third has
 * passed. Callers must look at IsValid, because a failed parse still leaves a record that can be
 * compared.
 */
#include "frontend/resupdate/VersionNum.h"

#include <charconv>
#include <vector>

#include "Common/Foundation/Format.h"
#include "frontend/resupdate/ResLoadHelper.h"

namespace {
std::string_view TrimBlanks(std::string_view text)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Needs the whole text to be a number. On failure value may already have changed: "12a" returns
// false but leaves 12 behind, which is why the constructor resets the slot to 0.
bool ParseInt32(std::string_view text, std::int32_t& value)
{
    text = TrimBlanks(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    if (text.empty())
        return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}
}

VersionNum::VersionNum(std::string_view text)
{
    text = TrimBlanks(text);
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // The bound includes text.size(), so that the last part, which no dot follows, is handled. For
    // "1.2.3" the parts end at 1, 3 and 5, and start then becomes 6 and stops the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('.', start);
        if (end == std::string_view::npos)
            end = text.size();
        // Empty pieces are dropped, not counted, so "1..2.3" still gives three parts while "1.2"
        // gives two and is refused.
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    if (static_cast<int>(parts.size()) != C_VersionSlot) {
        ResLoadHelper::Log("VersionInstance parse error");
        return;
    }
    // Same order as the parts in the text; the loop relies on it, and on slot 0 being the channel,
    // which may be negative.
    std::int32_t* slots[] = {&AppChannel, &AppMaster, &ResBase};
    for (int i = 0; i < C_VersionSlot; ++i) {
        if (!ParseInt32(parts[i], *slots[i])) {
            ResLoadHelper::Log("VersionInstance parse error ex:\"" + std::string(parts[i]) + "\" is not a number");
            *slots[i] = 0;
            return;
        }
        // The application and resource parts count versions and are compared:
        // a negative one would sort before every real version.
        if (i > 0 && *slots[i] < 0) {
            ResLoadHelper::Log("VersionInstance parse error ex:\"" + std::string(parts[i]) + "\" is negative");
            *slots[i] = 0;
            // Parts already converted stay: "1.-2.3" ends with AppChannel 1, AppMaster 0, ResBase
            // 0 and IsValid false.
            return;
        }
    }
    IsValid = true;
}

std::string VersionNum::GetVersionStr() const { return StringFormat("{0}.{1}.{2}", AppChannel, AppMaster, ResBase); }
std::string VersionNum::GetAppVersionStr() const { return StringFormat("{0}.{1}", AppChannel, AppMaster); }
std::string VersionNum::GetAppVersionForceStr() const { return std::to_string(AppMaster); }
std::string VersionNum::GeResVersionStr() const { return std::to_string(ResBase); }

// Looks at AppMaster alone: 1.3.0 and 2.3.9 compare as equal here.
int VersionNum::CompareApp(const VersionNum& a, const VersionNum& b)
{
    return a.AppMaster < b.AppMaster ? -1 : a.AppMaster > b.AppMaster ? 1 : 0;
}

int VersionNum::CompareRes(const VersionNum& a, const VersionNum& b)
{
    return a.ResBase < b.ResBase ? -1 : a.ResBase > b.ResBase ? 1 : 0;
}
