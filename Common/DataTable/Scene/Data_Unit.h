#pragma once
// One unit placed in a scene: an NPC, a trigger object or a spawn point.
// Units that no table holds (summons and the like) are made with the
// default constructor and filled by their maker.

#include <array>
#include <string>
#include <vector>

#include "Common/DataTable/IData.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"

class Data_Unit : public IData {
public:
    static constexpr int c_MaxAiParamNum = 8;

    // A "Pos" or "Pos2" cell that is not three numbers, or a birth entry
    // (four numbers separated by single spaces) with a part that is not a
    // number, raises DataTableError (logged).
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }

    // The zero vector (0) when index is outside the birth list.
    ScriptRuntime::Vector3 GetBirthPosByIndex(int index) const;
    float GetBirthDirByIndex(int index) const;

    int m_Id = 0;
    int m_LinkId = 0;  // the NPC table row the unit shows
    int m_CampId = 0;
    ScriptRuntime::Vector3 m_Pos;
    ScriptRuntime::Vector3 m_Pos2;
    float m_RotAngle = 0.0f;  // radians; the table gives degrees
    bool m_IsEnable = false;
    int m_AiLogic = 0;
    std::vector<int> m_IdleAnims;
    std::array<std::string, c_MaxAiParamNum> m_AiParam;
    // From the AI parameters of four numbers: position, then facing.
    std::vector<ScriptRuntime::Vector3> m_BirthPos;
    std::vector<float> m_BirthDir;
};
