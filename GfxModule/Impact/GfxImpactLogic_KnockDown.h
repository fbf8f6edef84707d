#pragma once
// Logic 3: thrown to the ground where it stands: a half-second fall, the
// landing clip and the lying time, then the get-up clip.

#include "GfxModule/Impact/AbstarctGfxImpactLogic.h"

class GfxImpactLogic_KnockDown final : public AbstarctGfxImpactLogic {
public:
    static constexpr float FallTime = 0.5f;

    enum class KnockDownState : int { Falling = 0, OnGround = 1, StandUp = 2 };

    struct KnockDownParams {
        KnockDownState ImpactState = KnockDownState::Falling;
        float HitGroundTime = 0.0f;
    };

    void StartImpact(ImpactLogicInfo& logicInfo) override;
    void Tick(ImpactLogicInfo& logicInfo) override;
    bool OnOtherImpact(int logicId, ImpactLogicInfo& logicInfo, bool isSameImpact) override;
    void StopImpact(ImpactLogicInfo& logicInfo) override;
    void OnInterrupted(ImpactLogicInfo& logicInfo) override;
    void UpdateMovement(ImpactLogicInfo& info, float deltaTime) override;

    static KnockDownParams& GetKnockDownParams(ImpactLogicInfo& logicInfo);
};
