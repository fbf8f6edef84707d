#pragma once
// The partners as the partner windows keep them: copies of the role's
// partners and of the bag's counts, taken in one LobbyClient::ReadRole (the
// lobby client changes both on the logic thread), and the rank tables and
// number texts the partner panel, its list cells and its detail pane share.
// Main thread.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/Math/Color.h"

class PartnerConfig;

namespace Partners {

inline constexpr int c_RankCount = 9;
inline constexpr int c_MaxStage = 4;
// The label offset of each strengthen level, level 1 first.
inline constexpr std::array<int, c_RankCount> c_RankOffset = {0, 0, 1, 0, 1, 2, 0, 1, 2};
inline constexpr Engine::Color c_Green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Engine::Color c_Blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Engine::Color c_Gray{0.5f, 0.5f, 0.5f, 1.0f};
// The rank colours of the levels: white, two greens, three blues, three grays.
inline constexpr std::array<Engine::Color, c_RankCount> c_RankColors = {
    Engine::Color::White(), c_Green, c_Green, c_Blue, c_Blue, c_Blue, c_Gray, c_Gray, c_Gray};

// One owned partner at the time of the read.
struct PartnerRecord {
    int Id = 0;
    int LinkId = 0;
    int Level = 1;  // strengthen level, from 1
    int Stage = 1;  // skill stage, 1 to 4
    int LevelUpItemId = 0;
    int StageUpItemId = 0;

    // The partner's table row, or null.
    const PartnerConfig* Row() const;
    // The appended-attribute id of a level (entry level - 1), 0 past the list.
    int AppendAttrId(int level) const;
    int AppendAttrId() const { return AppendAttrId(Level); }
    // The inherited fractions of a level, 0 past the lists.
    float InheritAttack(int level) const;
    float InheritDefence(int level) const;
    // A next strengthen level exists: the row lists one more appended attribute.
    bool HasNextLevel() const;
};

// The role's partners and the bag's counts, as one read found them.
struct RoleView {
    bool HasRole = false;
    int ActiveId = -1;
    std::vector<PartnerRecord> Owned;  // in the order added
    // Held count of each item id, over every bag entry holding it, by id.
    std::vector<std::pair<int, int>> Held;

    const PartnerRecord* Find(int partnerId) const;
    bool Owns(int partnerId) const { return Find(partnerId) != nullptr; }
    int HeldOf(int itemId) const;
};

// One read of the current role: its partners, the played one and the held
// counts, from a single pass over the bag.  Empty without a role.
RoleView ReadRoleView();

// A number in the general format with up to 7 significant digits: 12.5, 15, 0.6.
std::string GeneralNumber(float value);
// The fraction as a percentage: 0.15 reads "15%".
std::string Percent(float fraction);
// "h/n": the held count against the needed one.
std::string CountOf(int held, int needed);
// The ratio of a bar: held over needed, clamped to [0, 1]; none for a need of 0.
bool BarValue(int held, int needed, float& value);

}
