#pragma once
// The one place that knows every subsystem: it wires into the environment
// (GfxLogicBridge/Environment.h) each implementation that exists.  The
// others stay on their null implementations, and a debug launch lists them.
// The executable calls Wire once before it makes the root object; a test
// that launches the client as the executable does calls it too.

class CompositionRoot {
public:
    // Idempotent.  toolkitLogin: "ge_show_login" opens the toolkit
    // front-end's login screen instead of the hall's.
    static void Wire(bool toolkitLogin = false);
    // Every entry back on its null implementation (tests).
    static void Unwire();
};
