/*
 * Scores attribute values by dividing each by its base value and multiplying by its weight. With a
 * weight of 2 and a base value of 10, a value of 50 gives 2 x (50 / 10) = 10.
 */
#include "Common/DataTable/Character/AttributeScoreConfigProvider.h"

AttributeScoreConfigProvider& AttributeScoreConfigProvider::Instance()
{
    static AttributeScoreConfigProvider s_Instance;
    return s_Instance;
}

float AttributeScoreConfigProvider::GetAloneAttributeScore(AttributeScoreName name, float value) const
{
    if (value == 0.0f)
        return 0.0f;
    const AttributeScoreConfig* config = GetDataById(static_cast<int>(name));
    // Also keeps the division below from dividing by zero.
    if (!config || config->m_BaseValue == 0.0f)
        return 0.0f;
    return config->m_Score * (value / config->m_BaseValue);
}

float AttributeScoreConfigProvider::CalcAttributeScore(float ad, float adp) const
{
    return GetAloneAttributeScore(AttributeScoreName::AD, ad) + GetAloneAttributeScore(AttributeScoreName::ADP, adp);
}
