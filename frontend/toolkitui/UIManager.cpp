/*
 * Builds windows from table rows and tracks them by name in three lists: loaded, visible and
 * hidden. A request finds the row, instantiates its template under the root window, places it and
 * files it by its active state; showing and hiding then move the entry between the visible and
 * hidden lists. An exclusion window hides the other visible windows of its group and records them
 * on a stack, from which hiding it brings them back. The table must be taken before a window can
 * be made, and the root set before a scene's windows are loaded together.
 */
#include "frontend/toolkitui/UIManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "Common/DataTable/Ui/UiConfigProvider.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/ResourceLookup.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/UICamera.h"
#include "frontend/Interfaces/IInputSwitches.h"
#include "frontend/toolkitui/DelayCloseTweens.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/WindowTemplateProblems.h"
#include "frontend/windows/UiScript.h"
#include "frontend/windows/WindowBase.h"

namespace {

constexpr std::string_view c_ErrorFormat = "[Error]:Exception:{0}\n{1}";

// Runs an operation that catches what it throws, as the Part's boundary does.
template <class Body>
void Caught(Body&& body)
{
    // Only std::exception and types derived from it are absorbed. What the body did before the
    // throw stays done; the window lists are not rolled back.
    try {
        body();
    } catch (const std::exception& e) {
        LogicSystem::LogicLog(c_ErrorFormat, ExceptionMessage(e), ExceptionStackTrace(e));
    }
}

// Returns a view into the argument, so the argument's text must outlive the result. " Bag " gives
// "Bag"; text of blanks alone gives an empty view.
std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view c_Space = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(c_Space);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(c_Space);
    return text.substr(first, last - first + 1);
}

IInputSwitches& Switches() { return Environment::Instance().InputSwitches.Get(); }

// Once a template: every scene of the row's kinds would say it again.
void ReportMissingTemplate(const UiConfig& row)
{
    const std::string text =
        StringFormat("the window {0} (row {1}) has no template at {2}", row.m_WindowName, row.m_Id, row.m_WindowPath);
    if (WindowTemplateProblems::Add(text))
        LogSystem::Error("UIManager: {0}", text);
}

std::shared_ptr<Engine::ObjectTemplate> TemplateAt(const std::string& path)
{
    // A resource of another type comes out of the cast as null, so callers treat it like a
    // template that is absent.
    return std::dynamic_pointer_cast<Engine::ObjectTemplate>(ResourceSystem::GetSharedResource(path, true));
}

// Every row's template, once, when the table is taken at the launch: a row
// whose template is missing is a problem of the run's data whichever scene
// would build the window later (or none the run reaches).  A template file
// under the resource root is looked up without loading it; only a path not
// found there is asked of the bundles, as the window's load would.
void CheckRowTemplates(const std::vector<const UiConfig*>& rows)
{
    for (const UiConfig* row : rows) {
        if (!row || Engine::ResourceFileExists(row->m_WindowPath, Engine::AssetKind::Template))
            continue;
        // Outside publish mode the look-up under the resource root is final: a path not found
        // there is reported without trying a load.
        if (GlobalVariables::Instance().IsPublish() && TemplateAt(row->m_WindowPath))
            continue;
        ReportMissingTemplate(*row);
    }
}

}

UIManager& UIManager::Instance()
{
    static UIManager s_Instance;
    return s_Instance;
}

// The bridge is made first, so that it outlives the receipts held here.
UIManager::UIManager() { (void)GfxSystem::Instance(); }

UIManager::~UIManager() = default;

// ---- The table ----

void UIManager::Init()
{
    UseTable(UiConfigProvider::Instance());
    // Needs the rows that UseTable has just filled. It only reports; a row without a template
    // stays in the table, and making its window fails later on its own.
    CheckRowTemplates(m_Rows);
}

void UIManager::UseTable(const UiConfigProvider& table)
{
    // A copy: the provider may be reloaded or emptied while the manager lives.
    m_RowStore.clear();
    m_RowStore.reserve(static_cast<std::size_t>(table.GetCount()));
    for (const auto& entry : table.GetData())
        if (entry.Value)
            m_RowStore.push_back(*entry.Value);
    m_Rows.clear();
    // Pointers are taken only once the store is full, because growth during the copying could move
    // the rows and leave earlier pointers dangling.
    for (const UiConfig& row : m_RowStore)
        m_Rows.push_back(&row);
    IndexRows();
}

