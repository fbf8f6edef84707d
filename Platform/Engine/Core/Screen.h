#pragma once
// The screen: its size and density, the resolution, vertical sync and the
// sleep timeout, through the display service.

namespace Engine {

class Screen {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static int Width();
    static int Height();
    static float Dpi();
    static bool FullScreen();
    // Refused, with an error line, unless both sizes are positive.  A
    // preferred refresh rate of 0 leaves the display's choice.
    static void SetResolution(int width, int height, bool fullScreen, int preferredRefreshRate = 0);
    // The refresh rate last asked for in hertz; 0 for the display's own.
    static int PreferredRefreshRate();
    // 0 (off) to 4 blanks per frame; other values are refused.
    static int VSyncCount();
    static void SetVSyncCount(int count);
    // Seconds, or NeverSleep or SystemSetting.
    static int SleepTimeout();
    static void SetSleepTimeout(int timeout);
};

}
