#pragma once
// One active impact on a character, held in the character's skill state.
// The impact logics keep no per-impact state of their own: everything they
// remember lives here, most of it in LogicDatas.

#include <cstdint>
#include <string>
#include <vector>

#include "Common/Foundation/TypedDataCollection.h"
#include "GameObjects/Skills/DynamicAttributes.h"

class ImpactLogicData;

class ImpactInfo {
public:
    int m_ImpactId = -1;
    int m_ImpactType = 0;  // 1 buff, 2 one-shot, 3 not counted as active
    int m_SkillId = -1;
    std::int64_t m_StartTime = 0;  // server milliseconds
    int m_ImpactDuration = 0;      // ms after m_StartTime
    int m_BuffDataId = 0;
    int m_ImpactSenderId = -1;
    bool m_IsActivated = false;
    float m_factor = 1;
    bool m_HasEffectApplyed = false;
    bool m_IsItemImpact = false;
    bool m_IsMarkToRemove = false;
    bool m_IsGfxControl = false;
    DynamicAttributes m_DynamicAttributes;
    std::vector<std::string> m_ImpactParams;
    TypedDataCollection LogicDatas;
    const ImpactLogicData* ConfigData = nullptr;
};
