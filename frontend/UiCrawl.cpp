#include "frontend/UiCrawl.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <utility>

#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Ui/UiConfigProvider.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/ComponentType.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/SceneObjects.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/Layer/ScrollRect.h"
#include "Platform/Ui/Layer/Toggle.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UIScrollView.h"
#include "Platform/Ui/UIToggle.h"
#include "frontend/hallui/UIBase.h"
#include "frontend/hallui/UIController.h"
#include "frontend/maincity/UIBeginnerGuideManager.h"
#include "frontend/mecha/SlotShowWindow.h"
#include "frontend/social/NewChatMainPanelUI.h"
#include "frontend/stages/GameTask.h"
#include "frontend/toolkitui/CloseButton.h"
#include "frontend/toolkitui/CloseOnClick.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/windows/WindowBase.h"

namespace {

// A window with no more buttons than this and none that says it closes is
// shut by pressing them in turn, as a dialog is by its answers.
constexpr std::size_t c_DialogButtons = 3;

// How many times a window's close buttons are tried, a wait apart.
constexpr int c_CloseRounds = 4;

// Game time for a scene's windows to come up after it loads.
constexpr double c_SceneSettleSeconds = 2.0;

// Game time the crawl stays in a scene a press walked into, or until that
// scene ends by itself: a stage's battle is fought to its result.
constexpr double c_SceneStaySeconds = 75.0;

std::string PathOf(const Engine::GameObject& object)
{
    std::string path = object.Name();
    for (const Engine::Transform* parent = object.GetTransform().Parent(); parent; parent = parent->Parent())
        path = parent->GetGameObject().Name() + "/" + path;
    return path;
}

bool IsRow(const std::string& name) { return UIManager::Instance().GetUiConfigByName(name) != nullptr; }

// The window guide's step on show, -1 for none.
int ShownGuideStep()
{
    const UIBeginnerGuideManager& guides = UIBeginnerGuideManager::Instance();
    const int id = guides.CurrentGuideId();
    return guides.IsGuideFinished(id) ? -1 : id;
}

// The row a key of the window manager stands for: the key itself, or the row
// of a further copy ("ex" appended once a copy); "" for a key of no row.
std::string RowOfKey(std::string key)
{
    constexpr std::string_view c_Copy = "ex";
    while (!IsRow(key)) {
        if (key.size() <= c_Copy.size() || key.compare(key.size() - c_Copy.size(), c_Copy.size(), c_Copy) != 0)
            return {};
        key.resize(key.size() - c_Copy.size());
    }
    return key;
}

// Calls `visit` with every open hall window beneath `object`: its class and
// the container its buttons lie under.
template <class Visit>
void VisitOpenHallWindows(Engine::GameObject& object, Visit& visit)
{
    if (!object.ActiveInHierarchy())
        return;
    for (WindowBase* window : object.GetComponents<WindowBase>()) {
        if (window->Family() != WindowFamily::Hall)
            continue;
        auto* hall = dynamic_cast<UIBase*>(window);
        if (hall && hall->IsOpen() && hall->Container())
            visit(window->WindowName(), *hall->Container());
    }
    Engine::Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i)
        VisitOpenHallWindows(transform.GetChild(i)->GetGameObject(), visit);
}

// Every open window with its object.  A row's window is open only as the
// object the window manager made for that row, shown: another object that
// bears a row's name (the city's own player bar "PlayerInfo", a copy some
// window made of a row's template) is a part of the window it lies in.
std::vector<std::pair<std::string, Engine::GameObject*>> OpenWindowObjects()
{
    std::vector<std::pair<std::string, Engine::GameObject*>> open;
    auto add = [&open](const std::string& name, Engine::GameObject& object) {
        if (std::none_of(open.begin(), open.end(), [&](const auto& entry) { return entry.first == name; }))
            open.emplace_back(name, &object);
    };
    UIManager& windows = UIManager::Instance();
    for (const std::string& key : windows.LoadedNames()) {
        const std::string row = RowOfKey(key);
        if (row.empty())
            continue;
        if (Engine::GameObject* object = windows.GetWindowGoByName(key); object && object->ActiveInHierarchy())
            add(row, *object);
    }
    for (Engine::GameObject* root : Engine::SceneRoots())
        VisitOpenHallWindows(*root, add);
    return open;
}

