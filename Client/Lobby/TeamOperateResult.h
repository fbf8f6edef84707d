#pragma once
// The result codes of the lobby's team and match results.

enum class TeamOperateResult : int {
    OR_Succeed = 0,
    OR_IndirectSucceed = 1,
    OR_Overflow = 2,
    OR_Exists = 3,
    OR_Busyness = 4,
    OR_Kickout = 5,
    OR_Dismiss = 6,
    OR_Notice = 7,
    OR_HasTeam = 8,
    OR_OutDate = 9,
    OR_LevelError = 10,
    OR_NotCaptain = 11,
    OR_CancelMatch = 12,
    OR_TimeError = 13,
    OR_CostError = 14,
    OR_Unknown = 15,
};
