#pragma once
// Logic 1, the ordinary flinch: a hurt animation whose speed follows the
// animation and lock-frame curves, a push along the movement curve with the
// feet on the ground, effects on the lock-frame clock; it ends when the hurt
// animation has played through.

#include "GfxModule/Impact/AbstarctGfxImpactLogic.h"

class GfxImpactLogic_Stiffness final : public AbstarctGfxImpactLogic {
public:
    void StartImpact(ImpactLogicInfo& logicInfo) override;
    void Tick(ImpactLogicInfo& logicInfo) override;
    bool OnOtherImpact(int logicId, ImpactLogicInfo& logicInfo, bool isSameImpact) override;
    void UpdateEffect(ImpactLogicInfo& logicInfo) override;
    void StopImpact(ImpactLogicInfo& logicInfo) override;
    void OnInterrupted(ImpactLogicInfo& logicInfo) override;
    void UpdateMovement(ImpactLogicInfo& info, float deltaTime) override;

    // The hurt animation: one of the row's action list at random.
    static Animation_Type GetStiffnessAction(const ImpactLogicInfo& logicInfo);
};
