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
