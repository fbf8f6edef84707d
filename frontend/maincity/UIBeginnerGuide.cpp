/*
 * Runs the steps of a fight tutorial: it puts a pointing hand or a text dialog over a control and
 * switches parts of the skill bar on and off. A step looks up the live control in the loaded
 * windows, works out a world position, moves the guide window there and shows it by name.
 * PlaceOver does the offset arithmetic and ShowDialogAbove is the common end of the skill dialogs.
 * Most steps still ask for their window when the control is missing, leaving it at a fallback
 * point or where it last stood.
 */
#include "frontend/maincity/UIBeginnerGuide.h"

#include <algorithm>
#include <array>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UICamera.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UIWidget.h"
#include "frontend/hud/SkillBar.h"
#include "frontend/input/binding/ScreenJoyStick.h"
#include "frontend/toolkitui/QORUtils.h"
#include "frontend/toolkitui/UIGuideDlg.h"
#include "frontend/toolkitui/UIGuideHandScript.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

constexpr const char* c_FightUI = "FightUI";
constexpr const char* c_GuideHand = "GuideHand";
constexpr const char* c_GuideDlg = "GuideDlg";
constexpr const char* c_GuideDlgRight = "GuideDlgRight";
// The hand alone, pointing.
constexpr int c_PointingStyle = 8;
// No text change.
constexpr int c_KeepText = -1;

UIManager& Windows() { return UIManager::Instance(); }

// Asks for the existing window first, so that a second one is not loaded. The result can still be
// null, and callers test it before moving the window.
Engine::GameObject* TakeWindow(const char* name)
{
    if (Engine::GameObject* window = Windows().TryGetWindowGameObject(name))
        return window;
    return Windows().LoadWindowByName(name, Ui::UICamera::MainCamera());
}

// Picks the dialog text for a step: TextOf(2, 502, 505) gives 505, and an index other than 1 or 2
// gives -1, which leaves the dialog's present text alone.
int TextOf(int index, int first, int second)
{
    if (index == 1)
        return first;
    if (index == 2)
        return second;
    return c_KeepText;
}

// The path is relative to the bar's SkillBarView. A null bar, an unresolved view or an unknown
// path all give null, so callers need just one test.
Engine::Transform* SkillButtonAt(SkillBar* bar, const std::string& path)
{
    Engine::Transform* view = bar ? bar->SkillBarView.Resolve(*bar) : nullptr;
    return view ? view->Find(path) : nullptr;
}

}  // namespace

UIBeginnerGuide& UIBeginnerGuide::Instance()
{
    // Built on first use and kept until the program ends, so the infos list handed to the skill
    // bar lives as long.
    static UIBeginnerGuide s_Instance;
    return s_Instance;
}

// Gives 1 while the height lies between the two limits, bounds included. Outside them it is the
// ratio to the nearer limit: half the minimum gives 0.5 and twice the maximum gives 2. The casts
// come before the division, since whole-number division would cut 0.5 to 0.
float UIBeginnerGuide::ScaleFactor(int screenHeight)
{
    float d = 1.0f;
    if (screenHeight < UIManager::UIRootMinimumHeight)
        d = static_cast<float>(screenHeight) / static_cast<float>(UIManager::UIRootMinimumHeight);
    if (screenHeight > UIManager::UIRootMaximunHeight)
        d = static_cast<float>(screenHeight) / static_cast<float>(UIManager::UIRootMaximunHeight);
    return d;
}