bool NameSaysClose(const std::string& name)
{
    std::string lower;
    for (char c : name)
        lower += char(std::tolower(static_cast<unsigned char>(c)));
    for (const char* word : {"close", "back", "return", "cancel", "guanbi"})
        if (lower.find(word) != std::string::npos)
            return true;
    return false;
}

bool ShutsAWindow(const Engine::GameObject& object)
{
    return object.GetComponent<CloseButton>() || object.GetComponent<CloseOnClick>() || NameSaysClose(object.Name());
}

bool IsPressable(const Engine::GameObject& object)
{
    if (const auto* button = object.GetComponent<Ui::UIButton>())
        return button->IsEnabled() && button->Enabled();
    if (const auto* button = object.GetComponent<Ui::Button>())
        return button->IsInteractable();
    if (const auto* toggle = object.GetComponent<Ui::Toggle>())
        return toggle->IsInteractable();
    if (object.GetComponent<Ui::UIToggle>() || object.GetComponent<CloseButton>() ||
        object.GetComponent<CloseOnClick>())
        return true;
    if (const auto* listener = object.GetComponent<Ui::UIEventListener>())
        if (!listener->onClick.Empty() || !listener->onPress.Empty())
            return true;
    // A widget of a window's own that takes the toolkit's click messages.
    if (!object.GetComponent<Engine::Collider>())
        return false;
    for (const Engine::Component* component : object.Components())
        if (component->Type().Methods.Find("OnClick") || component->Type().Methods.Find("OnPress"))
            return true;
    return false;
}

// A button held off for a moment: switched off while a delayed call of its
// own object is pending, as an entry cell is while its unlock effect plays.
bool IsHeld(const Engine::GameObject& object)
{
    const auto* button = object.GetComponent<Ui::UIButton>();
    const auto* layerButton = object.GetComponent<Ui::Button>();
    const bool off =
        (button && !(button->IsEnabled() && button->Enabled())) || (layerButton && !layerButton->IsInteractable());
    if (!off)
        return false;
    for (const Engine::Component* component : object.Components())
        if (component->IsAnyInvokePending())
            return true;
    return false;
}

// The objects beneath `object` that `wanted` takes and a finger can reach,
// not those of another open window lying beneath it.
template <class Wanted>
void CollectButtons(const Engine::GameObject& object, const std::set<const Engine::GameObject*>& windows,
                    std::vector<const Engine::GameObject*>& out, Wanted& wanted)
{
    if (!object.ActiveInHierarchy())
        return;
    if (wanted(object) && UiDriver::ScreenPoint(object))
        out.push_back(&object);
    const Engine::Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        const Engine::GameObject& child = transform.GetChild(i)->GetGameObject();
        if (!windows.count(&child))
            CollectButtons(child, windows, out, wanted);
    }
}

template <class Wanted>
std::vector<const Engine::GameObject*> ButtonObjectsOf(const std::string& window, Wanted wanted)
{
    std::vector<const Engine::GameObject*> found;
    std::set<const Engine::GameObject*> windows;
    const Engine::GameObject* own = nullptr;
    for (const auto& [name, object] : OpenWindowObjects()) {
        windows.insert(object);
        if (name == window)
            own = object;
    }
    if (own)
        CollectButtons(*own, windows, found, wanted);
    return found;
}

std::vector<const Engine::GameObject*> ButtonObjectsOf(const std::string& window)
{
    return ButtonObjectsOf(window, IsPressable);
}

// Those a finger presses: their point on the screen.
std::vector<const Engine::GameObject*> ReachableButtonObjectsOf(const std::string& window)
{
    return ButtonObjectsOf(window, [](const Engine::GameObject& object) {
        if (!IsPressable(object))
            return false;
        const std::optional<Engine::Vector2> point = UiDriver::ScreenPoint(object);
        return point && UiDriver::OnTheScreen(*point);
    });
}

