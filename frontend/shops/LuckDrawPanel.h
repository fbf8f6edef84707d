#pragma once
// The activity window's lucky draw page: the money draw (row 1 of the draw
// table: free draws that come back on a timer, a few a day) and the diamond
// draw (row 2: one free draw whenever its timer has run out), each with a
// single and a ten-times draw.  On showing it asks the lobby for the
// free-draw state; two count-downs run every frame from the due times that
// answer gives; a single draw goes out as free when its side is free at the
// click.  A won draw shows the items in "GetNewItems" and asks for the state
// again.  Until the state's answer after a showing neither side counts as
// free.  Main thread only.

#include <cstdint>
#include <span>
#include <vector>

#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"
