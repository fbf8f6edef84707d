/*
 * Runs the city's entrance buttons: which of them are visible at the role's level, where they
 * stand, what a click opens and how an unlock is announced. Level-lock rows are sorted into three
 * lists, one per container, and the layout methods place buttons from those lists. A level-up
 * appends new rows, hides most of their buttons and queues announcements, which OnFrame takes out
 * one at a time; a button appears when its name arrives in OnFunctionEffect. A click only stores
 * the button's name, and OpenUi acts on it once the top bar has moved away. Buttons are matched by
 * object name throughout, so tables, template and level-lock rows must agree on names.
 */
#include "frontend/maincity/UIEntrancePanel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Activity/LevelLockProvider.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Animation/CurveField.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/TweenAlpha.h"
#include "Platform/Ui/TweenRotation.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIPanel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UIWidget.h"
#include "frontend/Interfaces/IStoreSwitch.h"
#include "frontend/hallui/MatchStateChange.h"
#include "frontend/input/JoyStickInputProvider.h"
#include "frontend/maincity/ClickNpcManager.h"
#include "frontend/toolkitui/GetNewAchievement.h"
#include "frontend/toolkitui/MainCityTopTween.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

using Engine::Vector3;

// LayoutAll skips these when it hides the buttons before a layout. Being listed does not switch a
// button on: it only keeps the active state it already has.
constexpr std::string_view c_AlwaysShown[] = {"Entrance-Mission", "Entrance-Recharge", "Entrance-Shop",
                                              "Entrance-Award",   "Entrance-Activity", "Entrance-Mall",
                                              "Entrance-Bonus",   "Entrance-Artifact"};

// How OpenUi treats the row's window. Toggle closes it if it is open, while Show leaves an open
// one open. Corps has no window in its row because the answer to the query decides between two,
// and Store needs a currency chosen before the window is shown.
enum class OpenKind { Toggle, Show, ToggleJoystickOff, Corps, Store };
struct Opening {
    std::string_view Button;
    std::string_view Window;
    OpenKind Kind;
};
// OpenUi stops at the first row whose name matches, so a second row for the same button would
// never be reached. "Entrance-Trial" and "Entrance-Pve" have no row because OnButtonClick deals
// with them before a name is stored.
constexpr Opening c_Openings[] = {
    {"Entrance-Equipment", "GamePokey", OpenKind::Toggle},
    {"Entrance-Skill", "NewSkillUI", OpenKind::Toggle},
    {"Entrance-GodEquip", "GodEquipUI", OpenKind::Show},
    {"Entrance-Mission", "GameTask", OpenKind::ToggleJoystickOff},
    {"Entrance-Treasure", "cangbaotu", OpenKind::Toggle},
    {"Entrance-Mail", "Mail", OpenKind::Toggle},
    {"Entrance-Friend", "Friend", OpenKind::Show},
    {"Entrance-XHun", "Forge", OpenKind::Toggle},
    {"Entrance-Partner", "Partner", OpenKind::Toggle},
    {"Entrance-Shop", "Store", OpenKind::Store},
    // The window table has no "RankUI": a button that opened it would open
    // nothing.  The rank list is the award entrance's window.
    {"Entrance-Award", "RankingList", OpenKind::Show},
    {"Entrance-Recharge", "NewRechargeUI", OpenKind::Show},
    {"Entrance-Corps", "", OpenKind::Corps},
    {"Entrance-Match", "PvPEntrance", OpenKind::Toggle},
    {"Entrance-Option", "Option", OpenKind::Show},
    {"Entrance-Activity", "Activity", OpenKind::Toggle},
    {"Entrance-Mall", "Mall", OpenKind::Toggle},
    {"Entrance-Achievement", "AchievementUI", OpenKind::Toggle},
    {"Entrance-Bonus", "BonusUI", OpenKind::Toggle},
    // The artifacts, the own team's panel and the world map have no entrance
    // of their own elsewhere: the city gives them one each.
    {"Entrance-Artifact", "ArtifactPanel", OpenKind::Toggle},
    {"Entrance-Team", "Team", OpenKind::Show},
    {"Entrance-WorldMap", "WorldMap", OpenKind::Toggle},
};

// The button of each red-dot kind, by the kind's value ("" for none).
constexpr std::string_view c_TipButtons[] = {
    "",
    "",
    "Entrance-GodEquip",
    "Entrance-XHun",
    "Entrance-Partner",
    "Entrance-Mail",
    "Entrance-Skill",
    "Entrance-Mission",
    "Entrance-Award",
    "Entrance-Trial",
    "Entrance-Match",
    "Entrance-Corps",
};
// TipButton indexes the table with the enum's value, so a missing or extra row would shift or cut
// off the mapping. The twelve rows fix Corps at value 11; a kind added before it fails to compile
// until it gets a row here.
static_assert(std::size(c_TipButtons) == static_cast<std::size_t>(SystemNewTipType::Corps) + 1);

// Pointers to the button members, so that loops can walk them by number: entry i is the member
// button<i>. The assert below ties the length to c_ButtonNumber, the bound Button checks before it
// indexes here.
constexpr Ui::WidgetRef<Engine::Transform> UIEntrancePanel::*c_Slots[] = {
    &UIEntrancePanel::button0,  &UIEntrancePanel::button1,  &UIEntrancePanel::button2,  &UIEntrancePanel::button3,
    &UIEntrancePanel::button4,  &UIEntrancePanel::button5,  &UIEntrancePanel::button6,  &UIEntrancePanel::button7,
    &UIEntrancePanel::button8,  &UIEntrancePanel::button9,  &UIEntrancePanel::button10, &UIEntrancePanel::button11,
    &UIEntrancePanel::button12, &UIEntrancePanel::button13, &UIEntrancePanel::button14, &UIEntrancePanel::button15,
    &UIEntrancePanel::button16, &UIEntrancePanel::button17, &UIEntrancePanel::button18, &UIEntrancePanel::button19,
    &UIEntrancePanel::button20, &UIEntrancePanel::button21, &UIEntrancePanel::button22, &UIEntrancePanel::button23,
};
static_assert(std::size(c_Slots) == UIEntrancePanel::c_ButtonNumber);

}

