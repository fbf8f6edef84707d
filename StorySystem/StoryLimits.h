#pragma once
// Bounds that keep one story from holding the logic thread.

struct StoryLimits {
    // Messages one handler takes from its queue in one tick.
    static constexpr int MaxMessagesPerHandlerPerTick = 256;
    // Iterations that one loop ("loop", "while", "foreach", "looplist") may
    // start within one step.  A loop that reaches it logs an error and gives
    // the tick back; it goes on in the next tick.  Generous: real stories
    // iterate over a handful of NPCs or points.
    static constexpr int MaxLoopIterationsPerTick = 100000;
};