// The button at the path, when a finger can press it.
bool Reachable(const std::string& path)
{
    const Engine::GameObject* button = UiDriver::Find(path);
    const std::optional<Engine::Vector2> point = button ? UiDriver::ScreenPoint(*button) : std::nullopt;
    return point && UiDriver::OnTheScreen(*point);
}

// The buttons of one list share their path but for their numbers; digits
// between two letters are part of a name, as in "Mars3v3" and "Mars5v5".
std::string ListKey(const std::string& path)
{
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    std::string key;
    for (std::size_t i = 0; i < path.size();) {
        if (!isDigit(path[i])) {
            key += path[i++];
            continue;
        }
        std::size_t end = i;
        while (end < path.size() && isDigit(path[end]))
            ++end;
        if (i > 0 && isLetter(path[i - 1]) && end < path.size() && isLetter(path[end]))
            key.append(path, i, end - i);
        i = end;
    }
    return key;
}

// The scroll view above the object whose view lies on the screen, so that a
// drag of it brings the object in; null for none.
const Engine::GameObject* ScrollViewBringingIn(const Engine::GameObject& object)
{
    for (const Engine::Transform* up = object.GetTransform().Parent(); up; up = up->Parent()) {
        const Engine::GameObject& above = up->GetGameObject();
        const Engine::GameObject* view = nullptr;
        if (above.GetComponent<Ui::UIScrollView>())
            view = &above;
        else if (const auto* rect = above.GetComponent<Ui::ScrollRect>())
            view = &rect->Viewport().GetGameObject();
        if (!view)
            continue;
        const std::optional<Engine::Vector2> point = UiDriver::ScreenPoint(*view);
        return point && UiDriver::OnTheScreen(*point) ? &above : nullptr;
    }
    return nullptr;
}

// The tab on the screen whose list (parked off the screen while another tab
// is on) holds the object; null for none.
const Engine::GameObject* TabBringingIn(const Engine::GameObject& object)
{
    for (const TaskTypeToggle* tab : Engine::FindObjectsOfType<TaskTypeToggle>()) {
        const Engine::Transform* list = tab->Container();
        if (!list || !tab->GetGameObject().ActiveInHierarchy())
            continue;
        bool under = false;
        for (const Engine::Transform* up = &object.GetTransform(); up && !under; up = up->Parent())
            under = up == list;
        const std::optional<Engine::Vector2> point = under ? UiDriver::ScreenPoint(tab->GetGameObject()) : std::nullopt;
        if (point && UiDriver::OnTheScreen(*point))
            return &tab->GetGameObject();
    }
    return nullptr;
}

// The garage slides its hangar row behind the window: a control that floats
// over a bay out of view (the buy panel over the slot for sale, a select
// button) comes in with a drag of the garage's background, which pages the
// row, when on some page the drag reaches its press point lies on the
// screen.  Null for an object of no open garage, or one no page brings in.
const Engine::GameObject* GarageSlideBringingIn(const Engine::GameObject& object)
{
    if (!UIController::Exists())
        return nullptr;
    for (UIBase* window : UIController::Instance().GetGameObject().GetComponents<UIBase>()) {
        auto* garage = dynamic_cast<SlotShowWindow*>(window);
        const Engine::Transform* container =
            garage != nullptr && garage->IsOpen() ? garage->TransUIContainer() : nullptr;
        const SlotSliding* sliding = container != nullptr ? garage->sliding() : nullptr;
        if (sliding == nullptr || !sliding->GetGameObject().ActiveInHierarchy())
            continue;
        bool under = false;
        for (const Engine::Transform* up = &object.GetTransform(); up && !under; up = up->Parent())
            under = up == container;
        if (!under)
            continue;
        const Engine::GameObject& area = sliding->GetGameObject();
        const std::optional<Engine::Vector2> drag = UiDriver::ScreenPoint(area);
        if (!drag || !UiDriver::OnTheScreen(*drag))
            return nullptr;
        const bool comesIn = garage->HoldsOnSomePage([&object] {
            const std::optional<Engine::Vector2> point = UiDriver::ScreenPoint(object);
            return point && UiDriver::OnTheScreen(*point);
        });
        return comesIn ? &area : nullptr;
    }
    return nullptr;
}

