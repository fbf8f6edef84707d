/*
 * Reads one path point and picks a random successor for it. Repeated GetNextId calls, each on the
 * point last returned, walk a path through the table.
 */
#include "Common/DataTable/Scene/Data_AiPathPoint.h"

#include "Common/DataTable/Character/DataRowUtil.h"
#include "Common/DataTable/DBCUtil.h"
#include "Common/Foundation/Helper.h"

bool Data_AiPathPoint::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    m_CampId = DBCUtil::ExtractNumeric<int>(node, "CampId", 0);
    m_Pos = DataRowUtil::ExtractVector3(node, "Pos", "0.0,0.0,0.0");
    m_UnicomPosIds = DBCUtil::ExtractNumericList<int>(node, "UnicomPosId");
    return true;
}

std::optional<int> Data_AiPathPoint::GetNextId() const
{
    const int index = Helper::Random::Next(int(m_UnicomPosIds.size()));
    // With no successors the bound is 0 and the size test rejects every index, so the list is
    // never read.
    if (index < 0 || std::size_t(index) >= m_UnicomPosIds.size())
        return std::nullopt;
    return m_UnicomPosIds[std::size_t(index)];
}
