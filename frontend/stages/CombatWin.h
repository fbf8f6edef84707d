#pragma once
// The card turn ("CombatWin"), the first result window of a won
// single-player stage: "ge_turnover_card" brings the prize, the window
// shows four face-down cards and gives the player 15 seconds to pick one
// (card "0" otherwise).  The picked card turns and shows the prize, the
// others turn 0.8 s later and show the stage's other rewards, and the window
// closes (m_DelayTimeToMaincity seconds later, or 1 s after the button once
// a card is picked) with "ge_ui_show_victory_panel".  One close per card
// turn: whichever of the button and the turn of the others starts it first,
// the other starts none.  A card click before the cards are in place
// (SetPositionOk) is ignored.
//
// Template fields: "goEffectTitle", "cardEffect" (effect template paths),
// "m_DelayTimeToMaincity", "dealSeconds" (the deal's length, after which
// the cards are in place).  Main thread.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Routine.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class MethodTable;
}

class CombatWin : public WindowBase {
public:
    static constexpr int c_CardCount = 4;
    static constexpr float c_PickSeconds = 16.0f;
    static constexpr float c_OthersDelay = 0.8f;
    static constexpr int c_UnknownItem = 101001;
    static constexpr int c_ExtractText = 136;

    CombatWin()
        : WindowBase(WindowFamily::Toolkit)
    { }
    CombatWin(const CombatWin& other) = default;

    static void DeclareMethods(Engine::MethodTable& methods);
    std::span<const WidgetPath> WidgetPaths() const override;

    void GetPrize(int id, int num);
    void SetPositionOk();
    void TweenPotationHalfOK();
    void ButtonClick();
    void CardClick(Engine::GameObject* card);
    void SetInfo(int which, int id, int num);
    void TitleEffect();
    void DestroyEffect();

    Engine::GameObject* Card(int index) const;
    int Picked() const { return Clickwhich; }
    bool IsPositionOk() const { return positionOK; }
    bool IsClosing() const { return m_CloseStarted; }

    Ui::WidgetRef<Ui::UILabel> timelabel;
    Ui::WidgetRef<Ui::UILabel> extractNum;
    Ui::WidgetRef<Ui::UIButton> button;

    std::string goEffectTitle;
    std::string cardEffect;
    float m_DelayTimeToMaincity = 3.0f;
    float dealSeconds = 0.5f;

protected:
    void OnInit() override;
    void OnFrame() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    Engine::Routine DelayForTurnedCard();
    Engine::Routine ReturnToMainCity(float waitTime);
    void StartClose(float waitTime);
    void PlayEffect(Engine::GameObject* card);
    void PlayTurn(Engine::GameObject* card, int tween);
    void FillOthers();
    void ShowRemaining(int remaining);

    // Where the template lays each card out: the deal moves the cards there
    // from the pile they start in.
    std::array<Engine::Vector3, c_CardCount> m_DealtPositions{};
    Engine::ObjectRef<Engine::GameObject> runtimeEffect;
    Engine::ObjectRef<Engine::GameObject> cloneEffect;
    bool effectPlay = true;
    bool positionOK = false;
    int Clickwhich = -1;
    float time = 0.0f;
    int prizeid = 0;
    int prizecount = 0;
    bool firstclicked = false;
    bool firsthalfed = false;
    bool firstsetall = true;
    bool m_CloseStarted = false;
    int m_LastShown = -1;
};
