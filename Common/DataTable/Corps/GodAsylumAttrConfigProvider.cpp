/*
 * Builds the display text of an altar bonus step by walking a fixed table of attributes. Each
 * table entry pairs a getter of the step's attribute data with a label id and a percent flag, so
 * GetAttrStr needs no code per attribute. Table order is display order.
 */
#include "Common/DataTable/Corps/GodAsylumAttrConfigProvider.h"

#include <array>

#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/Format.h"

namespace {

struct ShownAttr {
    // GetAttrStr calls each getter with the same two arguments, so an attribute can join the table
    // only with this signature.
    float (AttrDataConfig::*m_Getter)(float, int) const;
    int m_TextId;
    bool m_IsPercent;
};

// The attributes of the display text, in the order shown, with the ids of
// their labels in the string dictionary.
constexpr std::array<ShownAttr, 18> c_ShownAttrs = {{
    {&AttrDataConfig::GetAddHpMax, 600, false},
    {&AttrDataConfig::GetAddEpMax, 601, false},
    {&AttrDataConfig::GetAddAd, 602, false},
    {&AttrDataConfig::GetAddADp, 603, false},
    {&AttrDataConfig::GetAddMDp, 604, false},
    {&AttrDataConfig::GetAddCri, 605, true},
    {&AttrDataConfig::GetAddPow, 606, true},
    {&AttrDataConfig::GetAddBackHitPow, 607, false},
    {&AttrDataConfig::GetAddCrackPow, 608, false},
    {&AttrDataConfig::GetAddHpRecover, 609, false},
    {&AttrDataConfig::GetAddEpRecover, 610, false},
    {&AttrDataConfig::GetAddSpd, 611, false},
    {&AttrDataConfig::GetAddFireDam, 612, false},
    {&AttrDataConfig::GetAddFireErd, 613, false},
    {&AttrDataConfig::GetAddIceDam, 614, false},
    {&AttrDataConfig::GetAddIceErd, 615, false},
    {&AttrDataConfig::GetAddPoisonDam, 616, false},
    {&AttrDataConfig::GetAddPoisonErd, 617, false},
}};

}  // namespace

GodAsylumAttrConfigProvider& GodAsylumAttrConfigProvider::Instance()
{
    static GodAsylumAttrConfigProvider s_Instance;
    return s_Instance;
}

std::string GodAsylumAttrConfigProvider::GetAttrStr(int index) const
{
    const GodAsylumAttrConfig* config = GetConfigById(index);
    if (!config)
        return {};
    const StrDictionaryProvider& labels = StrDictionaryProvider::Instance();
    std::string text;
    int shown = 1;
    for (const ShownAttr& attr : c_ShownAttrs) {
        // Reference value and level 0: only fixed bonuses have a value.
        const float value = (config->m_AttrData.*attr.m_Getter)(0.0f, 0);
        // Written as a negation so that a NaN is skipped along with zero and negative values.
        if (!(value > 0.0f))
            continue;
        text += labels.GetDictString(attr.m_TextId);
        text += '+';
        if (attr.m_IsPercent) {
            // Percentages are stored as fractions: 0.25 is passed on as 25.
            text += ToText(value * 100.0f);
            text += '%';
        } else {
            text += ToText(value);
        }
        // Skipped attributes do not advance shown, so pairs stay full: three bonuses end in space,
        // newline, space.
        text += shown % 2 == 1 ? ' ' : '\n';
        ++shown;
    }
    return text;
}
