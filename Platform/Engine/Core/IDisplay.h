#pragma once
// The screen the engine shows its frames on.  The headless display keeps
// the settings; a drawing back end would apply them to a window or device.

namespace Engine {

class IDisplay {
public:
    virtual ~IDisplay() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual float Dpi() const = 0;
    virtual bool FullScreen() const = 0;
    // Sizes are checked by the caller (positive); a refresh rate of 0 is the
    // display's own.
    virtual void SetResolution(int width, int height, bool fullScreen, int preferredRefreshRate) = 0;
    virtual int PreferredRefreshRate() const = 0;
    virtual int VSyncCount() const = 0;
    virtual void SetVSyncCount(int count) = 0;
    virtual int SleepTimeout() const = 0;
    virtual void SetSleepTimeout(int timeout) = 0;
};

}
