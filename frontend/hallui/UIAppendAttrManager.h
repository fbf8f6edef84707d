#pragma once
// The attribute bonus lines of the partner windows: a dictionary text, "+"
// and the bonus.  Main thread only.

#include <string>
#include <vector>

class UIAppendAttrManager {
public:
    static UIAppendAttrManager& Instance();

    // The bonus lines of a property: none for any property (the partner
    // windows show no lines).
    std::vector<std::string> GetAppendProperty(int propertyId) const;
    // Appends "<text of dict_id>+<value rounded down>" to attrList when the
    // list is present and value is not 0.
    void FormatAbsoluteAppendAttr(float value, int dict_id, std::vector<std::string>* attrList) const;
    // Appends "<text of dict_id>+<value × 100>%" likewise, the percentage in
    // a float's default text.
    void FormatPercentAppendAttr(float value, int dict_id, std::vector<std::string>* attrList) const;
};
