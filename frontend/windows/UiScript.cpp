/*
 * Turns a line-based text of user actions into closures and plays them one line at a time on a
 * UiDriver. Parse checks the words of a line and binds them into its Plan; UiScriptRun::QueueFrame
 * calls the next Plan when the driver is idle, then queues a driver frame, so it must be called
 * before each frame. Checks on the scene sit in closures handed to Then and Until, so objects are
 * looked up when a step runs, not when the script is parsed. A Then closure returns an empty
 * string for success or the reason for failure. Separately, DescribeOpenWindows walks the scene
 * roots and writes open windows and their texts, using the list that RememberWindowObject fills.
 */
#include "frontend/windows/UiScript.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <utility>

#include "Common/Foundation/Format.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/SceneObjects.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/Layer/Canvas.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UIBasicSprite.h"
#include "Platform/Ui/UIInput.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIPanel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/Interfaces/IWindowManager.h"
#include "frontend/windows/WindowBase.h"

namespace {
// How far "expect fill" lets a bar's fill be from the one it names, unless
// the line gives its own tolerance.
constexpr double c_FillTolerance = 0.005;

// The words of a line, and where each one starts (for "the rest of the line").
struct Words {
    // Both vectors have one entry per word, and Starts holds byte offsets into the line given to
    // Split. For "type a  b c" the items are type, a, b, c and the starts 0, 5, 8, 10.
    std::vector<std::string> Items;
    std::vector<std::size_t> Starts;
};

Words Split(std::string_view line)
{
    Words words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        // Blanks at the end of the line leave i at the end here; without the break an empty word
        // would be added.
        if (i >= line.size())
            break;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        words.Items.emplace_back(line.substr(start, i - start));
        words.Starts.push_back(start);
    }
    return words;
}

// A number from 0 up to `most`.
std::optional<double> Number(const std::string& text, double most)
{
    double value = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word must be a number, so "5s" is refused because parsing stops at the s.
    // from_chars also accepts "inf" and "nan", and a NaN would slip through both range
    // comparisons, hence the isfinite test.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0.0 ||
        value > most)
        return std::nullopt;
    return value;
}

// A time of a line: bounded, so that a slip of the pen does not wait forever.
std::optional<double> Seconds(const std::string& text) { return Number(text, UiScript::c_MaxSeconds); }

// A frame count of a line, from `least` up to the bound.
std::optional<int> Count(const std::string& text, int least)
{
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value too large for int comes back as an error from from_chars, and "4.0" is refused
    // because parsing stops at the dot.
    if (error != std::errc() || end != text.data() + text.size() || value < least || value > UiScript::c_MaxFrames)
        return std::nullopt;
    return value;
}

// Text from the script or the scene as one printable line of a sane length:
// control bytes (a NUL among them, which ends a C string) written as
// escapes, and a long text cut, saying how long it was.
std::string Shown(std::string_view text, std::size_t most)
{
    // The bound is on what is shown: an escape takes up to four bytes, so a
    // line of control bytes is cut sooner than a plain one; a character is
    // never cut in two.
    std::string out;
    // The reserve is capped by the bound, so a huge text does not allocate its full size just to
    // be cut.
    out.reserve(std::min(text.size(), most) + 16);
    std::size_t i = 0;
    while (i < text.size()) {
        // Plain char may be signed, in which case bytes from 0x80 up would be negative and pass
        // the c < 0x20 test below as control bytes.
        const auto c = static_cast<unsigned char>(text[i]);
        std::string piece;
        std::size_t consumed = 1;
        if (c == '\n')
            piece = "\\n";
        else if (c == '\b')
            piece = "\\b";
        else if (c == '\r')
            piece = "\\r";
        else if ((c < 0x20 && c != '\t') || c == 0x7F) {
            constexpr char c_Hex[] = "0123456789ABCDEF";
            // The high and low four bits each pick a hex digit: 0x1B gives 1 and 11, written as
            // \x1B.
            piece = {'\\', 'x', c_Hex[c >> 4], c_Hex[c & 0xF]};
        } else {
            std::size_t length = 1;
            // In UTF-8 the bytes after the first of a character have the form 10xxxxxx, so the
            // loop gathers them with their lead byte into one piece that is kept or dropped as a
            // whole.
            while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80)
                ++length;
            piece.assign(text.substr(i, length));
            consumed = length;
        }
        // Tested before appending, so the shown part stays within the bound and only the length
        // note goes past it. With a bound of 160, forty NUL bytes fill it at four bytes each and
        // the forty-first ends the loop.
        if (out.size() + piece.size() > most)
            break;
        out += piece;
        i += consumed;
    }
    // Input is left over only when the loop stopped early. The size given is that of the original
    // text, not of its escaped form.
    if (i < text.size())
        out += StringFormat("... ({0} bytes)", text.size());
    return out;
}