// The chat window slides between its open panel and its closed strip, the
// other one out of view: its close button brings the strip in, the strip's
// drag the panel.  Null for an object of neither.
const Engine::GameObject* ChatSlideBringingIn(const Engine::GameObject& object)
{
    auto* chat = object.GetComponentInParent<NewChatMainPanelUI>();
    if (!chat)
        return nullptr;
    const Engine::Transform* strip = chat->OutShowChtGo.Resolve(*chat);
    bool inStrip = false;
    for (const Engine::Transform* up = &object.GetTransform(); up && !inStrip; up = up->Parent())
        inStrip = up == strip;
    const Engine::Transform* other =
        inStrip == chat->IsOpen() ? (inStrip ? chat->CloseButton.Resolve(*chat) : chat->outShowDrag.Resolve(*chat))
                                  : nullptr;
    const std::optional<Engine::Vector2> point = other ? UiDriver::ScreenPoint(other->GetGameObject()) : std::nullopt;
    return point && UiDriver::OnTheScreen(*point) ? &other->GetGameObject() : nullptr;
}

}  // namespace

UiCrawl::UiCrawl()
    : UiCrawl(Limits{})
{ }

UiCrawl::UiCrawl(Limits limits)
    : m_Limits(limits)
{ }

std::vector<std::string> UiCrawl::OpenWindows()
{
    std::vector<std::string> names;
    for (const auto& [name, object] : OpenWindowObjects())
        names.push_back(name);
    return names;
}

std::set<std::string> UiCrawl::OpenSet()
{
    std::vector<std::string> open = OpenWindows();
    return {open.begin(), open.end()};
}

std::vector<std::string> UiCrawl::AllWindows()
{
    std::vector<std::string> names;
    for (const auto& [id, row] : UiConfigProvider::Instance().GetData())
        if (std::find(names.begin(), names.end(), row->m_WindowName) == names.end())
            names.push_back(row->m_WindowName);
    for (const HallWindowProperty& property : UIController::WindowProperties())
        if (std::find(names.begin(), names.end(), property.WindowClass) == names.end())
            names.emplace_back(property.WindowClass);
    return names;
}

Engine::GameObject* UiCrawl::WindowObject(const std::string& name)
{
    for (const auto& [open, object] : OpenWindowObjects())
        if (open == name)
            return object;
    return nullptr;
}

std::vector<std::string> UiCrawl::ButtonsOf(const std::string& window)
{
    const std::vector<const Engine::GameObject*> found = ReachableButtonObjectsOf(window);
    std::vector<std::string> buttons;
    std::vector<std::string> closers;
    std::set<std::string> lists;
    for (const Engine::GameObject* button : found) {
        const std::string path = PathOf(*button);
        if (!lists.insert(ListKey(path)).second)
            continue;
        (ShutsAWindow(*button) ? closers : buttons).push_back(path);
    }
    buttons.insert(buttons.end(), closers.begin(), closers.end());
    return buttons;
}

std::vector<std::string> UiCrawl::CloseButtonsOf(const std::string& window)
{
    const std::vector<const Engine::GameObject*> found = ReachableButtonObjectsOf(window);
    std::vector<std::string> components;
    std::vector<std::string> named;
    for (const Engine::GameObject* button : found) {
        if (button->GetComponent<CloseButton>() || button->GetComponent<CloseOnClick>())
            components.push_back(PathOf(*button));
        else if (NameSaysClose(button->Name()))
            named.push_back(PathOf(*button));
    }
    components.insert(components.end(), named.begin(), named.end());
    // A dialog shuts on any of its few answers; the last is its "no".
    if (components.empty() && found.size() <= c_DialogButtons)
        for (auto it = found.rbegin(); it != found.rend(); ++it)
            components.push_back(PathOf(**it));
    return components;
}

