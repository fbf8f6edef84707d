#pragma once
// Stand-in for the device's local-notification service: the game hands it
// one request record per notification (a map of text values: "Id",
// "Title", "Content", "DateHour", "DateMin", "Interval"), and clears every
// scheduled one when it returns to the foreground.  The headless service
// keeps the records it was handed, in order, until they are cleared; it
// shows nothing.  Main thread.

#include <map>
#include <string>
#include <vector>

namespace Native {

class LocalNotifications {
public:
    using Record = std::map<std::string, std::string>;

    static void Schedule(Record record);
    // Every scheduled notification goes.
    static void ClearAll();

    static const std::vector<Record>& Scheduled();
    // How many times ClearAll ran.
    static int ClearCount();
    // Back to: nothing scheduled, no clears.
    static void Reset();
};

}
