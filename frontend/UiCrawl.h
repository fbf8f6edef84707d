#pragma once
// A crawl of the running client through its own buttons: from the windows
// open at its start, every enabled button of every open window is pressed
// breadth first through injected input (the UiDriver), each window a press
// opens is noted and explored in its turn, and every window a press opened
// is shut again with its own close button.  A window is a toolkit window of
// the table (by its row's name: the object the window manager made for the
// row, not another that bears the name) or a hall window (by its class
// name).  A window counts as reached only when a press shows it; those open
// at the start are told apart.
//
// Each window is reached again by replaying the presses that first opened
// it.  A window the crawl cannot shut again (no close button shuts it and
// it does not go by itself) is a failure, told with the press that opened
// it; the crawl hides it by name and goes on.  A window guide's dialog
// over a window takes the close presses, a step a press: rounds that end a
// step do not count against the window.  A press that loads another
// scene is made once: the windows there are noted while that scene plays by
// itself (a battle to its result, within a bound) and the crawl goes back
// to its own scene.  Buttons of one list (paths alike but for their digits)
// are pressed once.  A window's buttons held off for a moment (an entry
// cell during its unlock effect) are waited for, within a bound, before the
// window is explored.  Depth and presses are bounded.  Main thread.
//
// Given start presses, the crawl makes them first, as a player would, and
// explores only the windows they opened (each reached again by them), its
// depth counted from there: a window deep under the city is crawled with the
// whole bound of presses.
//
// Every button of each window it explores, and of each window a press
// opens, is checked against the screen: its press point must lie on it, or
// in the content of a scroll view whose view lies on it (a drag brings it
// in), or in a list a tab of the window parks off the screen while another
// tab is on (a press of the tab brings it in), in the part of the chat
// window its slide has taken out of view (its close or its strip brings it
// in), or over a bay of the garage's hangar row beyond the view that a page
// of the row brings onto it (a drag of the garage's background pages it).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Platform/Engine/Math/Vector2.h"
#include "frontend/windows/UiDriver.h"

namespace Engine {
class GameObject;
}

class UiCrawl {
public:
    struct Limits {
        // Windows opened more than this many presses from the start are
        // noted, not explored.
        int Depth = 3;
        int Presses = 90;
        // Game time after a press for the window it opens: a lobby answer, or
        // the city's entrances, which open theirs after the top bar's 0.3 s.
        double Settle = 0.45;
        // How long a window with no close button that shuts it may take to
        // go by itself (a tip, a toast) or to take its close buttons again
        // (a window that waits for an answer refuses to shut meanwhile).
        double GoneWait = 6.0;
        // How long the buttons of a window just opened may be held off (an
        // entry cell while its unlock effect plays) before it is explored.
        double HeldWait = 3.0;
    };

    UiCrawl();
    explicit UiCrawl(Limits limits);

    void SetReport(std::function<void(const std::string&)> report) { m_Report = std::move(report); }
    // Before the first frame: the button paths pressed first, in order.
    void SetStartPresses(std::vector<std::string> presses) { m_From = std::move(presses); }
    // Call once a frame, before it runs, once the windows of the start are up.
    void QueueFrame();
    bool Finished() const { return m_Phase == Phase::Done; }
    // An action that could not be done, which ended the crawl.
    bool Failed() const { return !m_Error.empty() || !m_Failures.empty(); }
    const std::string& Error() const { return m_Error; }
    // The windows it could not shut again, each with the press that opened it.
    const std::vector<std::string>& Failures() const { return m_Failures; }

    // The windows a press showed: for a row, the object the window manager
    // made for it, shown after a press of the crawl (or in a scene a press
    // walked into); for a hall window, its container opened.
    const std::set<std::string>& Reached() const { return m_Reached; }
    // The windows open when the crawl started, before any press.
    const std::set<std::string>& StartWindows() const { return m_StartWindows; }
    int Presses() const { return m_Presses; }
    // Windows seen but not explored, over the depth or the press bound.
    const std::set<std::string>& NotExplored() const { return m_NotExplored; }

