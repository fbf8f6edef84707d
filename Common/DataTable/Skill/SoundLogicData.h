#pragma once
// One sound group of the skill system: up to six sound assets.

#include <string>
#include <vector>

#include "Common/DataTable/IData.h"

class SoundLogicData : public IData {
public:
    static constexpr int c_SoundNum = 6;

    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return SoundId; }

    int SoundId = -1;
    std::string SoundDescription;
    // "Sound0" to "Sound5", "" for each missing or empty cell.
    std::vector<std::string> m_SoundList = std::vector<std::string>(c_SoundNum);
    int ParamNum = 0;
    std::vector<std::string> ExtraParams;
};