void UIManager::Reset()
{
    // Receipts go first, so that no topic handler works on the lists while they are emptied. The
    // window objects are not destroyed here, only forgotten. The row pointers are dropped before
    // the store they point into.
    m_Receipts.Clear();
    Clear();
    m_RootWindow = nullptr;
    m_Rows.clear();
    m_RowsByName.clear();
    m_RowStore.clear();
    m_IsUIVisible = true;
    m_TempUiVisible = true;
    OnHideUiDelegate = {};
    OnAllUiLoadedDelegate = {};
}

void UIManager::IndexRows()
{
    m_RowsByName.clear();
    m_RowsByName.reserve(m_Rows.size());
    // try_emplace keeps the first row of a name, in table order.
    for (const UiConfig* row : m_Rows)
        m_RowsByName.try_emplace(row->m_WindowName, row);
}

void UIManager::Init(Engine::GameObject* rootWindow)
{
    m_RootWindow = rootWindow;
    // Dropping the earlier receipts lets this be called again with a new root. Two live
    // subscriptions to the toggle topic would switch the UI off and on again for one message.
    m_Receipts.Clear();
    GfxEventChannel& channel = LogicSystem::EventChannelForGfx();
    m_Receipts.Add(channel,
                   channel.Subscribe(GfxTopics::ShowUi, [this](const std::string& name) { OnSkillShowUI(name); }));
    m_Receipts.Add(channel,
                   channel.Subscribe(GfxTopics::HideUi, [this](const std::string& name) { HideWindowByName(name); }));
    m_Receipts.Add(channel, channel.Subscribe(GfxTopics::GeToggleAllUi, [this] { ToggleAllUI(); }));
}

const UiConfig* UIManager::GetUiConfigByName(std::string_view name) const
{
    auto it = m_RowsByName.find(std::string(name));
    return it == m_RowsByName.end() ? nullptr : it->second;
}

std::optional<std::string> UIManager::GetPathByName(std::string_view name) const
{
    const UiConfig* row = GetUiConfigByName(name);
    if (!row)
        return std::nullopt;
    return row->m_WindowPath;
}

InputType UIManager::InputMode() const { return QORUiRoot::InputMode(); }

// ---- The window sets ----

std::vector<std::string> UIManager::Keys(const WindowSet& set)
{
    std::vector<std::string> keys;
    keys.reserve(set.size());
    for (const auto& [key, object] : set)
        keys.push_back(key);
    return keys;
}

UIManager::WindowSet::iterator UIManager::FindIn(WindowSet& set, std::string_view key)
{
    return std::find_if(set.begin(), set.end(), [key](const auto& entry) { return entry.first == key; });
}

UIManager::WindowSet::const_iterator UIManager::FindIn(const WindowSet& set, std::string_view key)
{
    return std::find_if(set.begin(), set.end(), [key](const auto& entry) { return entry.first == key; });
}

bool UIManager::Contains(const WindowSet& set, std::string_view key) { return FindIn(set, key) != set.end(); }

void UIManager::Erase(WindowSet& set, std::string_view key)
{
    auto it = FindIn(set, key);
    if (it != set.end())
        set.erase(it);
}

bool UIManager::IsWindowVisible(const std::string& name) const { return Contains(m_VisibleWindow, name); }

bool UIManager::IsAnyExclusionWindowVisble() const
{
    return std::any_of(m_VisibleWindow.begin(), m_VisibleWindow.end(), [this](const auto& entry) {
        const UiConfig* row = GetUiConfigByName(entry.first);
        return row && row->m_IsExclusion;
    });
}

Engine::GameObject* UIManager::GetWindowGoByName(const std::string& name)
{
    // Null means either that no entry has this name or that the entry's object is gone;
    // ForgetDestroyed tells the two apart.
    auto it = FindIn(m_IsLoadedWindow, Trimmed(name));
    return it == m_IsLoadedWindow.end() ? nullptr : it->second.Get();
}

Engine::GameObject* UIManager::TryGetWindowGameObject(const std::string& name)
{
    // Loads exactly when GetWindowGoByName has nothing, and under the same
    // key, so the next look-up of either finds this copy.
    const std::string key(Trimmed(name));
    if (Engine::GameObject* tracked = GetWindowGoByName(key))
        return tracked;
    return LoadDeactiveWindow(key, Ui::UICamera::MainCamera());
}

