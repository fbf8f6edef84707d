#pragma once
// The ex-skill guide dialog "ExGuideDlg": it fades in with a teaching text
// while the battle is frozen, then shows the gesture.  The swordsman gets
// the animated finger window "ExFinger_jianshi"; the assassin gets the guide
// hand moving through three screen points (fractions of the screen), one
// `duration_cike_finger` of game time each.  A hero other than those two is
// unlocked when the fade-in ends, so no role stays frozen.  The dialog
// closes when its finger step ends, and gives the time back when it is
// destroyed while frozen.  Main thread.
//
// Widgets: "lblTeachWords" (optional).  The fade-in is the window's own
// tween.  Template fields: "duration_cike_finger",
// "ExGuideDlgTweenAlphaDelay_jianshi", "ExGuideDlgTweenAlphaDelay_cike",
// "CikeFingerPos" (three points).

#include <array>
#include <span>
#include <string>

#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/windows/WindowBase.h"

enum class UIHeroType : int { Jianshi = 1, Cike = 2 };

class UIExGuideDlg : public WindowBase {
public:
    static constexpr int c_FingerPointCount = 3;

    UIExGuideDlg()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UIExGuideDlg(const UIExGuideDlg& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;
    // The skill bar (a lower folder) fills the dialog by message: the words,
    // and the fade's delay by hero id.
    static void DeclareMethods(Engine::MethodTable& methods);

    void SetTeachWords(const std::string& text);
    void SetTweenAlphaDelay(UIHeroType hero);
    void SetTweenAlphaDelayOf(int hero) { SetTweenAlphaDelay(static_cast<UIHeroType>(hero)); }
    void OnTweenFinished();
    void ShowFinger_cike();
    // Locks (time scale 0) or unlocks the game through the battle HUD's skill bar.
    void SetLockFrame(bool enable);
    // The finger step ended: the dialog closes.
    void OnFingerStepEnded();

    // The point of the assassin's routine, -1 when it does not run.
    int FingerPoint() const { return m_FingerPoint; }

    Ui::WidgetRef<Ui::UILabel> lblTeachWords;
    float duration_cike_finger = 1.0f;
    float ExGuideDlgTweenAlphaDelay_jianshi = 5.0f;
    float ExGuideDlgTweenAlphaDelay_cike = 5.0f;
    std::array<Engine::Vector3, c_FingerPointCount> CikeFingerPos{};

protected:
    void OnInit() override;
    void OnFrame() override;
    void OnHide() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    void ShowFinger_jianshi();
    void MoveHandTo(int point);
    void EndFinger();

    Engine::ObjectRef<Engine::GameObject> m_RumtimeGuideHand;
    int m_FingerPoint = -1;
    float m_FingerRest = 0.0f;
    // One frame's wait before the routine ends.
    bool m_FingerEnding = false;
};