std::span<const WidgetPath> UIEntrancePanel::WidgetPaths() const
{
    // The three containers are required, but each button is optional, so every use of a button
    // must cope with null. The folder in a path is the container whose layout places the button;
    // paths without a folder sit directly under the panel and are not moved by the row layouts
    // unless a level-lock row names them.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&UIEntrancePanel::RightBtn>("RightBtn", WidgetNeed::Required, "RightBtn"),
        Widget<&UIEntrancePanel::BottomBtn>("BottomBtn", WidgetNeed::Required, "BottomBtn"),
        Widget<&UIEntrancePanel::BottomBtn02>("BottomBtn02", WidgetNeed::Required, "BottomBtn02"),
        Widget<&UIEntrancePanel::pointingParent>("PointingParent", WidgetNeed::Optional, "pointingParent"),
        Widget<&UIEntrancePanel::button0>("RightBtn/Entrance-Equipment", WidgetNeed::Optional, "button0"),
        Widget<&UIEntrancePanel::button1>("RightBtn/Entrance-Skill", WidgetNeed::Optional, "button1"),
        Widget<&UIEntrancePanel::button2>("RightBtn/Entrance-Partner", WidgetNeed::Optional, "button2"),
        Widget<&UIEntrancePanel::button3>("BottomBtn/Entrance-Pve", WidgetNeed::Optional, "button3"),
        Widget<&UIEntrancePanel::button4>("BottomBtn/Entrance-Trial", WidgetNeed::Optional, "button4"),
        Widget<&UIEntrancePanel::button5>("BottomBtn02/Entrance-Corps", WidgetNeed::Optional, "button5"),
        Widget<&UIEntrancePanel::button6>("Entrance-Mission", WidgetNeed::Optional, "button6"),
        Widget<&UIEntrancePanel::button7>("Entrance-Shop", WidgetNeed::Optional, "button7"),
        Widget<&UIEntrancePanel::button8>("Entrance-Award", WidgetNeed::Optional, "button8"),
        Widget<&UIEntrancePanel::button9>("Entrance-Recharge", WidgetNeed::Optional, "button9"),
        Widget<&UIEntrancePanel::button10>("Entrance-Activity", WidgetNeed::Optional, "button10"),
        Widget<&UIEntrancePanel::button11>("Entrance-Mall", WidgetNeed::Optional, "button11"),
        Widget<&UIEntrancePanel::button12>("Entrance-Bonus", WidgetNeed::Optional, "button12"),
        Widget<&UIEntrancePanel::button13>("BottomBtn/Entrance-Match", WidgetNeed::Optional, "button13"),
        Widget<&UIEntrancePanel::button14>("RightBtn/Entrance-GodEquip", WidgetNeed::Optional, "button14"),
        Widget<&UIEntrancePanel::button15>("BottomBtn/Entrance-Mail", WidgetNeed::Optional, "button15"),
        Widget<&UIEntrancePanel::button16>("BottomBtn/Entrance-Option", WidgetNeed::Optional, "button16"),
        Widget<&UIEntrancePanel::button17>("BottomBtn/Entrance-Treasure", WidgetNeed::Optional, "button17"),
        Widget<&UIEntrancePanel::button18>("BottomBtn02/Entrance-Achievement", WidgetNeed::Optional, "button18"),
        Widget<&UIEntrancePanel::button19>("BottomBtn02/Entrance-XHun", WidgetNeed::Optional, "button19"),
        Widget<&UIEntrancePanel::button20>("Entrance-Artifact", WidgetNeed::Optional, "button20"),
        Widget<&UIEntrancePanel::button21>("BottomBtn02/Entrance-Team", WidgetNeed::Optional, "button21"),
        Widget<&UIEntrancePanel::button22>("BottomBtn02/Entrance-WorldMap", WidgetNeed::Optional, "button22"),
        Widget<&UIEntrancePanel::inputModeButton>("Entrance-InputMode", WidgetNeed::Optional, "inputModeButton"),
        Widget<&UIEntrancePanel::button23>("BottomBtn/Entrance-Friend", WidgetNeed::Optional, "button23"),
    };
    return s_Widgets;
}

void UIEntrancePanel::DeclareMethods(Engine::MethodTable& methods)
{
    // OnButtonClick passes this same string to InvokeLater and CancelInvoke, so the three must
    // change together.
    methods.Add("OpenUi", &UIEntrancePanel::OpenUi);
    methods.Add("ShowAllWindows", &UIEntrancePanel::ShowAllWindows);
    methods.Add("InputModeSwitch", &UIEntrancePanel::InputModeSwitch);
    methods.Add("CloseUiAfterGetNewThing", &UIEntrancePanel::CloseUiAfterGetNewThing);
    using Call = std::function<void(UIEntrancePanel&, const std::any&)>;
    // The tweens take three arguments but a call by name carries one value, so they go through
    // CallTween, which unpacks and checks the array. Which CallTween overload runs follows from
    // the method pointer: a vector target for the slides, a number for rotation and alpha.
    methods.Add<UIEntrancePanel>("TweenOutBtns", Call([](UIEntrancePanel& panel, const std::any& argument) {
                                     panel.CallTween("TweenOutBtns", argument, &UIEntrancePanel::TweenOutBtns);
                                 }));
    methods.Add<UIEntrancePanel>("TweenRightBackBtns", Call([](UIEntrancePanel& panel, const std::any& argument) {
                                     panel.CallTween("TweenRightBackBtns", argument,
                                                     &UIEntrancePanel::TweenRightBackBtns);
                                 }));
    methods.Add<UIEntrancePanel>("TweenBottonBackBtns", Call([](UIEntrancePanel& panel, const std::any& argument) {
                                     panel.CallTween("TweenBottonBackBtns", argument,
                                                     &UIEntrancePanel::TweenBottonBackBtns);
                                 }));
    methods.Add<UIEntrancePanel>("TweenButtonRotation", Call([](UIEntrancePanel& panel, const std::any& argument) {
                                     panel.CallTween("TweenButtonRotation", argument,
                                                     &UIEntrancePanel::TweenButtonRotation);
                                 }));
    methods.Add<UIEntrancePanel>("TweenButtonAlpha", Call([](UIEntrancePanel& panel, const std::any& argument) {
                                     panel.CallTween("TweenButtonAlpha", argument, &UIEntrancePanel::TweenButtonAlpha);
                                 }));
}

void UIEntrancePanel::ReadWindowFields(Engine::FieldReader& fields)
{
    // Durations are multiplied by a factor at each use, so they are the time for a factor of 1.
    // For example, TweenBtns with two new buttons in the right column runs for 2 * DurationFor.
    fields.Read("DurationFor", DurationFor);
    fields.Read("DurationBack", DurationBack);
    fields.Read("DurationOut", DurationOut);
    Engine::ReadCurveField(fields, "CurveOut", CurveOut);
    Engine::ReadCurveField(fields, "CurveBack", CurveBack);
    Engine::ReadCurveField(fields, "CurveAlpha", CurveAlpha);
    // btnDistance spaces the two bottom rows and sets the offset of all three containers;
    // btnTopDistance spaces only the buttons inside the right column.
    fields.Read("btnDistance", btnDistance);
    fields.Read("btnTopDistance", btnTopDistance);
}

Engine::GameObject* UIEntrancePanel::Button(int i) const
{
    // Returns null for a number outside the table as well as for a widget that does not resolve,
    // so callers need just one test.
    if (i < 0 || i >= c_ButtonNumber)
        return nullptr;
    Engine::Transform* node = (const_cast<UIEntrancePanel&>(*this).*c_Slots[i]).Resolve(*this);
    return node ? &node->GetGameObject() : nullptr;
}

Engine::GameObject* UIEntrancePanel::FindButton(std::string_view name) const
{
    // Compares the object's own name, not its path: button0 is found as "Entrance-Equipment", not
    // as "RightBtn/Entrance-Equipment". The first match in slot order wins.
    for (int i = 0; i < c_ButtonNumber; ++i)
        if (Engine::GameObject* button = Button(i); button && button->Name() == name)
            return button;
    return nullptr;
}