// Projects the control to the screen, shifts the point there by the sprite's size, and projects it
// back to the world. Without a camera the control's own position is returned unshifted.
Engine::Vector3 UIBeginnerGuide::PlaceOver(const Engine::Transform& control, Placement placement)
{
    const Engine::Camera* camera = Ui::UICamera::MainCamera();
    if (!camera)
        return control.Position();
    Engine::Vector3 s = camera->WorldToScreenPoint(control.Position());
    const auto* sprite = control.GetGameObject().GetComponent<Ui::UISprite>();
    // The size comes from the sprite, so a control without one gets no offset and keeps its
    // projected depth, while a sprite's point is flattened to depth 0.
    if (sprite) {
        const float d = ScaleFactor(Engine::Screen::Height());
        const int w = sprite->Width();
        const int h = sprite->Height();
        // Half a widget in whole units, as the placer's offsets are.
        const int halfW = w / 2;
        const int halfH = h / 2;
        // For a sprite of 100 by 80 at scale 1, HandOnCommon takes 50 from x and adds 40 to y,
        // DialogAboveCommon takes 50 less c_OffsetX from x and adds 80 plus c_OffsetY to y, and
        // DialogAboveButton adds c_OffsetX to x and 80 to y.
        switch (placement) {
        case Placement::HandOnCommon:
            s.x -= d * static_cast<float>(halfW);
            s.y += d * static_cast<float>(halfH);
            break;
        case Placement::DialogAboveCommon:
            s.x -= d * static_cast<float>(halfW - c_OffsetX);
            s.y += d * static_cast<float>(h) + static_cast<float>(c_OffsetY);
            break;
        case Placement::DialogAboveButton:
            s.x += d * static_cast<float>(c_OffsetX);
            s.y += d * static_cast<float>(h);
            break;
        }
        s.z = 0.0f;
    }
    return camera->ScreenToWorldPoint(s);
}

SkillBar* UIBeginnerGuide::FightSkillBar()
{
    // Only a loaded one: the look-up by TryGetWindowGameObject would load it.
    Engine::GameObject* fight = Windows().GetWindowGoByName(c_FightUI);
    // The search has to reach inactive children as well, because HideSkillBar switches the bar off
    // and later steps must find it again. Null when the fight window is not loaded.
    return fight ? fight->GetComponentInChildren<SkillBar>(true) : nullptr;
}

void UIBeginnerGuide::TransHandInCommonAttact(int index)
{
    Engine::GameObject* hand = TakeWindow(c_GuideHand);
    SkillBar* bar = FightSkillBar();
    // Without a hand or a bar the placement is skipped, but the show request below is still made.
    if (hand && bar) {
        bar->SetActive(true);
        // TransHandInExAttact switches this sprite on again when its step comes.
        if (Ui::UISprite* ash = bar->spAshEx.Resolve(*bar))
            ash->GetGameObject().SetActive(false);
        if (index == 1)
            bar->InitSkillBar(nullptr);
        if (Ui::UIButton* common = bar->CommonSkillGo.Resolve(*bar))
            hand->GetTransform().SetPosition(
                PlaceOver(common->GetGameObject().GetTransform(), Placement::HandOnCommon));
    }
    Windows().ShowWindowByName(c_GuideHand);
}

// A null control sends the dialog to the fallback point. Position and text are set before the show
// request, so the dialog does not appear with the previous step's content.
void UIBeginnerGuide::ShowDialogAbove(Engine::Transform* control, Placement placement, const Engine::Vector3& fallback,
                                      int text)
{
    const Engine::Vector3 position = control ? PlaceOver(*control, placement) : fallback;
    Engine::GameObject* dialog = TakeWindow(c_GuideDlgRight);
    if (dialog) {
        dialog->GetTransform().SetPosition(position);
        if (auto* dlg = dialog->GetComponent<UIGuideDlg>(); dlg && text != c_KeepText)
            dlg->SetDescription(text);
    }
    Windows().ShowWindowByName(c_GuideDlgRight);
}

void UIBeginnerGuide::ShowGuideDlgAboveCommon(int index)
{
    SkillBar* bar = FightSkillBar();
    Ui::UIButton* common = bar ? bar->CommonSkillGo.Resolve(*bar) : nullptr;
    ShowDialogAbove(common ? &common->GetGameObject().GetTransform() : nullptr, Placement::DialogAboveCommon,
                    c_FallbackDialogPos, TextOf(index, 502, 505));
}

