#pragma once
// A script of user actions, run on the UiDriver: one action a line, words
// apart by blanks (a path holds no blank), "#" starting a comment line.
//
//   click PATH                  a tap on the widget (or the scene's
//                               character) at PATH
//   press PATH / release        a finger put down on PATH / lifted again
//   drag PATH PATH [FRAMES]     from one widget to another (default 4 moves)
//   drag PATH by DX DY [FRAMES] from a widget by a screen delta in pixels
//   type PATH TEXT              a tap on the input, then TEXT typed (the rest
//                               of the line; "\n" submits, "\b" erases)
//   hold PATH SECONDS           a press held for that much game time
//   wait SECONDS                game time without input
//   frames N                    N frames without input
//   open TEMPLATE               a copy of the resource template as a scene root
//   show WINDOW                 the toolkit window of that name shown by the
//                               window manager, as a button that opens it does
//   expect PATH TEXT            the label, input or text element at PATH
//                               shows TEXT (the rest of the line); a sprite
//                               without one, its sprite's name
//   expect fill PATH FILL [TOLERANCE]
//                               the bar at PATH (a progress bar, a filled
//                               image or sprite) is filled to FILL, 0 to 1,
//                               within TOLERANCE (default 0.005)
//   fill PATH                   reports how full that bar is ("fill PATH: F")
//   see PATH / gone PATH        an active object is at PATH / none is
//   showing PATH TEXT           one of the objects at PATH that a player
//                               sees on the screen shows TEXT (the rest of
//                               the line): each step of PATH takes every
//                               child of its name, so the copy of a pool
//                               that is showing is read, not one at rest
//   until showing PATH TEXT SECONDS
//                               frames without new input until one shows
//                               it; fails after SECONDS of unscaled time
//   move PATH [FRAMES]          the finger put down by press moved onto
//                               PATH (default 4 moves), still down
//   move by DX DY [FRAMES]      that finger moved by a screen delta in pixels
//   until [see|gone] PATH SECONDS
//                               frames without new input (a pressed finger
//                               stays down) until an active object is at
//                               PATH (or, with gone, none is); fails after
//                               SECONDS of unscaled time (a frozen game
//                               still runs out)
//   where PATH                  reports the object's world position and the
//                               heading of its forward axis about y, in
//                               degrees ("player": the player's own object),
//                               and the screen point a click presses it at
//   note TEXT                   reports TEXT (the rest of the line)
//   holds PATH NAME / lacks PATH NAME
//                               an active object named NAME is somewhere
//                               beneath the active object at PATH (or none
//                               is): the parts a model carries, whose bone
//                               paths may hold blanks
//
// Reports go to the run's report sink (the host prints them), else to the
// log.
// Counts of frames are at most c_MaxFrames and times at most c_MaxSeconds; a
// script file is at most c_MaxBytes.
// Parsing checks every line before anything runs; a bad line is one error
// naming its number and showing the line once (control bytes escaped, cut
// to c_ShownBytes).  A run plans one line at a time and stops at the first
// line that fails, naming it.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/windows/UiDriver.h"

class UiScript {
public:
    // An hour at 60 frames a second, and an hour.
    static constexpr int c_MaxFrames = 216000;
    static constexpr double c_MaxSeconds = 3600.0;
    static constexpr std::size_t c_MaxBytes = std::size_t(4) << 20;
    // How much of a line, and of an unknown word, an error shows.
    static constexpr std::size_t c_ShownBytes = 160;
    static constexpr std::size_t c_ShownVerbBytes = 32;

    struct Line {
        int Number = 0;
        std::string Text;
        std::function<void(UiDriver&)> Plan;
    };

    // False, with "line N: why" in error, on the first bad line.
    bool Parse(std::string_view text, std::string& error);
    // Reads and parses a file; the error names the file, or why it cannot
    // be read (a folder, too long, a read error).
    bool Load(const std::string& path, std::string& error);

    const std::vector<Line>& Lines() const { return m_Lines; }
    // Where "where", "fill" and "note" send their texts.
    void SetReport(std::function<void(const std::string&)> report) { *m_Report = std::move(report); }

private:
    std::vector<Line> m_Lines;
    std::shared_ptr<std::function<void(const std::string&)>> m_Report =
        std::make_shared<std::function<void(const std::string&)>>();
};

// A script's run: call QueueFrame once before every frame.
class UiScriptRun {
public:
    explicit UiScriptRun(UiScript script)
        : m_Script(std::move(script))
    { }

    void SetReport(std::function<void(const std::string&)> report) { m_Script.SetReport(std::move(report)); }
    void QueueFrame();
    bool Finished() const { return m_Next >= m_Script.Lines().size() && m_Driver.Idle() && !Failed(); }
    bool Failed() const { return !m_Error.empty(); }
    // "line N (TEXT): why", or empty.
    const std::string& Error() const { return m_Error; }
    // The lines that have run to their end, and all of them.
    std::size_t LinesDone() const;
    std::size_t Lines() const { return m_Script.Lines().size(); }

private:
    UiScript m_Script;
    UiDriver m_Driver;
    std::size_t m_Next = 0;
    std::string m_Error;
};

// The open windows and the texts they show, for a person reading a run:
// one block per active window (an object carrying a window, a toolkit
// panel or a canvas, a hall window's container, or an object a window
// manager made for a row of its table), "Window PATH (TYPE)", then each active label, input
// and UI-layer text under it and not inside a window of its own
// ("  RELATIVE/PATH: text").
std::string DescribeOpenWindows();
// An object a window manager made for a window of its table: it counts as an
// open window while it is shown, whatever components its template gave it.
void RememberWindowObject(Engine::GameObject& window);
