#pragma once
// The kinds of entrance-button red dot ("ge_systemnewtip_state_change") and
// the kinds of matching whose indicator an entrance shows
// ("ge_match_state_change").

enum class SystemNewTipType : int {
    Equip_Upgrade = 0,
    Equip_Tip = 1,
    GodEquip = 2,
    Xhun = 3,
    Partner = 4,
    Mail = 5,
    Skill = 6,
    Task = 7,
    Award = 8,
    Activity = 9,
    pvp = 10,
    Corps = 11,
};

enum class MatchingType : int { PVP = 0, Trial = 1 };