void UIEntrancePanel::SetBtnaActive(std::string_view name, bool show)
{
    // Unlike FindButton this goes on after a match, so each button of that name changes. An
    // unknown name does nothing.
    for (int i = 0; i < c_ButtonNumber; ++i)
        if (Engine::GameObject* button = Button(i); button && button->Name() == name)
            button->SetActive(show);
}

bool UIEntrancePanel::AlwaysShown(std::string_view name)
{
    for (std::string_view shown : c_AlwaysShown)
        if (shown == name)
            return true;
    return false;
}

bool UIEntrancePanel::Holds(const std::vector<LevelLock>& list, int id)
{
    // Rows are compared by id, so two rows that name the same button still count as different
    // unlocks.
    for (const LevelLock& row : list)
        if (row.m_Id == id)
            return true;
    return false;
}

// Decides which container a row belongs to, or null for a row this panel does not show. The tier
// matters only in the bottom area: tier 1 is the first row, tier 2 the second, and a tier 3 row
// would get null. IsUnlockFunction compares the returned address with the lists to know which
// counter to raise.
std::vector<LevelLock>* UIEntrancePanel::ListOf(const LevelLock& row)
{
    if (row.m_Type != LevelLock::c_TypeMainCityEntrance)
        return nullptr;
    if (row.m_Area == LevelLock::c_AreaRightColumn)
        return &rightButtonList;
    if (row.m_Area == LevelLock::c_AreaBottomRows && row.m_Tier == 1)
        return &bottomButtonList;
    if (row.m_Area == LevelLock::c_AreaBottomRows && row.m_Tier == 2)
        return &bottomButtonList02;
    return nullptr;
}

// ---- creation, start, frames

void UIEntrancePanel::OnInit()
{
    // Both tweens are fetched before InitLevelLock at the end of this method, because the layout
    // writes the row positions into them and reads their start points.
    if (Engine::Transform* bottom = BottomBtn.Resolve(*this))
        TweenBtn = bottom->GetGameObject().GetComponent<Ui::TweenPosition>();
    if (Engine::Transform* bottom02 = BottomBtn02.Resolve(*this))
        TweenBtn02 = bottom02->GetGameObject().GetComponent<Ui::TweenPosition>();
    InitBtsPointing();
    // Subscribed here and not with the others in OnStart, so a red dot that changes between init
    // and start is not lost.
    Subscribe(GfxTopics::GeSystemNewTipStateChange,
              [this](SystemNewTipType type, bool show) { OnSystemNewTipStateChange(type, show); });
    // The level is copied out and the layout runs after ReadRole has returned, so the callback
    // stays short. Without a role the lists remain empty and no button is moved or hidden.
    std::optional<int> level;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { level = role.m_Level; });
    if (level)
        InitLevelLock(*level);
}

void UIEntrancePanel::OnStart()
{
    Guarded("Start", [this] {
        for (int i = 0; i < c_ButtonNumber; ++i) {
            Engine::GameObject* button = Button(i);
            Ui::UIButton* widget = button ? button->GetComponent<Ui::UIButton>() : nullptr;
            // A slot without an object, or whose object carries no button component, simply gets
            // no click handler.
            if (!widget)
                continue;
            Engine::ObjectRef<UIEntrancePanel> self(this);
            // The handler holds references, not pointers: if the panel is gone the click is
            // ignored, and if only the button is gone OnButtonClick receives null and returns.
            Engine::ObjectRef<Engine::GameObject> clicked(button);
            widget->onClick.Add(
                [self, clicked] {
                    if (UIEntrancePanel* panel = self.Get())
                        panel->Guarded("OnButtonClick", [&] { panel->OnButtonClick(clicked.Get()); });
                },
                "UIEntrancePanel.OnButtonClick");
        }
        if (Ui::UIButton* inputMode = inputModeButton.Resolve(*this)) {
            Engine::ObjectRef<UIEntrancePanel> self(this);
            inputMode->onClick.Add(
                [self] {
                    if (UIEntrancePanel* panel = self.Get())
                        panel->Guarded("InputModeSwitch", [panel] { panel->InputModeSwitch(); });
                },
                "UIEntrancePanel.InputModeSwitch");
        }
        Subscribe(GfxTopics::AfterLevelup, [this](std::int32_t level) { UserLevelUP(level); });
        Subscribe(GfxTopics::GeAddPartner, [this](std::int32_t id) { HandlerAddPartner(id); });
        Subscribe(GfxTopics::GeUpdateAchievementState, [this](std::int32_t id) { HandleGetNewAchievement(id); });
        Subscribe(GfxTopics::GetNewFunctionEffect, [this](const std::string& name) { OnFunctionEffect(name); });
        Subscribe(GfxTopics::GeHasNewSkill, [this](std::int32_t id) { HasNewSkill(id); });
        Subscribe(GfxTopics::GeMatchStateChange,
                  [this](MatchingType kind, bool show) { OnMatchStateChange(kind, show); });
        Subscribe(GfxTopics::GeSyncMyCorpsInfo, [this](const CorpsInfo&) { QueryCorpsInfoResult(); });
        // Seeds the value WatchCoins compares with, so the coins the role already owns are not
        // published as a change on the first frame.
        LobbyClient::Instance().ReadRole([this](const RoleInfo& role) { tempMoney = role.m_Money; });
        // Anything above the one-second limit in OnFrame works: the first frame after the start
        // then takes an announcement from the queue at once instead of waiting a second.
        time = 5.0f;
        // Set last, so OnFrame leaves the queue and the coins alone until the subscriptions and
        // the starting values are in place.
        m_Started = true;
    });
}

void UIEntrancePanel::OnShow()
{
    // Set by UserLevelUP when a level-up arrived under the "WipeoutAward" window. The unlock pass
    // it skipped runs here with the level read now, so several level-ups in that time are handled
    // in one pass.
    if (!wipeLevelUp)
        return;
    wipeLevelUp = false;
    std::optional<int> level;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { level = role.m_Level; });
    if (!level)
        return;
    // Function unlocks are queued first, then a partner that was waiting; HasNewThings comes last
    // because it shows the head of that queue.
    IsUnlockFunction(*level);
    HasNewPartener();
    HasNewThings();
}

void UIEntrancePanel::OnHide()
{
    // A hint the panel raised never outlives the panel's showing.
    if (IsWaitingForCorps())
        EndCorpsWait();
}

void UIEntrancePanel::OnFrame()
{
    // Unscaled time keeps the corps time-out and the queue running while the game's time is slowed
    // or stopped.
    const float dt = Engine::Time::UnscaledDeltaTime();
    // Counted ahead of the m_Started test, so the waiting hint is taken down even if the start did
    // not complete.
    if (IsWaitingForCorps()) {
        m_CorpsWait -= dt;
        if (m_CorpsWait <= 0.0f)
            EndCorpsWait();
    }
    if (!m_Started)
        return;
    time += dt;
    // At most one announcement leaves the queue per tick, and ticks are just over a second apart.
    // With three entries waiting, the last one appears two ticks after the first.
    if (time > 1.0f) {
        HasNewThings();
        time = 0.0f;
    }
    WatchCoins();
}

