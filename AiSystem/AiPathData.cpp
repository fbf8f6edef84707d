/*
 * Keeps a queue of points still to walk beside a full copy of the path and the bounds of the slice
 * in use. Laying a path fills both, walking only pops the queue, and Restart refills it from the
 * copy. The plan mark belongs to the path last laid: LayPath and Clear remove it, so SetPlan has
 * to come after the path is laid.
 */
#include "AiSystem/AiPathData.h"

#include <algorithm>
#include <cstdlib>

#include "Common/Shapes/Geometry.h"

bool AiPathData::IsReached(const Vector3& curPos) const
{
    if (m_PathPoints.empty())
        return false;
    return Geometry::DistanceSquare(curPos, m_PathPoints.front()) <= c_ReachedDistanceSquare;
}

// On an empty queue the last position becomes the zero vector.
void AiPathData::UseNextPathPoint()
{
    m_LastPos = CurPathPoint();
    if (!m_PathPoints.empty())
        m_PathPoints.pop_front();
}

// The slice is cut to fit the list: 5 points with start 1 and len 10 queue points 1 to 4, and
// start -2 with len 4 queues points 0 and 1. The sum is done in 64 bits so that a large len cannot
// overflow; a len of 0 or less queues nothing.
void AiPathData::LayPath(const Vector3& startPos, std::span<const Vector3> pts, int start, int len)
{
    m_PathPoints.clear();
    m_LastPos = startPos;
    const int count = static_cast<int>(pts.size());
    const int first = std::max(start, 0);
    const int end = len > 0 ? static_cast<int>(std::min<std::int64_t>(std::int64_t(start) + len, count)) : first;
    for (int i = first; i < end; ++i)
        m_PathPoints.push_back(pts[std::size_t(i)]);
    m_StartPos = startPos;
    m_Path.assign(pts.begin(), pts.end());
    m_HasPath = true;
    m_PathStart = start;
    m_PathLength = len;
    m_HasPlan = false;
}

void AiPathData::Restart()
{
    m_PathPoints.clear();
    m_LastPos = m_StartPos;
    if (!m_HasPath)
        return;
    const int count = static_cast<int>(m_Path.size());
    const int first = std::max(m_PathStart, 0);
    const int end = m_PathLength > 0
                        ? static_cast<int>(std::min<std::int64_t>(std::int64_t(m_PathStart) + m_PathLength, count))
                        : first;
    for (int i = first; i < end; ++i)
        m_PathPoints.push_back(m_Path[std::size_t(i)]);
}

void AiPathData::Clear()
{
    m_PathPoints.clear();
    m_Path.clear();
    m_HasPath = false;
    m_PathStart = 0;
    m_PathLength = 0;
    m_HasPlan = false;
}

void AiPathData::SetPlan(std::int32_t radius, std::int32_t goalRow, std::int32_t goalCol, std::uint64_t mapVersion)
{
    m_HasPlan = true;
    m_PlanRadius = radius;
    m_PlanGoalRow = goalRow;
    m_PlanGoalCol = goalCol;
    m_PlanMapVersion = mapVersion;
}

bool AiPathData::IsPlannedFor(std::int32_t radius, std::int32_t goalRow, std::int32_t goalCol,
                              std::uint64_t mapVersion) const
{
    // A path planned for row 10 holds for rows 8 to 12. The difference is taken in 64 bits, so
    // extreme cells cannot overflow it.
    const auto near = [](std::int32_t planned, std::int32_t now) {
        return std::abs(std::int64_t(now) - planned) <= c_GoalDriftCells;
    };
    return m_HasPlan && m_PlanRadius == radius && near(m_PlanGoalRow, goalRow) && near(m_PlanGoalCol, goalCol) &&
           m_PlanMapVersion == mapVersion;
}
