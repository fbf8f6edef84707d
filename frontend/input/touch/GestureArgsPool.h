#pragma once
// The GestureArgs records the touch layer hands to the logic, reused.  The
// bridge queues a record onto the logic thread, so a record may be read
// there after the main thread has moved on: a record is taken again only
// once every other holder (the queued call, a handler that kept it) has let
// go of it.  Taking a record copies the pool's pointer, an acquiring step on
// the record's count that the logic thread's release of it published, so the
// main thread's writes to a reused record never race the logic thread's
// last reads.
//
// Main thread only; the logic thread only drops its references.

#include <cstddef>
#include <memory>
#include <vector>

#include "GfxLogicBridge/GestureArgs.h"

class GestureArgsPool {
public:
    // Records beyond this many in flight are made for one use and not kept.
    static constexpr std::size_t MaxPooled = 256;

    // A record no one else holds, with every number 0 and an empty name.
    std::shared_ptr<GestureArgs> Acquire();
    std::size_t Size() const { return m_Records.size(); }
    // Records taken and not yet let go of.
    std::size_t InFlight() const;
    void Reserve(std::size_t count);
    void Clear();

private:
    static void ResetRecord(GestureArgs& record);

    std::vector<std::shared_ptr<GestureArgs>> m_Records;
    std::size_t m_Next = 0;
};
