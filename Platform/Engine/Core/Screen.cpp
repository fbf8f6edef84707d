/*
 * Passes screen queries and settings to the display service, which holds the values; nothing is
 * cached here. The setters check their arguments first, and a refused call writes an error line
 * and leaves the display's setting as it was.
 */
#include "Platform/Engine/Core/Screen.h"

#include <string>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/Services.h"

namespace Engine {

int Screen::Width() { return Services::Display().Width(); }
int Screen::Height() { return Services::Display().Height(); }
float Screen::Dpi() { return Services::Display().Dpi(); }
bool Screen::FullScreen() { return Services::Display().FullScreen(); }

void Screen::SetResolution(int width, int height, bool fullScreen, int preferredRefreshRate)
{
    if (width <= 0 || height <= 0) {
        Console::LogError("SetResolution: sizes must be positive, got " + std::to_string(width) + " x " +
                          std::to_string(height));
        return;
    }
    // A negative rate is not refused but becomes 0, the display's own choice: -1 is passed on as
    // 0, 60 as 60.
    Services::Display().SetResolution(width, height, fullScreen, preferredRefreshRate < 0 ? 0 : preferredRefreshRate);
}

int Screen::PreferredRefreshRate() { return Services::Display().PreferredRefreshRate(); }

int Screen::VSyncCount() { return Services::Display().VSyncCount(); }

void Screen::SetVSyncCount(int count)
{
    if (count < 0 || count > 4) {
        Console::LogError("SetVSyncCount: 0 to 4, got " + std::to_string(count));
        return;
    }
    Services::Display().SetVSyncCount(count);
}

int Screen::SleepTimeout() { return Services::Display().SleepTimeout(); }

void Screen::SetSleepTimeout(int timeout)
{
    // Zero and up are taken as seconds; of the negative values only -1 and -2 pass, so -3 is
    // refused.
    if (timeout < 0 && timeout != NeverSleep && timeout != SystemSetting) {
        Console::LogError("SetSleepTimeout: seconds, NeverSleep or SystemSetting, got " + std::to_string(timeout));
        return;
    }
    Services::Display().SetSleepTimeout(timeout);
}

}
