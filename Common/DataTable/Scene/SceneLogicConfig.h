#pragma once
// One scene logic of a scene.

#include <optional>
#include <string>
#include <vector>

#include "Common/DataTable/IData.h"

class SceneLogicConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }

    int m_Id = 0;
    int m_LogicId = 0;  // kind of scene logic
    bool m_IsClient = false;
    bool m_IsServer = false;
    int m_ParamNum = 0;
    // "Param0" to "Param" + (m_ParamNum - 1); none when m_ParamNum is 0 or less.
    std::optional<std::vector<std::string>> m_Params;
};
