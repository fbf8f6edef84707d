#pragma once
// A queue of points a character walks through, with a stored copy of the
// slice of its path so that the walk can start over, and the goal a
// searched path was planned for, so that it is searched again only when the
// goal leaves a small square around that cell or the map changes.

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "Common/Foundation/ScriptRuntime/Vector3.h"

class AiPathData {
public:
    using Vector3 = ScriptRuntime::Vector3;
    // Within 0.5 units on the ground plane a point counts as reached.
    static constexpr float c_ReachedDistanceSquare = 0.25f;

    // With room for an open line's two points, made with the record rather
    // than on its character's first open step in a fight.
    AiPathData() { m_Path.reserve(2); }

    bool HavePathPoint() const { return !m_PathPoints.empty(); }
    // The next point, zero when none is left.
    Vector3 CurPathPoint() const { return m_PathPoints.empty() ? Vector3() : m_PathPoints.front(); }
    bool IsReached(const Vector3& curPos) const;
    void UseNextPathPoint();
    void SetPathPoints(const Vector3& startPos, const std::vector<Vector3>& pts) { SetPathPoints(startPos, pts, 0); }
    void SetPathPoints(const Vector3& startPos, const std::vector<Vector3>& pts, int start)
    {
        SetPathPoints(startPos, pts, start, static_cast<int>(pts.size()) - start);
    }
    void SetPathPoints(const Vector3& startPos, const std::vector<Vector3>& pts, int start, int len)
    {
        LayPath(startPos, pts, start, len);
    }
    // The open line from one point to another: as SetPathPoints(from,
    // {from, to}, 1), with no list made for it (the NPCs lay one on most
    // steps).
    void SetLinePath(const Vector3& from, const Vector3& to)
    {
        const Vector3 line[] = {from, to};
        LayPath(from, line, 1, 1);
    }
    // Queues the stored slice again from the start; without a stored path
    // the queue stays empty.
    void Restart();
    // Empties the queue and forgets the stored path and its plan; the last
    // and start positions stay.
    void Clear();

    const Vector3& LastPos() const { return m_LastPos; }
    const Vector3& StartPos() const { return m_StartPos; }
    const std::deque<Vector3>& PathPoints() const { return m_PathPoints; }
    bool IsUsingAvoidanceVelocity() const { return m_IsUsingAvoidanceVelocity; }
    void SetIsUsingAvoidanceVelocity(bool v) { m_IsUsingAvoidanceVelocity = v; }
    std::int64_t UpdateTime() const { return m_UpdateTime; }
    void SetUpdateTime(std::int64_t ms) { m_UpdateTime = ms; }
    int CurAiPathId() const { return m_CurAiPathId; }
    void SetCurAiPathId(int id) { m_CurAiPathId = id; }
    // The lane point whose dead end was last logged (0: none), so that a
    // robot stuck there logs it once rather than on every step.
    int LoggedDeadEndId() const { return m_LoggedDeadEndId; }
    void SetLoggedDeadEndId(int id) { m_LoggedDeadEndId = id; }
    // The camp whose missing scene map was last logged (none while the map
    // is there), so that a robot without one logs it once per camp.
    const std::optional<int>& LoggedNoMapCampId() const { return m_LoggedNoMapCampId; }
    void SetLoggedNoMapCampId(std::optional<int> campId) { m_LoggedNoMapCampId = campId; }

    // A goal this many view cells (along a row, a column or a diagonal) or
    // fewer from the planned goal cell keeps the path: a chaser's target
    // that walks a cell or two leaves the route to it good, and the last
    // leg is planned again once the path is walked or the goal strays
    // further.
    static constexpr std::int32_t c_GoalDriftCells = 2;

    // The searched path in the queue was planned toward this goal cell of
    // the view of that radius, on that map version.
    void SetPlan(std::int32_t radius, std::int32_t goalRow, std::int32_t goalCol, std::uint64_t mapVersion);
    // Planned for that radius and map version, toward a goal cell at most
    // c_GoalDriftCells from this one.
    bool IsPlannedFor(std::int32_t radius, std::int32_t goalRow, std::int32_t goalCol, std::uint64_t mapVersion) const;

private:
    void LayPath(const Vector3& startPos, std::span<const Vector3> pts, int start, int len);

    std::deque<Vector3> m_PathPoints;
    Vector3 m_LastPos;
    Vector3 m_StartPos;
    std::vector<Vector3> m_Path;
    bool m_HasPath = false;
    int m_PathStart = 0;
    int m_PathLength = 0;
    bool m_IsUsingAvoidanceVelocity = false;
    std::int64_t m_UpdateTime = 0;
    int m_CurAiPathId = 0;
    int m_LoggedDeadEndId = 0;
    std::optional<int> m_LoggedNoMapCampId;

    bool m_HasPlan = false;
    std::int32_t m_PlanRadius = 0;
    std::int32_t m_PlanGoalRow = 0;
    std::int32_t m_PlanGoalCol = 0;
    std::uint64_t m_PlanMapVersion = 0;
};