void UIManager::Clear()
{
    // Drops the tracking and the exclusion stack, not the objects. Rows, root and subscriptions
    // stay, so windows can be made again straight away.
    m_IsLoadedWindow.clear();
    m_VisibleWindow.clear();
    m_UnVisibleWindow.clear();
    m_ExclusionWindowStack.clear();
}

// ---- Placement ----

Engine::Vector3 UIManager::CalculateUiPos(int left, int right, int top, int bottom, float width, float height)
{
    // Offsets are in pixels from the named edge and -1 means unset. At a width of 1920, left 100
    // gives 100, right 100 with left -1 gives 1820, both -1 give the middle, 960, and left -2
    // gives about 823. When both sides are set, left decides.
    float x = 0.0f;
    if (left == -1 && right == -1)
        x = width * 0.5f;
    else if (left == -2)
        x = width * 3.0f / 7.0f;
    else if (left == -1)
        x = width - static_cast<float>(right);
    else
        x = static_cast<float>(left);
    // Height counts upwards from the bottom, so a top offset is subtracted. At 1080, top 50 gives
    // 1030, bottom 50 with top -1 gives 50, both -1 give 540, and top -2 gives 945.
    float y = 0.0f;
    if (top == -1 && bottom == -1)
        y = height * 0.5f;
    else if (top == -2)
        y = height * 7.0f * 0.125f;
    else if (top != -1)
        y = height - static_cast<float>(top);
    else
        y = static_cast<float>(bottom);
    return {x, y, 0.0f};
}

Engine::Vector3 UIManager::CalculateUiPos(int left, int right, int top, int bottom)
{
    if (const Engine::Camera* camera = Ui::UICamera::MainCamera())
        return CalculateUiPos(left, right, top, bottom, camera->PixelWidth(), camera->PixelHeight());
    return CalculateUiPos(left, right, top, bottom, static_cast<float>(Engine::Screen::Width()),
                          static_cast<float>(Engine::Screen::Height()));
}

void UIManager::PlaceWindow(Engine::GameObject& window, const UiConfig& row, Engine::Camera* camera) const
{
    // Without a camera there is no conversion to world space, and the window stays where
    // instantiation put it.
    if (!camera)
        return;
    const Engine::Vector3 screen =
        CalculateUiPos(row.m_OffsetLeft, row.m_OffsetRight, row.m_OffsetTop, row.m_OffsetBottom);
    window.GetTransform().SetPosition(camera->ScreenToWorldPoint(screen));
}

// ---- Making and destroying windows ----

Engine::GameObject* UIManager::MakeWindow(const std::string& name, Engine::Camera* camera, bool visible, bool another)
{
    const UiConfig* row = GetUiConfigByName(name);
    if (!row) {
        Engine::Console::Log("!!!load " + name + " failed");
        return nullptr;
    }
    // One copy per name: a window already made is taken again (shown when
    // asked for shown), and one whose object went is made anew.  A second
    // copy under name + "ex" would answer the same topics as the first: one
    // message shown in two dialogs, its callback run once for each.
    ForgetDestroyed(row->m_WindowName);
    // With `another` set the look-up is skipped, so a second object is made even though one is
    // tracked under the name.
    Engine::GameObject* tracked = another ? nullptr : GetWindowGoByName(row->m_WindowName);
    if (tracked) {
        if (visible)
            ShowPlain(row->m_WindowName);
        // Asking for a hidden window does not hide a tracked one: if it is visible, it is returned
        // visible.
        return tracked;
    }
    auto original = TemplateAt(row->m_WindowPath);
    if (!original) {
        Engine::Console::Log("!!!load " + row->m_WindowPath + " failed");
        ReportMissingTemplate(*row);
        return nullptr;
    }
    Engine::GameObject* window = Instantiated(*original, *row, camera, visible);
    if (!window)
        return nullptr;
    std::string key = row->m_WindowName;
    // The key is lengthened until it is free: with "Bag" and "Bagex" loaded, the next copy becomes
    // "Bagexex". Later look-ups must use that key to reach this copy.
    while (Contains(m_IsLoadedWindow, key))
        key += "ex";
    // Which list the window joins next depends on its real state, not on `visible`, since its own
    // set-up may have switched it off.
    m_IsLoadedWindow.emplace_back(key, window);
    (window->ActiveSelf() ? m_VisibleWindow : m_UnVisibleWindow).emplace_back(key, window);
    return window;
}