std::string Shown(std::string_view text) { return Shown(text, UiScript::c_ShownBytes); }

// Unlike Number this takes negative values and has no upper bound, since a delta may point left or
// down.
std::optional<float> Pixels(const std::string& text)
{
    float value = 0.0f;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "\n" submits and "\b" erases, as a keyboard's keys do; "\\" is a backslash.
std::string Unescape(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[i + 1];
            if (next == 'n' || next == 'b' || next == '\\') {
                out += next == 'n' ? '\n' : next == 'b' ? '\b' : '\\';
                // Steps over the second character as well, so an escaped backslash followed by n
                // yields a backslash and an n, not a line break. A backslash before another
                // character, or at the end of the text, is kept as it stands.
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// What the object at the path shows: an input's value, a label's printed
// text, a UI-layer text's plain text.
std::optional<std::string> ShownText(const Engine::GameObject& object)
{
    // The first component found decides: an object with both an input and a label is read by its
    // input's value.
    if (const auto* input = object.GetComponent<Ui::UIInput>())
        return input->Value();
    if (const auto* label = object.GetComponent<Ui::UILabel>())
        return label->PrintedText();
    if (const auto* text = object.GetComponent<Ui::Text>())
        return text->PlainText();
    return std::nullopt;
}

// Empty when one of the objects at the path that a player sees on the screen
// shows `wanted` (a pool's copies share their path, and one at rest keeps its
// last text off the screen); else why not, with what they show.
std::string ShowingError(const std::string& path, const std::string& wanted)
{
    std::string shown;
    for (Engine::GameObject* object : UiDriver::FindEvery(path)) {
        if (!UiDriver::OnScreen(*object))
            continue;
        const std::optional<std::string> text = ShownText(*object);
        if (!text)
            continue;
        // One match among the copies is enough, whatever the others show; the texts gathered so
        // far are dropped.
        if (*text == wanted)
            return std::string();
        // An empty text still adds its pair of quotes, so shown stays empty only when no object on
        // the screen had a text at all. Two copies showing 3 and 7 give "3", "7" in the message.
        shown += (shown.empty() ? "\"" : ", \"") + *text + "\"";
    }
    if (shown.empty())
        return "no text on the screen at \"" + path + "\"";
    return "\"" + path + "\" shows " + shown + " on the screen, not \"" + wanted + "\"";
}

// How full the bar at the path is, 0 to 1: a toolkit progress bar's value, a
// filled UI-layer image's or toolkit sprite's fill amount.
std::optional<float> FillOf(const Engine::GameObject& object)
{
    // The bar's own value takes precedence over the fill amount of an image or sprite on the same
    // object.
    if (const auto* bar = object.GetComponent<Ui::UIProgressBar>())
        return bar->Value();
    if (const auto* image = object.GetComponent<Ui::Image>())
        return image->FillAmount();
    if (const auto* sprite = object.GetComponent<Ui::UIBasicSprite>())
        return sprite->FillAmount();
    return std::nullopt;
}

// "where PATH: (x, y, z) facing Y": the heading is the forward axis's angle
// about y from +z toward +x, 0 to 360.
std::string WhereText(const std::string& path, const Engine::GameObject& object)
{
    const Engine::Transform& transform = object.GetTransform();
    const Engine::Vector3 at = transform.Position();
    const Engine::Vector3 forward = transform.Forward();
    // x is passed first and z second, which puts zero at +z and 90 at +x. Since atan2 gives -180
    // to 180, negative angles are turned up by 360: a forward of (-1, 0, 0) gives -90 and so 270.
    double heading = std::atan2(double(forward.x), double(forward.z)) * 180.0 / 3.14159265358979323846;
    if (heading < 0.0)
        heading += 360.0;
    std::string text =
        StringFormat("where {0}: ({1:F2}, {2:F2}, {3:F2}) facing {4:F1}", path, at.x, at.y, at.z, heading);
    // Where a finger presses it, for a widget a camera sees.
    if (const std::optional<Engine::Vector2> screen = UiDriver::ScreenPoint(object))
        text += StringFormat(", pressed at ({0:F0}, {1:F0})", screen->x, screen->y);
    return text;
}

// Whether an active object of that name is somewhere beneath the object.
bool HoldsActive(const Engine::GameObject& object, const std::string& name)
{
    // Searches depth first and tests only descendants, so an object that itself has the name does
    // not count as holding it.
    const Engine::Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        const Engine::GameObject& child = transform.GetChild(i)->GetGameObject();
        // Nothing beneath an inactive object is active in the hierarchy, so the whole branch can
        // be skipped.
        if (!child.ActiveInHierarchy())
            continue;
        if (child.Name() == name || HoldsActive(child, name))
            return true;
    }
    return false;
}

void Report(const std::function<void(const std::string&)>& report, const std::string& text)
{
    // The sink is optional; an empty std::function must not be called, as that would throw.
    if (report)
        report(text);
    else
        LogSystem::Info("UI script: {0}", text);
}

std::string PathOf(const Engine::GameObject& object)
{
    // Built from the object upward by putting each parent's name in front, giving
    // "Root/Panel/Title" with no leading slash.
    std::string path = object.Name();
    for (const Engine::Transform* parent = object.GetTransform().Parent(); parent; parent = parent->Parent())
        path = parent->GetGameObject().Name() + "/" + path;
    return path;
}

// The objects window managers made for their rows, pruned as they go.
std::vector<Engine::ObjectRef<Engine::GameObject>>& WindowObjects()
{
    // One list for the whole process, shared by RememberWindowObject, which adds and prunes, and
    // IsWindowObject, which reads. It has no lock, so its users must stay on one thread.
    static std::vector<Engine::ObjectRef<Engine::GameObject>> s_Objects;
    return s_Objects;
}

bool IsWindowObject(const Engine::GameObject& object)
{
    for (const auto& known : WindowObjects())
        if (known.Get() == &object)
            return true;
    return false;
}

// An object with its own window, panel or canvas: the texts under it are its
// block's, not those of the window around it.
bool IsWindowRoot(const Engine::GameObject& object)
{
    return object.GetComponent<WindowBase>() || object.GetComponent<Ui::UIPanel>() || object.GetComponent<Ui::Canvas>();
}

// Every open window: those, a hall window's container and an object a window
// manager made.  A container's texts stay in the block of the canvas around
// it as well, where runs have always read them.
bool IsListedWindow(const Engine::GameObject& object)
{
    return IsWindowRoot(object) || WindowBase::OfContainer(object) || IsWindowObject(object);
}

// The window a block names: the object's own, or the hall window of its container.
const WindowBase* WindowOf(const Engine::GameObject& object)
{
    // The object's own window wins over one it is the container of. The result is null for a
    // listed panel, canvas or remembered object that has neither, and its block then has no type
    // in brackets.
    if (const auto* window = object.GetComponent<WindowBase>())
        return window;
    return WindowBase::OfContainer(object);
}

// rootPath must be the path of this object or of one above it, since the relative path is made by
// cutting off that many characters.
void DescribeTexts(const Engine::GameObject& object, const std::string& rootPath, std::string& out)
{
    if (!object.ActiveInHierarchy())
        return;
    if (std::optional<std::string> text = ShownText(object)) {
        const std::string path = PathOf(object);
        // The extra 1 skips the slash: under "UI/Bag", the path "UI/Bag/Title" is cut at 7 and
        // leaves "Title". The block's own object has nothing left after the cut, so its name is
        // used.
        out += "  " + (path.size() > rootPath.size() ? path.substr(rootPath.size() + 1) : object.Name()) + ": " +
               *text + "\n";
    }
    const Engine::Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        const Engine::GameObject& child = transform.GetChild(i)->GetGameObject();
        // Tested with IsWindowRoot, not IsListedWindow: a remembered object without a window,
        // panel or canvas of its own therefore has its texts both in its own block and in the one
        // around it.
        if (!IsWindowRoot(child))
            DescribeTexts(child, rootPath, out);
    }
}

void DescribeWindowsUnder(const Engine::GameObject& object, std::string& out)
{
    if (!object.ActiveInHierarchy())
        return;
    if (IsListedWindow(object)) {
        const std::string path = PathOf(object);
        const WindowBase* window = WindowOf(object);
        out += "Window " + path + (window ? " (" + window->WindowName() + ")" : std::string()) + "\n";
        DescribeTexts(object, path, out);
    }
    const Engine::Transform& transform = object.GetTransform();
    // The walk goes on beneath a listed window too, so windows nested in it get blocks of their
    // own after it.
    for (int i = 0; i < transform.ChildCount(); ++i)
        DescribeWindowsUnder(transform.GetChild(i)->GetGameObject(), out);
}
}

