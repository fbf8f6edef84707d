#pragma once
// The hall front-end's data cache.  Holds, so far, the loading-screen flags:
// whether the toolkit loading screen has gone, and the window requests that
// wait until it has.  Main thread only.

class UIDataCache {
public:
    static UIDataCache& Instance()
    {
        static UIDataCache s_Instance;
        return s_Instance;
    }

    // False while a toolkit loading screen is up; the loading bar sets it
    // when the screen goes away.
    bool isLoadingEnd = false;
    // "Marsloading" was asked for during a loading; shown once it ends.
    bool needShowMarsLoading = false;
    // "CountDownAnimation" was asked for during a loading.
    bool needCountDownAnimation = false;
};
