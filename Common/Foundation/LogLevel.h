#pragma once
// Whether the log writes its Debug lines, for a caller whose line costs more
// to build than the work it describes (a lobby frame's text, say).  Apart
// from LogSystem.h, which nearly every file includes.

namespace LogLevel {

// The writer's answer to "are Debug lines written now?", asked for each
// Debug line; none (the default) writes them.  Set during start-up, before
// worker threads run, like the output hook.
using DebugQuery = bool (*)();
void SetDebugQuery(DebugQuery query);

// Whether a Debug line would reach the output now: a hook is set and the
// query, if any, says yes.
bool DebugWritten();

}