    // A button whose press point lies outside the screen.
    struct OffScreenButton {
        std::string Window;
        std::string Path;
        Engine::Vector2 Point;
        // What a player does to bring it in ("a drag of PATH", "the tab
        // PATH"), or empty: a button of neither is one no finger can press.
        std::string BroughtInBy;
    };
    // How many buttons (by path) of the windows the crawl had open it
    // checked against the screen: each window it explored and each a press
    // opened, the buttons of its lists included.
    const std::set<std::string>& ButtonsChecked() const { return m_Checked; }
    // Those off the screen, in the order met, and those a drag of their
    // scroll view or a press of the tab that shows their list brings in.
    const std::vector<OffScreenButton>& OffScreen() const { return m_OffScreen; }
    const std::vector<OffScreenButton>& BroughtIn() const { return m_BroughtIn; }

    // The windows open now: toolkit windows by row name, hall windows by class.
    static std::vector<std::string> OpenWindows();
    // Every window the client has: the table's rows, then the hall's windows.
    static std::vector<std::string> AllWindows();
    // The object a window's buttons lie under (a hall window's container).
    static Engine::GameObject* WindowObject(const std::string& name);
    // The paths of the enabled buttons of the window that a finger can reach,
    // one of each list, the window's close buttons last.
    static std::vector<std::string> ButtonsOf(const std::string& window);
    // Its buttons that may shut it, likeliest first.
    static std::vector<std::string> CloseButtonsOf(const std::string& window);

private:
    enum class Phase { Start, From, NextEntry, Restore, Replay, Collect, Press, Observe, Close, Done };
    struct Entry {
        std::string Window;
        std::vector<std::string> Route;
    };

    void Next();
    void Note(const std::string& text);
    void Fail(std::string error);
    // Plans the shutting of one of the windows open beyond `wanted`; false
    // when none is.
    bool CloseOneBeyond(const std::set<std::string>& wanted);
    static std::set<std::string> OpenSet();
    // A press loaded another scene: notes its windows and goes back.
    void LeaveAndComeBack(std::int32_t scene);
    // Whether the window has a button switched off until a delayed call of
    // its own runs; the wait for them to come back, bounded.
    static bool HasHeldButtons(const std::string& window);
    void WaitForHeldButtons(const std::string& window);
    // Hides a window the crawl could not shut, by its manager.
    static void ForceShut(const std::string& name);
    // Checks every button of the open window against the screen.
    void CheckOnScreen(const std::string& window);

    Limits m_Limits;
    UiDriver m_Driver;
    std::function<void(const std::string&)> m_Report;
    Phase m_Phase = Phase::Start;
    Phase m_AfterRestore = Phase::Replay;
    std::string m_Error;
    std::vector<std::string> m_Failures;
    std::set<std::string> m_Base;
    std::vector<Entry> m_Queue;
    std::size_t m_QueueNext = 0;
    Entry m_Current;
    std::size_t m_RouteStep = 0;
    // The buttons pressed in the window explored, in order, and their lists.
    std::vector<std::string> m_Buttons;
    std::set<std::string> m_Pressed;
    std::size_t m_Button = 0;
    std::set<std::string> m_Expected;
    std::set<std::string> m_Reached;
    std::set<std::string> m_StartWindows;
    std::set<std::string> m_Seen;
    std::set<std::string> m_NotExplored;
    // The close buttons tried on each window since it last opened.
    std::map<std::string, std::set<std::string>> m_CloseTried;
    // The waits each of them has had for it to go.
    std::map<std::string, int> m_CloseRounds;
    // The guide step on show when the round of close presses began.
    std::optional<int> m_RoundGuide;
    std::string m_LastPress;
    std::int32_t m_StartScene = 0;
    // Presses that left the scene, made once.
    std::set<std::string> m_Leaving;
    int m_Presses = 0;
    bool m_PressLimitNoted = false;
    std::vector<std::string> m_From;
    std::size_t m_FromStep = 0;
    std::set<std::string> m_Checked;
    std::vector<OffScreenButton> m_OffScreen;
    std::vector<OffScreenButton> m_BroughtIn;
};