void UiCrawl::Note(const std::string& text)
{
    if (m_Report)
        m_Report("crawl " + text);
    else
        LogSystem::Info("UI crawl: {0}", text);
}

void UiCrawl::Fail(std::string error)
{
    if (m_Error.empty())
        m_Error = std::move(error);
    m_Phase = Phase::Done;
}

void UiCrawl::QueueFrame()
{
    if (m_Phase != Phase::Done && m_Driver.Idle())
        Next();
    m_Driver.QueueFrame();
    if (m_Driver.Failed() && !Failed()) {
        Fail(m_Driver.Error());
        m_Driver.Clear();
    }
}

bool UiCrawl::CloseOneBeyond(const std::set<std::string>& wanted)
{
    std::vector<std::string> extra;
    for (const std::string& name : OpenWindows())
        if (!wanted.count(name))
            extra.push_back(name);
    if (extra.empty()) {
        m_CloseTried.clear();
        m_CloseRounds.clear();
        m_RoundGuide.reset();
        return false;
    }
    // The last window up is the likeliest on top.
    for (auto it = extra.rbegin(); it != extra.rend(); ++it) {
        std::set<std::string>& tried = m_CloseTried[*it];
        for (const std::string& button : CloseButtonsOf(*it)) {
            if (tried.insert(button).second) {
                if (!m_RoundGuide)
                    m_RoundGuide = ShownGuideStep();
                m_Driver.Click(button);
                m_Driver.Wait(m_Limits.Settle);
                return true;
            }
        }
    }
    // No close button left to try: the windows may go by themselves, and a
    // window busy with a request may refuse to shut until it is answered or
    // gives up waiting, so its close buttons are tried again after each
    // wait.  One still open after that is a failure of the crawl; it is
    // hidden by name so that the crawl goes on and tells every such window.
    const double until = Engine::Time::GameTimeAsDouble() + m_Limits.GoneWait;
    m_Driver.Until(
        [extra, until] {
            const std::set<std::string> open = OpenSet();
            return Engine::Time::GameTimeAsDouble() >= until ||
                   std::none_of(extra.begin(), extra.end(), [&](const std::string& n) { return open.count(n) > 0; });
        },
        m_Limits.GoneWait + 60.0, "the game time stood still while the crawl waited for a window to go");
    m_Driver.Then([this, extra] {
        const std::set<std::string> open = OpenSet();
        // A guide's dialog over a window takes the taps meant for its close
        // buttons, one step of the guide a tap: a round that ended a step
        // is the way to the close button, not a refusal to shut.
        const bool guideStepped = m_RoundGuide && *m_RoundGuide != ShownGuideStep();
        m_RoundGuide.reset();
        for (const std::string& name : extra) {
            if (!open.count(name))
                continue;
            if (guideStepped || m_CloseRounds[name]++ < c_CloseRounds - 1) {
                m_CloseTried[name].clear();
                continue;
            }
            std::string tried;
            for (const std::string& button : m_CloseTried[name])
                tried += (tried.empty() ? "" : ", ") + button;
            m_Failures.push_back(StringFormat(
                "cannot shut {0} again after {1} (tried: {2}): its close buttons leave it open and it does not go "
                "by itself",
                name, m_LastPress.empty() ? std::string("the start") : m_LastPress,
                tried.empty() ? std::string("no close button") : tried));
            Note("fails: " + m_Failures.back());
            ForceShut(name);
            m_CloseTried.erase(name);
            m_CloseRounds.erase(name);
        }
        return std::string();
    });
    return true;
}

