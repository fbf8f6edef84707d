#pragma once
// Stand-in for the platform's rewarded-video ads service.  What a test or a
// run sets: whether the platform supports ads, after how many seconds of
// game time since its initialisation a placement is ready (or never), and
// the result a shown ad ends with (0 failed, 1 skipped, 2 finished).  A shown
// ad ends at once and calls its options' callback with that result.  Main
// thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Native {

class AdsService {
public:
    struct ShowOptions {
        std::function<void(int)> resultCallback;
    };

    static bool IsSupported();
    static void Initialize(const std::string& gameId, bool testMode);
    static void SetDebugMode(bool debug);
    static bool IsInitialized();
    // True once the set delay has passed since the initialisation.
    static bool IsReady(const std::string& placement);
    // Shows an ad of the default placement; the options' callback gets the
    // set result.  Raises std::runtime_error before the initialisation.
    static void Show(const ShowOptions& options);

    // ---- What a test or a run configures ----
    static void SetSupported(bool supported);
    // None: never ready.
    static void SetReadyAfter(std::optional<float> seconds);
    static void SetResult(int result);
    // The game id and test flag of the last initialisation, the debug flag,
    // and the placements asked about.
    static const std::string& GameId();
    static bool TestMode();
    static bool DebugMode();
    static int ShowCount();
    // Back to: supported, ready at once, finished, not initialised.
    static void Reset();
};

}
