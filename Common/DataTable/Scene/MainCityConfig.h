#pragma once
// One entry of the main-city map.

#include <string>

#include "Common/DataTable/IData.h"

class MainCityConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_SceneId; }

    int m_SceneId = 0;
    std::string m_Name;
    std::string m_Discribe;
    std::string m_ChapterName1;
    std::string m_ChapterName2;
    int m_Level = -1;  // level required
};