// Finds coin changes by comparing once per frame, in both directions: spending is published as
// well as earning. The topic carries no amount. Without a role the remembered value stays as it
// is.
void UIEntrancePanel::WatchCoins()
{
    std::optional<int> money;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { money = role.m_Money; });
    if (!money || *money == tempMoney)
        return;
    // Stored before publishing, so a listener that leads back here does not publish the same
    // change again.
    tempMoney = *money;
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeEntranceGoldChange);
}

// ---- layout

void UIEntrancePanel::InitLevelLock(int level)
{
    // Builds the lists from nothing, with a row included once the level reaches its own: a row of
    // level 10 is in at level 10. Nothing is queued, so what a role already has unlocked at init
    // appears without announcements.
    rightButtonList.clear();
    bottomButtonList.clear();
    bottomButtonList02.clear();
    for (const auto& entry : LevelLockProvider::Instance().GetData()) {
        const LevelLock& row = *entry.Value;
        if (row.m_Level > level)
            continue;
        if (std::vector<LevelLock>* list = ListOf(row))
            list->push_back(row);
    }
    // Stable, so rows of one order keep the table's order.
    const auto byOrder = [](const LevelLock& a, const LevelLock& b) { return a.m_Order < b.m_Order; };
    std::stable_sort(rightButtonList.begin(), rightButtonList.end(), byOrder);
    std::stable_sort(bottomButtonList.begin(), bottomButtonList.end(), byOrder);
    std::stable_sort(bottomButtonList02.begin(), bottomButtonList02.end(), byOrder);
    LayoutAll();
}

void UIEntrancePanel::LayoutAll()
{
    // Hiding has to come first: the three layouts below switch on just the buttons in their lists,
    // and what they leave alone must already be off.
    for (int i = 0; i < c_ButtonNumber; ++i)
        if (Engine::GameObject* button = Button(i); button && !AlwaysShown(button->Name()))
            button->SetActive(false);
    LayoutRightBtns();
    LayoutBottmBtns();
    LayoutBottmBtns02();
}

// Stacks the right column downwards from y -290. With btnTopDistance 80 the buttons stand at -290,
// -370 and -450. Returns the number of rows, from which IsUnlockFunction computes the slide's
// target.
int UIEntrancePanel::LayoutRightBtns()
{
    const int n = static_cast<int>(rightButtonList.size());
    for (int i = 0; i < n; ++i) {
        Engine::GameObject* button = FindButton(rightButtonList[i].m_Name);
        // A row without a button leaves its place empty: the following buttons keep their index,
        // and the row still counts in n.
        if (!button)
            continue;
        button->GetTransform().SetLocalPosition(Vector3(405.0f, static_cast<float>(-290 - i * btnTopDistance), 0.0f));
        button->SetActive(true);
    }
    // The container rises by btnDistance per row: three rows at a distance of 90 put it at y 270.
    if (Engine::Transform* right = RightBtn.Resolve(*this))
        right->SetLocalPosition(Vector3(0.0f, static_cast<float>(n * btnDistance), 0.0f));
    return n;
}

// Shared by both bottom rows; buttons run to the right from x -60. With btnDistance 100 they stand
// at -60, 40 and 140. These positions are inside the container, which the callers then place.
int UIEntrancePanel::LayoutBottom(const std::vector<LevelLock>& list)
{
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) {
        Engine::GameObject* button = FindButton(list[i].m_Name);
        if (!button)
            continue;
        button->GetTransform().SetLocalPosition(Vector3(static_cast<float>(i * btnDistance - 60), 54.0f, 0.0f));
        button->SetActive(true);
    }
    return n;
}

int UIEntrancePanel::LayoutBottmBtns()
{
    const int n = LayoutBottom(bottomButtonList);
    // Shifting the container left by one distance per button keeps the row's right end fixed. At a
    // distance of 100, four buttons give container -400 and last button 240, together -160; five
    // give -500 and 340, again -160.
    const float x = static_cast<float>(-n * btnDistance);
    float y = 0.0f;
    // For row 1 the tween's From is the position in which the row is laid out, so its x must
    // follow the button count; otherwise the tween would start from a place meant for another
    // number of buttons. The y set in the template is kept.
    if (Ui::TweenPosition* tween = TweenBtn.Get()) {
        Vector3 from = tween->From();
        from.x = x;
        tween->SetFrom(from);
        y = from.y;
    }
    if (Engine::Transform* bottom = BottomBtn.Resolve(*this))
        bottom->SetLocalPosition(Vector3(x, y, 0.0f));
    return n;
}

int UIEntrancePanel::LayoutBottmBtns02()
{
    const int n = LayoutBottom(bottomButtonList02);
    Vector3 start;
    // Row 2 is the mirror of row 1: the tween's To takes the x for the current button count, and
    // the container is put at From. It therefore rests at the start point until a slide brings it
    // in.
    if (Ui::TweenPosition* tween = TweenBtn02.Get()) {
        Vector3 to = tween->To();
        to.x = static_cast<float>(-n * btnDistance);
        tween->SetTo(to);
        start = tween->From();
    }
    if (Engine::Transform* bottom = BottomBtn02.Resolve(*this))
        bottom->SetLocalPosition(Vector3(start.x, start.y, 0.0f));
    return n;
}

// Switches off the last `count` buttons of a list, which are the newest because IsUnlockFunction
// appends. With five rows and a count of 2, rows 3 and 4 go off. A count of 0 hides nothing, and a
// count above the size hides the whole list. Must run after the layout, which switches every
// listed button on.
void UIEntrancePanel::HideLast(const std::vector<LevelLock>& list, int count)
{
    const int n = static_cast<int>(list.size());
    for (int i = std::max(0, n - count); i < n; ++i)
        SetBtnaActive(list[i].m_Name, false);
}

