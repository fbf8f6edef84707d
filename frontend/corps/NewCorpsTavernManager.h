#pragma once
// The corps tavern window "Tavern".  At each showing it hears the tavern's
// result again (its receipts replaced, never added to), asks whether the
// tavern is open, and opens with its scale tween.  An open tavern counts its
// time down in minutes and seconds ("05 : 09"); past 00 : 00 it reads
// "-- : --" and counts as closed.  The state labels swap drawing depths.
// Closing plays the tween backwards and hides the window 0.3 s later.
// Main thread.

#include <cstdint>
#include <span>

#include "Platform/Ui/TweenScale.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIWidget.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class NewCorpsTavernManager final : public WindowBase {
public:
    static constexpr const char* c_WindowName = "Tavern";
    static constexpr int c_FrontDepth = 16;
    static constexpr int c_BackDepth = -1;
    static constexpr float c_CloseDelay = 0.3f;

    NewCorpsTavernManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewCorpsTavernManager(const NewCorpsTavernManager& other)
        : WindowBase(other)
        , scale(other.scale)
        , CloseButton_(other.CloseButton_)
        , EnterInButton(other.EnterInButton)
        , openingLabel(other.openingLabel)
        , closingLabel(other.closingLabel)
        , timer(other.timer)
        , pNumber(other.pNumber)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    void SetTime(std::int32_t m, std::int32_t s);
    void TavernExpCallBack(std::int32_t time, std::int32_t pCount, bool isOpen);
    void CloseMe();
    void EnterInClick() { }
    void UnSubscribe() { DropSubscriptions(); }

    bool IsOpen() const { return isOpen; }
    std::int32_t Minute() const { return minute; }
    std::int32_t Second() const { return second; }

    Ui::WidgetRef<Ui::TweenScale> scale;
    Ui::WidgetRef<Ui::UIButton> CloseButton_;
    Ui::WidgetRef<Ui::UIButton> EnterInButton;
    Ui::WidgetRef<Ui::UIWidget> openingLabel;
    Ui::WidgetRef<Ui::UIWidget> closingLabel;
    Ui::WidgetRef<Ui::UILabel> timer;
    Ui::WidgetRef<Ui::UILabel> pNumber;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;

private:
    void OrderStateLabels(bool open);
    void ShowTime();

    bool isOpen = false;
    std::int32_t minute = 29;
    std::int32_t second = 59;
    float currtimer = 1.0f;
    // Seconds until a close hides the window; below 0 while none is under way.
    float m_CloseIn = -1.0f;
    bool m_AskOnFrame = false;
    // What the timer label shows, so a frame writes only a change.
    std::int32_t m_ShownMinute = -2;
    std::int32_t m_ShownSecond = -2;
};