Engine::GameObject* UIManager::Instantiated(const Engine::ObjectTemplate& original, const UiConfig& row,
                                            Engine::Camera* camera, bool visible)
{
    // A null root is allowed here: the window is then instantiated without a parent.
    Engine::GameObject* root = m_RootWindow.Get();
    Engine::GameObject* window = nullptr;
    if (visible) {
        window = Engine::Instantiate(original, root ? &root->GetTransform() : nullptr);
        // A template authored switched off is switched on by the row; one
        // that hid itself in its set-up stays hidden (the caller reads it).
        if (window && original.Root() && !original.Root()->ActiveSelf())
            window->SetActive(true);
    } else {
        // Active only for its set-up: the windows in it run no OnShow.
        WindowBase::HiddenLoad hidden;
        // The guard above lives to the end of this branch, so the switching off below still
        // happens under it.
        window = Engine::Instantiate(original, root ? &root->GetTransform() : nullptr);
        if (window)
            window->SetActive(false);
    }
    if (window) {
        PlaceWindow(*window, row, camera);
        ApplyLayer(*window, row);
        RememberWindowObject(*window);
    }
    return window;
}

void UIManager::ApplyLayer(Engine::GameObject& window, const UiConfig& row) const
{
    // Scene serves both a row that names no layer and one whose text is unknown; only the second
    // is reported.
    WindowLayer layer = WindowLayer::Scene;
    if (!row.m_Layer.empty()) {
        if (std::optional<WindowLayer> named = WindowLayerFromText(row.m_Layer)) {
            layer = *named;
        } else {
            const std::string text = StringFormat("the window {0} (row {1}) has an unknown layer \"{2}\"",
                                                  row.m_WindowName, row.m_Id, row.m_Layer);
            if (WindowTemplateProblems::Add(text))
                LogSystem::Error("UIManager: {0}; it stays at its template's depths", text);
        }
    }
    // The first window on the copy's root speaks for its panels; a second
    // one there would move them twice.
    if (WindowBase* base = window.GetComponent<WindowBase>())
        base->SetLayer(layer);
}

Engine::GameObject* UIManager::LoadWindowByName(const std::string& name, Engine::Camera* camera)
{
    return MakeWindow(name, camera, true, false);
}

Engine::GameObject* UIManager::LoadDeactiveWindow(const std::string& name, Engine::Camera* camera)
{
    return MakeWindow(name, camera, false, false);
}

Engine::GameObject* UIManager::LoadWindowCopy(const std::string& name, Engine::Camera* camera)
{
    return MakeWindow(name, camera, true, true);
}

void UIManager::LoadAllWindows(UISceneType sceneType, Engine::Camera* camera)
{
    // Without a root nothing is loaded at all, unlike a single window, which can be made without a
    // parent.
    Engine::GameObject* root = m_RootWindow.Get();
    if (!root)
        return;
    for (const UiConfig* row : m_Rows) {
        if (row->m_ShowType == UiConfig::c_ShowTypeDontLoad || !row->IsOwnedByScene(static_cast<int>(sceneType)))
            continue;
        auto original = TemplateAt(row->m_WindowPath);
        if (!original) {
            Engine::Console::Log("!!!Load ui " + row->m_WindowPath + " failed.");
            ReportMissingTemplate(*row);
            // One failed template costs only its own row; the rest of the scene's windows are
            // still built.
            continue;
        }
        // Tracked windows are not looked for here as MakeWindow does. Call this with empty lists,
        // as UnLoadAllWindow leaves them, or a second object is made for a name already listed.
        Engine::GameObject* window =
            Instantiated(*original, *row, camera, row->m_ShowType == UiConfig::c_ShowTypeActive);
        if (!window)
            continue;
        const std::string& key = row->m_WindowName;
        if (window->ActiveSelf()) {
            if (!Contains(m_VisibleWindow, key))
                m_VisibleWindow.emplace_back(key, window);
        } else if (!Contains(m_UnVisibleWindow, key)) {
            m_UnVisibleWindow.emplace_back(key, window);
        }
        if (!Contains(m_IsLoadedWindow, key))
            m_IsLoadedWindow.emplace_back(key, window);
    }
    m_IsUIVisible = true;
}

