#pragma once
// Local avoidance by optimal reciprocal collision avoidance (ORCA) in the
// ground plane: each avoidable NPC neighbour and each nearby obstacle edge
// becomes a half-plane of permitted velocities, and a small linear program
// finds the permitted velocity nearest the preferred one, which is always
// the wanted direction at full speed.  When no velocity satisfies every
// line, obstacle lines stay hard and agent lines are relaxed evenly.
//
// Both time horizons are 0.1 s.  The lists are scratch space reused by every
// call, so calls must not overlap.

#include <cstdint>
#include <utility>
#include <vector>

#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "SpatialSystem/ISpaceObject.h"
#include "SpatialSystem/KdObstacleTree.h"
#include "SpatialSystem/KdTree.h"

// Permitted velocities lie on the left of the directed line, where
// det(direction, v - point) >= 0.
struct OrcaLine {
    ScriptRuntime::Vector3 point;
    ScriptRuntime::Vector3 direction;
};

class RvoAlgorithm {
public:
    using Vector3 = ScriptRuntime::Vector3;

    RvoAlgorithm();

    // The new velocity for obj (only x and z are meaningful).  prefDir is the
    // wanted unit direction; with isUsingAvoidanceVelocity 1 the current
    // velocity steers the fallback when the lines leave no common velocity.
    Vector3 ComputeNewVelocity(ISpaceObject& obj, const Vector3& prefDir, float timeStep, KdTree& kdTree,
                               KdObstacleTree& kdObstacleTree, float maxSpeed, float neighborDist,
                               std::int32_t isUsingAvoidanceVelocity);
    void ComputeNeighbors(ISpaceObject& obj, KdTree& kdTree, KdObstacleTree& kdObstacleTree, float maxSpeed,
                          float neighborDist);
    void ClearOrcaLine() { m_OrcaLines.clear(); }
    // Appends a line with the y of its point and direction set to 0.
    void AddOrcaLine(const OrcaLine& line);

    // The best point on line lineNo within the speed circle and every
    // earlier line; false when there is none.
    static bool LinearProgram1(const std::vector<OrcaLine>& lines, std::size_t lineNo, float radius, const Vector3& opt,
                               const Vector3& cur, bool directionOpt, Vector3& result);
    // The number of lines when all are satisfied, else the index of the
    // first line that could not be.
    static std::size_t LinearProgram2(const std::vector<OrcaLine>& lines, float radius, const Vector3& optDir,
                                      const Vector3& cur, bool directionOpt, Vector3& result);
    static void LinearProgram3(const std::vector<OrcaLine>& lines, std::size_t numObstLines, std::size_t beginLine,
                               float radius, const Vector3& cur, Vector3& result);

    const std::vector<OrcaLine>& GetOrcaLines() const { return m_OrcaLines; }
    const std::vector<std::pair<float, const KdTreeObject*>>& GetObjNeighbors() const { return m_ObjNeighbors; }
    const KdObstacleTree::NeighborList& GetObstacleNeighbors() const { return m_ObstacleNeighbors; }

private:
    void AddObstacleLines(const Vector3& p, float r, const Vector3& v);
    void AddAgentLines(const ISpaceObject& obj, const Vector3& p, float r, const Vector3& v, float invTS);

    float m_TimeHorizon;
    float m_TimeHorizonObst;
    std::vector<std::pair<float, const KdTreeObject*>> m_ObjNeighbors;
    KdObstacleTree::NeighborList m_ObstacleNeighbors;
    std::vector<OrcaLine> m_OrcaLines;
};
