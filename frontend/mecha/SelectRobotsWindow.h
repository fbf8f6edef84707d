#pragma once
// The robot choice of a mecha battle: five choices, one per entry of the
// room's mecha list (the world's queued battle copy), shown after joining
// (with a delay) and at once after each death.  A tap on a living choice
// asks the world for that robot; the world's answer creates the mecha,
// which closes the window.  Dead and empty choices are derived from the
// list at every refresh, so a choice alive in a later list can be picked
// again.  A hall window on the engine's UI, layer Default; main thread only.

#include <array>
#include <span>

#include "Common/Foundation/Delegate.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Layer/RawImage.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "frontend/hallui/UIWindow.h"

struct MechaBattleChoice;

class SelectRobotsWindow : public UIWindow {
public:
    static constexpr int MaxRobotSlot = 5;
    static constexpr const char* c_DeadBackground = "Battle/dieRobotbg";
    static constexpr const char* c_LiveBackground = "Battle/selectRobot";

    // One choice, on the object "robots/robotItem" + index.
    class RobotView final : public Engine::Component {
    public:
        // Binds "bg", "bg/RawImage" (and its button), "bg/num", "bg/num/lv",
        // "bg/Dead" and "NoBuy"; the portrait is the hall's baked picture of
        // the battle position.
        void Init();
        // No entry: an empty choice; health below 1: a dead one. Either marks
        // the choice unpickable for the life of the template.
        void Refresh(const MechaBattleChoice* entry);
        void Onclick() const;

        int index = 0;
        bool robotDie = false;

        Engine::GameObject* Dead() const { return m_Dead.Get(); }
        Engine::GameObject* NotBuy() const { return m_NotBuy.Get(); }
        Ui::Image* Background() const { return m_Bg.Get(); }
        Ui::RawImage* Photo() const { return m_Photo.Get(); }
        Ui::Button* PhotoButton() const { return m_PhotoButton.Get(); }

    private:
        Engine::ObjectRef<Ui::RawImage> m_Photo;
        Engine::ObjectRef<Ui::Button> m_PhotoButton;
        Engine::ObjectRef<Ui::Image> m_Bg;
        Engine::ObjectRef<Engine::GameObject> m_Num;
        Engine::ObjectRef<Engine::GameObject> m_Dead;
        Engine::ObjectRef<Engine::GameObject> m_NotBuy;
    };

    std::span<const WidgetPath> WidgetPaths() const override;

    // A delay at or below 0 opens now; otherwise the window opens once the
    // delay has passed, a second delay restarting the wait.
    void Show(float delayTime);
    void Refresh();

    float delayTime() const { return _delayTime; }
    RobotView* Choice(int index) const;

protected:
    void OnInitMenu() override;
    void OnDestroyUIContainer() override;
    void OnOpened() override;
    void OnClosed() override;

private:
    // The wait of a delayed opening, stepped by the controller while the
    // window is closed.
    void StepDelay();
    void StopDelay();

    Ui::WidgetRef<Ui::RectTransform> m_Robot0;
    Ui::WidgetRef<Ui::RectTransform> m_Robot1;
    Ui::WidgetRef<Ui::RectTransform> m_Robot2;
    Ui::WidgetRef<Ui::RectTransform> m_Robot3;
    Ui::WidgetRef<Ui::RectTransform> m_Robot4;
    std::array<RobotView*, MaxRobotSlot> robotShows{};
    float _delayTime = 0.0f;
    bool m_Waiting = false;
    MyAction<> m_DelayStep;
};
