#pragma once
// The activity window's daily food page: two meal windows of whole local
// hours (both bounds inclusive: 12 to 13 is open until 13:59:59), each
// claimable once a day, as (12, meal).  The button is decided when the page
// is shown: the first open window not yet taken, else disabled.  A
// successful claim tips the meal's stamina and disables the button.  Main
// thread only.

#include <cstdint>
#include <functional>
#include <span>

#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"