void UiCrawl::ForceShut(const std::string& name)
{
    if (UIManager::Instance().GetUiConfigByName(name)) {
        UIManager::Instance().HideWindowByName(name);
        if (Engine::GameObject* object = WindowObject(name))
            object->SetActive(false);
        return;
    }
    if (UIController::Exists())
        for (UIBase* window : UIController::Instance().GetGameObject().GetComponents<UIBase>())
            if (window->WindowName() == name && window->IsOpen())
                window->ShowContainer(false);
}

void UiCrawl::CheckOnScreen(const std::string& window)
{
    for (const Engine::GameObject* button : ButtonObjectsOf(window)) {
        std::string path = PathOf(*button);
        if (!m_Checked.insert(path).second)
            continue;
        const std::optional<Engine::Vector2> point = UiDriver::ScreenPoint(*button);
        if (!point || UiDriver::OnTheScreen(*point))
            continue;
        OffScreenButton off{window, std::move(path), *point, {}};
        if (const Engine::GameObject* view = ScrollViewBringingIn(*button)) {
            off.BroughtInBy = "a drag of " + PathOf(*view);
        } else if (const Engine::GameObject* tab = TabBringingIn(*button)) {
            off.BroughtInBy = "the tab " + PathOf(*tab);
        } else if (const Engine::GameObject* slide = ChatSlideBringingIn(*button)) {
            off.BroughtInBy = "the slide of " + PathOf(*slide);
        } else if (const Engine::GameObject* garage = GarageSlideBringingIn(*button)) {
            off.BroughtInBy = "a drag of " + PathOf(*garage);
        }
        if (!off.BroughtInBy.empty()) {
            m_BroughtIn.push_back(std::move(off));
            continue;
        }
        Note(StringFormat("finds {0} of {1} off the screen, pressed at ({2:F0}, {3:F0})", off.Path, window, off.Point.x,
                          off.Point.y));
        m_OffScreen.push_back(std::move(off));
    }
}

bool UiCrawl::HasHeldButtons(const std::string& window) { return !ButtonObjectsOf(window, IsHeld).empty(); }

void UiCrawl::WaitForHeldButtons(const std::string& window)
{
    if (!HasHeldButtons(window))
        return;
    // A player waits for them too: they come back once their effect ends.
    const double until = Engine::Time::GameTimeAsDouble() + m_Limits.HeldWait;
    m_Driver.Until(
        [window, until] { return Engine::Time::GameTimeAsDouble() >= until || !HasHeldButtons(window); },
        m_Limits.HeldWait + 60.0,
        StringFormat("the game time stood still while the crawl waited for the held buttons of {0}", window));
}

void UiCrawl::LeaveAndComeBack(std::int32_t scene)
{
    const std::string press = m_LastPress.empty() ? std::string("the start") : m_LastPress;
    Note(StringFormat("press {0} leaves for scene {1}", press, scene));
    m_Leaving.insert(m_LastPress);
    // The windows there count as reached, those that come up while the
    // scene plays by itself too (a battle fought to its result); the crawl
    // stays in its own scene and goes back to it as a return to the city does.
    auto there = std::make_shared<std::vector<std::string>>();
    const double until = Engine::Time::GameTimeAsDouble() + c_SceneStaySeconds;
    m_Driver.Until(
        [this, scene, until, there] {
            for (const std::string& name : OpenWindows()) {
                if (m_Base.count(name) || std::find(there->begin(), there->end(), name) != there->end())
                    continue;
                m_Reached.insert(name);
                if (m_Seen.insert(name).second)
                    m_NotExplored.insert(name);
                there->push_back(name);
            }
            return WorldSystem::Instance().Scenes().LoadedSceneId() != scene ||
                   Engine::Time::GameTimeAsDouble() >= until;
        },
        c_SceneStaySeconds + 60.0,
        StringFormat("the game time stood still while the crawl stayed in scene {0}", scene));
    m_Driver.Then([this, scene, there] {
        std::string found;
        for (const std::string& name : *there)
            found += (found.empty() ? "" : ", ") + name;
        Note(StringFormat("finds in scene {0}: {1}", scene, found.empty() ? std::string("no new window") : found));
        // Forced: a scene the crawl walked into may never count as entered
        // (the hall's practice range waits for a room nobody starts).
        if (WorldSystem::Instance().Scenes().LoadedSceneId() == scene) {
            const std::int32_t home = m_StartScene;
            LogicSystem::QueueLogicActionWithDelegation(
                MyAction<>([home] { WorldSystem::Instance().Scenes().ChangeScene(home, true); }), {});
        }
        return std::string();
    });
    m_Driver.Until([this] { return WorldSystem::Instance().Scenes().LoadedSceneId() == m_StartScene; }, 60.0,
                   StringFormat("the crawl could not go back to scene {0} after {1} left it for scene {2}",
                                m_StartScene, press, scene));
    m_Driver.Wait(c_SceneSettleSeconds);
    m_Driver.Then([this] {
        m_Base = OpenSet();
        return std::string();
    });
    m_Phase = Phase::Restore;
    m_AfterRestore = Phase::Press;
}

