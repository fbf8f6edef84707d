#pragma once
// One AI action (a skill, for example) with the conditions under which it
// may start and how long it may last.  A range bound of 0 or less leaves
// that side of its range open.

#include <string>

#include "Common/DataTable/IData.h"

class AiActionConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return Id; }

    int Id = 0;
    int AiActionType = 1;  // 4 is a skill action
    // For a skill action an int list of skill ids; -n names combo row n.
    std::string ActionParam;
    float DisMin = -1.0f;
    float DisMax = -1.0f;
    float TargetHpMin = -1.0f;
    float TargetHpMax = -1.0f;
    float SelfHpMin = -1.0f;
    float SelfHpMax = -1.0f;
    float Cooldown = -1.0f;
    float Weight = 0.0f;
    float LastTime = 0.0f;
    bool CanInterrupt = false;
};
