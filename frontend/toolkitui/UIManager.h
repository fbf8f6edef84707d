#pragma once
// The window manager of the widget-toolkit front-end.  Every toolkit window
// is a copy of a template named by its row in the window table
// "Client/UiConfig.txt"; the manager makes windows under the root window
// object, places them from the row's offsets, shows and hides them by name,
// keeps exclusion groups with a stack of what each exclusion step hid, lets
// delay-close windows play their close tweens first and hides or shows the
// whole toolkit UI at once.  Main thread only.
//
// A window key is the row's name, and a name has one copy: loading a window
// that is tracked takes that copy again (LoadWindowCopy makes further ones,
// keyed name + "ex" as often as needed).  A window made hidden runs its
// set-up but not its showing hook; one made shown that hid itself in its
// set-up is tracked hidden.
//
// The exclusion stack records which window made each push: hiding an
// exclusion window restores the list it pushed itself and nothing else, so
// a window that hid nothing (or one already gone) never re-shows what
// another exclusion window still hides.
//
// The rows are copied and indexed by name once, when the table is taken;
// the first row in table order wins for a name.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Common/DataTable/Ui/UiConfig.h"
#include "Common/Foundation/Delegate.h"
#include "GfxLogicBridge/PublishSubscribeSystem.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Math/Vector3.h"
#include "frontend/Interfaces/IWindowManager.h"

class UiConfigProvider;

namespace Engine {
class Camera;
class GameObject;
class ObjectTemplate;
}

// The scene kinds of a scene load (UiConfig's SceneType column); there is no 2.
enum class UISceneType : std::int32_t {
    LoginScene = 0,
    MainCityScene = 1,
    PveScene = 3,
    PvpScene = 4,
    TreasureScene = 5,
    MultiPveScene = 6,
    JinBiScene = 7,
    PvapScene = 8,
    PlatformDefense = 9,
    Field = 10,
    Corps = 11,
    Tavern = 12,
    Corps_PVE = 13,
    Corps_VS = 14,
};

class UIManager final : public IWindowManager {
public:
    using StringDelegate = MyAction<std::string>;
    using VoidDelegate = MyAction<>;

    // The screen heights between which one widget unit is one pixel.
    static constexpr int UIRootMinimumHeight = 640;
    static constexpr int UIRootMaximunHeight = 768;
    // Shared by the skill direction indicators, which read and write it.
    static inline Engine::Color SkillDrectorColor{255.0f, 255.0f, 255.0f, 1.0f};
    // The bag cells ticked for the bulk sale.
    static inline std::vector<Engine::ObjectRef<Engine::GameObject>> CheckItemForDelete;

    static UIManager& Instance();

    UIManager();
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;
    ~UIManager() override;

    // ---- IWindowManager ----
    // Takes the window table from UiConfigProvider and indexes it by name.
    void Init() override;
    bool IsUIVisible() const override { return m_IsUIVisible; }
    void SetAllUiVisible(bool visible) override;
    void ShowWindowByName(const std::string& name) override;
    void HideWindowByName(const std::string& name) override;
    void OpenExclusionWindow(const std::string& name) override;
    void CloseExclusionWindow(const std::string& name) override;
    Engine::GameObject* GetWindowGoByName(const std::string& name) override;
    InputType InputMode() const override;

    // Takes the rows of another table (a test's, a benchmark's).
    void UseTable(const UiConfigProvider& table);
    // Back to the state of a new instance: no table, root, windows or
    // subscriptions (tests, a second launch in one process).
    void Reset();

    // Stores the root window object and subscribes "show_ui", "hide_ui" and
    // "ge_toggle_all_ui"; a later call (a later scene's root) replaces both.
    void Init(Engine::GameObject* rootWindow);
    Engine::GameObject* RootWindow() const { return m_RootWindow.Get(); }

