/*
 * Runs a tabbed window of sign-in, login and gift rewards, and guards its requests with a hint
 * that cannot stay up for good. Panels send through SendRequest, which raises the hint and stamps
 * the time in m_AskedAt. The result handlers lower the hint and pass the outcome to a panel, a tip
 * or the award window. If no answer comes, OnFrame lowers it after c_AnswerTimeout, and OnHide
 * does so when the window closes. Tabs are handled by index, so TabSprite, the click table in
 * OnInit and ButtonsTypeEnum must keep one order.
 */
#include "frontend/shops/UIActivityAward.h"

#include <array>
#include <string>

#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Item/GiftConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "frontend/maincity/UISystemTip.h"
#include "frontend/shops/ShopHelpers.h"
#include "frontend/shops/UIActivityGift.h"
#include "frontend/shops/UIActivityLoginAward.h"
#include "frontend/shops/UIActivitySignIn.h"
#include "frontend/stages/TaskAward.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

namespace {

// The first argument is true both for raising and for lowering the hint; shown alone tells them
// apart.
void ConnectHint(bool shown) { LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUiConnectHint, true, shown); }

// Switches the panel's whole game object. A panel that does not resolve is skipped.
template <class Panel>
void ShowPanel(Ui::WidgetRef<Panel>& ref, const Engine::Component& owner, bool shown)
{
    if (Panel* panel = ref.Resolve(owner))
        panel->GetGameObject().SetActive(shown);
}

}

std::span<const WidgetPath> UIActivityAward::WidgetPaths() const
{
    using W = UIActivityAward;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::lblSignInCountThisMonth>("Info/SignInCount", O, "lblSignInCountThisMonth"),
        Widget<&W::lblLeftSignInCount>("Info/LeftSignInCount", O, "lblLeftSignInCount"),
        Widget<&W::lblMonthTitle>("Info/MonthTitle", O, "lblMonthTitle"),
        Widget<&W::spSelectSignIn>("Tabs/SignIn", O, "spSelectSignIn"),
        Widget<&W::spSelectWeeklyLogin>("Tabs/WeeklyLogin", O, "spSelectWeeklyLogin"),
        Widget<&W::spSelectGiftBag>("Tabs/GiftBag", O, "spSelectGiftBag"),
        Widget<&W::spSelectOnlineReward>("Tabs/OnlineReward", O, "spSelectOnlineReward"),
        Widget<&W::uiActivitySignIn>("SignInPanel", O, "uiActivitySignIn"),
        Widget<&W::uiActivityGift>("GiftPanel", O, "uiActivityGift"),
        Widget<&W::uiActivityLoginAward>("LoginAwardPanel", O, "uiActivityLoginAward"),
        Widget<&W::btnClose>("Close", O, "btnClose"),
    };
    return s_Widgets;
}

// Position in this array is the tab's number, which SetButtonsState compares with the enum value.
// An index outside the range gives null, as does a sprite that does not resolve.
Ui::UISprite* UIActivityAward::TabSprite(int index)
{
    std::array<Ui::WidgetRef<Ui::UISprite>*, c_TabCount> tabs = {&spSelectSignIn, &spSelectWeeklyLogin,
                                                                  &spSelectGiftBag, &spSelectOnlineReward};
    if (index < 0 || index >= c_TabCount)
        return nullptr;
    return tabs[static_cast<std::size_t>(index)]->Resolve(*this);
}