void UIBeginnerGuide::ShowGuideDlgAboveSkillA(int index, const std::string& skillp)
{
    ShowDialogAbove(SkillButtonAt(FightSkillBar(), skillp), Placement::DialogAboveButton, c_FallbackDialogPos,
                    TextOf(index, 503, 504));
}

void UIBeginnerGuide::ShowGuideDlgAboveSkillShanBi(int index, const std::string& skillp)
{
    ShowDialogAbove(SkillButtonAt(FightSkillBar(), skillp), Placement::DialogAboveButton, c_FallbackDialogPos,
                    TextOf(index, 508, 509));
}

// Looks for the ex control in the bar's view, then as the bar's own button. The separate
// "SkillBar" window is tried only when the fight window has no bar. If nothing is found the dialog
// goes to the world origin, not to c_FallbackDialogPos.
void UIBeginnerGuide::ShowGuideDlgAboveEx()
{
    Engine::Transform* ex = nullptr;
    if (SkillBar* bar = FightSkillBar()) {
        if (Engine::Transform* view = bar->SkillBarView.Resolve(*bar))
            ex = view->Find("Ex");
        // This HUD keeps the ex button beside the view, not in it.
        if (Ui::UIButton* button = ex ? nullptr : bar->btnEx.Resolve(*bar))
            ex = &button->GetGameObject().GetTransform();
    } else if (Engine::GameObject* window = Windows().GetWindowGoByName("SkillBar")) {
        ex = window->GetTransform().Find("Ex");
    }
    ShowDialogAbove(ex, Placement::DialogAboveButton, Engine::Vector3{0.0f, 0.0f, 0.0f}, 512);
}

void UIBeginnerGuide::TransHandInSkill(const std::string& skillp, int skillNum)
{
    // Unlike the common-attack step, this one does not load the hand: if it is not there yet, the
    // bar is not refilled either.
    Engine::GameObject* hand = Windows().GetWindowGoByName(c_GuideHand);
    SkillBar* bar = FightSkillBar();
    if (hand && bar) {
        // Emptied first, so no skills of an earlier step remain if the role reader does not run
        // the callback. The callback copies the entries, and the bar can use them after the read
        // has ended.
        infos.clear();
        LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            // A negative number means all skills; otherwise the count is capped by what the role
            // has. With five skills, 2 gives 2, 9 gives 5, 0 gives none and -1 gives 5.
            const std::size_t count = skillNum < 0
                                          ? role.Skills().m_SkillInfos.size()
                                          : std::min(role.Skills().m_SkillInfos.size(), static_cast<std::size_t>(skillNum));
            infos.assign(role.Skills().m_SkillInfos.begin(), role.Skills().m_SkillInfos.begin() + static_cast<std::ptrdiff_t>(count));
        });
        // The bar is filled before the button is looked up, so the hand takes the button's
        // position as it is afterwards.
        bar->InitSkillBar(&infos);
        if (Engine::Transform* button = SkillButtonAt(bar, skillp))
            hand->GetTransform().SetPosition(button->Position());
    }
    Windows().ShowWindowByName(c_GuideHand);
}

void UIBeginnerGuide::TransHandInFirstSkill(const std::string& skillp, int skillNum)
{
    // Raised to at least 0, because a negative number would select all skills in TransHandInSkill:
    // -3 becomes 0 and the bar gets an empty list.
    TransHandInSkill(skillp, std::max(skillNum, 0));
}

// Passes -1 to show all of the role's skills.
void UIBeginnerGuide::TransHandInShanBiSkill(const std::string& skillp) { TransHandInSkill(skillp, -1); }

