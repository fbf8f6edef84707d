/*
 * Keeps display settings in memory and hands them back through IDisplay, so that code using the
 * interface can run without a window. Setters store what they are given without checking it, and
 * getters return the last value stored or the default.
 */
#pragma once
// The display of the headless engine: settings only, nothing shown.

#include "Platform/Engine/Core/IDisplay.h"

namespace Engine {

class HeadlessDisplay final : public IDisplay {
public:
    // A phone held in landscape: 1920 x 1080 at 320 dpi.
    HeadlessDisplay(int width = 1920, int height = 1080, float dpi = 320.0f)
        : m_Width(width)
        , m_Height(height)
        , m_Dpi(dpi)
    { }

    int Width() const override { return m_Width; }
    int Height() const override { return m_Height; }
    float Dpi() const override { return m_Dpi; }
    void SetDpi(float dpi) { m_Dpi = dpi; }
    bool FullScreen() const override { return m_FullScreen; }
    // Width() and Height() report the new size at once, as there is no device to wait for. The dpi
    // is left as it was.
    void SetResolution(int width, int height, bool fullScreen, int preferredRefreshRate) override
    {
        m_Width = width;
        m_Height = height;
        m_FullScreen = fullScreen;
        m_PreferredRefreshRate = preferredRefreshRate;
    }
    int PreferredRefreshRate() const override { return m_PreferredRefreshRate; }
    int VSyncCount() const override { return m_VSyncCount; }
    void SetVSyncCount(int count) override { m_VSyncCount = count; }
    int SleepTimeout() const override { return m_SleepTimeout; }
    void SetSleepTimeout(int timeout) override { m_SleepTimeout = timeout; }

private:
    int m_Width;
    int m_Height;
    float m_Dpi;
    bool m_FullScreen = true;
    // Zero asks for the display's own rate.
    int m_PreferredRefreshRate = 0;
    int m_VSyncCount = 1;
    int m_SleepTimeout = -2;
};

}
