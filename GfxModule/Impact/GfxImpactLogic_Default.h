#pragma once
// Logic 0: shows the impact's effects for the impact's time and nothing else;
// it gives way to every impact asked about it.

#include "GfxModule/Impact/AbstarctGfxImpactLogic.h"

class GfxImpactLogic_Default final : public AbstarctGfxImpactLogic {
public:
    void StartImpact(ImpactLogicInfo& logicInfo) override;
    void Tick(ImpactLogicInfo& logicInfo) override;
    bool OnOtherImpact(int logicId, ImpactLogicInfo& logicInfo, bool isSameImpact) override;
    void StopImpact(ImpactLogicInfo& logicInfo) override;
    void OnInterrupted(ImpactLogicInfo& logicInfo) override;
};