void UiCrawl::Next()
{
    if (m_Phase != Phase::Start) {
        const std::int32_t scene = WorldSystem::Instance().Scenes().LoadedSceneId();
        if (scene != m_StartScene) {
            LeaveAndComeBack(scene);
            return;
        }
    }
    switch (m_Phase) {
    case Phase::Start: {
        m_StartScene = WorldSystem::Instance().Scenes().LoadedSceneId();
        m_Base = OpenSet();
        // Open before any press: told apart, never counted as reached.
        m_StartWindows = m_Base;
        for (const std::string& name : OpenWindows()) {
            m_Seen.insert(name);
            m_Queue.push_back({name, {}});
        }
        Note(StringFormat("starts with {0} windows open", m_Base.size()));
        if (!m_From.empty()) {
            // Only what the start presses open is explored.
            m_Queue.clear();
            m_Phase = Phase::From;
            return;
        }
        m_Phase = Phase::NextEntry;
        return;
    }
    case Phase::From: {
        if (m_FromStep < m_From.size()) {
            const std::string& step = m_From[m_FromStep++];
            if (!Reachable(step)) {
                Fail(StringFormat("the crawl's start press {0} finds no button a finger can reach", step));
                return;
            }
            m_Driver.Click(step);
            m_Driver.Wait(m_Limits.Settle);
            m_LastPress = step;
            return;
        }
        std::string opened;
        for (const std::string& name : OpenWindows()) {
            if (m_Base.count(name))
                continue;
            m_Reached.insert(name);
            if (m_Seen.insert(name).second)
                m_Queue.push_back({name, m_From});
            opened += (opened.empty() ? "" : ", ") + name;
        }
        if (m_Queue.empty()) {
            Fail(StringFormat("the crawl's start presses opened no window (the last: {0})", m_From.back()));
            return;
        }
        Note(StringFormat("starts from {0}", opened));
        m_Phase = Phase::NextEntry;
        return;
    }
    case Phase::NextEntry: {
        if (m_QueueNext >= m_Queue.size()) {
            m_Phase = Phase::Done;
            return;
        }
        m_Current = m_Queue[m_QueueNext++];
        m_Phase = Phase::Restore;
        m_AfterRestore = Phase::Collect;
        return;
    }
    case Phase::Restore: {
        if (CloseOneBeyond(m_Base))
            return;
        m_RouteStep = 0;
        m_Phase = Phase::Replay;
        return;
    }
    case Phase::Replay: {
        if (m_RouteStep < m_Current.Route.size()) {
            const std::string& step = m_Current.Route[m_RouteStep++];
            if (m_Leaving.count(step)) {
                // Its way leads out of the scene: seen there, not explored.
                m_NotExplored.insert(m_Current.Window);
                m_Phase = Phase::NextEntry;
                return;
            }
            if (!Reachable(step)) {
                Note(StringFormat("loses its way to {0} at {1}", m_Current.Window, step));
                m_NotExplored.insert(m_Current.Window);
                m_Phase = Phase::NextEntry;
                return;
            }
            m_Driver.Click(step);
            m_Driver.Wait(m_Limits.Settle);
            m_LastPress = step;
            return;
        }
        if (!OpenSet().count(m_Current.Window)) {
            Note(StringFormat("does not open {0} again by its way", m_Current.Window));
            m_NotExplored.insert(m_Current.Window);
            m_Phase = Phase::NextEntry;
            return;
        }
        m_Expected = OpenSet();
        m_Phase = m_AfterRestore;
        WaitForHeldButtons(m_Current.Window);
        return;
    }
    case Phase::Collect: {
        m_Buttons.clear();
        m_Pressed.clear();
        m_Button = 0;
        Note(StringFormat("explores {0}: {1} buttons", m_Current.Window, ButtonsOf(m_Current.Window).size()));
        CheckOnScreen(m_Current.Window);
        m_Phase = Phase::Press;
        return;
    }
    case Phase::Press: {
        if (m_Button > m_Buttons.size()) {
            m_Phase = Phase::NextEntry;
            return;
        }
        if (m_Presses >= m_Limits.Presses) {
            if (!m_PressLimitNoted)
                Note(StringFormat("stops at its bound of {0} presses", m_Limits.Presses));
            m_PressLimitNoted = true;
            for (std::size_t i = m_QueueNext; i < m_Queue.size(); ++i)
                m_NotExplored.insert(m_Queue[i].Window);
            m_NotExplored.insert(m_Current.Window);
            m_Phase = Phase::Done;
            return;
        }
        const std::set<std::string> open = OpenSet();
        if (open != m_Expected) {
            // Something came up by itself or went: back to the way here.
            m_Phase = Phase::Restore;
            m_AfterRestore = Phase::Press;
            return;
        }
        // The buttons are looked for again before each press: entrances slide
        // in, lists fill from the lobby's answers.
        CheckOnScreen(m_Current.Window);
        std::string path;
        for (const std::string& candidate : ButtonsOf(m_Current.Window))
            if (!m_Pressed.count(ListKey(candidate))) {
                path = candidate;
                break;
            }
        if (path.empty()) {
            m_Button = m_Buttons.size() + 1;
            return;
        }
        m_Pressed.insert(ListKey(path));
        m_Buttons.push_back(path);
        m_Button = m_Buttons.size();
        if (m_Leaving.count(path))
            return;  // pressed once already: it leaves the scene
        m_Driver.Click(path);
        m_Driver.Wait(m_Limits.Settle);
        m_LastPress = path;
        ++m_Presses;
        m_Phase = Phase::Observe;
        return;
    }
    case Phase::Observe: {
        const std::string& path = m_Buttons[m_Button - 1];
        std::string opened;
        for (const std::string& name : OpenWindows()) {
            // A window of the start shown again is the way back, not a window opened.
            if (m_Expected.count(name) || m_Base.count(name))
                continue;
            opened += (opened.empty() ? "" : ", ") + name;
            m_Reached.insert(name);
            // Also those beyond the depth, which are not explored.
            CheckOnScreen(name);
            if (!m_Seen.insert(name).second)
                continue;
            if (int(m_Current.Route.size() - m_From.size()) + 1 > m_Limits.Depth) {
                m_NotExplored.insert(name);
                continue;
            }
            Entry entry{name, m_Current.Route};
            entry.Route.push_back(path);
            m_Queue.push_back(std::move(entry));
        }
        if (!opened.empty())
            Note(StringFormat("press {0} opens {1}", path, opened));
        m_CloseTried.clear();
        m_CloseRounds.clear();
        m_RoundGuide.reset();
        m_Phase = Phase::Close;
        return;
    }
    case Phase::Close: {
        std::set<std::string> kept = m_Expected;
        kept.insert(m_Base.begin(), m_Base.end());
        if (CloseOneBeyond(kept))
            return;
        m_Phase = Phase::Press;
        // Shown again as a window it opened went, it may hold its buttons again.
        WaitForHeldButtons(m_Current.Window);
        return;
    }
    case Phase::Done:
        return;
    }
}
