#pragma once
// The client version, keyed by its main number.

#include <string>

#include "Common/DataTable/IData.h"

class VersionConfig : public IData {
public:
    // A main number that is not a decimal integer cannot key the row: it is
    // reported with the file and row and ends the table's load.
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Key; }

    // "main-sub-step-date-greek".
    std::string GetVersionText() const;

    std::string m_MainNum = "1";
    std::string m_SubNum = "0";
    std::string m_StepNum = "0";
    std::string m_DateNum = "0";
    std::string m_GreekSymbols = "base";

private:
    int m_Key = 1;
};