void UIBeginnerGuide::TransHandInExAttact()
{
    Engine::GameObject* hand = TakeWindow(c_GuideHand);
    if (hand && Windows().GetWindowGoByName(c_FightUI)) {
        if (auto* script = hand->GetComponent<UIGuideHandScript>())
            script->SetIndicator(c_PointingStyle);
        if (SkillBar* bar = FightSkillBar())
            if (Ui::UISprite* ash = bar->spAshEx.Resolve(*bar)) {
                // Brings back the sprite that the common-attack step hid, then uses its place for
                // the hand.
                ash->GetGameObject().SetActive(true);
                hand->GetTransform().SetPosition(ash->GetGameObject().GetTransform().Position());
            }
    }
    Windows().ShowWindowByName(c_GuideHand);
}

void UIBeginnerGuide::ShowGuideDlgInControl()
{
    Engine::GameObject* panel = Windows().GetWindowGoByName("JoyStickPanel");
    ScreenJoyStick* joystick = panel ? panel->GetComponentInChildren<ScreenJoyStick>(true) : nullptr;
    const std::string stickPath = joystick ? joystick->ImagePaths()[0] : std::string();
    Engine::Transform* stick =
        joystick && !stickPath.empty() ? joystick->GetGameObject().GetTransform().Find(stickPath) : nullptr;
    // With no stick to point at, neither window is shown, unlike the skill steps, which have a
    // fallback.
    if (!stick)
        return;
    // Loads a missing window in its inactive state, so it can be moved into place before
    // ShowWindowByName makes it visible.
    auto takeHidden = [](const char* name) {
        if (Engine::GameObject* window = Windows().TryGetWindowGameObject(name))
            return window;
        return Windows().LoadDeactiveWindow(name, Ui::UICamera::MainCamera());
    };
    // Hand and dialog are handled separately: if one cannot be loaded, the other still appears.
    if (Engine::GameObject* hand = takeHidden(c_GuideHand)) {
        hand->GetTransform().SetPosition(stick->Position());
        Windows().ShowWindowByName(c_GuideHand);
        if (auto* script = hand->GetComponent<UIGuideHandScript>())
            script->SetIndicator(c_PointingStyle);
    }
    if (Engine::GameObject* dialog = takeHidden(c_GuideDlg)) {
        const auto* widget = stick->GetGameObject().GetComponent<Ui::UIWidget>();
        const int half = widget ? widget->Height() / 2 : 0;
        Engine::Vector3 local = stick->LocalPosition();
        local.y += static_cast<float>(half);
        dialog->GetTransform().SetPosition(stick->TransformPoint(local));
        if (auto* dlg = dialog->GetComponent<UIGuideDlg>())
            dlg->SetDescription(501);
        Windows().ShowWindowByName(c_GuideDlg);
    }
}

void UIBeginnerGuide::ShowReturnButton()
{
    Windows().HideWindowByName(c_GuideHand);
    // Loaded once; a second call shows the same window.
    if (TakeWindow("ReturnToMaincity"))
        Windows().ShowWindowByName("ReturnToMaincity");
}

// Enables or disables the buttons and leaves the bar visible. It reaches what lies below
// SkillBarView; a button kept beside the view, such as the ex button, is not touched.
void UIBeginnerGuide::SetSkillBarActive(bool active)
{
    SkillBar* bar = FightSkillBar();
    Engine::Transform* view = bar ? bar->SkillBarView.Resolve(*bar) : nullptr;
    if (!view)
        return;
    for (Ui::UIButton* button : QORUtils::GetComponentsInAllChildren<Ui::UIButton>(*view))
        button->SetIsEnabled(active);
}

// Switches off the whole bar object, not just its buttons. TransHandInCommonAttact switches it on
// again.
void UIBeginnerGuide::HideSkillBar()
{
    if (SkillBar* bar = FightSkillBar())
        bar->SetActive(false);
}

void UIBeginnerGuide::SetCommonSkillBtnActive(bool active)
{
    SkillBar* bar = FightSkillBar();
    if (Ui::UIButton* common = bar ? bar->CommonSkillGo.Resolve(*bar) : nullptr)
        common->SetIsEnabled(active);
}
