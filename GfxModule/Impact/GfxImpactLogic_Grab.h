#pragma once
// Logic 4: holds a seized character in its grabbed pose until the logic
// ends the grab; refuses every reaction asked about it.

#include "GfxModule/Impact/AbstarctGfxImpactLogic.h"

class GfxImpactLogic_Grab final : public AbstarctGfxImpactLogic {
public:
    void StartImpact(ImpactLogicInfo& logicInfo) override;
    void Tick(ImpactLogicInfo& logicInfo) override;
    bool OnOtherImpact(int logicId, ImpactLogicInfo& logicInfo, bool isSameImpact) override;
    void StopImpact(ImpactLogicInfo& logicInfo) override;
    void OnInterrupted(ImpactLogicInfo& logicInfo) override;
};