bool UiScript::Parse(std::string_view text, std::string& error)
{
    // Lines of an earlier parse are dropped first. A text with only comments and blank lines then
    // succeeds with no lines.
    m_Lines.clear();
    std::istringstream in{std::string(text)};
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        // Counted before blank and comment lines are skipped, so the numbers in errors match those
        // of the script file.
        ++number;
        // getline strips only the line feed, so a script with Windows line ends would otherwise
        // carry a carriage return in its last word.
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        const Words words = Split(raw);
        // The first word decides, so a comment may be indented, while a # further along belongs to
        // the line's text.
        if (words.Items.empty() || words.Items[0][0] == '#')
            continue;
        const std::vector<std::string>& w = words.Items;
        const std::string& verb = w[0];
        // Cuts from the raw line instead of joining words, which keeps runs of blanks inside the
        // text and blanks at its end. An index past the last word gives an empty string.
        auto rest = [&](std::size_t index) {
            return index < w.size() ? std::string(std::string_view(raw).substr(words.Starts[index])) : std::string();
        };
        // Returns false so that a branch can end with "return bad(...)". The lines parsed so far
        // are cleared, so a failed script leaves nothing that could be run in part.
        auto bad = [&](const std::string& why) {
            error = StringFormat("line {0}: {1}: \"{2}\"", number, Shown(why), Shown(raw));
            m_Lines.clear();
            return false;
        };
        Line line{number, raw, {}};
        // Tested before the plain press, so "at" is reserved as a second word: "press at" alone is
        // refused, not taken as a press on an object called at. "drag PATH by", "move by" and
        // "expect fill" go ahead of their plain forms in the same way.
        if (verb == "press" && w.size() >= 2 && w[1] == "at") {
            // A press on the screen itself, in pixels from the bottom-left
            // corner: where no window lies, on the battle's ground.
            std::optional<float> x = w.size() == 4 ? Pixels(w[2]) : std::nullopt;
            std::optional<float> y = w.size() == 4 ? Pixels(w[3]) : std::nullopt;
            if (!x || !y)
                return bad("press at takes a screen point X Y in pixels");
            line.Plan = [at = Engine::Vector2{*x, *y}](UiDriver& d) { d.PressAt(at); };
        } else if (verb == "click" || verb == "press") {
            if (w.size() != 2)
                return bad(verb + " takes one path");
            // Each lambda has its own type, so both are wrapped in std::function to give the
            // conditional one common type.
            line.Plan = verb == "click" ? std::function<void(UiDriver&)>([p = w[1]](UiDriver& d) { d.Click(p); })
                                        : std::function<void(UiDriver&)>([p = w[1]](UiDriver& d) { d.Press(p); });
        } else if (verb == "release") {
            if (w.size() != 1)
                return bad("release takes nothing");
            line.Plan = [](UiDriver& d) { d.Release(); };
        } else if (verb == "drag" && w.size() >= 3 && w[2] == "by") {
            if (w.size() != 5 && w.size() != 6)
                return bad("drag PATH by takes DX DY and an optional frame count");
            std::optional<float> dx = Pixels(w[3]);
            std::optional<float> dy = Pixels(w[4]);
            // An omitted count means 4 moves, while a count that is given but malformed leaves
            // frames empty and is reported below. Zero is refused, unlike for the frames action.
            std::optional<int> frames = w.size() == 6 ? Count(w[5], 1) : std::optional<int>(4);
            if (!dx || !dy)
                return bad("drag by takes a delta in pixels");
            if (!frames)
                return bad(StringFormat("drag takes a frame count from 1 to {0}", c_MaxFrames));
            line.Plan = [p = w[1], delta = Engine::Vector2{*dx, *dy}, n = *frames](UiDriver& d) {
                d.DragBy(p, delta, n);
            };
        } else if (verb == "drag") {
            if (w.size() != 3 && w.size() != 4)
                return bad("drag takes two paths and an optional frame count");
            std::optional<int> frames = w.size() == 4 ? Count(w[3], 1) : std::optional<int>(4);
            if (!frames)
                return bad(StringFormat("drag takes a frame count from 1 to {0}", c_MaxFrames));
            line.Plan = [from = w[1], to = w[2], n = *frames](UiDriver& d) { d.Drag(from, to, n); };
        } else if (verb == "type") {
            if (w.size() < 3)
                return bad("type takes a path and a text");
            // The text runs to the end of the line: blanks before it are skipped, blanks after it
            // are typed. Unescape comes last because the word offsets refer to the raw line.
            line.Plan = [p = w[1], t = Unescape(rest(2))](UiDriver& d) { d.Type(p, t); };
        } else if (verb == "key") {
            // A key of the keyboard pressed and let go, by the engine's name ("F8", "Q").
            std::optional<Engine::KeyCode> key = w.size() == 2 ? Engine::KeyCodeFromName(w[1]) : std::nullopt;
            if (!key)
                return bad("key takes one key name");
            line.Plan = [k = *key](UiDriver& d) { d.Key(k); };
        } else if (verb == "hold") {
            std::optional<double> s = w.size() == 3 ? Seconds(w[2]) : std::nullopt;
            if (!s)
                return bad(StringFormat("hold takes a path and a number of seconds from 0 to {0}", c_MaxSeconds));
            line.Plan = [p = w[1], s = *s](UiDriver& d) { d.Hold(p, s); };
        } else if (verb == "wait") {
            std::optional<double> s = w.size() == 2 ? Seconds(w[1]) : std::nullopt;
            if (!s)
                return bad(StringFormat("wait takes a number of seconds from 0 to {0}", c_MaxSeconds));
            line.Plan = [s = *s](UiDriver& d) { d.Wait(s); };
        } else if (verb == "frames") {
            std::optional<int> n = w.size() == 2 ? Count(w[1], 0) : std::nullopt;
            if (!n)
                return bad(StringFormat("frames takes a whole number of frames from 0 to {0}", c_MaxFrames));
            line.Plan = [n = *n](UiDriver& d) { d.Frames(n); };
        } else if (verb == "open") {
            if (w.size() != 2)
                return bad("open takes one template path");
            line.Plan = [p = w[1]](UiDriver& d) {
                // The inner closure holds its own copy of the path, so it does not depend on the
                // Plan or the parsed words still being there when it runs. Loading the template
                // here also means that a wrong template path fails the run, not the parse.
                d.Then([p] {
                    auto original = Engine::Resources::Load<Engine::ObjectTemplate>(p);
                    if (!original)
                        return "no template \"" + p + "\"";
                    return Engine::Instantiate(*original) ? std::string() : "\"" + p + "\" could not be made";
                });
            };
        } else if (verb == "show") {
            if (w.size() != 2)
                return bad("show takes one window name");
            line.Plan = [n = w[1]](UiDriver& d) {
                d.Then([n] {
                    IWindowManager& windows = Environment::Instance().WindowManager.Get();
                    windows.ShowWindowByName(n);
                    // Success is judged by asking for the window's object after the call, so a
                    // name that yields no object fails this line.
                    return windows.GetWindowGoByName(n) ? std::string() : "no window \"" + n + "\" to show";
                });
            };
        } else if (verb == "see" || verb == "gone") {
            if (w.size() != 2)
                return bad(verb + " takes one path");
            const bool wanted = verb == "see";
            line.Plan = [p = w[1], wanted](UiDriver& d) {
                d.Then([p, wanted] {
                    // Looks once, when the step runs. An object that needs time to appear or go
                    // away calls for until, which repeats the same test.
                    const bool active = UiDriver::Find(p) != nullptr;
                    if (active == wanted)
                        return std::string();
                    return (wanted ? "no active object at \"" : "an active object still at \"") + p + "\"";
                });
            };
        } else if (verb == "move" && w.size() >= 2 && w[1] == "by") {
            if (w.size() != 4 && w.size() != 5)
                return bad("move by takes DX DY and an optional frame count");
            std::optional<float> dx = Pixels(w[2]);
            std::optional<float> dy = Pixels(w[3]);
            std::optional<int> frames = w.size() == 5 ? Count(w[4], 1) : std::optional<int>(4);
            if (!dx || !dy)
                return bad("move by takes a delta in pixels");
            if (!frames)
                return bad(StringFormat("move takes a frame count from 1 to {0}", c_MaxFrames));
            line.Plan = [delta = Engine::Vector2{*dx, *dy}, n = *frames](UiDriver& d) { d.MoveBy(delta, n); };
        } else if (verb == "move") {
            if (w.size() != 2 && w.size() != 3)
                return bad("move takes a path and an optional frame count");
            std::optional<int> frames = w.size() == 3 ? Count(w[2], 1) : std::optional<int>(4);
            if (!frames)
                return bad(StringFormat("move takes a frame count from 1 to {0}", c_MaxFrames));
            line.Plan = [p = w[1], n = *frames](UiDriver& d) { d.MoveTo(p, n); };
        } else if (verb == "showing" || (verb == "until" && w.size() >= 2 && w[1] == "showing")) {
            // What a player reads among copies that share a path: "showing
            // PATH TEXT", or "until showing PATH TEXT SECONDS" for a text
            // that comes at the logic's pace.
            const bool until = verb == "until";
            // Index of the text's first word: 2 after "showing PATH", 3 after "until showing
            // PATH".
            const std::size_t textAt = until ? 3 : 2;
            // Five words are the least that hold until, showing, a path, a text and the seconds.
            // Seconds are taken from the last word, so a text that itself ends in a number still
            // needs them after it.
            std::optional<double> s = until && w.size() >= 5 ? Seconds(w.back()) : std::nullopt;
            if (until && !s)
                return bad(StringFormat("until showing takes a path, a text and a number of seconds from 0 to {0}",
                                        c_MaxSeconds));
            if (w.size() <= textAt)
                return bad("showing takes a path and a text");
            std::string text = rest(textAt);
            if (until) {
                // Cuts off the seconds. In "until showing A/B 3 left 10" the text starts at 18 and
                // the seconds at 25, so 7 characters remain, "3 left ", and the next line removes
                // the blank. Plain showing keeps blanks at the end of its text.
                text.resize(words.Starts.back() - words.Starts[textAt]);
                text.erase(text.find_last_not_of(" \t") + 1);
            }
            // Done after the cut, since an escape is shorter once decoded and the offsets from the
            // raw line would no longer fit.
            text = Unescape(text);
            if (!until) {
                line.Plan = [p = w[textAt - 1], text](UiDriver& d) {
                    d.Then([p, text] { return ShowingError(p, text); });
                };
            } else {
                // The seconds are kept as written too, so the failure message repeats the script's
                // own spelling and not a reformatted number.
                line.Plan = [p = w[2], text, s = *s, seconds = w.back()](UiDriver& d) {
                    d.Until([p, text] { return ShowingError(p, text).empty(); }, s,
                            "no text \"" + text + "\" on the screen at \"" + p + "\" after " + seconds + " s");
                };
            }
        } else if (verb == "until") {
            // "until PATH SECONDS" waits to see it; "see" or "gone" may say which.
            const bool named = w.size() == 4;
            std::optional<double> s = w.size() == 3 || named ? Seconds(w.back()) : std::nullopt;
            if (!s || (named && w[1] != "see" && w[1] != "gone"))
                return bad(StringFormat("until takes see or gone, a path and a number of seconds from 0 to {0}",
                                        c_MaxSeconds));
            const bool wanted = !named || w[1] == "see";
            line.Plan = [p = named ? w[2] : w[1], wanted, s = *s, text = w.back()](UiDriver& d) {
                d.Until([p, wanted] { return (UiDriver::Find(p) != nullptr) == wanted; }, s,
                        (wanted ? "no active object at \"" : "an active object still at \"") + p + "\" after " + text +
                            " s");
            };
        } else if (verb == "where") {
            if (w.size() != 2)
                return bad("where takes one path");
            // Copies the shared pointer, not the function it points to, so a sink set through
            // SetReport after parsing still reaches this line. Copies of the UiScript share that
            // sink as well.
            line.Plan = [p = w[1], report = m_Report](UiDriver& d) {
                d.Then([p, report] {
                    // "player" is a reserved word here and goes to LogicSystem; an object at that
                    // path cannot be asked for by it.
                    Engine::GameObject* object = p == "player" ? LogicSystem::PlayerSelf() : UiDriver::Find(p);
                    if (object == nullptr || object->IsDestroyed())
                        return "no active object at \"" + p + "\"";
                    Report(*report, WhereText(p, *object));
                    return std::string();
                });
            };
        } else if (verb == "note") {
            if (w.size() < 2)
                return bad("note takes a text");
            // The text is not unescaped, so a backslash and n are reported as those two
            // characters.
            line.Plan = [t = rest(1), report = m_Report](UiDriver& d) {
                d.Then([t, report] {
                    Report(*report, "note " + t);
                    return std::string();
                });
            };
        } else if (verb == "fill") {
            if (w.size() != 2)
                return bad("fill takes one path");
            line.Plan = [p = w[1], report = m_Report](UiDriver& d) {
                d.Then([p, report] {
                    Engine::GameObject* object = UiDriver::Find(p);
                    if (!object)
                        return "no active object at \"" + p + "\"";
                    const std::optional<float> fill = FillOf(*object);
                    if (!fill)
                        return "\"" + p + "\" is no bar";
                    Report(*report, StringFormat("fill {0}: {1:F3}", p, *fill));
                    return std::string();
                });
            };
        } else if (verb == "expect" && w.size() >= 2 && w[1] == "fill") {
            if (w.size() != 4 && w.size() != 5)
                return bad("expect fill takes a path, a fill from 0 to 1 and an optional tolerance");
            // Seconds serves here as a parser for a finite number that is not negative; no time is
            // involved. Its upper bound is far above 1, so the fill needs the extra test below.
            std::optional<double> wanted = Seconds(w[3]);
            std::optional<double> tolerance = w.size() == 5 ? Seconds(w[4]) : std::optional<double>(c_FillTolerance);
            if (!wanted || *wanted > 1.0)
                return bad("expect fill takes a fill from 0 to 1");
            if (!tolerance)
                return bad("expect fill takes a tolerance of 0 or more");
            line.Plan = [p = w[2], wanted = *wanted, tolerance = *tolerance](UiDriver& d) {
                d.Then([p, wanted, tolerance] {
                    Engine::GameObject* object = UiDriver::Find(p);
                    if (!object)
                        return "no active object at \"" + p + "\"";
                    const std::optional<float> fill = FillOf(*object);
                    if (!fill)
                        return "\"" + p + "\" is no bar";
                    // The tolerance itself still passes. With the default 0.005, a fill of 0.497
                    // against 0.5 is accepted, and 0.49 fails as filled to 0.490, not 0.500.
                    if (std::fabs(double(*fill) - wanted) <= tolerance)
                        return std::string();
                    return StringFormat("\"{0}\" is filled to {1:F3}, not {2:F3} (within {3})", p, *fill, wanted,
                                        tolerance);
                });
            };
        } else if (verb == "expect") {
            if (w.size() < 2)
                return bad("expect takes a path and a text");
            // With only a path, rest(2) is empty and the line passes when the object shows an
            // empty text.
            line.Plan = [p = w[1], t = Unescape(rest(2))](UiDriver& d) {
                d.Then([p, t] {
                    Engine::GameObject* object = UiDriver::Find(p);
                    if (!object)
                        return "no active object at \"" + p + "\"";
                    std::optional<std::string> shown = ShownText(*object);
                    // A sprite without a text shows its sprite's name (a star
                    // earned or not, a mark on or off).
                    if (const auto* sprite = object->GetComponent<Ui::UISprite>(); !shown && sprite)
                        shown = sprite->SpriteName();
                    if (!shown)
                        return "\"" + p + "\" shows no text";
                    return *shown == t ? std::string() : "\"" + p + "\" shows \"" + *shown + "\", not \"" + t + "\"";
                });
            };
        } else if (verb == "holds" || verb == "lacks") {
            // What a model carries somewhere beneath it, by the name of the
            // part (bone paths hold blanks, which a script path cannot).
            if (w.size() != 3)
                return bad(verb + " takes a path and a name");
            const bool wanted = verb == "holds";
            line.Plan = [p = w[1], n = w[2], wanted](UiDriver& d) {
                d.Then([p, n, wanted] {
                    Engine::GameObject* object = UiDriver::Find(p);
                    if (!object)
                        return "no active object at \"" + p + "\"";
                    // Both actions need an active object at the path first: lacks fails when the
                    // model itself is missing, it does not pass for want of the part.
                    if (HoldsActive(*object, n) == wanted)
                        return std::string();
                    return "\"" + p + (wanted ? "\" holds no active \"" : "\" still holds an active \"") + n + "\"";
                });
            };
        } else {
            // A long word is not named twice: the line shown holds it.
            return bad(verb.size() <= c_ShownVerbBytes ? "unknown action \"" + verb + "\"" : "unknown action");
        }
        m_Lines.push_back(std::move(line));
    }
    return true;
}

