/*
 * Declares compile-time topic constants that tie two strings to the argument types publisher and
 * subscribers must agree on; Topic<> carries no values, and inline gives all including sources one
 * shared object per topic.
 */
#pragma once
// TEMPORARY: stage topics, to be moved into GfxTopics.h.
#include <cstdint>
#include <string>

#include "GfxLogicBridge/GfxTopics.h"

// clang-format off
namespace GfxTopics {
inline constexpr Topic<std::string, std::int32_t, std::int32_t> GeSyncPlayerInfo{"ge_sync_player_info", "info"};
inline constexpr Topic<> GeMpveRoleDead{"ge_mpve_role_dead", "ui"};
inline constexpr Topic<std::int32_t, std::int32_t> GeTurnoverCard{"ge_turnover_card", "ui"};
inline constexpr Topic<> GeUiShowVictoryPanel{"ge_ui_show_victory_panel", "ui"};
inline constexpr Topic<> GeUiAwardFinished{"ge_ui_award_finished", "ui"};
inline constexpr Topic<std::int32_t> GeSweepStageFailed{"ge_sweep_stage_failed", "wipeout"};
}
// clang-format on
