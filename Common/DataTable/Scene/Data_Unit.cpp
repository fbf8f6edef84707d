/*
 * Reads one placed unit and extracts birth points from its free-form AI parameters. Every
 * parameter is kept as text, and those that split into exactly four pieces also yield a position
 * and a facing. The two birth getters then read these parallel lists by birth index, not by
 * parameter number.
 */
#include "Common/DataTable/Scene/Data_Unit.h"

#include <string_view>

#include "Common/DataTable/Character/DataRowUtil.h"
#include "Common/DataTable/DBCUtil.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Converter.h"

namespace {

// Splits at every single space, keeping empty pieces.
std::vector<std::string_view> SplitAtSpaces(std::string_view text)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        // Two spaces in a row give an empty piece, so "1  2 3" counts as four pieces. Empty text
        // gives one empty piece.
        const std::size_t space = text.find(' ', start);
        if (space == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, space - start));
        start = space + 1;
    }
}

}  // namespace

bool Data_Unit::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    m_LinkId = DBCUtil::ExtractNumeric<int>(node, "LinkId", 0);
    m_CampId = DBCUtil::ExtractNumeric<int>(node, "CampId", 0);
    m_Pos = DataRowUtil::ExtractVector3(node, "Pos", "0.0,0.0,0.0");
    m_Pos2 = DataRowUtil::ExtractVector3(node, "Pos2", "0.0,0.0,0.0");
    // Converts degrees to radians: 90 becomes about 1.5708.
    m_RotAngle = DBCUtil::ExtractNumeric<float>(node, "RotAngle", 0.0f) * 3.1415927f / 180.0f;
    m_IsEnable = DBCUtil::ExtractBool(node, "IsEnable", false);
    m_AiLogic = DBCUtil::ExtractNumeric<int>(node, "AiLogic", 0);
    m_IdleAnims = DBCUtil::ExtractNumericList<int>(node, "IdleAnimSet");

    m_BirthPos.clear();
    m_BirthDir.clear();
    for (int i = 0; i < c_MaxAiParamNum; ++i) {
        const std::string column = "AiParam" + std::to_string(i);
        // A reference, so the text lands in m_AiParam directly. The pieces below are views into
        // it, and it must stay unchanged while they are in use.
        std::string& param = m_AiParam[std::size_t(i)];
        param = DBCUtil::ExtractString(node, column, "");
        if (param.empty())
            continue;
        const std::vector<std::string_view> parts = SplitAtSpaces(param);
        // Other piece counts are ordinary parameters, not errors. If "AiParam0" is "5" and
        // "AiParam1" is "1 2 3 0", birth entry 0 comes from "AiParam1".
        if (parts.size() != 4)
            continue;
        try {
            const ScriptRuntime::Vector3 pos(Converter::ParseFloat(parts[0]), Converter::ParseFloat(parts[1]),
                                             Converter::ParseFloat(parts[2]));
            // Parsed before either list grows, so a bad facing cannot leave a position without its
            // partner.
            const float dir = Converter::ParseFloat(parts[3]);
            m_BirthPos.push_back(pos);
            m_BirthDir.push_back(dir);
        } catch (const ClientException& e) {
            DataRowUtil::RaiseBadCell(node, column, param, e);
        }
    }
    return true;
}

ScriptRuntime::Vector3 Data_Unit::GetBirthPosByIndex(int index) const
{
    if (index < 0 || std::size_t(index) >= m_BirthPos.size())
        return ScriptRuntime::Vector3::Zero;
    return m_BirthPos[std::size_t(index)];
}

float Data_Unit::GetBirthDirByIndex(int index) const
{
    if (index < 0 || std::size_t(index) >= m_BirthDir.size())
        return 0.0f;
    return m_BirthDir[std::size_t(index)];
}
