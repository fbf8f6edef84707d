#pragma once
// The first-recharge panel, the "3FirstRecharge" tab of "Recharge": the
// player's nickname, four fixed reward cells on one row, and a button that
// turns the window to its offers tab ("firstpay_to_recharge").  It sends
// nothing to the lobby.  Main thread only.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

// One fixed reward: item id and count.
struct RechargeInfo {
    std::int32_t itemID = 0;
    std::int32_t num = 0;
};
