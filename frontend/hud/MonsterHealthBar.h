#pragma once
// The health bars of the monster the player fights: SmallMonsterHealthBar,
// one bar for an ordinary monster, and MasterMonsterHealthBar, a strong
// monster's health in stacked layers, each drawn with its own sprite, with
// a counter of the layers left.  An update shows its bar (name, health as
// "cur/max", a shake) and hides the other; a bar hides itself after
// `waitTime` seconds of real time without updates.  A back bar keeps the
// health before the hit and drains by `bloodSpeed` a frame to the new one.
//
// Both bars sit on the battle HUD's object of the bars, each with its
// widgets under its own node ("Small/..." and "Master/..."); each links the
// other on the same object unless set.  The master bar's layer sprites are
// the children of "Master/View/Bloods" in order (index 0 is emptied last).
//
// The small bar takes "ge_small_monster_healthbar" (typed).  The master
// bar's "ge_master_monster_healthbar" comes only from story scripts and
// rooms, by name: its values are checked (four ints around a name: current, maximum,
// change, name, layers) and anything else is refused with one log line.
// Both subscribe when made and drop their subscriptions on
// "ge_ui_unsubscribe" and when destroyed.  Main thread.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/PublishSubscribeSystem.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UITweener.h"
#include "frontend/windows/WindowBase.h"

// What the two bars share: the view, the labels, the shake, the countdown
// and the back bar.
class MonsterHealthBar : public WindowBase {
public:
    void SetActive(bool visible);
    void SetName(const std::string& name);
    void SetHealthValueText(std::int32_t cur, std::int32_t max);
    void ShakeHealthBar();
    static void ActiveView(Engine::Transform* node, const Engine::Vector3& position);

    bool IsVisible() const;
    float Countdown() const { return countdown; }
    float ForeBloodValue() const { return foreBloodValue; }
    float BackBloodValue() const { return backBloodValue; }

    Ui::WidgetRef<Engine::Transform> healthBarView;
    Ui::WidgetRef<Ui::UIProgressBar> progressBar;
    Ui::WidgetRef<Ui::UISprite> backBlood;
    Ui::WidgetRef<Ui::UILabel> healthVal;
    Ui::WidgetRef<Ui::UILabel> nameValue;
    Ui::WidgetRef<Engine::Transform> tweens;
    float waitTime = 0.0f;
    float bloodSpeed = 0.008f;

protected:
    explicit MonsterHealthBar(float defaultWait)
        : WindowBase(WindowFamily::Hud)
        , waitTime(defaultWait)
    { }
    MonsterHealthBar(const MonsterHealthBar& other);

    void OnFrame() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;
    // Whether a countdown of this value still runs (the master bar runs it
    // down to 0, the small one while above 0).
    virtual bool CountdownRuns(float value) const = 0;

    float countdown = -1.0f;
    float foreBloodValue = 0.0f;
    float backBloodValue = 1.0f;

private:
    void StepBackBar();

    // The shake's tweens, listed into a kept list at each hit.
    std::vector<Ui::UITweener*> m_ShakeTweens;
};
