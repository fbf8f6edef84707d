#pragma once
// The follow camera of one hero: height and distance per situation.

#include "Common/DataTable/IData.h"

class CameraConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return Id; }

    int Id = 0;  // hero id
    bool IsActive = false;
    int EnterBattleTime = 500;
    int LeaveBattleTime = 500;
    float HeightInMainCity = 0.0f;
    float DisInMainCity = 0.0f;
    float HeightInIdle = 0.0f;
    float DisInIdle = 0.0f;
    float HeightInCombat = 0.0f;
    float DisInCombat = 0.0f;
    float HeightInPlatformDefense = 0.0f;
    float DisInPlatformDefense = 0.0f;
};
