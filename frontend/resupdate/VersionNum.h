#pragma once
// A three-part version number "AppChannel.AppMaster.ResBase".  The derived
// values are the short forms shown and kept by the version files; versions
// are compared by their full numbers (CompareApp, CompareRes), so that an
// application version 256 is newer than 0, not equal to it.

#include <cstdint>
#include <string>
#include <string_view>

class VersionNum {
public:
    static constexpr const char* C_SplitInterval = ".";
    static constexpr int C_VersionSlot = 3;

    VersionNum() = default;
    // Never fails: a text that does not parse (not three parts, a part that is
    // no 32-bit number, a negative application or resource part) leaves
    // IsValid false (logged) and compares as 0 in the parts from the first
    // bad one on.  A version file refuses such a text (VersionInfo::Load).
    explicit VersionNum(std::string_view text);

    std::int32_t AppChannel = 0;
    std::int32_t AppMaster = 0;
    std::int32_t ResBase = 0;
    bool IsValid = false;

    std::string GetVersionStr() const;
    std::string GetAppVersionStr() const;
    std::string GetAppVersionForceStr() const;
    std::string GeResVersionStr() const;
    std::int32_t GetAppVersionForceValue() const { return (AppMaster & 0xFF) << 16; }
    std::int32_t GetResVersionValue() const { return ResBase & 0xFFFF; }
    std::int32_t GetVersionValue() const { return GetAppVersionForceValue() | GetResVersionValue(); }

    // Negative, zero or positive as a's part is lower, equal or higher than b's.
    static int CompareApp(const VersionNum& a, const VersionNum& b);
    static int CompareRes(const VersionNum& a, const VersionNum& b);
    // Same application and resource version (the channel part not compared).
    static bool SameAppAndRes(const VersionNum& a, const VersionNum& b)
    {
        return CompareApp(a, b) == 0 && CompareRes(a, b) == 0;
    }
};
