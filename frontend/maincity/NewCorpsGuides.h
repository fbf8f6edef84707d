#pragma once
// The guide triggers of the corps creation and corps list windows: each
// time their object is shown, while any of their guides is unfinished, they
// start the window guides of their trigger kind on their own object.
// Main thread.

#include <span>

#include "frontend/toolkitui/UINewbieGuideTriggerType.h"
#include "frontend/windows/WindowBase.h"
