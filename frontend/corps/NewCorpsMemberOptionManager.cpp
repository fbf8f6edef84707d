/*
 * Places a small option menu beside a tapped corps member and, in the first of its two classes,
 * offers the actions the player's title allows. Init must run for each opening: it stores the
 * member, hides the buttons, places the frame and then shows the permitted buttons. The click
 * handlers read the stored member when they run and publish an appointment or a removal together
 * with the player's corps id. The second class has its own widgets and offsets but uses the same
 * placement rule, PlaceFrame.
 */
#include "frontend/corps/NewCorpsMemberOptionManager.h"

#include <cmath>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Corps/CorpsMemberConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIMarkup.h"
#include "Platform/Ui/UIRoot.h"
#include "frontend/corps/NewCorpsDialogManager.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

void ShowButton(Ui::UIButton* button, bool shown)
{
    if (button)
        button->GetGameObject().SetActive(shown);
}

// The id is read when an action is sent, not when the menu opens. It stays 0 if the role callback
// is not run.
std::uint64_t RoleCorps()
{
    std::uint64_t corps = 0;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { corps = role.Social().m_Corps.Guid; });
    return corps;
}

}

std::span<const WidgetPath> NewCorpsMemberOptionManager::WidgetPaths() const
{
    using W = NewCorpsMemberOptionManager;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::optionWindow>("Window", WidgetNeed::Required),
        Widget<&W::background>("Background", WidgetNeed::Optional),
        Widget<&W::grid>("Window/Grid", WidgetNeed::Required),
        Widget<&W::setLeaderButton>("Window/Grid/SetLeader", WidgetNeed::Optional),
        Widget<&W::setViceLeaderButton>("Window/Grid/SetViceLeader", WidgetNeed::Optional),
        Widget<&W::setNormalButton>("Window/Grid/SetNormal", WidgetNeed::Optional),
        Widget<&W::quitCorpsButton>("Window/Grid/QuitCorps", WidgetNeed::Optional),
    };
    return s_Widgets;
}

// These offsets go into PlaceFrame, where they set how far the frame overlaps the tapped point.
void NewCorpsMemberOptionManager::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("offsetHeight", offsetHeight);
    fields.Read("offsetWidth", offsetWidth);
}

void NewCorpsMemberOptionManager::OnInit()
{
    if (Ui::UIButton* button = background.Resolve(*this))
        button->onClick.Add([this] { Guarded("OnBackground", [this] { Hide(); }); });
    // The handlers act on the member of the current opening; only the
    // buttons its rights allow are shown.
    if (Ui::UIButton* button = setLeaderButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("OnSetLeader", [this] { OnSetLeader(); }); });
    if (Ui::UIButton* button = setViceLeaderButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("OnSetViceLeader", [this] { Appoint(LegionTitle::ViceLeader); }); });
    if (Ui::UIButton* button = setNormalButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("OnSetNormal", [this] { Appoint(LegionTitle::Member); }); });
    if (Ui::UIButton* button = quitCorpsButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("OnKickout", [this] { OnKickout(); }); });
}

// The order matters. The member is stored first because the handlers use it, and the buttons are
// hidden before the rights are checked, so that none remains from the previous member if the check
// ends early.
void NewCorpsMemberOptionManager::Init(const Engine::Vector3& hitPoint, const CorpsMemberInfo& info)
{
    memberInfo = info;
    InitButton();
    SetWindowPostion(hitPoint);
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { SetJurisdiction(info, role); });
}

void NewCorpsMemberOptionManager::InitButton()
{
    ShowButton(setLeaderButton.Resolve(*this), false);
    ShowButton(setViceLeaderButton.Resolve(*this), false);
    ShowButton(setNormalButton.Resolve(*this), false);
    ShowButton(quitCorpsButton.Resolve(*this), false);
}

void NewCorpsMemberOptionManager::SetWindowPostion(const Engine::Vector3& hitPoint)
{
    // The hit point is converted into this window's local space, because the frame is its direct
    // child and is placed by local position.
    const Engine::Vector3 local = GetGameObject().GetTransform().InverseTransformPoint(hitPoint);
    if (Ui::UIWidget* frame = optionWindow.Resolve(*this))
        frame->GetTransform().SetLocalPosition(GetWindowPosition(local));
    if (Ui::UIGrid* buttons = grid.Resolve(*this))
        buttons->Reposition();
}

NewCorpsMemberOptionManager::ScreenSize NewCorpsMemberOptionManager::GetUIScreen() const { return UIScreenOf(*this); }

