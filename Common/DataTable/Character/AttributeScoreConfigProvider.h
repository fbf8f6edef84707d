#pragma once
// The weights that turn attribute values into an attribute score.

#include "Common/DataTable/Character/AttributeScoreConfig.h"
#include "Common/DataTable/DataProvider.h"

class AttributeScoreConfigProvider : public DictionaryProvider<AttributeScoreConfig> {
public:
    static AttributeScoreConfigProvider& Instance();

    // Score weight x (value / base value); 0 for a value of 0, a base value
    // of 0, or an attribute without a row.
    float GetAloneAttributeScore(AttributeScoreName name, float value) const;
    // The scores of AD for ad and of ADP for adp, summed.
    float CalcAttributeScore(float ad, float adp) const;
};
