#pragma once
// The member options pop-up, the window "NewCorpsMemeberOption", opened by
// the member list beside a tapped member.  It shows the actions the
// player's own title allows on that member (make leader, vice leader or
// ordinary member, expel; a higher rank than the member's is needed for all
// but make leader, which is never offered on the leader) and places its
// frame beside the tap so that it stays on the screen.  Make leader asks
// for the typed key first (the key dialog); the others send at once.
// Every action hides the pop-up; the member list shows the results.
// Holds no subscription.  Main thread.

#include <span>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UIWidget.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class RoleInfo;

class NewCorpsMemberOptionManager : public WindowBase {
public:
    static constexpr const char* c_WindowName = "NewCorpsMemeberOption";
    static constexpr int c_HandOverText = 1724;
    static constexpr int c_HandOverKey = 1725;

    // The screen in the toolkit's virtual pixels.
    struct ScreenSize {
        int Width = 0;
        int Height = 0;
    };

    NewCorpsMemberOptionManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewCorpsMemberOptionManager(const NewCorpsMemberOptionManager& other)
        : WindowBase(other)
        , optionWindow(other.optionWindow)
        , background(other.background)
        , setLeaderButton(other.setLeaderButton)
        , setViceLeaderButton(other.setViceLeaderButton)
        , setNormalButton(other.setNormalButton)
        , quitCorpsButton(other.quitCorpsButton)
        , grid(other.grid)
        , offsetHeight(other.offsetHeight)
        , offsetWidth(other.offsetWidth)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    // hitPoint: the world point of the tap.
    void Init(const Engine::Vector3& hitPoint, const CorpsMemberInfo& info);
    void InitButton();
    void SetWindowPostion(const Engine::Vector3& hitPoint);
    // The frame's centre for a tap at the local point.
    Engine::Vector3 GetWindowPosition(const Engine::Vector3& point);
    Engine::Vector3 GetWindowPosition(const Engine::Vector3& point, ScreenSize screen);
    ScreenSize GetUIScreen() const;
    void SetJurisdiction(const CorpsMemberInfo& info, const RoleInfo& role);

    // The placement both option components share: the frame's centre (half
    // width hw, half height hh) for a tap at the local point, left of it and
    // above it when that fits on the screen, else left and below, right and
    // above, right and below.
    static Engine::Vector3 PlaceFrame(const Engine::Vector3& point, int hw, int hh, ScreenSize screen, int offsetX,
                                      int offsetY);
    // The screen in the virtual pixels of the UI root above the component
    // (0 by 0 without one).
    static ScreenSize UIScreenOf(const Engine::Component& owner);

    const CorpsMemberInfo& MemberInfo() const { return memberInfo; }

    Ui::WidgetRef<Ui::UIWidget> optionWindow;
    Ui::WidgetRef<Ui::UIButton> background;
    Ui::WidgetRef<Ui::UIButton> setLeaderButton;
    Ui::WidgetRef<Ui::UIButton> setViceLeaderButton;
    Ui::WidgetRef<Ui::UIButton> setNormalButton;
    Ui::WidgetRef<Ui::UIButton> quitCorpsButton;
    Ui::WidgetRef<Ui::UIGrid> grid;
    int offsetHeight = 70;
    int offsetWidth = 0;

protected:
    void OnInit() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    void OnSetLeader();
    void Appoint(LegionTitle title);
    void OnKickout();
    void Hide();

    CorpsMemberInfo memberInfo;
};

// The lighter option component: the same frame, background and buttons and
// the same placement (without a grid), and no member, rights or requests.
// A tap on the background hides the pop-up; a tap on make leader shows the
// key dialog "NewCorpsDialog" as it stands and hides the pop-up.  Nothing
// else is bound.
class NewCorpsMemeberOptionManager : public WindowBase {
public:
    using ScreenSize = NewCorpsMemberOptionManager::ScreenSize;

    NewCorpsMemeberOptionManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewCorpsMemeberOptionManager(const NewCorpsMemeberOptionManager& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void SetWindowPostion(const Engine::Vector3& hitPoint);
    Engine::Vector3 GetWindowPosition(const Engine::Vector3& point);
    Engine::Vector3 GetWindowPosition(const Engine::Vector3& point, ScreenSize screen);
    ScreenSize GetUIScreen() const { return NewCorpsMemberOptionManager::UIScreenOf(*this); }

    Ui::WidgetRef<Ui::UIWidget> optionWindow;
    Ui::WidgetRef<Ui::UIButton> background;
    Ui::WidgetRef<Ui::UIButton> setChatButton;
    Ui::WidgetRef<Ui::UIButton> addFriendButton;
    Ui::WidgetRef<Ui::UIButton> setLeaderButton;
    Ui::WidgetRef<Ui::UIButton> setViceLeaderButton;
    Ui::WidgetRef<Ui::UIButton> setNormalButton;
    Ui::WidgetRef<Ui::UIButton> quitCorpsButton;
    int offsetHeight = 70;
    int offsetWidth = 0;

protected:
    void OnInit() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;
};
