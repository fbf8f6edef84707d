#pragma once
// Whether the log writes its Debug lines, for a caller whose line costs more
// to build than the work it describes (a lobby frame's text, say).  Apart
// from LogSystem.h, which nearly every file includes.

namespace LogLevel {

// Whether a Debug line would reach the output now.  The log has no level
// filter: every line reaches the hook once one is set.
bool DebugWritten();

}
