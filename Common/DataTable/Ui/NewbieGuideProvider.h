#pragma once
// The newbie guide steps, by id.

#include <vector>

#include "Common/DataTable/DataProvider.h"
#include "Common/DataTable/Ui/NewbieGuideConfig.h"

class NewbieGuideProvider : public DictionaryProvider<NewbieGuideConfig> {
public:
    // The game's one instance; tests make their own.
    static NewbieGuideProvider& Instance();

    // A new list of every step in file order; the caller may change the
    // list, not the rows.
    std::vector<const NewbieGuideConfig*> GetAllConfig() const;
};