bool UiScript::Load(const std::string& path, std::string& error)
{
    std::error_code code;
    // Checked up front because on some platforms a folder opens as a stream and only reading from
    // it fails. The error_code form does not throw for a path that does not exist; such a path
    // goes on to the open below.
    if (std::filesystem::is_directory(path, code)) {
        error = "\"" + path + "\" is a folder, not a script";
        return false;
    }
    std::string text;
    try {
        // Reset so that a value left by an earlier call is not given as the reason; when it is
        // still zero the message has no reason.
        errno = 0;
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            error = "cannot read the script \"" + path + "\"" + (errno ? std::string(": ") + std::strerror(errno) : "");
            return false;
        }
        // Read up to one byte past the bound: an endless device is refused,
        // not read until memory runs out.
        char buffer[1 << 16];
        // The last read is usually short and sets the fail state, so gcount decides whether its
        // bytes still count. The bound of 4 MiB is 64 buffers: a file of just that size gets a
        // 65th read that returns nothing and is accepted, while one more byte takes the text past
        // the bound.
        while (text.size() <= c_MaxBytes && (file.read(buffer, sizeof buffer) || file.gcount() > 0))
            text.append(buffer, std::size_t(file.gcount()));
        // Reaching the end of the file sets the fail bit as well, so only the bad bit tells a true
        // read error.
        if (file.bad()) {
            error = "cannot read the script \"" + path + "\"" + (errno ? std::string(": ") + std::strerror(errno) : "");
            return false;
        }
    } catch (const std::exception& e) {
        // Covers, among others, a failed allocation while the text grows, so it becomes an error
        // message instead of ending the host.
        error = "cannot read the script \"" + path + "\": " + e.what();
        return false;
    }
    if (text.size() > c_MaxBytes) {
        error = StringFormat("the script \"{0}\" is longer than {1} bytes", path, c_MaxBytes);
        return false;
    }
    // Failures before this point leave the lines of an earlier load in place, as it is Parse that
    // clears them. Its message starts with "line N", so the path in front reads as "PATH line N:
    // why".
    if (!Parse(text, error)) {
        error = path + " " + error;
        return false;
    }
    return true;
}

