#pragma once
// Where a screen tip shows ("ge_screen_tip" in its aligned layout).

enum class UIScreenTipPosEnum : int { AlignNone = 0, AlignTop = 1, AlignCenter = 2, AlignBottom = 3 };
