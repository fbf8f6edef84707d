#pragma once
// One particle effect and where it is mounted.

#include <string>
#include <vector>

#include "Common/DataTable/IData.h"

class EffectLogicData : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return EffectId; }

    int EffectId = -1;
    std::string EffectDescription;
    std::string EffectPath;  // effect template path
    float EffectDelay = 0.0f;
    float PlayTime = 0.0f;
    std::string MountPoint;
    std::string RelativePos = "0 0 0";
    bool RotateWithTarget = false;
    std::string RelativeRotation = "0 0 0";
    bool DelWithImpact = false;
    // Not read from the table.
    int ParamNum = 0;
    std::vector<std::string> ExtraParams;
};
