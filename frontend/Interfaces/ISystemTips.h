#pragma once
// The main city's system-tip registry (UISystemTip): for each kind of news
// it tracks, 1 when there is something new and 0 otherwise.  The toolkit's
// "new" markers read it.  Until the main city is wired the null
// implementation answers that no registry exists.  Main thread.

#include <map>
#include <optional>

// The kinds of news, in the order of the markers that show them.
enum class TipType : int { Friends = 0, Corps = 1, Mail = 2, Achievement = 3, Forge = 4, Skill = 5, GodEquip = 6 };
inline constexpr int c_TipTypeCount = 7;

class ISystemTips {
public:
    virtual ~ISystemTips() = default;
    // A copy of the registry's table; none when there is no registry.
    virtual std::optional<std::map<TipType, int>> Tips() const = 0;

    static ISystemTips& Null();
};

class NullSystemTips : public ISystemTips {
public:
    std::optional<std::map<TipType, int>> Tips() const override { return std::nullopt; }
};

inline ISystemTips& ISystemTips::Null()
{
    static NullSystemTips s_Null;
    return s_Null;
}