// Adds the rows the level has newly reached, lays out the containers that grew and queues one
// announcement per row. A row already listed is skipped, so a second call with the same level adds
// nothing. New rows stay at the end of their list in table order; sorting by m_Order happens only
// in InitLevelLock, since HideLast relies on the newest rows being last.
void UIEntrancePanel::IsUnlockFunction(int level)
{
    rightNewBtnNum = 0;
    bottomNewBtnNum = 0;
    bottomNewBtnNum02 = 0;
    for (const auto& entry : LevelLockProvider::Instance().GetData()) {
        const LevelLock& row = *entry.Value;
        std::vector<LevelLock>* list = ListOf(row);
        if (!list || row.m_Level > level || Holds(*list, row.m_Id))
            continue;
        Engine::GameObject* button = FindButton(row.m_Name);
        if (!button) {
            // A row the panel cannot show ends the pass; what it found so far is laid out.
            LogSystem::Error("UIEntrancePanel: level-lock row {0} names no button \"{1}\"; the unlock pass stops there",
                             row.m_Id, row.m_Name);
            break;
        }
        // Listing the row is also what marks it as known for later passes, so it happens together
        // with queueing its announcement.
        list->push_back(row);
        if (list == &rightButtonList)
            ++rightNewBtnNum;
        else if (list == &bottomButtonList)
            ++bottomNewBtnNum;
        else
            ++bottomNewBtnNum02;
        // The entry keeps the row's name and a reference to the button's transform, both of which
        // go to the popup. The name is the kind of value OnFunctionEffect needs to switch the
        // button on again.
        newThingsList.push_back(NewThings{row.m_Name, row.m_Id, 0,
                                          Engine::ObjectRef<Engine::Transform>(&button->GetTransform()),
                                          GetNewThingsType::T_Function});
    }
    const float d = static_cast<float>(btnDistance);
    if (rightNewBtnNum > 0) {
        const int a = LayoutRightBtns();
        HideLast(rightButtonList, rightNewBtnNum);
        TweenBtns(RightBtn.Resolve(*this), Vector3(0.0f, a * d, 0.0f), static_cast<float>(rightNewBtnNum), 0);
    }
    if (bottomNewBtnNum > 0) {
        const int a = LayoutBottmBtns();
        HideLast(bottomButtonList, bottomNewBtnNum);
        // The factor also counts the right column's new buttons, so this slide lasts longer when
        // both grew: one new button on the right and two here give 3 * DurationFor.
        TweenBtns(BottomBtn.Resolve(*this), Vector3(-a * d, 0.0f, 0.0f),
                  static_cast<float>(rightNewBtnNum + bottomNewBtnNum), 1);
    }
    if (bottomNewBtnNum02 > 0) {
        const int a = LayoutBottmBtns02();
        // The first new button of row 2 shows at once; only the later ones
        // wait for their announcements.
        HideLast(bottomButtonList02, bottomNewBtnNum02 - 1);
        TweenBtns(BottomBtn02.Resolve(*this), Vector3(-a * d, 0.0f, 0.0f),
                  static_cast<float>(rightNewBtnNum + bottomNewBtnNum02), 2);
    }
    // Restarts the one-second count. The callers show the first announcement right after this
    // pass, and the next one then waits a full tick instead of following at once.
    time = 0.0f;
}

// Tells UserLevelUP whether to place the containers again. It must be asked before
// IsUnlockFunction, which adds the new rows to the lists and would make new right-column rows look
// known.
bool UIEntrancePanel::CheckUnlockFunction(int level) const
{
    for (const auto& entry : LevelLockProvider::Instance().GetData()) {
        const LevelLock& row = *entry.Value;
        if (row.m_Level > level || row.m_Type != LevelLock::c_TypeMainCityEntrance ||
            (row.m_Area != LevelLock::c_AreaRightColumn && row.m_Area != LevelLock::c_AreaBottomRows))
            continue;
        // Every row against the right column's list: once a bottom button is
        // unlocked, every level-up places the containers again.
        if (!Holds(rightButtonList, row.m_Id))
            return true;
    }
    return false;
}

// Slides a container to `target` in DurationFor times `factor`. The mode says which end of the
// layout's own tween must follow: 1 changes From for bottom row 1, 2 changes To for bottom row 2,
// and 0 changes neither, for the right column.
void UIEntrancePanel::TweenBtns(Engine::Transform* container, const Vector3& target, float factor, int mode)
{
    if (!container)
        return;
    Engine::GameObject& object = container->GetGameObject();
    const float duration = DurationFor * factor;
    Ui::TweenPosition* layoutTween = object.GetComponent<Ui::TweenPosition>();
    // With no layout tween there is no stored end to keep in step, so the mode plays no part on
    // this path.
    if (!layoutTween) {
        if (Ui::TweenPosition* slide = Ui::TweenPosition::Begin(object, duration, target))
            slide->SetCurve(Ui::UITweener::DefaultCurve());
        return;
    }
    // A temporary slide beside the layout's tween, from where the container
    // stands now; it goes when it finishes.  Start and end are both local:
    // the targets are local positions of the container.
    Ui::TweenPosition* slide = object.AddComponent<Ui::TweenPosition>();
    if (slide) {
        slide->SetCurve(Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
        slide->SetFrom(container->LocalPosition());
        slide->SetTo(target);
        slide->SetDestroyOnFinish(true);
        slide->SetDuration(duration);
        // Comes after the end points and the duration are set, so that the slide begins from the
        // values just given.
        slide->ResetToBeginning();
        slide->PlayForward();
    }
    // Only x is replaced; y and z come from the template. If this were left out, the layout's
    // tween would later carry the row to the x of the old button count.
    if (mode == 1) {
        Vector3 from = layoutTween->From();
        from.x = target.x;
        layoutTween->SetFrom(from);
    } else if (mode == 2) {
        Vector3 to = layoutTween->To();
        to.x = target.x;
        layoutTween->SetTo(to);
    }
}

// Repeats the container half of the three layouts without moving or switching any button.
// UserLevelUP calls it before the unlock pass, so the list sizes are still the old ones: three
// rows at a distance of 100 put bottom row 1 at x -300. A change to the offsets in the layout
// methods has to be made here too.
void UIEntrancePanel::PlaceContainers()
{
    const int d = btnDistance;
    if (Engine::Transform* right = RightBtn.Resolve(*this))
        right->SetLocalPosition(Vector3(0.0f, static_cast<float>(static_cast<int>(rightButtonList.size()) * d), 0.0f));
    const float x = static_cast<float>(-static_cast<int>(bottomButtonList.size()) * d);
    float y = 0.0f;
    if (Ui::TweenPosition* tween = TweenBtn.Get()) {
        Vector3 from = tween->From();
        from.x = x;
        tween->SetFrom(from);
        y = from.y;
    }
    if (Engine::Transform* bottom = BottomBtn.Resolve(*this))
        bottom->SetLocalPosition(Vector3(x, y, 0.0f));
    Vector3 start;
    if (Ui::TweenPosition* tween = TweenBtn02.Get()) {
        Vector3 to = tween->To();
        to.x = static_cast<float>(-static_cast<int>(bottomButtonList02.size()) * d);
        tween->SetTo(to);
        start = tween->From();
    }
    if (Engine::Transform* bottom02 = BottomBtn02.Resolve(*this))
        bottom02->SetLocalPosition(Vector3(start.x, start.y, 0.0f));
}

void UIEntrancePanel::SetContainerAlpha(Engine::Transform* container, float alpha)
{
    if (!container)
        return;
    // A container without a widget component has no alpha to set and is left alone.
    if (Ui::UIWidget* widget = container->GetGameObject().GetComponent<Ui::UIWidget>())
        widget->SetAlpha(alpha);
}

void UIEntrancePanel::UserLevelUP(int level)
{
    // While the "WipeoutAward" window is visible nothing is unlocked or announced; OnShow catches
    // up later. The level itself is not stored, as OnShow reads it from the role.
    if (UIManager::Instance().IsWindowVisible("WipeoutAward")) {
        wipeLevelUp = true;
        return;
    }
    // Before new buttons are laid out the containers return to one known state: the right column
    // and bottom row 1 opaque, bottom row 2 transparent at its start point.
    if (CheckUnlockFunction(level)) {
        PlaceContainers();
        SetContainerAlpha(BottomBtn.Resolve(*this), 1.0f);
        SetContainerAlpha(BottomBtn02.Resolve(*this), 0.0f);
        SetContainerAlpha(RightBtn.Resolve(*this), 1.0f);
    }
    // Runs whatever the check above said: that check only decides about placement, and this pass
    // finds the new rows by itself.
    IsUnlockFunction(level);
    HasNewPartener();
    HasNewThings();
}

// ---- the announcement queue

void UIEntrancePanel::HasNewThings()
{
    if (newThingsList.empty())
        return;
    // Taken out of the queue before it is shown, so an entry that cannot be shown is dropped
    // instead of blocking those behind it, and entries queued during the display stay intact.
    NewThings things = std::move(newThingsList.front());
    newThingsList.pop_front();
    OnGetNewThings(things);
}

void UIEntrancePanel::OnGetNewThings(const NewThings& things)
{
    // Achievements reuse one managed window; every other kind gets its own copy of the popup
    // template under this panel.
    if (things.type == GetNewThingsType::T_Achievement) {
        UIManager& windows = UIManager::Instance();
        Engine::GameObject* window = windows.TryGetWindowGameObject("GetNewAchievement");
        if (!window)
            return;
        // The window is reused, so its alpha is put back to full in case an earlier showing left
        // it lower.
        if (Ui::UIPanel* panel = window->GetComponent<Ui::UIPanel>())
            panel->SetAlpha(1.0f);
        if (GetNewAchievement* popup = window->GetComponent<GetNewAchievement>()) {
            // The id goes in before the window is shown, so the popup already has it when it
            // appears.
            popup->setAchievementId(things.id);
            windows.ShowWindowByName("GetNewAchievement");
        }
        return;
    }
    auto original =
        std::dynamic_pointer_cast<Engine::ObjectTemplate>(ResourceSystem::GetSharedResource(c_NewThingsTemplate, true));
    if (!original) {
        LogSystem::Error("UIEntrancePanel: no template {0}", std::string(c_NewThingsTemplate));
        return;
    }
    Engine::GameObject* copy = Engine::Instantiate(*original, &GetTransform());
    if (!copy)
        return;
    getNewThings = copy;
    // The target transform is null for a skill, which has no button in its entry, and for a button
    // destroyed while the entry was waiting.
    if (GetNewThings* popup = copy->GetComponent<GetNewThings>())
        popup->InitPanel(things.name, things.id, things.num, things.tf.Get(), things.type);
}

void UIEntrancePanel::OnFunctionEffect(const std::string& name)
{
    // The counterpart of HideLast: a button laid out but kept hidden becomes visible when its name
    // arrives here. It already stands in its place, so nothing needs to be laid out again.
    if (!name.empty())
        SetBtnaActive(name, true);
}

void UIEntrancePanel::HandlerAddPartner(int partnerId)
{
    Engine::GameObject* button = FindButton("Entrance-Partner");
    // While the partner entrance is missing or hidden the id is only remembered. HasNewPartener
    // queues it after the next unlock pass, behind any announcement that pass queued, such as the
    // entrance's own.
    if (!button || !button->ActiveSelf()) {
        m_partnerId = partnerId;
        return;
    }
    QueuePartner(partnerId);
}

void UIEntrancePanel::QueuePartner(int partnerId)
{
    Engine::GameObject* button = FindButton("Entrance-Partner");
    // Link ids are collected while the role is readable; table lookups and queueing happen
    // afterwards. The popup receives the link id, which is the key of the NPC table, and not the
    // partner's id.
    std::vector<int> links;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        for (const auto& partner : role.m_PartnerStateInfo.GetAllPartners())
            if (partner && partner->Id() == partnerId)
                links.push_back(partner->LinkId());
    });
    for (int link : links) {
        // A link without an NPC row is skipped, so no popup is queued for a partner it could not
        // look up.
        if (!NpcConfigProvider::Instance().GetNpcConfigById(link))
            continue;
        newThingsList.push_back(
            NewThings{"", link, 0, Engine::ObjectRef<Engine::Transform>(button ? &button->GetTransform() : nullptr),
                      GetNewThingsType::T_Partner});
    }
}