void UIManager::UnLoadAllWindow()
{
    // Published before the destruction, so that whoever listens is told while the windows still
    // exist.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUiUnsubscribe);
    // Destroying runs hooks that may ask the manager again: work on a copy.
    const WindowSet loaded = m_IsLoadedWindow;
    for (const auto& [key, object] : loaded)
        if (Engine::GameObject* window = object.Get())
            Engine::DestroyNow(window);
    // The lists are emptied last, so hooks that run during the destruction can still look windows
    // up by name.
    Clear();
}

// ---- Showing and hiding ----

void UIManager::TakeSelfHidden(const std::string& name)
{
    // A window that switched itself off (in its set-up, its OnShow or a
    // close button of its own) is hidden, so that showing it works again.
    auto visible = FindIn(m_VisibleWindow, name);
    if (visible == m_VisibleWindow.end())
        return;
    Engine::GameObject* window = visible->second.Get();
    // An entry whose object is gone is left alone here; removing it is the work of
    // ForgetDestroyed.
    if (!window || window->ActiveSelf())
        return;
    // Copied before the erase, which invalidates the iterator and the entry behind it.
    auto entry = *visible;
    m_VisibleWindow.erase(visible);
    if (!Contains(m_UnVisibleWindow, name))
        m_UnVisibleWindow.push_back(entry);
}

bool UIManager::ForgetDestroyed(const std::string& name)
{
    auto loaded = FindIn(m_IsLoadedWindow, name);
    // True is returned only when a loaded entry had lost its object. A name never loaded gives
    // false, and ShowWindowByName relies on that difference to decide whether to rebuild.
    if (loaded == m_IsLoadedWindow.end() || loaded->second.Get())
        return false;
    m_IsLoadedWindow.erase(loaded);
    Erase(m_VisibleWindow, name);
    Erase(m_UnVisibleWindow, name);
    return true;
}

void UIManager::ShowWindowByName(const std::string& name)
{
    Caught([&] {
        // A window whose object went (destroyed by itself or its scene) is
        // made again, not left as an entry that can never show.
        const bool destroyed = ForgetDestroyed(name);
        // Has to run before the visible test: a window that closed itself still stands in the
        // visible list, and the test would end the call without showing it.
        TakeSelfHidden(name);
        if (Contains(m_VisibleWindow, name))
            return;
        const UiConfig* row = GetUiConfigByName(name);
        if (auto hidden = FindIn(m_UnVisibleWindow, name); hidden != m_UnVisibleWindow.end()) {
            if (Engine::GameObject* window = hidden->second.Get()) {
                auto entry = *hidden;
                m_UnVisibleWindow.erase(hidden);
                m_VisibleWindow.push_back(entry);
                // The entry is moved before the object is switched on, so code that runs on
                // showing already finds the window visible. The call after it catches a window
                // that switched itself off in that moment.
                window->SetActive(true);
                TakeSelfHidden(name);
            }
            if (!row)
                return;
        } else {
            if (!row)
                return;
            // Reached when the window is in neither list. A dynamic row is built on demand, and so
            // is one whose object was just found destroyed; a row that is neither is left to the
            // scene's load.
            if (row->m_IsDynamic || destroyed)
                LoadWindowByName(row->m_WindowName, Ui::UICamera::MainCamera());
        }
        // A window that switched itself off again does not hide its group.
        if (Contains(m_UnVisibleWindow, name))
            return;
        // The row cannot be null here, as both branches above return without one.
        if (row->m_IsExclusion)
            CloseExclusionWindow(name);
    });
}

void UIManager::HideWindowByName(const std::string& name)
{
    Caught([&] {
        if (Contains(m_UnVisibleWindow, name))
            return;
        const UiConfig* row = GetUiConfigByName(name);
        if (!row)
            return;
        if (!row->m_IsDelayClose) {
            HideWindowByNameDelay(name);
            return;
        }
        Engine::GameObject* window = GetWindowGoByName(name);
        if (!window)
            return;
        std::vector<DelayCloseTweens*> tweens;
        for (DelayCloseTweens* component : window->GetComponentsInChildren<DelayCloseTweens>())
            if (component->IsActiveAndEnabled())
                tweens.push_back(component);
        // With no enabled tween to play, the window is hidden at once; otherwise nothing in this
        // call would close it.
        if (tweens.empty()) {
            HideWindowByNameDelay(name);
            return;
        }
        // Only the first component receives the window's name; the others just play, so the close
        // carries the name once however many tweens there are.
        tweens.front()->OnCloseUI(name);
        for (std::size_t i = 1; i < tweens.size(); ++i)
            tweens[i]->PlayClose();
    });
}

