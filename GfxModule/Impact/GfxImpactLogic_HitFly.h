/*
 * Declares the throw reaction, whose states advance one at a time from Rising to StandUp, with the
 * progress of each throw kept in its record instead of the shared object.
 */
#pragma once
// Logic 2: thrown into the air along the movement curve under gravity, the
// character falls, lands, lies and stands up again.

#include "GfxModule/Impact/AbstarctGfxImpactLogic.h"

class GfxImpactLogic_HitFly final : public AbstarctGfxImpactLogic {
public:
    // Negative is downward; UpdateMovement hands it to CurveVelocity.
    static constexpr float Gravity = -30.0f;

    enum class HitFlyState : int { Rising = 0, Falling = 1, OnGround = 2, StandUp = 3 };

    struct HitFlyParams {
        HitFlyState ImpactState = HitFlyState::Rising;
        // A moment on the Now() clock, set on landing; the other times here are lengths in
        // seconds.
        float HitGroundTime = 0.0f;
        float OnGroundTime = 0.0f;
        float FallDownTime = 0.0f;
        float FallDownSpeed = 1.0f;
        float GetUpTime = 0.0f;
        float GetUpSpeed = 1.0f;
    };

    void StartImpact(ImpactLogicInfo& logicInfo) override;
    void Tick(ImpactLogicInfo& logicInfo) override;
    bool OnOtherImpact(int logicId, ImpactLogicInfo& logicInfo, bool isSameImpact) override;
    void StopImpact(ImpactLogicInfo& logicInfo) override;
    void OnInterrupted(ImpactLogicInfo& logicInfo) override;
    void UpdateMovement(ImpactLogicInfo& info, float deltaTime) override;

    static HitFlyParams& GetHitFlyParams(ImpactLogicInfo& logicInfo);
};