void UIEntrancePanel::HasNewPartener()
{
    // An id of 0 means no partner is waiting. It is reset after queueing, so one partner is
    // announced once.
    if (m_partnerId == 0)
        return;
    QueuePartner(m_partnerId);
    m_partnerId = 0;
}

void UIEntrancePanel::HandleGetNewAchievement(int achievementId)
{
    // Queued and not shown directly, so that it takes its turn behind earlier announcements. The
    // empty reference says there is no button to point to.
    newThingsList.push_back(NewThings{"", achievementId, 0, {}, GetNewThingsType::T_Achievement});
}

void UIEntrancePanel::HasNewSkill(int skillId)
{
    newThingsList.push_back(NewThings{"", skillId, 0, {}, GetNewThingsType::T_Skill});
}

// ---- clicks

Engine::GameObject* UIEntrancePanel::MainCityWindow() const
{
    UIManager& windows = UIManager::Instance();
    // The main city is preferred and the tavern is the fallback; null means neither window exists.
    if (Engine::GameObject* city = windows.GetWindowGoByName("MainCityUI"))
        return city;
    return windows.GetWindowGoByName("MainCityTavernUI");
}

void UIEntrancePanel::OnButtonClick(Engine::GameObject* button)
{
    if (!button)
        return;
    // Cleared before anything else because the two story buttons below return without cancelling a
    // pending OpenUi. That call then finds an empty name and opens nothing.
    delayBtnName.clear();
    if (button->Name() == "Entrance-Trial") {
        // This button and the next send a story message instead of opening a window, so they
        // neither move the top bar nor store a name.
        LogicSystem::SendStoryMessage("cityplayermove", MakeArgs(std::int32_t{3}));
        return;
    }
    if (button->Name() == "Entrance-Pve") {
        LogicSystem::SendStoryMessage("cityplayermove", MakeArgs(std::int32_t{1}));
        return;
    }
    delayBtnName = button->Name();
    Engine::GameObject* city = MainCityWindow();
    if (!city)
        return;
    MainCityTopTween* bar = city->GetComponentInChildren<MainCityTopTween>(true);
    // One opening per click: a later click replaces the pending one.
    CancelInvoke("OpenUi");
    // Without a top bar there is no movement to wait for, so the window opens within the click.
    if (!bar) {
        OpenUi();
        return;
    }
    // The bar moves up first and the window follows after the bar's own waiting time; OpenUi then
    // sends the bar down again. Every Up here relies on that call.
    bar->Up();
    InvokeLater("OpenUi", bar->closeWaitTime);
}

void UIEntrancePanel::OpenUi()
{
    Guarded("OpenUi", [this] {
        if (delayBtnName.empty())
            return;
        // Done before the lookup, so the bar comes back even for a button that has no row in
        // c_Openings. The city window is looked up again because it may have changed during the
        // delay.
        if (Engine::GameObject* city = MainCityWindow())
            if (MainCityTopTween* bar = city->GetComponentInChildren<MainCityTopTween>(true))
                bar->Down();
        for (const Opening& opening : c_Openings) {
            if (opening.Button != delayBtnName)
                continue;
            const std::string window(opening.Window);
            switch (opening.Kind) {
            case OpenKind::Toggle:
                UIManager::Instance().ToggleWindowVisible(window);
                break;
            case OpenKind::Show:
                UIManager::Instance().ShowWindowByName(window);
                break;
            case OpenKind::ToggleJoystickOff:
                UIManager::Instance().ToggleWindowVisible(window);
                JoyStickInputProvider::SetJoyStickEnable(false);
                break;
            case OpenKind::Corps:
                // Opens nothing yet: QueryCorpsInfoResult picks the window when the answer
                // arrives.
                QueryCorpsInfo();
                break;
            case OpenKind::Store:
                ToggleStore(window);
                break;
            }
            return;
        }
    });
}