// Converts the screen size from pixels to UI units, using the ratio of the root's active height to
// the screen height. An active height of 768 on a screen of 2049 by 1536 gives a scale of 0.5 and,
// rounded up, 1025 by 768. Without a root or a positive screen height the result is a default
// size.
NewCorpsMemberOptionManager::ScreenSize NewCorpsMemberOptionManager::UIScreenOf(const Engine::Component& owner)
{
    const Ui::UIRoot* root = owner.GetGameObject().GetComponentInParent<Ui::UIRoot>();
    const int screenHeight = Engine::Screen::Height();
    if (!root || screenHeight <= 0)
        return {};
    const float scale = static_cast<float>(root->ActiveHeight()) / static_cast<float>(screenHeight);
    return {static_cast<int>(std::ceil(scale * static_cast<float>(Engine::Screen::Width()))),
            static_cast<int>(std::ceil(scale * static_cast<float>(screenHeight)))};
}

Engine::Vector3 NewCorpsMemberOptionManager::GetWindowPosition(const Engine::Vector3& point)
{
    return GetWindowPosition(point, GetUIScreen());
}

Engine::Vector3 NewCorpsMemberOptionManager::GetWindowPosition(const Engine::Vector3& point, ScreenSize screen)
{
    Ui::UIWidget* frame = optionWindow.Resolve(*this);
    // Half sizes are cut to whole units, so a width of 201 gives 100. Without a frame both halves
    // are 0 and only the offsets shift the point.
    return PlaceFrame(point, frame ? frame->Width() / 2 : 0, frame ? frame->Height() / 2 : 0, screen, offsetWidth,
                      offsetHeight);
}

// Returns the centre of the frame, in coordinates whose origin is the middle of the screen. The
// choices are tried in order: left and above, left and below, right and above, and finally right
// and below.
Engine::Vector3 NewCorpsMemberOptionManager::PlaceFrame(const Engine::Vector3& point, int hw, int hh, ScreenSize screen,
                                                        int offsetX, int offsetY)
{
    // The halves are whole pixels, as the frame's are.
    const int screenHalfW = screen.Width / 2;
    const int screenHalfH = screen.Height / 2;
    const auto halfW = static_cast<float>(screenHalfW);
    const auto halfH = static_cast<float>(screenHalfH);
    const float ox = static_cast<float>(offsetX);
    const float oy = static_cast<float>(offsetY);
    // With a half width of 100 and an offset of 10, a tap at x = 0 gives a centre of -90. The
    // frame then reaches from -190 to 10, so the offset is its overlap past the tapped point.
    const float left = point.x + ox - static_cast<float>(hw);
    const float right = point.x + static_cast<float>(hw) - ox;
    const float above = point.y + static_cast<float>(hh) - oy;
    const float below = point.y + oy - static_cast<float>(hh);
    const float fhw = static_cast<float>(hw);
    const float fhh = static_cast<float>(hh);
    // The centre is moved out by another half size to test the outer edge, and touching the screen
    // edge still fits. On a 1280 by 720 screen, half sizes 100 and 150, offsets 10 and a tap at
    // (0, 0) give (-90, 140): the edges -190 and 290 lie within -640 and 360.
    if (left - fhw >= -halfW && above + fhh <= halfH)
        return {left, above, point.z};
    if (left - fhw >= -halfW && below - fhh >= -halfH)
        return {left, below, point.z};
    // Here a frame that exactly touches the screen edge does not count as fitting, unlike in the
    // two tests above.
    if (right + fhw < halfW && above + fhh < halfH)
        return {right, above, point.z};
    // Taken without a test when the others fail. With the sizes above, a tap at (-500, 200) has
    // its left edge at -690 and its top at 490, both outside, so the centre becomes (-410, 60).
    return {right, below, point.z};
}

// Shows a button only when the config row of the player's own title grants the right and the
// member does not already hold the title offered. Without such a row it returns early and the
// buttons stay hidden, as InitButton left them.
void NewCorpsMemberOptionManager::SetJurisdiction(const CorpsMemberInfo& info, const RoleInfo& role)
{
    const int mine = role.Social().m_Corps.MyTitle;
    const int theirs = static_cast<int>(info.Title);
    const CorpsMemberConfig* rights = CorpsMemberConfigProvider::Instance().GetConfigById(mine);
    if (!rights)
        return;
    // A smaller title number is the higher rank: 1 stands above 2. Equal titles do not count as
    // higher, so members of the same rank cannot demote or remove each other here.
    const bool higher = mine < theirs;
    // Unlike the other three buttons, handing over the leadership does not compare ranks; the
    // right itself is enough.
    ShowButton(setLeaderButton.Resolve(*this), rights->m_AppointLeader && info.Title != LegionTitle::Leader);
    ShowButton(setViceLeaderButton.Resolve(*this),
               rights->m_AppointViceLeader && info.Title != LegionTitle::ViceLeader && higher);
    ShowButton(setNormalButton.Resolve(*this), rights->m_AppointMember && info.Title != LegionTitle::Member && higher);
    ShowButton(quitCorpsButton.Resolve(*this), rights->m_Kickout && higher);
    // Laid out again now that the visible buttons are known, so that hidden ones need leave no
    // gaps.
    if (Ui::UIGrid* buttons = grid.Resolve(*this))
        buttons->Reposition();
}

