#pragma once
// The process-wide holders that windows write (the private-chat partner,
// the tabs a window reopens on, the input switches, the data cache of the
// hall), put back to their start-up values. The window fixture calls it
// before and after each test, so no order of tests changes a result.

namespace FrontendTests {

void ResetWindowHolders();

}
