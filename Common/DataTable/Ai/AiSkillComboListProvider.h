/*
 * Gives access to the skill combinations by their positive id, with lookup inherited from
 * DictionaryProvider.
 */
#pragma once
// The AI skill combinations.

#include "Common/DataTable/Ai/AiSkillComboList.h"
#include "Common/DataTable/DataProvider.h"

class AiSkillComboListProvider : public DictionaryProvider<AiSkillComboList> {
public:
    static AiSkillComboListProvider& Instance();
};
