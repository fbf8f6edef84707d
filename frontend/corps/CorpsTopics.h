#pragma once
// Topics of the corps windows among themselves and of the fights that end
// in their statistics windows, published and subscribed on the graphics
// channel like those of the catalogue (GfxTopics.h).  Kept beside the corps
// windows so that adding them does not rebuild the tree; they belong in the
// catalogue's next batch.
//
//   ge_corps_upgrade_result, ge_corps_contribute_result,
//   ge_corps_appoint_result   the older corps window, for listeners outside
//                             it (none in the client yet)
//   ge_corps_claimer_delete   an applicant whose application was settled
//   ge_corps_training_statistics
//                             damage, rank and whether the boss was killed,
//                             at the end of a training challenge (nothing
//                             publishes it yet)
//   ge_corps_mpve_statistics  kill count, reward item ids and counts of a
//                             multi-player corps fight (nothing publishes
//                             it yet)

#include <cstdint>
#include <vector>

#include "GfxLogicBridge/EventTopic.h"

namespace CorpsTopics {

template <class... Args>
using Topic = GfxTopic<Args...>;

inline constexpr Topic<> GeCorpsAppointResult{"ge_corps_appoint_result", "ui"};
inline constexpr Topic<std::uint64_t> GeCorpsClaimerDelete{"ge_corps_claimer_delete", "ui"};
inline constexpr Topic<> GeCorpsContributeResult{"ge_corps_contribute_result", "ui"};
inline constexpr Topic<std::int32_t, std::vector<std::int32_t>, std::vector<std::int32_t>> GeCorpsMpveStatistics{
    "ge_corps_mpve_statistics", "ui"};
inline constexpr Topic<std::int32_t, std::int32_t, bool> GeCorpsTrainingStatistics{"ge_corps_training_statistics",
                                                                                   "ui"};
inline constexpr Topic<> GeCorpsUpgradeResult{"ge_corps_upgrade_result", "ui"};

}
