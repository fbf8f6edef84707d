#pragma once
// A stand-in for the robot showcase's picture baking, which comes with the
// showcase itself: the match and main windows call it where the showcase
// bakes the robots' pictures for the coming battle.  It counts the calls
// and says in the log that nothing was baked.  Main thread only.

#include <cstddef>

class ModelShowManagerStandIn {
public:
    static void BakeAllRobot();
    static std::size_t BakeCount() { return s_BakeCount; }
    static void ResetForTests() { s_BakeCount = 0; }

private:
    static inline std::size_t s_BakeCount = 0;
};
