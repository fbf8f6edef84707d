/*
 * Keeps one process-wide set of flags, built on first use, and maps Blue to 20001, other ids to
 * 20002.
 */
#include "Common/Foundation/GlobalVariables.h"

GlobalVariables& GlobalVariables::Instance()
{
    static GlobalVariables s_Instance;
    return s_Instance;
}

int GlobalVariables::GetUnitIdByCampId(int campId)
{
    constexpr int c_BlueCampUnitId = 20001;
    constexpr int c_RedCampUnitId = 20002;
    return campId == static_cast<int>(CampIdEnum::Blue) ? c_BlueCampUnitId : c_RedCampUnitId;
}
