#pragma once
// The two windows that end a corps fight:
//
//   NewCorpsTrainingStatistics   "NewCorpsTrainingStatistics": the player's
//                                damage and rank in a training challenge and
//                                whether the boss was killed, shown on
//                                "ge_corps_training_statistics"; OK sends
//                                "ge_return_maincity".
//   NewCorpsMultiPveStatistics   "NewCorpsMuiltPveStatistics": the kill
//                                count and reward rows of a multi-player
//                                corps fight, shown on
//                                "ge_corps_mpve_statistics" (unequal or empty
//                                lists are ignored); then a ten-second
//                                countdown, after which "ge_quit_battle"
//                                (false) is sent once.  Each result starts
//                                the ten seconds again.
//
// Both subscribe once, when their objects are made.  Main thread.

#include <cstdint>
#include <span>
#include <vector>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"