void NewCorpsMemberOptionManager::OnSetLeader()
{
    // Copied by value because the confirmation comes later, when the menu is hidden and may
    // already have been opened for another member.
    const std::uint64_t member = memberInfo.Guid;
    // Nothing is published until the dialog is confirmed. The nickname is escaped so that markup
    // characters in it appear as plain text.
    NewCorpsDialogManager::Open(
        Dict::Format(c_HandOverText, Ui::Markup::Escape(memberInfo.Nickname)), Dict::Get(c_HandOverKey), [member] {
            LogicSystem::PublishLogicEvent(LogicTopics::GeAppointCorpsMember, member, LegionTitle::Leader, RoleCorps());
        });
    Hide();
}

// Sends at once, without a confirmation. Both the vice leader and the normal member buttons come
// here, differing only in the title.
void NewCorpsMemberOptionManager::Appoint(LegionTitle title)
{
    LogicSystem::PublishLogicEvent(LogicTopics::GeAppointCorpsMember, memberInfo.Guid, title, RoleCorps());
    Hide();
}

// Removes the member of the current opening, also without a confirmation, and then closes the
// menu.
void NewCorpsMemberOptionManager::OnKickout()
{
    LogicSystem::PublishLogicEvent(LogicTopics::GeKickoutCorpsMember, memberInfo.Guid, RoleCorps());
    Hide();
}

void NewCorpsMemberOptionManager::Hide() { UIManager::Instance().HideWindowByName(c_WindowName); }

// ---- NewCorpsMemeberOptionManager ----

std::span<const WidgetPath> NewCorpsMemeberOptionManager::WidgetPaths() const
{
    using W = NewCorpsMemeberOptionManager;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::optionWindow>("Window", WidgetNeed::Required),
        Widget<&W::background>("Background", O),
        Widget<&W::setChatButton>("Window/Grid/SetChat", O),
        Widget<&W::addFriendButton>("Window/Grid/AddFriend", O),
        Widget<&W::setLeaderButton>("Window/Grid/SetLeader", O),
        Widget<&W::setViceLeaderButton>("Window/Grid/SetViceLeader", O),
        Widget<&W::setNormalButton>("Window/Grid/SetNormal", O),
        Widget<&W::quitCorpsButton>("Window/Grid/QuitCorps", O),
    };
    return s_Widgets;
}

void NewCorpsMemeberOptionManager::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("offsetHeight", offsetHeight);
    fields.Read("offsetWidth", offsetWidth);
}

void NewCorpsMemeberOptionManager::OnInit()
{
    if (Ui::UIButton* button = background.Resolve(*this))
        button->onClick.Add([this] {
            // The window is hidden under the other class's name constant, so this handler closes
            // the same window as that class's Hide.
            Guarded("OnBackground",
                    [] { UIManager::Instance().HideWindowByName(NewCorpsMemberOptionManager::c_WindowName); });
        });
    if (Ui::UIButton* button = setLeaderButton.Resolve(*this))
        button->onClick.Add([this] {
            Guarded("OnSetLeader", [] {
                UIManager& windows = UIManager::Instance();
                // Loaded hidden first when it has not been: a showing alone
                // does not make a window.
                windows.TryGetWindowGameObject(NewCorpsDialogManager::c_WindowName);
                windows.ShowWindowByName(NewCorpsDialogManager::c_WindowName);
                windows.HideWindowByName(NewCorpsMemberOptionManager::c_WindowName);
            });
        });
}

// Converts the point as the first class does, but moves only the frame; this class has no grid
// field to lay out again.
void NewCorpsMemeberOptionManager::SetWindowPostion(const Engine::Vector3& hitPoint)
{
    const Engine::Vector3 local = GetGameObject().GetTransform().InverseTransformPoint(hitPoint);
    if (Ui::UIWidget* frame = optionWindow.Resolve(*this))
        frame->GetTransform().SetLocalPosition(GetWindowPosition(local));
}

Engine::Vector3 NewCorpsMemeberOptionManager::GetWindowPosition(const Engine::Vector3& point)
{
    return GetWindowPosition(point, GetUIScreen());
}

Engine::Vector3 NewCorpsMemeberOptionManager::GetWindowPosition(const Engine::Vector3& point, ScreenSize screen)
{
    Ui::UIWidget* frame = optionWindow.Resolve(*this);
    // Shares the placement rule but passes this object's own frame and offsets, so a change to
    // PlaceFrame affects both menus.
    return NewCorpsMemberOptionManager::PlaceFrame(point, frame ? frame->Width() / 2 : 0,
                                                   frame ? frame->Height() / 2 : 0, screen, offsetWidth, offsetHeight);
}
