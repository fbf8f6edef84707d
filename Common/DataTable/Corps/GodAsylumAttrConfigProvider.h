#pragma once
// The altar's attribute bonus steps, with the display text of a step.

#include <string>

#include "Common/DataTable/Corps/GodAsylumAttrConfig.h"
#include "Common/DataTable/DataProvider.h"

class GodAsylumAttrConfigProvider : public DictionaryProvider<GodAsylumAttrConfig> {
public:
    // The game's one instance; tests make their own.
    static GodAsylumAttrConfigProvider& Instance();

    // The row of a bonus step, or none.
    const GodAsylumAttrConfig* GetConfigById(int id) const { return GetDataById(id); }
    // The number of bonus steps.
    int Count() const { return GetCount(); }

    // The text the altar window shows for a step: each fixed bonus above 0 as
    // its attribute label (string dictionary), "+" and the value, two to a
    // line (" " after the first of a pair, "\n" after the second); the two
    // percentage attributes are written times 100 with "%".  Bonuses relative
    // to a reference are not shown.  "" for an index without a row.
    std::string GetAttrStr(int index) const;
};