void UIActivityAward::OnInit()
{
    SetSignInInfo();
    Subscribe(GfxTopics::GeSignAwardResult, [this](bool success) { HandleActivitySignInResult(success); });
    Subscribe(GfxTopics::GeSyncSignCount, [this] { HandleSyncSignInCount(); });
    Subscribe(GfxTopics::GeExchangeGiftResult, [this](GeneralOperationResult result, std::int32_t giftId) {
        HandleExchangeGiftResult(result, giftId);
    });
    Subscribe(GfxTopics::GeGetWeeklyReward, [this](std::int32_t result) { HandleGetWeeklyReward(result); });
    using Click = void (UIActivityAward::*)();
    // Parallel to TabSprite: entry n is the click of sprite n. Reordering one list without the
    // other would make a tab open the wrong panel.
    constexpr std::array<std::pair<const char*, Click>, c_TabCount> tabClicks = {{
        {"OnSignInBtnClick", &UIActivityAward::OnSignInBtnClick},
        {"OnLoginRewardClick", &UIActivityAward::OnLoginRewardClick},
        {"OnGiftBtnClick", &UIActivityAward::OnGiftBtnClick},
        {"OnOnlineRewardBtnClick", &UIActivityAward::OnOnlineRewardBtnClick},
    }};
    for (int tab = 0; tab < c_TabCount; ++tab) {
        Ui::UISprite* sprite = TabSprite(tab);
        // The button sits on the same object as the tab's sprite. A tab lacking either is left
        // unwired and the rest still work.
        auto* button = sprite ? sprite->GetGameObject().GetComponent<Ui::UIButton>() : nullptr;
        if (!button)
            continue;
        const char* site = tabClicks[static_cast<std::size_t>(tab)].first;
        const Click click = tabClicks[static_cast<std::size_t>(tab)].second;
        button->onClick.Set([this, site, click] { Guarded(site, [this, click] { (this->*click)(); }); });
    }
    if (Ui::UIButton* close = btnClose.Resolve(*this))
        close->onClick.Set([this] { Guarded("OnCloseButtonClick", [this] { OnCloseButtonClick(); }); });
    UISystemTip::CheckActivityAward();
}

void UIActivityAward::OnShow()
{
    // The role may have changed while the window was away.
    SetSignInInfo();
    // The window reopens on the sign-in tab, whichever tab was last in use.
    SetButtonsState(ButtonsTypeEnum::SignIn);
}

void UIActivityAward::OnHide()
{
    // Nothing stays blocked behind a closed window.
    if (WaitingForAnswer())
        HideHint();
}

void UIActivityAward::OnFrame()
{
    // Unscaled time keeps the timeout running when game time is slowed or paused. HideHint resets
    // m_AskedAt, so one lost request is logged once and not on each later frame.
    if (WaitingForAnswer() && Engine::Time::UnscaledTime() - m_AskedAt >= c_AnswerTimeout) {
        LogSystem::Warn("UIActivityAward: no answer from the lobby after {0} s", c_AnswerTimeout);
        HideHint();
    }
}

void UIActivityAward::OnCloseButtonClick() { UIManager::Instance().HideWindowByName(c_WindowName); }

// Raises the hint and starts the clock for a panel's request, then runs send. The window is looked
// up among the parents of from, so from must sit beneath it for the timeout to apply.
void UIActivityAward::SendRequest(const Engine::Component& from, const std::function<void()>& send)
{
    ConnectHint(true);
    // Has to precede send: an answer that arrives during the call clears the wait, whereas
    // starting the clock afterwards would leave it running for a request already settled.
    if (UIActivityAward* window = from.GetGameObject().GetComponentInParent<UIActivityAward>())
        window->Waiting();
    send();
}

// A further request restarts the timeout, so the wait is measured from the latest one.
void UIActivityAward::Waiting() { m_AskedAt = Engine::Time::UnscaledTime(); }

// The time and the hint are cleared together; resetting the hint alone would let OnFrame report a
// timeout for an answered request.
void UIActivityAward::HideHint()
{
    m_AskedAt = -1.0f;
    ConnectHint(false);
}

// items and nums are parallel lists of item ids and amounts. If the award window cannot be found
// or shown, nothing is displayed.
void UIActivityAward::ShowAward(const std::vector<int>& items, const std::vector<int>& nums)
{
    if (TaskAward* award = FindOrShowTaskAward())
        award->SetAwardForActivity(&items, &nums);
}

void UIActivityAward::TopTip(const std::string& text)
{
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipAligned, text, UIScreenTipPosEnum::AlignTop,
                                              ScriptRuntime::Vector3());
}

