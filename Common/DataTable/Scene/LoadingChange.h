#pragma once
// One loading-screen entry: a background (ids 1 and 2) or, with the name
// "no", the tip of the scene whose id it has.

#include <string>

#include "Common/DataTable/IData.h"

class LoadingChange : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }

    int m_Id = 0;
    std::string m_Name;
    std::string m_Path;  // background picture
    std::string m_Note;
    int m_strId = 0;  // tip text in the string dictionary
};
