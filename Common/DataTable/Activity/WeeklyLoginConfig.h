#pragma once
// The reward of one day of the seven-day login activity, per hero class;
// the key is the login day.

#include "Common/DataTable/Activity/HeroRewardConfig.h"

class WeeklyLoginConfig : public HeroRewardConfig { };
