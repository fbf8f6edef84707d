#pragma once
// One corps magic book.

#include <string>
#include <vector>

#include "Common/DataTable/IData.h"

class MagicBookConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }

    int m_Id = 0;
    std::string m_Desc;
    // The package that the book grants.
    int m_PackageId = 0;
    std::string m_Icon;
    std::vector<int> m_PreviewList;
};
