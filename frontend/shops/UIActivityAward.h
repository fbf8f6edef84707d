#pragma once
// The welfare window ("ActivityAward"): four tabs over three panels (the
// monthly sign-in calendar, the weekly login rewards, the gift-code
// exchange; the online-reward tab shows none of them) and three labels with
// this month's sign-ins, the month and the sign-ins left.  It asks the lobby
// to sign in, to redeem a gift code and for the weekly reward, each behind
// the waiting overlay, which the answer hides; a lost answer hides it after
// a time-out, and so does closing the window.  Rewards show in the shared
// pop-up "TaskAward".  The results are subscribed from the first showing
// until the window goes.  Main thread only.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

enum class GeneralOperationResult : int;
class UIActivityGift;
class UIActivityLoginAward;
class UIActivitySignIn;

enum class ButtonsTypeEnum : int { SignIn = 0, WeeklyLogin = 1, GiftBag = 2, OnlineReward = 3 };

class UIActivityAward final : public WindowBase {
public:
    static constexpr const char* c_WindowName = "ActivityAward";
    static constexpr const char* HighLight = "biao-qian-an-niu2";
    static constexpr const char* AshLight = "biao-qian-an-niu1";
    static constexpr int c_TabCount = 4;
    static constexpr int c_SignInCountText = 1160;
    static constexpr int c_MonthText = 1161;
    static constexpr int c_WeeklyFailureText = 1164;
    // A request whose answer has not come in this many seconds (real time)
    // gives up waiting: the overlay goes.
    static constexpr float c_AnswerTimeout = 10.0f;

    UIActivityAward()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UIActivityAward(const UIActivityAward& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void SetSignInInfo();
    void SetButtonsState(ButtonsTypeEnum btnType);
    void OnSignInBtnClick() { SetButtonsState(ButtonsTypeEnum::SignIn); }
    void OnLoginRewardClick() { SetButtonsState(ButtonsTypeEnum::WeeklyLogin); }
    void OnGiftBtnClick() { SetButtonsState(ButtonsTypeEnum::GiftBag); }
    void OnOnlineRewardBtnClick() { SetButtonsState(ButtonsTypeEnum::OnlineReward); }
    void OnCloseButtonClick();

    void HandleActivitySignInResult(bool success);
    void HandleSyncSignInCount();
    void HandleExchangeGiftResult(GeneralOperationResult result, std::int32_t giftId);
    void HandleGetWeeklyReward(std::int32_t result);

    // The dictionary text a gift code result shows; 0 for the empty text.
    static int GiftResultText(GeneralOperationResult result);
    // Shows the waiting overlay, then sends: the request of a part of the
    // window, which then waits for the answer.
    static void SendRequest(const Engine::Component& from, const std::function<void()>& send);
    // The reward pop-up "TaskAward" with these items.
    static void ShowAward(const std::vector<int>& items, const std::vector<int>& nums);
    // A floating tip at the top of the screen.
    static void TopTip(const std::string& text);

    bool WaitingForAnswer() const { return m_AskedAt >= 0.0f; }

    Ui::WidgetRef<Ui::UILabel> lblSignInCountThisMonth;
    Ui::WidgetRef<Ui::UILabel> lblLeftSignInCount;
    Ui::WidgetRef<Ui::UILabel> lblMonthTitle;
    // spSelectArr, by ButtonsTypeEnum.
    Ui::WidgetRef<Ui::UISprite> spSelectSignIn;
    Ui::WidgetRef<Ui::UISprite> spSelectWeeklyLogin;
    Ui::WidgetRef<Ui::UISprite> spSelectGiftBag;
    Ui::WidgetRef<Ui::UISprite> spSelectOnlineReward;
    Ui::WidgetRef<UIActivitySignIn> uiActivitySignIn;
    Ui::WidgetRef<UIActivityGift> uiActivityGift;
    Ui::WidgetRef<UIActivityLoginAward> uiActivityLoginAward;
    Ui::WidgetRef<Ui::UIButton> btnClose;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;

private:
    Ui::UISprite* TabSprite(int index);
    void Waiting();
    // The answer came, or waiting is given up: the overlay goes.
    void HideHint();

    float m_AskedAt = -1.0f;
};
