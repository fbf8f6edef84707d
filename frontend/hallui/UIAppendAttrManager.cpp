/*
 * Builds bonus lines from a dictionary text and a float and appends them to the caller's list.
 * Both formatters skip a zero or NaN value and a null list, leaving the list as it was.
 */
#include "frontend/hallui/UIAppendAttrManager.h"

#include <cmath>
#include <limits>

#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/Format.h"

namespace {

// Above the smallest positive float: anything but 0 (and NaN).
bool IsBonus(float value) { return std::fabs(value) > std::numeric_limits<float>::denorm_min(); }

}

UIAppendAttrManager& UIAppendAttrManager::Instance()
{
    static UIAppendAttrManager s_Instance;
    return s_Instance;
}

std::vector<std::string> UIAppendAttrManager::GetAppendProperty(int propertyId) const
{
    (void)propertyId;
    return {};
}

void UIAppendAttrManager::FormatAbsoluteAppendAttr(float value, int dict_id, std::vector<std::string>* attrList) const
{
    if (!IsBonus(value) || !attrList)
        return;
    // A double keeps every whole float exactly; F0 writes it without a point.
    const double whole = std::floor(static_cast<double>(value));
    // The floor goes towards minus infinity: 12.9 is written as 12 and -2.5 as -3.
    attrList->push_back(StringFormat("{0}+{1:F0}", StrDictionaryProvider::Instance().GetDictString(dict_id), whole));
}

void UIAppendAttrManager::FormatPercentAppendAttr(float value, int dict_id, std::vector<std::string>* attrList) const
{
    if (!IsBonus(value) || !attrList)
        return;
    // The value is a fraction of one: 0.25 gives 25, written as +25%.
    const float percent = value * 100.0f;
    attrList->push_back(StringFormat("{0}+{1}%", StrDictionaryProvider::Instance().GetDictString(dict_id), percent));
}
