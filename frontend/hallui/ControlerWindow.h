#pragma once
// The battle overlay of the mecha mode, in the map layer under the other
// hall windows: the aim frame over the current target with its health bar,
// a trailing health bar and the distance, an aim cross at the target's
// height, a short pulse when the player hits the target, and the on-screen
// move control, shown only while a game runs.
//
// Each frame while it is open the window takes the target from the mecha
// windows' updater (IMechaWindows::CurrentTarget, main thread) and shows it
// (onTargetInfoUpdate), then steps the trailing bar and the hit pulse.  The
// global routing opens it, hides its move control and pulses it.  Closing
// ends a running pulse or trailing move and forgets the target, so the next
// opening starts clean.  Main thread only.

#include <cstdint>
#include <span>

#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/UIWindow.h"

class ControlerWindow : public UIWindow {
public:
    static constexpr std::int32_t c_NoActor = -1;

    UISortingLayer UILayer() const override { return UISortingLayer::MapUI; }
    std::span<const WidgetPath> WidgetPaths() const override;

    // Opens the window, with the move control shown only while the world
    // has a game running.
    void Show();
    void HidenMoveCtr();
    void HidenTarget();
    // Starts a hit pulse unless one runs.
    void OnHitTarget();
    // screenPos: the target's viewport point (x, y from 0 to 1; z the
    // distance value); bloodPct its health from 0 to 1.  maskPct is unused.
    void onTargetInfoUpdate(std::int32_t actorId, const Engine::Vector3& screenPos, float bloodPct, float maskPct);

    // ---- state, as the fields of the window ----
    float hit_start_Scale = 0.5f;
    float hit_end_Scale = 1.8f;
    float Max_Hit_Time = 0.2f;
    float maxupdateBloodTime = 0.3f;
    bool IsHitting() const { return hitTarget; }
    bool IsBloodMoving() const { return updateBlood; }
    std::int32_t LastActor() const { return lastActor; }

protected:
    void OnInitMenu() override;
    void OnClosed() override;
    void OnDestroyUIContainer() override;
    void OnFrame() override;

private:
    void StepBlood(float dt);
    void StepHit(float dt);
    void ShowDistance(float distance);
    void SetHitScale(float scale);
    void EndMotions();
    void Unbind();

    Ui::WidgetRef<Ui::RectTransform> m_TargetRect;
    Ui::WidgetRef<Ui::RectTransform> m_AimCross;
    Ui::WidgetRef<Ui::RectTransform> m_MovePanel;
    Ui::WidgetRef<Ui::Image> m_BloodBar;
    Ui::WidgetRef<Ui::Image> m_BloodEffectBar;
    Ui::WidgetRef<Ui::Text> m_DistanceText;
    Ui::WidgetRef<Ui::RectTransform> m_HitEffect;
    Ui::WidgetRef<Engine::Animation> m_ChangeTargetAnim;

    Engine::GameObject* targetRect = nullptr;
    Engine::GameObject* aimCross = nullptr;
    Engine::GameObject* movePanel = nullptr;
    Ui::Image* bloodBar = nullptr;
    Ui::Image* bloodEffectBar = nullptr;
    Ui::Text* distanceText = nullptr;
    Engine::GameObject* hitEffect = nullptr;
    Engine::Animation* changeTargetAnim = nullptr;

    bool hitTarget = false;
    float hitTargetTime = 0.0f;
    float _lastBlood = 1.0f;
    float _destBlood = 0.0f;
    bool updateBlood = false;
    float updateBloodTime = 0.0f;
    std::int32_t lastActor = c_NoActor;
    // The number the distance text shows, so an unchanged distance makes
    // no new text.
    std::int64_t m_ShownDistance = -1;
};