// Rewrites the three labels from the current counts. When the counts cannot be read they keep
// their old text, month title included.
void UIActivityAward::SetSignInInfo()
{
    const std::optional<WelfareSignInCounts> counts = WelfareClock::ReadCounts();
    if (!counts)
        return;
    if (Ui::UILabel* label = lblSignInCountThisMonth.Resolve(*this))
        label->SetText(Texts().Format(c_SignInCountText, MakeArgs(counts->SignInCountCurMonth)));
    if (Ui::UILabel* label = lblMonthTitle.Resolve(*this))
        label->SetText(Texts().Format(c_MonthText, MakeArgs(WelfareClock::Today().Month)));
    if (Ui::UILabel* label = lblLeftSignInCount.Resolve(*this))
        label->SetText(std::to_string(counts->RestSignInCount));
}

// Highlights the chosen tab, greys the others and shows the matching panel. A tab with no panel of
// its own below, such as online rewards, leaves the three panels hidden.
void UIActivityAward::SetButtonsState(ButtonsTypeEnum btnType)
{
    for (int tab = 0; tab < c_TabCount; ++tab) {
        Ui::UISprite* sprite = TabSprite(tab);
        if (!sprite)
            continue;
        const char* name = tab == static_cast<int>(btnType) ? HighLight : AshLight;
        sprite->SetSpriteName(name);
        // The button's normal sprite is changed along with the visible one; a button that restores
        // its normal sprite on a state change would otherwise undo the highlight.
        if (auto* button = sprite->GetGameObject().GetComponent<Ui::UIButton>())
            button->SetNormalSprite(name);
    }
    ShowPanel(uiActivitySignIn, *this, btnType == ButtonsTypeEnum::SignIn);
    ShowPanel(uiActivityLoginAward, *this, btnType == ButtonsTypeEnum::WeeklyLogin);
    ShowPanel(uiActivityGift, *this, btnType == ButtonsTypeEnum::GiftBag);
}

// The hint comes down on failure as well, and the panel is told of both outcomes. The award check
// is repeated only after a success.
void UIActivityAward::HandleActivitySignInResult(bool success)
{
    SetSignInInfo();
    HideHint();
    if (UIActivitySignIn* panel = uiActivitySignIn.Resolve(*this))
        panel->HandleActivitySignIn(success);
    if (success)
        UISystemTip::CheckActivityAward();
}

// Treats the new count as a push and not as an answer: it leaves the hint alone, so a request
// still under way keeps waiting.
void UIActivityAward::HandleSyncSignInCount()
{
    SetSignInInfo();
    if (UIActivitySignIn* panel = uiActivitySignIn.Resolve(*this))
        panel->HandleSyncActivityData();
    UISystemTip::CheckActivityAward();
}

// Maps a result to a dictionary id. 0 means there is no text for it, and the caller then sends an
// empty tip without a lookup.
int UIActivityAward::GiftResultText(GeneralOperationResult result)
{
    using R = GeneralOperationResult;
    switch (result) {
    case R::LC_Succeed:
        return 1152;
    case R::LC_Failure_Overflow:
        return 1156;
    case R::LC_Failure_Unknown:
        return 1153;
    case R::LC_Failure_Code_Used:
        return 1154;
    case R::LC_Failure_Code_Error:
        return 1155;
    default:
        return 0;
    }
}

void UIActivityAward::HandleExchangeGiftResult(GeneralOperationResult result, std::int32_t giftId)
{
    HideHint();
    const int text = GiftResultText(result);
    TopTip(text == 0 ? std::string() : Texts().GetDictString(text));
    if (result != GeneralOperationResult::LC_Succeed)
        return;
    // The award lists come from the gift table, not from the message. A success with an unknown
    // giftId therefore shows the tip but no award window.
    if (const GiftConfig* gift = GiftConfigProvider::Instance().GetDataById(giftId))
        ShowAward(gift->ItemIdList, gift->ItemNumList);
}

void UIActivityAward::HandleGetWeeklyReward(std::int32_t result)
{
    HideHint();
    // Here 0 is the success code, and every other value gets the same failure text. The login
    // panel is not called on failure, so it stays as it was.
    if (result != 0) {
        TopTip(Texts().GetDictString(c_WeeklyFailureText));
        return;
    }
    UISystemTip::CheckActivityAward();
    if (UIActivityLoginAward* panel = uiActivityLoginAward.Resolve(*this))
        panel->HandleGetReward();
}