// Does the hiding immediately, despite its name. A visible window of a dynamic row is destroyed
// and forgotten; another visible one is switched off and kept. The hide delegate and
// NotifyWindowHidden run only for the kept kind.
void UIManager::HideWindowByNameDelay(const std::string& name)
{
    if (Contains(m_UnVisibleWindow, name))
        return;
    const UiConfig* row = GetUiConfigByName(name);
    auto visible = FindIn(m_VisibleWindow, name);
    if (visible != m_VisibleWindow.end() && row && row->m_IsDynamic) {
        // The copy goes at the end of the frame; until then it is switched
        // off, so that a showing in the same frame leaves one live copy,
        // not two, and nothing looks the old one up by name.
        const auto handle = visible->second;
        Erase(m_VisibleWindow, name);
        Erase(m_UnVisibleWindow, name);
        Erase(m_IsLoadedWindow, name);
        if (Engine::GameObject* window = handle.Get()) {
            window->SetActive(false);
            Engine::Destroy(window);
        }
    } else if (visible != m_VisibleWindow.end()) {
        if (Engine::GameObject* window = visible->second.Get()) {
            auto entry = *visible;
            // From here to the push below the window is in neither list, so IsWindowVisible
            // answers false to the handlers called in between.
            m_VisibleWindow.erase(visible);
            window->SetActive(false);
            if (OnHideUiDelegate)
                OnHideUiDelegate(name);
            WindowBase::NotifyWindowHidden(name);
            m_UnVisibleWindow.push_back(entry);
        }
    }
    // The false keeps this from taking another owner's list when this window recorded none.
    if (row && row->m_IsExclusion)
        RestoreExclusionOf(name, false);
}

void UIManager::ToggleWindowVisible(const std::string& name)
{
    if (IsWindowVisible(name))
        HideWindowByName(name);
    else
        ShowWindowByName(name);
}

// ---- Exclusion ----

void UIManager::CloseExclusionWindow(const std::string& name)
{
    if (const UiConfig* row = GetUiConfigByName(name)) {
        // Names are collected first, because moving entries would change the visible list while it
        // is being walked.
        std::vector<std::string> hidden;
        for (const auto& [key, object] : m_VisibleWindow) {
            if (key == name)
                continue;
            // A key without a row, as a second copy's may be, belongs to no group and its window
            // stays visible.
            const UiConfig* other = GetUiConfigByName(key);
            if (other && other->m_Group == row->m_Group)
                hidden.push_back(key);
        }
        for (const std::string& key : hidden) {
            // Each name is looked up afresh, since switching off an earlier window can run code
            // that changes the lists.
            auto visible = FindIn(m_VisibleWindow, key);
            if (visible == m_VisibleWindow.end() || Contains(m_UnVisibleWindow, key))
                continue;
            auto entry = *visible;
            // The window is moved by hand instead of through HideWindowByName, which would destroy
            // a dynamic one and leave nothing to bring back.
            m_VisibleWindow.erase(visible);
            if (Engine::GameObject* window = entry.second.Get())
                window->SetActive(false);
            m_UnVisibleWindow.push_back(entry);
        }
        // If C opens while A and B of its group are visible, the stack gains {C, [A, B]}. If
        // nothing was hidden it gains no entry, which is why RestoreExclusionOf also looks for
        // visible exclusion windows before it frees the joystick.
        if (!hidden.empty())
            m_ExclusionWindowStack.push_back({name, std::move(hidden)});
    }
    // Stands outside the row test, so the joystick goes off even for a name that has no row.
    if (InputMode() == InputType::Joystick)
        Switches().SetJoyStickEnable(false);
}

void UIManager::OpenExclusionWindow(const std::string& name) { RestoreExclusionOf(name, true); }