void UIEntrancePanel::ToggleStore(const std::string& window)
{
    UIManager& windows = UIManager::Instance();
    if (windows.IsWindowVisible(window)) {
        windows.HideWindowByName(window);
        return;
    }
    // A store shown without a currency lists nothing: the button opens the
    // storekeeper's goods.
    const ClickNpcInfo* row = ClickNpcManager::Instance().FindStore(window);
    // The currency is given to the store's object before the window is shown, so the store has its
    // goods by the time it appears. With no storekeeper row the window still opens, after a
    // warning.
    Engine::GameObject* store = windows.TryGetWindowGameObject(window);
    if (!row)
        LogSystem::Warn("UIEntrancePanel: no character opens \"{0}\" on a currency; it opens without goods", window);
    else if (store)
        Environment::Instance().StoreSwitch->ChangeStore(*store, row->Currency, row->CurrencySprite);
    windows.ShowWindowByName(window);
}

void UIEntrancePanel::QueryCorpsInfo()
{
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeWaitHint, true);
    // Started before the query is published: an answer that came back within the publish would set
    // the wait to zero, and starting it afterwards would leave it running with nothing to end it.
    m_CorpsWait = c_CorpsWaitTimeout;
    LogicSystem::PublishLogicEvent(LogicTopics::GeQueryCorpsInfo);
}

void UIEntrancePanel::EndCorpsWait()
{
    // Shared by the time-out in OnFrame and by OnHide. No window is opened, so the player is
    // simply back in the city and can press the button again.
    m_CorpsWait = 0.0f;
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeWaitHint, false);
}

void UIEntrancePanel::QueryCorpsInfoResult()
{
    // The wait and the hint end first, so they are gone even when no role can be read and the
    // method returns without opening a window.
    m_CorpsWait = 0.0f;
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeWaitHint, false);
    std::optional<bool> inCorps;
    // A corps guid of 0 means the role belongs to none. Membership is read from the role, not from
    // the topic's payload, which the subscription ignores.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { inCorps = role.Social().m_Corps.Guid != 0; });
    if (!inCorps)
        return;
    UIManager& windows = UIManager::Instance();
    // The window for the opposite case is hidden first, so a role that has just joined or left
    // does not have both on screen.
    windows.HideWindowByName(*inCorps ? "NewJoinCorpsUI" : "NewCorpsMapUI");
    windows.ShowWindowByName(*inCorps ? "NewCorpsMapUI" : "NewJoinCorpsUI");
}

// ---- red dots and indicators

std::string_view UIEntrancePanel::TipButton(SystemNewTipType type)
{
    // The value becomes unsigned, so a negative one turns very large and fails the range test like
    // one past the end. As an example, value 5 gives "Entrance-Mail", while 0 and 1 give an empty
    // name.
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(c_TipButtons) ? c_TipButtons[index] : std::string_view();
}

void UIEntrancePanel::OnSystemNewTipStateChange(SystemNewTipType type, bool show)
{
    const std::string_view name = TipButton(type);
    if (name.empty())
        return;
    for (int i = 0; i < c_ButtonNumber; ++i) {
        Engine::GameObject* button = Button(i);
        if (!button || button->Name() != name)
            continue;
        // Looks only at direct children of the button. The mark's own active flag is set even if
        // the button is hidden, so the dot is right once the button appears. A button without a
        // mark does not end the search.
        for (Engine::Transform* child : button->GetTransform().Children()) {
            if (child->GetGameObject().Name() == c_NewMark) {
                child->GetGameObject().SetActive(show);
                return;
            }
        }
    }
}

void UIEntrancePanel::OnMatchStateChange(MatchingType kind, bool show)
{
    std::string_view name;
    // Only these two kinds have an entrance with an indicator; other kinds change nothing.
    if (kind == MatchingType::PVP)
        name = "Entrance-Match";
    else if (kind == MatchingType::Trial)
        name = "Entrance-Trial";
    else
        return;
    for (int i = 0; i < c_ButtonNumber; ++i) {
        Engine::GameObject* button = Button(i);
        if (!button || button->Name() != name)
            continue;
        if (MatchStateChange* indicator = button->GetComponent<MatchStateChange>()) {
            indicator->SetState(show);
            return;
        }
    }
}

// ---- pointer marks

void UIEntrancePanel::InitBtsPointing()
{
    // Empties the slots without destroying what they referred to.
    for (auto& slot : btsPointing)
        slot = nullptr;
}

void UIEntrancePanel::SetBtsPointingActive(bool show)
{
    for (auto& slot : btsPointing)
        if (Engine::GameObject* mark = slot.Get())
            mark->SetActive(show);
}

void UIEntrancePanel::AddBtsPointing(Engine::GameObject* mark)
{
    for (auto& slot : btsPointing) {
        // A slot whose object has been destroyed counts as free, just like an empty one. When no
        // slot is free the mark is not recorded, so the show and remove methods here do not reach
        // it.
        if (!slot.Get()) {
            slot = mark;
            return;
        }
    }
}

void UIEntrancePanel::RemoveBtsPointing(std::string_view name)
{
    for (auto& slot : btsPointing) {
        Engine::GameObject* mark = slot.Get();
        // Marks carry the name of the button they point at, which is how the right one is found.
        // Just the first match is destroyed, and its slot is free again at once.
        if (mark && mark->Name() == name) {
            Engine::Destroy(mark);
            slot = nullptr;
            return;
        }
    }
}

void UIEntrancePanel::AddPointingToSkill(bool canUnlock)
{
    Engine::Transform* parent = pointingParent.Resolve(*this);
    if (!canUnlock) {
        if (parent)
            RemoveBtsPointing("Entrance-Skill");
        return;
    }
    // A mark is built once. The flag is set only at the end, so a call that fails for want of the
    // template, the button or the parent can be repeated later.
    if (hasAdded || !parent)
        return;
    const std::optional<std::string> path = UIManager::Instance().GetPathByName("Pointing");
    auto original =
        path ? std::dynamic_pointer_cast<Engine::ObjectTemplate>(ResourceSystem::GetSharedResource(*path, true))
             : nullptr;
    Engine::GameObject* skill = FindButton("Entrance-Skill");
    if (!original || !skill)
        return;
    // An empty holder named after the button stands where the button stands, and the pointer
    // graphic hangs under it. RemoveBtsPointing searches for the holder's name, and destroying the
    // holder removes the graphic with it.
    Engine::GameObject* mark = Engine::CreateGameObject(skill->Name());
    mark->GetTransform().SetParent(parent, false);
    mark->GetTransform().SetLocalPosition(skill->GetTransform().LocalPosition());
    AddBtsPointing(mark);
    Engine::GameObject* pointing = Engine::Instantiate(*original, &mark->GetTransform());
    if (pointing) {
        // Moves the pointer from the button's centre towards its upper right by a third of its
        // size: a sprite of 90 by 60 gives an offset of 30 and 20.
        if (Ui::UISprite* sprite = skill->GetComponent<Ui::UISprite>())
            pointing->GetTransform().SetLocalPosition(Vector3(sprite->Width() / 3.0f, sprite->Height() / 3.0f, 0.0f));
        pointing->SetName("Pointing");
    }
    hasAdded = true;
}

