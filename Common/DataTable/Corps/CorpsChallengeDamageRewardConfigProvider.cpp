/*
 * Builds the damage reward provider on the first call and returns it on later ones.
 */
#include "Common/DataTable/Corps/CorpsChallengeDamageRewardConfigProvider.h"

CorpsChallengeDamageRewardConfigProvider& CorpsChallengeDamageRewardConfigProvider::Instance()
{
    static CorpsChallengeDamageRewardConfigProvider s_Instance;
    return s_Instance;
}
