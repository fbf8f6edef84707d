#pragma once
// Stand-in for the device's voice recorder behind the chat's hold-to-talk
// button.  The headless service records nothing: the first Begin says so in
// one line of the engine's log, and every Begin answers false.  Main thread.

#include <string_view>

namespace Native {

class VoiceCapture {
public:
    static constexpr std::string_view c_NoRecorderLine = "VoiceCapture: this platform has no voice recorder, nothing is recorded";

    // Starts a recording; false when none starts.
    static bool Begin();
    // Ends the recording under way, if any.
    static void End();
    // Whether a recording is under way.
    static bool Recording();
    // Back to: never asked, so the next Begin writes its line again.
    static void Reset();
};

}