    // Hides at once (the close tweens' end calls it too).
    void HideWindowByNameDelay(const std::string& name);
    void ToggleWindowVisible(const std::string& name);
    bool IsWindowVisible(const std::string& name) const;
    bool IsAnyExclusionWindowVisble() const;
    // The tracked object, or a copy made hidden when untracked; null without
    // a row or a template.
    Engine::GameObject* TryGetWindowGameObject(const std::string& name);
    // The first row of the name in table order, or null.
    const UiConfig* GetUiConfigByName(std::string_view name) const;
    // The row's template path, or none.
    std::optional<std::string> GetPathByName(std::string_view name) const;
    // The window's copy, shown (LoadWindowByName) or hidden: the tracked
    // one when there is one (LoadWindowByName shows it), else a new one
    // placed through the camera; null, with a console line, without a row or
    // a template.
    Engine::GameObject* LoadWindowByName(const std::string& name, Engine::Camera* camera);
    Engine::GameObject* LoadDeactiveWindow(const std::string& name, Engine::Camera* camera);
    // A further copy, shown, for windows made once per thing they show (a
    // hero panel per hero): tracked as the name with "ex" appended as often
    // as needed, keys that have no row of their own.
    Engine::GameObject* LoadWindowCopy(const std::string& name, Engine::Camera* camera);
    void LoadAllWindows(UISceneType sceneType, Engine::Camera* camera);
    // Publishes "ge_ui_unsubscribe" at once, destroys every tracked window
    // and clears the sets and the stack.
    void UnLoadAllWindow();
    void ToggleAllUI();
    void ShowJoystick(bool enable);
    // Empties the sets and the stack without touching the objects.
    void Clear();

    // The screen point (pixels, from the bottom left) for a row's offsets on
    // a screen of width by height: -1 on both sides of an axis centres it,
    // left -2 is 3/7 of the width, top -2 is 7/8 of the height.
    static Engine::Vector3 CalculateUiPos(int left, int right, int top, int bottom, float width, float height);
    // The same on the toolkit's main UI camera, or the screen without one.
    static Engine::Vector3 CalculateUiPos(int left, int right, int top, int bottom);

    static std::string GetItemProtetyStr(float value, int type);
    static float GetItemPropertyData(float value, int type);

    // Called with the key when a window is hidden without being destroyed.
    StringDelegate OnHideUiDelegate;
    // Called by the window root once a PvP scene's windows are made.
    VoidDelegate OnAllUiLoadedDelegate;

    // ---- State, in order, for callers that report it and for tests ----
    std::vector<std::string> VisibleNames() const { return Keys(m_VisibleWindow); }
    std::vector<std::string> HiddenNames() const { return Keys(m_UnVisibleWindow); }
    std::vector<std::string> LoadedNames() const { return Keys(m_IsLoadedWindow); }
    // Each push, bottom first: the window that made it and the keys it hid.
    struct ExclusionPush {
        std::string Owner;
        std::vector<std::string> Hidden;
        bool operator==(const ExclusionPush&) const = default;
    };
    const std::vector<ExclusionPush>& ExclusionStack() const { return m_ExclusionWindowStack; }
    std::size_t RowCount() const { return m_Rows.size(); }

private:
    using WindowSet = std::vector<std::pair<std::string, Engine::ObjectRef<Engine::GameObject>>>;

    static std::vector<std::string> Keys(const WindowSet& set);
    static WindowSet::iterator FindIn(WindowSet& set, std::string_view key);
    static WindowSet::const_iterator FindIn(const WindowSet& set, std::string_view key);
    static bool Contains(const WindowSet& set, std::string_view key);
    // Drops the entries of a loaded window whose object is gone; true when
    // there were some.
    bool ForgetDestroyed(const std::string& name);
    static void Erase(WindowSet& set, std::string_view key);

    void IndexRows();
    Engine::GameObject* MakeWindow(const std::string& name, Engine::Camera* camera, bool visible, bool another);
    // A copy of the template under the root, placed, shown or made hidden.
    Engine::GameObject* Instantiated(const Engine::ObjectTemplate& original, const UiConfig& row,
                                     Engine::Camera* camera, bool visible);
    // The row's layer to the windows on the copy's root.
    void ApplyLayer(Engine::GameObject& window, const UiConfig& row) const;
    // Moves a visible entry whose object switched itself off to the hidden set.
    void TakeSelfHidden(const std::string& name);
    void PlaceWindow(Engine::GameObject& window, const UiConfig& row, Engine::Camera* camera) const;
    // Shows a key without looking at rows (re-showing an exclusion list).
    void ShowPlain(const std::string& key);
    // Restores the push made by owner, if any, then the joystick rule.
    void RestoreExclusionOf(const std::string& owner, bool topWhenNone);
    void OnSkillShowUI(const std::string& name);

    Engine::ObjectRef<Engine::GameObject> m_RootWindow;
    // The table's rows, copied when taken, in table order.
    std::vector<UiConfig> m_RowStore;
    std::vector<const UiConfig*> m_Rows;
    std::unordered_map<std::string, const UiConfig*> m_RowsByName;
    WindowSet m_IsLoadedWindow;
    WindowSet m_VisibleWindow;
    WindowSet m_UnVisibleWindow;
    std::vector<ExclusionPush> m_ExclusionWindowStack;
    bool m_IsUIVisible = true;
    bool m_TempUiVisible = true;
    ScopedReceipts m_Receipts;
};
