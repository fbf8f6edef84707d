#pragma once
// The team types in ascending order, and the name of each: the scene name of
// its scene row ("" without one).

#include <array>
#include <string>

#include "Client/Lobby/RoleRecords.h"

namespace TeamTypes {

inline constexpr std::array<GroupType, 7> c_All = {GroupType::UNKNOWN,          GroupType::Attempt, GroupType::Gold,
                                                   GroupType::PlatForm_Defense, GroupType::Moba,    GroupType::Kill,
                                                   GroupType::CorpsPve};

std::string GetTeamTypeName(int type);

}
