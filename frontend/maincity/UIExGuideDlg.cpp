/*
 * Runs the ex-skill teaching step once the dialog's own fade tween has finished, choosing the
 * gesture by the role's hero id. The swordsman's branch hands over to a separate finger window,
 * which unlocks the game and closes this dialog itself. The assassin's branch is a small state
 * machine stepped by OnFrame: m_FingerPoint is the current point, m_FingerRest the time left on
 * it, and m_FingerEnding delays the close by one frame. Hiding the dialog resets that state and
 * restores a frozen time scale.
 */
#include "frontend/maincity/UIExGuideDlg.h"

#include <array>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/UICamera.h"
#include "Platform/Ui/UITweener.h"
#include "frontend/hud/SkillBar.h"
#include "frontend/maincity/UIBeginnerGuide.h"
#include "frontend/toolkitui/UIManager.h"

namespace {
constexpr const char* c_Window = "ExGuideDlg";
constexpr const char* c_GuideHand = "GuideHand";
constexpr const char* c_Finger = "ExFinger_jianshi";
}  // namespace

std::span<const WidgetPath> UIExGuideDlg::WidgetPaths() const
{
    static const std::array<WidgetPath, 1> s_Paths{
        Widget<&UIExGuideDlg::lblTeachWords>("lblTeachWords", WidgetNeed::Optional),
    };
    return s_Paths;
}

void UIExGuideDlg::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("SetTeachWords", &UIExGuideDlg::SetTeachWords);
    methods.Add("SetTweenAlphaDelay", &UIExGuideDlg::SetTweenAlphaDelayOf);
}

void UIExGuideDlg::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("duration_cike_finger", duration_cike_finger);
    fields.Read("ExGuideDlgTweenAlphaDelay_jianshi", ExGuideDlgTweenAlphaDelay_jianshi);
    fields.Read("ExGuideDlgTweenAlphaDelay_cike", ExGuideDlgTweenAlphaDelay_cike);
    std::vector<Engine::Vector3> points;
    // Points beyond the third are dropped, and with fewer than three the remaining entries keep
    // their earlier values.
    if (fields.Read("CikeFingerPos", points))
        for (std::size_t i = 0; i < points.size() && i < CikeFingerPos.size(); ++i)
            CikeFingerPos[i] = points[i];
}

void UIExGuideDlg::OnInit()
{
    if (auto* fade = GetGameObject().GetComponent<Ui::UITweener>())
        fade->OnFinished().Add([this] { Guarded("OnTweenFinished", [this] { OnTweenFinished(); }); });
}

void UIExGuideDlg::SetTeachWords(const std::string& text)
{
    if (Ui::UILabel* label = lblTeachWords.Resolve(*this))
        label->SetText(text);
}

void UIExGuideDlg::SetTweenAlphaDelay(UIHeroType hero)
{
    auto* fade = GetGameObject().GetComponent<Ui::UITweener>();
    if (!fade)
        return;
    // Any other hero id keeps the delay the tween already has.
    if (hero == UIHeroType::Jianshi)
        fade->SetDelay(ExGuideDlgTweenAlphaDelay_jianshi);
    else if (hero == UIHeroType::Cike)
        fade->SetDelay(ExGuideDlgTweenAlphaDelay_cike);
}

void UIExGuideDlg::OnTweenFinished()
{
    int hero = 0;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { hero = role.m_HeroId; }))
        return;
    if (hero == static_cast<int>(UIHeroType::Jianshi)) {
        ShowFinger_jianshi();
    } else if (hero == static_cast<int>(UIHeroType::Cike)) {
        ShowFinger_cike();
    } else {
        // No finger step for this hero: the battle must not stay frozen.
        SetLockFrame(false);
        OnFingerStepEnded();
    }
}

