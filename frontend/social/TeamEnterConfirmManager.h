#pragma once
// The enter-battle confirmation, the window "TeamEnterConfirm": the scene the
// team is about to enter, each member's slot with its ready state, and the
// player's confirm and cancel buttons.  The toolkit root shows it on the
// first prepare-state push.  While the player has not answered, 20 s of
// real time count down; at the end the window sends ready itself, once per
// showing.  A push naming a refusing member closes it with a tip that names
// the first one.  Subscribed while shown.  Main thread.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "frontend/windows/WindowBase.h"

class TeamEnterConfirmManager : public WindowBase {
public:
    static constexpr const char* c_WindowName = "TeamEnterConfirm";
    static constexpr float c_WaitTime = 20.0f;
    static constexpr int c_SlotCount = 3;

    TeamEnterConfirmManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    TeamEnterConfirmManager(const TeamEnterConfirmManager& other);

    std::span<const WidgetPath> WidgetPaths() const override;

    void HandlePrepareState();
    void RefreshUI();
    void OnClickOk();
    void OnClickCancel();

    bool CountingDown() const { return m_Counting; }
    float WaitTime() const { return waitTime; }

    Ui::WidgetRef<Ui::UILabel> instanceName;
    Ui::WidgetRef<Engine::Transform> memberGO1;
    Ui::WidgetRef<Engine::Transform> memberGO2;
    Ui::WidgetRef<Engine::Transform> memberGO3;
    Ui::WidgetRef<Ui::UIProgressBar> countDownBar;
    Ui::WidgetRef<Ui::UILabel> countDownLabel;
    Ui::WidgetRef<Engine::Transform> waitContainer;
    Ui::WidgetRef<Engine::Transform> prepareContainer;
    Ui::WidgetRef<Ui::UIButton> okButton;
    Ui::WidgetRef<Ui::UIButton> cancelButton;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    struct MemberStruct {
        Engine::ObjectRef<Engine::GameObject> member;
    };

    void StartCountDown();
    void ShowCountDown();
    void SetContainerActive(Ui::WidgetRef<Engine::Transform>& container, bool active);

    std::vector<MemberStruct> members;
    float waitTime = c_WaitTime;
    bool m_Counting = false;
    // Real seconds since the count-down started.
    double m_Elapsed = 0.0;
};