// ---- operations for the window's controls

void UIEntrancePanel::ShowAllWindows() { UIManager::Instance().OpenExclusionWindow(""); }

void UIEntrancePanel::CheckNewThings(int level)
{
    // The same three steps that end UserLevelUP, for a caller that has a level at hand. It neither
    // places the containers again nor waits for the "WipeoutAward" window.
    IsUnlockFunction(level);
    HasNewPartener();
    HasNewThings();
}

void UIEntrancePanel::InputModeSwitch()
{
    // Switches between two modes: joystick becomes touch, and any other current mode becomes
    // joystick.
    QORUiRoot::SetInputMode(QORUiRoot::InputMode() == InputType::Joystick ? InputType::Touch : InputType::Joystick);
}

void UIEntrancePanel::TweenOutBtns(Engine::Transform* container, const Vector3& target, float factor)
{
    if (!container)
        return;
    // Here the factor scales DurationOut and the curve comes from the template, whereas the unlock
    // slides in TweenBtns use DurationFor with a linear or default curve.
    if (Ui::TweenPosition* slide = Ui::TweenPosition::Begin(container->GetGameObject(), DurationOut * factor, target))
        slide->SetCurve(CurveOut);
}

void UIEntrancePanel::TweenRightBackBtns(Engine::Transform* container, const Vector3& target, float factor)
{
    if (!container)
        return;
    if (Ui::TweenPosition* slide = Ui::TweenPosition::Begin(container->GetGameObject(), DurationBack * factor, target))
        slide->SetCurve(CurveBack);
}

void UIEntrancePanel::TweenBottonBackBtns(Engine::Transform* container, const Vector3& target, float factor)
{
    // Both bottom and right containers return with the same duration and curve; the separate name
    // exists in DeclareMethods for calls by name.
    TweenRightBackBtns(container, target, factor);
}

void UIEntrancePanel::TweenButtonRotation(Engine::Transform* container, float angle, float factor)
{
    if (!container)
        return;
    // Turns about the z axis only, so the button stays flat on the screen.
    if (Ui::TweenRotation* turn =
            Ui::TweenRotation::Begin(container->GetGameObject(), DurationBack * factor, Vector3(0.0f, 0.0f, angle)))
        turn->SetCurve(CurveBack);
}

void UIEntrancePanel::TweenButtonAlpha(Engine::Transform* container, float alpha, float factor)
{
    if (!container)
        return;
    if (Ui::TweenAlpha* fade = Ui::TweenAlpha::Begin(container->GetGameObject(), DurationBack * factor, alpha))
        fade->SetCurve(CurveAlpha);
}

Engine::Transform* UIEntrancePanel::TweenContainer(std::string_view name, const std::any& argument)
{
    // The cast needs the exact type: a path must be a std::string, and a plain character pointer
    // falls through to the error at the end. The path is searched from the panel's own transform.
    if (const auto* path = std::any_cast<std::string>(&argument)) {
        Engine::Transform* found = GetGameObject().GetTransform().Find(*path);
        if (!found)
            LogicSystem::LogicErrorLog("UIEntrancePanel.{0}: no container '{1}'", std::string(name), *path);
        return found;
    }
    // A null transform is returned as it is, without a log entry; CallTween then skips the tween.
    if (const auto* transform = std::any_cast<Engine::Transform*>(&argument))
        return *transform;
    if (const auto* object = std::any_cast<Engine::GameObject*>(&argument))
        return *object ? &(*object)->GetTransform() : nullptr;
    LogicSystem::LogicErrorLog("UIEntrancePanel.{0}: the container is a child path, a transform or an object",
                               std::string(name));
    return nullptr;
}

void UIEntrancePanel::CallTween(std::string_view name, const std::any& argument, VectorTween tween)
{
    const auto* args = std::any_cast<ObjectArray>(&argument);
    // The size is tested before any element is read, and a null target ends the condition below
    // before it touches element 2. An array such as (path, vector, 0.5) passes; two elements, or a
    // number in place of the vector, are logged and ignored.
    const Vector3* target = args && args->size() == 3 ? std::any_cast<Vector3>(&(*args)[1]) : nullptr;
    float factor = 0.0f;
    // An infinite or not-a-number factor would become the tween's duration, so it is refused here.
    // Zero and negative factors pass through unchanged.
    if (!target || !Engine::Detail::UnboxArgument((*args)[2], factor) || !std::isfinite(factor)) {
        LogicSystem::LogicErrorLog("UIEntrancePanel.{0}: wants (container, target vector, time factor)",
                                   std::string(name));
        return;
    }
    if (Engine::Transform* container = TweenContainer(name, (*args)[0]))
        (this->*tween)(container, *target, factor);
}

void UIEntrancePanel::CallTween(std::string_view name, const std::any& argument, NumberTween tween)
{
    const auto* args = std::any_cast<ObjectArray>(&argument);
    float value = 0.0f;
    float factor = 0.0f;
    // The tests run from left to right, so elements are read only from an array of exactly three.
    // Here the target value must be finite as well, since it is used directly as an angle or an
    // alpha.
    if (!args || args->size() != 3 || !Engine::Detail::UnboxArgument((*args)[1], value) ||
        !Engine::Detail::UnboxArgument((*args)[2], factor) || !std::isfinite(value) || !std::isfinite(factor)) {
        LogicSystem::LogicErrorLog("UIEntrancePanel.{0}: wants (container, number, time factor)", std::string(name));
        return;
    }
    if (Engine::Transform* container = TweenContainer(name, (*args)[0]))
        (this->*tween)(container, value, factor);
}

void UIEntrancePanel::CloseUiAfterGetNewThing()
{
    UIManager& windows = UIManager::Instance();
    // Nothing is closed while an exclusion window is visible.
    if (windows.IsAnyExclusionWindowVisble())
        return;
    // Passes the name of the city window that is not in use: with "MainCityUI" present it passes
    // "MainCityTavernUI", otherwise "MainCityUI".
    windows.CloseExclusionWindow(windows.GetWindowGoByName("MainCityUI") ? "MainCityTavernUI" : "MainCityUI");
}

void UIEntrancePanel::EnterInScene(std::int32_t sceneId)
{
    // An id of -1 stands for no scene and is only logged. Other values are published without a
    // check against a table.
    if (sceneId == -1) {
        Engine::Console::Log("sceneId is -1!!");
        return;
    }
    LogicSystem::PublishLogicEvent(LogicTopics::GeSelectScene, sceneId);
}