void UIExGuideDlg::ShowFinger_jianshi()
{
    UIManager& windows = UIManager::Instance();
    Engine::GameObject* finger = windows.TryGetWindowGameObject(c_Finger);
    // On the first use the window is only loaded; the replay below is for a finger window that
    // already exists.
    if (!finger) {
        windows.LoadWindowByName(c_Finger, Ui::UICamera::MainCamera());
        return;
    }
    // Shown again: its animation plays from the start.
    windows.ShowWindowByName(c_Finger);
    // A tween that has finished stands at its end, so it is rewound before it is played again.
    if (auto* tween = finger->GetComponentInChildren<Ui::UITweener>(true)) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void UIExGuideDlg::SetLockFrame(bool enable)
{
    if (SkillBar* bar = UIBeginnerGuide::FightSkillBar())
        bar->SetLockFrame(enable);
}

void UIExGuideDlg::ShowFinger_cike()
{
    SetLockFrame(false);
    UIManager& windows = UIManager::Instance();
    // The reference is kept between runs, so the hand is looked up or loaded only when none is
    // held or the held one is gone.
    if (!m_RumtimeGuideHand.Get()) {
        // The battle guide's hand when it is loaded already, else a new one.
        m_RumtimeGuideHand = windows.TryGetWindowGameObject(c_GuideHand);
        if (!m_RumtimeGuideHand.Get())
            m_RumtimeGuideHand = windows.LoadWindowByName(c_GuideHand, Ui::UICamera::MainCamera());
    }
    if (m_RumtimeGuideHand.Get())
        windows.ShowWindowByName(c_GuideHand);
    // With no hand to move, the routine skips its points and goes straight to the ending state, so
    // the dialog still closes on the next frame.
    if (!m_RumtimeGuideHand.Get()) {
        UIManager::Instance().HideWindowByName(c_GuideHand);
        m_FingerPoint = -1;
        m_FingerEnding = true;
        return;
    }
    MoveHandTo(0);
}

void UIExGuideDlg::MoveHandTo(int point)
{
    m_FingerPoint = point;
    m_FingerRest = duration_cike_finger;
    const Engine::Vector3& at = CikeFingerPos[static_cast<std::size_t>(point)];
    Engine::GameObject* hand = m_RumtimeGuideHand.Get();
    const Engine::Camera* camera = Ui::UICamera::MainCamera();
    // Without a hand or a camera only the move is skipped; the point still takes its full time.
    // The stored fractions scale to pixels: (0.5, 0.25) on a 1920 x 1080 screen gives (960, 270).
    if (hand && camera) {
        const Engine::Vector3 screen{at.x * static_cast<float>(Engine::Screen::Width()),
                                     at.y * static_cast<float>(Engine::Screen::Height()), 0.0f};
        hand->GetTransform().SetPosition(camera->ScreenToWorldPoint(screen));
    }
    // The countdown in OnFrame uses DeltaTime, which stands still at time scale 0, so the game is
    // unlocked again at each point.
    SetLockFrame(false);
}

void UIExGuideDlg::OnFrame()
{
    // Tested before the point, because the ending state is set together with point -1 and would
    // otherwise never be reached.
    if (m_FingerEnding) {
        EndFinger();
        return;
    }
    if (m_FingerPoint < 0)
        return;
    m_FingerRest -= Engine::Time::DeltaTime();
    if (m_FingerRest > 0.0f)
        return;
    // With three points and a duration of 1.0, the hand rests about a second each on points 0, 1
    // and 2; when the last runs out the hand is hidden, and the following frame closes the dialog.
    if (m_FingerPoint + 1 < c_FingerPointCount) {
        MoveHandTo(m_FingerPoint + 1);
        return;
    }
    UIManager::Instance().HideWindowByName(c_GuideHand);
    m_FingerPoint = -1;
    m_FingerEnding = true;
}

void UIExGuideDlg::EndFinger()
{
    // Cleared before the dialog is hidden, so the ending runs once.
    m_FingerEnding = false;
    OnFingerStepEnded();
}

void UIExGuideDlg::OnFingerStepEnded() { UIManager::Instance().HideWindowByName(c_Window); }

void UIExGuideDlg::OnHide()
{
    // Stops a routine cut short, so it does not resume at an old point when the dialog is shown
    // again.
    m_FingerPoint = -1;
    m_FingerEnding = false;
    // Closed or destroyed while the battle is frozen: the time comes back.
    if (Engine::Time::TimeScale() == 0.0f) {
        SetLockFrame(false);
        // SetLockFrame does nothing when there is no skill bar, so the time scale is also set
        // directly.
        Engine::Time::SetTimeScale(1.0f);
    }
}
