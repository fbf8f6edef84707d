#include "GfxModule/Impact/ImpactCurves.h"

#include "Common/Foundation/ClientException.h"

CurveInfo::CurveInfo(std::string_view) { throw ClientException("not built yet: CurveInfo::CurveInfo"); }
float CurveInfo::GetSpeedByTime(float) const { throw ClientException("not built yet: CurveInfo::GetSpeedByTime"); }
CurveMoveInfo::CurveMoveInfo(std::string_view) { throw ClientException("not built yet: CurveMoveInfo::CurveMoveInfo"); }
Engine::Vector3 CurveMoveInfo::GetSpeedByTime(float, float) const
{
    throw ClientException("not built yet: CurveMoveInfo::GetSpeedByTime");
}
float CurveMoveInfo::GetStartTime() const { return m_Sections.empty() ? 0.0f : m_Sections.front().StartTime; }
float CurveMoveInfo::GetEndTime() const { return m_Sections.empty() ? 0.0f : m_Sections.back().EndTime; }