void UiScriptRun::QueueFrame()
{
    // Starts at most one line per call and moves m_Next on first, so while a line runs m_Next is
    // one past it.
    if (!Failed() && m_Driver.Idle() && m_Next < m_Script.Lines().size())
        m_Script.Lines()[m_Next++].Plan(m_Driver);
    // Called even when no line was started, since a running line may need many frames, and also
    // after the script has finished or failed.
    m_Driver.QueueFrame();
    // Only the first failure is recorded. The driver gets its work from Plans, so a failure
    // implies that a line was started and m_Next - 1 is its index. The message is not empty, which
    // is what makes Failed() true from here on.
    if (!Failed() && m_Driver.Failed()) {
        const UiScript::Line& line = m_Script.Lines()[m_Next - 1];
        // The driver's error may quote a path and several shown texts, so it gets 640 bytes where
        // the line itself gets 160.
        m_Error = StringFormat("line {0} ({1}): {2}", line.Number, Shown(line.Text),
                               Shown(m_Driver.Error(), 4 * UiScript::c_ShownBytes));
    }
}

std::size_t UiScriptRun::LinesDone() const
{
    // The line that failed does not count as done. The test for zero keeps the unsigned
    // subtraction from wrapping.
    if (Failed())
        return m_Next == 0 ? 0 : m_Next - 1;
    // A busy driver is still on the last line started: with three started and the third running,
    // the answer is 2. Being busy implies that m_Next is at least 1.
    return m_Driver.Idle() ? m_Next : m_Next - 1;
}

void RememberWindowObject(Engine::GameObject& window)
{
    std::vector<Engine::ObjectRef<Engine::GameObject>>& objects = WindowObjects();
    // Entries whose objects are gone are removed on each call, so the list does not keep growing
    // as windows are made and destroyed.
    std::erase_if(objects, [](const Engine::ObjectRef<Engine::GameObject>& known) { return !known.Get(); });
    // An object given twice is listed once.
    if (!IsWindowObject(window))
        objects.emplace_back(&window);
}

std::string DescribeOpenWindows()
{
    std::string out;
    for (Engine::GameObject* root : Engine::SceneRoots())
        DescribeWindowsUnder(*root, out);
    // Gives a reader a plain statement in place of an empty string, which could be taken for
    // missing output.
    if (out.empty())
        out = "No open windows\n";
    return out;
}