// Hiding an exclusion window gives back only what it hid itself: popping
// the top list instead would show another exclusion window's hidden group
// again while that window is still up.
void UIManager::RestoreExclusionOf(const std::string& owner, bool topWhenNone)
{
    // Searches from the newest entry, so an owner recorded twice gets its latest list back first.
    auto push = std::find_if(m_ExclusionWindowStack.rbegin(), m_ExclusionWindowStack.rend(),
                             [&owner](const ExclusionPush& entry) { return entry.Owner == owner; });
    std::vector<std::string> keys;
    if (push != m_ExclusionWindowStack.rend()) {
        // The list is taken and its entry removed before anything is shown, because showing a
        // window can run code that changes the stack.
        keys = std::move(push->Hidden);
        // A reverse iterator's base points one element further on, so it is advanced once first;
        // erasing push.base() would hit the neighbour or the end.
        m_ExclusionWindowStack.erase(std::next(push).base());
    } else if (topWhenNone && !m_ExclusionWindowStack.empty()) {
        keys = std::move(m_ExclusionWindowStack.back().Hidden);
        m_ExclusionWindowStack.pop_back();
    }
    for (const std::string& key : keys)
        if (!key.empty())
            ShowPlain(key);
    if (InputMode() == InputType::Joystick && m_ExclusionWindowStack.empty() && !IsAnyExclusionWindowVisble())
        Switches().SetJoyStickEnable(true);
}

// Shows a window without closing its group. Restoring goes through here because ShowWindowByName
// would let a restored exclusion window hide the others again.
void UIManager::ShowPlain(const std::string& key)
{
    TakeSelfHidden(key);
    if (Contains(m_VisibleWindow, key))
        return;
    if (auto hidden = FindIn(m_UnVisibleWindow, key); hidden != m_UnVisibleWindow.end()) {
        if (Engine::GameObject* window = hidden->second.Get()) {
            auto entry = *hidden;
            m_UnVisibleWindow.erase(hidden);
            m_VisibleWindow.push_back(entry);
            window->SetActive(true);
        }
        return;
    }
    // The dynamic flag is not asked for, unlike in ShowWindowByName: a window destroyed and
    // forgotten since it was hidden is built again.
    if (!Contains(m_IsLoadedWindow, key))
        LoadWindowByName(key, Ui::UICamera::MainCamera());
}

// ---- The whole UI ----

void UIManager::SetAllUiVisible(bool visible)
{
    Switches().SetTouchEnable(visible);
    // Uses the exclusion stack with a fixed name as owner. Hiding records the other visible
    // windows of that row's group; showing gives them back, or takes the newest list when this
    // owner has none.
    if (visible)
        OpenExclusionWindow("SceneListenUI");
    else
        CloseExclusionWindow("SceneListenUI");
    m_IsUIVisible = visible;
    if (Engine::GameObject* root = m_RootWindow.Get()) {
        for (const char* child : {"DynamicWidget", "ScreenScrollTip"})
            if (Engine::Transform* node = root->GetTransform().Find(child))
                node->GetGameObject().SetActive(visible);
    }
}

void UIManager::ToggleAllUI()
{
    // The toggle keeps a flag of its own, so a direct call to SetAllUiVisible does not change what
    // the next toggle does.
    m_TempUiVisible = !m_TempUiVisible;
    SetAllUiVisible(m_TempUiVisible);
}

void UIManager::OnSkillShowUI(const std::string& name)
{
    if (InputMode() == InputType::Touch && name == "SkillBar")
        return;
    ShowWindowByName(name);
}

void UIManager::ShowJoystick(bool enable)
{
    Switches().SetJoyStickEnable(enable);
    // Applied after the request, so in joystick mode either of these two windows being visible
    // overrides an enable.
    if (InputMode() == InputType::Joystick && (IsWindowVisible("StoryDlgSmall") || IsWindowVisible("VictoryPanel")))
        Switches().SetJoyStickEnable(false);
}

// ---- Item property texts ----

std::string UIManager::GetItemProtetyStr(float value, int type)
{
    // The sign is chosen before rounding, so 0.4 prints as "+0". Zero gets no sign, and a negative
    // number brings its own: -2.5 is floored to "-3".
    const std::string sign = value > 0.0f ? "+" : "";
    switch (type) {
    case 0:
    case 2:
        return sign + std::to_string(static_cast<long long>(std::floor(value)));
    case 1:
        // A fraction is shown as a whole percentage, rounded down: 0.256 gives "+25%".
        return sign + std::to_string(static_cast<long long>(std::floor(value * 100.0f))) + "%";
    default:
        return "No This Item Type!";
    }
}

float UIManager::GetItemPropertyData(float value, int type)
{
    switch (type) {
    case 0:
        return std::floor(value);
    case 1:
        // Cuts to whole hundredths, in step with the percentage text: 0.256 becomes 0.25.
        return std::floor(value * 100.0f) / 100.0f;
    default:
        return value;
    }
}
