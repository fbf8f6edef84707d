/*
 * Chooses a velocity for one object that avoids nearby obstacles and NPCs, by the ORCA method in
 * the (x, z) plane. ComputeNewVelocity gathers the neighbours, turns them into lines in velocity
 * space whose left side is permitted, and seeks the permitted velocity nearest the preferred one.
 * Obstacle lines must precede agent lines, because the fallback LinearProgram3 relaxes the agent
 * lines and carries the obstacle lines over unchanged. The neighbour and line lists are members
 * refilled on each call, so an instance serves one calculation at a time.
 */
#include "SpatialSystem/RvoAlgorithm.h"

#include <cmath>
#include <limits>

#include "Common/Shapes/PlaneVector.h"
#include "Common/Shapes/VectorMath.h"

using PlaneVector::Add;
using PlaneVector::Neg;
using PlaneVector::Scale;
using PlaneVector::Sub;
using PlaneVector::XZ;
using ScriptRuntime::Vector3;
using VM = VectorMath;

namespace {
constexpr float c_Epsilon = 0.0001f;
constexpr float c_Infinity = std::numeric_limits<float>::infinity();
}

RvoAlgorithm::RvoAlgorithm()
    : m_TimeHorizon(0.1f)
    , m_TimeHorizonObst(0.1f)
{ }

// Drops the height, so that a difference in Y cannot enter the solver's products and lengths.
void RvoAlgorithm::AddOrcaLine(const OrcaLine& line)
{
    OrcaLine flat = line;
    flat.point.Y = 0.0f;
    flat.direction.Y = 0.0f;
    m_OrcaLines.push_back(flat);
}

void RvoAlgorithm::ComputeNeighbors(ISpaceObject& obj, KdTree& kdTree, KdObstacleTree& kdObstacleTree, float maxSpeed,
                                    float neighborDist)
{
    const Vector3 p = obj.GetPosition();
    m_ObstacleNeighbors.clear();
    // The reach is the distance covered at full speed within the horizon, plus the radius: speed
    // 5, horizon 0.1 and radius 0.5 give 1.0.
    kdObstacleTree.Query(p, m_TimeHorizonObst * maxSpeed + obj.GetRadius(), m_ObstacleNeighbors);
    m_ObjNeighbors.clear();
    // The list keeps addresses of the entries visited, so it must be used before the tree changes.
    // The object itself may be among them; AddAgentLines leaves it out.
    kdTree.QueryWith(p, neighborDist, [this](float distSq, const KdTreeObject& neighbor) {
        if (neighbor.SpaceObject != nullptr && neighbor.IsAvoidable &&
            neighbor.SpaceObject->GetObjType() == SpatialObjType::kNPC)
            m_ObjNeighbors.emplace_back(distSq, &neighbor);
    });
}

// prefDir is multiplied by maxSpeed in LinearProgram2, so a unit vector asks for full speed and a
// zero one for rest. timeStep must be above zero, as its inverse scales the lines of overlapping
// agents.
Vector3 RvoAlgorithm::ComputeNewVelocity(ISpaceObject& obj, const Vector3& prefDir, float timeStep, KdTree& kdTree,
                                         KdObstacleTree& kdObstacleTree, float maxSpeed, float neighborDist,
                                         std::int32_t isUsingAvoidanceVelocity)
{
    const Vector3 p = obj.GetPosition();
    const float r = obj.GetRadius();
    const Vector3 v = obj.GetVelocity();

    ComputeNeighbors(obj, kdTree, kdObstacleTree, maxSpeed, neighborDist);
    ClearOrcaLine();
    AddObstacleLines(p, r, v);
    const std::size_t numObstLines = m_OrcaLines.size();
    AddAgentLines(obj, p, r, v, 1.0f / timeStep);

    // cur is read only in direction mode, which LinearProgram3 turns on, so the flag has no effect
    // while LinearProgram2 succeeds.
    const Vector3 cur = isUsingAvoidanceVelocity == 1 ? v : Vector3();
    Vector3 result;
    // On failure result holds the best velocity for the lines before fail, and LinearProgram3 goes
    // on from there.
    const std::size_t fail = LinearProgram2(m_OrcaLines, maxSpeed, prefDir, cur, false, result);
    if (fail < m_OrcaLines.size())
        LinearProgram3(m_OrcaLines, numObstLines, fail, maxSpeed, cur, result);
    return result;
}

// Adds at most one line per edge. The forbidden region is the edge scaled by invTHO and widened by
// r * invTHO, with a leg running off from each end. The object makes the whole correction itself,
// as an obstacle does not yield.
void RvoAlgorithm::AddObstacleLines(const Vector3& p, float r, const Vector3& v)
{
    const float invTHO = 1.0f / m_TimeHorizonObst;
    const float rSq = r * r;
    for (const auto& neighbor : m_ObstacleNeighbors) {
        const Obstacle* o1 = neighbor.second;
        const Obstacle* o2 = o1->m_NextObstacle;
        const Vector3 rel1 = Sub(o1->m_Point, p);
        const Vector3 rel2 = Sub(o2->m_Point, p);

        // Skip an obstacle whose cut-off is already covered by earlier lines.
        bool alreadyCovered = false;
        for (const OrcaLine& line : m_OrcaLines) {
            // When both scaled ends lie at least r * invTHO beyond one line, the widened edge does
            // too, and a line of its own would add nothing.
            if (VM::det(Sub(Scale(rel1, invTHO), line.point), line.direction) - invTHO * r >= -c_Epsilon &&
                VM::det(Sub(Scale(rel2, invTHO), line.point), line.direction) - invTHO * r >= -c_Epsilon) {
                alreadyCovered = true;
                break;
            }
        }
        if (alreadyCovered)
            continue;

        const float distSq1 = VM::absSq(rel1);
        const float distSq2 = VM::absSq(rel2);
        const Vector3 obstacleVector = Sub(o2->m_Point, o1->m_Point);
        // s is where the object projects on the edge, 0 at o1 and 1 at o2. With o1 (0, 0), o2 (4,
        // 0) and the object at (1, -2), s is 4 / 16 = 0.25 and distSqLine is 4. That distance is
        // to the endless line, so it can be small far beyond an end.
        const float s = VM::dot(Neg(rel1), obstacleVector) / VM::absSq(obstacleVector);
        const float distSqLine = VM::absSq(Sub(Neg(rel1), Scale(obstacleVector, s)));

        // Collisions with the left vertex, the right vertex and the edge.
        if (s < 0.0f && distSq1 <= rSq) {
            // This line runs through zero velocity at right angles to rel1 and permits moving away
            // from the vertex.
            if (o1->m_IsConvex)
                AddOrcaLine({Vector3(), VM::normalize(XZ(-rel1.Z, rel1.X))});
            continue;
        }
        if (s > 1.0f && distSq2 <= rSq) {
            if (o2->m_IsConvex && VM::det(rel2, o2->m_UnitDir) >= 0.0f)
                AddOrcaLine({Vector3(), VM::normalize(XZ(-rel2.Z, rel2.X))});
            continue;
        }
        if (s >= 0.0f && s < 1.0f && distSqLine <= rSq) {
            // The inside lies left of the edge, so reversing the direction permits the outside:
            // the object may slide along the edge or leave it.
            AddOrcaLine({Vector3(), Neg(o1->m_UnitDir)});
            continue;
        }

        // The legs of the velocity obstacle.
        Vector3 leftLeg, rightLeg;
        if (s < 0.0f && distSqLine <= rSq) {
            // Seen obliquely, so that only the left vertex defines it.
            if (!o1->m_IsConvex)
                continue;
            o2 = o1;
            const float leg1 = std::sqrt(distSq1 - rSq);
            // The legs are the tangents to a circle of radius r round the vertex. With rel1 (5, 0)
            // and r 3, leg1 is 4 and the legs are (0.8, 0.6) and (0.8, -0.6).
            leftLeg = Scale(XZ(rel1.X * leg1 - rel1.Z * r, rel1.X * r + rel1.Z * leg1), 1.0f / distSq1);
            rightLeg = Scale(XZ(rel1.X * leg1 + rel1.Z * r, -rel1.X * r + rel1.Z * leg1), 1.0f / distSq1);
        } else if (s > 1.0f && distSqLine <= rSq) {
            // Seen obliquely, so that only the right vertex defines it.
            if (!o2->m_IsConvex)
                continue;
            o1 = o2;
            const float leg2 = std::sqrt(distSq2 - rSq);
            leftLeg = Scale(XZ(rel2.X * leg2 - rel2.Z * r, rel2.X * r + rel2.Z * leg2), 1.0f / distSq2);
            rightLeg = Scale(XZ(rel2.X * leg2 + rel2.Z * r, -rel2.X * r + rel2.Z * leg2), 1.0f / distSq2);
        } else {
            if (o1->m_IsConvex) {
                const float leg1 = std::sqrt(distSq1 - rSq);
                leftLeg = Scale(XZ(rel1.X * leg1 - rel1.Z * r, rel1.X * r + rel1.Z * leg1), 1.0f / distSq1);
            } else {
                leftLeg = Neg(o1->m_UnitDir);
            }
            if (o2->m_IsConvex) {
                const float leg2 = std::sqrt(distSq2 - rSq);
                rightLeg = Scale(XZ(rel2.X * leg2 + rel2.Z * r, -rel2.X * r + rel2.Z * leg2), 1.0f / distSq2);
            } else {
                rightLeg = o1->m_UnitDir;
            }
        }

        // A leg that points into a neighbouring edge is replaced by that edge.
        const Obstacle* leftNeighbor = o1->m_PrevObstacle;
        bool isLeftLegForeign = false;
        bool isRightLegForeign = false;
        // If o1 was moved to the right vertex above, leftNeighbor is the edge being handled. The
        // flags matter below, where a velocity nearest to a replaced leg adds no line.
        if (o1->m_IsConvex && VM::det(leftLeg, Neg(leftNeighbor->m_UnitDir)) >= 0.0f) {
            leftLeg = Neg(leftNeighbor->m_UnitDir);
            isLeftLegForeign = true;
        }
        if (o2->m_IsConvex && VM::det(rightLeg, o2->m_UnitDir) <= 0.0f) {
            rightLeg = o2->m_UnitDir;
            isRightLegForeign = true;
        }

        // Project the current velocity on the velocity obstacle.
        const Vector3 leftCutoff = Scale(Sub(o1->m_Point, p), invTHO);
        const Vector3 rightCutoff = Scale(Sub(o2->m_Point, p), invTHO);
        const Vector3 cutoffVec = Sub(rightCutoff, leftCutoff);
        const bool sameVertex = o1 == o2;
        // t is where the velocity projects on the cut-off, 0 at its left end and 1 at its right.
        // With a single vertex the cut-off has no length and the division would be 0 / 0, hence
        // the fixed 0.5.
        const float t = sameVertex ? 0.5f : VM::dot(Sub(v, leftCutoff), cutoffVec) / VM::absSq(cutoffVec);
        const float tLeft = VM::dot(Sub(v, leftCutoff), leftLeg);
        const float tRight = VM::dot(Sub(v, rightCutoff), rightLeg);

        // Here the nearest boundary is the round cap about leftCutoff; the direction is turned so
        // that w, pointing outward, lies on the permitted left.
        if ((t < 0.0f && tLeft < 0.0f) || (sameVertex && tLeft < 0.0f && tRight < 0.0f)) {
            const Vector3 w = VM::normalize(Sub(v, leftCutoff));
            AddOrcaLine({Add(leftCutoff, Scale(w, r * invTHO)), XZ(w.Z, -w.X)});
            continue;
        }
        if (t > 1.0f && tRight < 0.0f) {
            const Vector3 w = VM::normalize(Sub(v, rightCutoff));
            AddOrcaLine({Add(rightCutoff, Scale(w, r * invTHO)), XZ(w.Z, -w.X)});
            continue;
        }

        // Infinity takes a part out of the comparison when the velocity does not project on it.
        const float distSqCutoff =
            (t < 0.0f || t > 1.0f || sameVertex) ? c_Infinity : VM::absSq(Sub(v, Add(leftCutoff, Scale(cutoffVec, t))));
        const float distSqLeft = tLeft < 0.0f ? c_Infinity : VM::absSq(Sub(v, Add(leftCutoff, Scale(leftLeg, tLeft))));
        const float distSqRight =
            tRight < 0.0f ? c_Infinity : VM::absSq(Sub(v, Add(rightCutoff, Scale(rightLeg, tRight))));

        // The shift to the left of d moves the line from the bare edge to the widened boundary. A
        // tie goes to the cut-off, then to the left leg.
        if (distSqCutoff <= distSqLeft && distSqCutoff <= distSqRight) {
            const Vector3 d = Neg(o1->m_UnitDir);
            AddOrcaLine({Add(leftCutoff, Scale(XZ(-d.Z, d.X), r * invTHO)), d});
        } else if (distSqLeft <= distSqRight) {
            if (isLeftLegForeign)
                continue;
            const Vector3 d = leftLeg;
            AddOrcaLine({Add(leftCutoff, Scale(XZ(-d.Z, d.X), r * invTHO)), d});
        } else {
            if (isRightLegForeign)
                continue;
            const Vector3 d = Neg(rightLeg);
            AddOrcaLine({Add(rightCutoff, Scale(XZ(-d.Z, d.X), r * invTHO)), d});
        }
    }
}

// u is the smallest change that brings the relative velocity to the boundary of the forbidden
// region. If that velocity is already clear, u points toward the region and the line leaves room
// to move.
void RvoAlgorithm::AddAgentLines(const ISpaceObject& obj, const Vector3& p, float r, const Vector3& v, float invTS)
{
    const float invTH = 1.0f / m_TimeHorizon;
    for (const auto& entry : m_ObjNeighbors) {
        const KdTreeObject& neighbor = *entry.second;
        if (neighbor.SpaceObject == &obj)
            continue;
        const Vector3 rel = Sub(neighbor.Position, p);
        const Vector3 relVel = Sub(v, neighbor.Velocity);
        const float distSq = VM::absSq(rel);
        const float combinedRadius = r + neighbor.Radius;
        const float combinedRadiusSq = combinedRadius * combinedRadius;

        Vector3 direction, u;
        if (distSq > combinedRadiusSq) {
            // No collision: w runs from the cut-off centre to the relative velocity.
            const Vector3 w = Sub(relVel, Scale(rel, invTH));
            const float wLengthSq = VM::absSq(w);
            const float dot1 = VM::dot(w, rel);
            // Squaring saves a root but loses the sign, so dot1 < 0 is asked first; it also rules
            // out a zero w before the division.
            if (dot1 < 0.0f && dot1 * dot1 > combinedRadiusSq * wLengthSq) {
                // Project on the cut-off circle.
                const float wLength = std::sqrt(wLengthSq);
                const Vector3 unitW = Scale(w, 1.0f / wLength);
                direction = XZ(unitW.Z, -unitW.X);
                // With rel (10, 0), combined radius 1 and invTH 10, the circle has centre (100, 0)
                // and radius 10. A relVel of (95, 0) gives w (-5, 0) and u (-1, 0) * (10 - 5) =
                // (-5, 0).
                u = Scale(unitW, combinedRadius * invTH - wLength);
            } else {
                // Project on a leg.
                const float leg = std::sqrt(distSq - combinedRadiusSq);
                // The sign tells on which side of rel the velocity lies. The right leg is negated
                // to keep the permitted side on the left.
                if (VM::det(rel, w) > 0.0f)
                    direction = Scale(XZ(rel.X * leg - rel.Z * combinedRadius, rel.X * combinedRadius + rel.Z * leg),
                                      1.0f / distSq);
                else
                    direction =
                        Neg(Scale(XZ(rel.X * leg + rel.Z * combinedRadius, -rel.X * combinedRadius + rel.Z * leg),
                                  1.0f / distSq));
                u = Sub(Scale(direction, VM::dot(relVel, direction)), relVel);
            }
        } else {
            // Overlapping already: steer apart within one time step.
            const Vector3 w = Sub(relVel, Scale(rel, invTS));
            const float wLength = VM::abs(w);
            // Without a length w gives no direction to push in, so this neighbour adds no line.
            if (wLength < c_Epsilon)
                continue;
            const Vector3 unitW = Scale(w, 1.0f / wLength);
            direction = XZ(unitW.Z, -unitW.X);
            u = Scale(unitW, combinedRadius * invTS - wLength);
        }
        // Half the change is left to the neighbour: a u of (-5, 0) shifts the point by (-2.5, 0)
        // from v.
        AddOrcaLine({Add(v, Scale(u, 0.5f)), direction});
    }
}

// Finds the best point on one line, inside the speed circle and permitted by the lines before it.
// Its points are point + t * direction with t from tLeft to tRight, which needs a direction of
// unit length. On false, result is untouched.
bool RvoAlgorithm::LinearProgram1(const std::vector<OrcaLine>& lines, std::size_t lineNo, float radius,
                                  const Vector3& opt, const Vector3& cur, bool directionOpt, Vector3& result)
{
    const OrcaLine& line = lines[lineNo];
    const float dotProduct = VM::dot(line.point, line.direction);
    // Point (3, 0), direction (0, 1) and radius 5 give 25 - 9 = 16, so t runs from -4 to 4. Below
    // zero the line misses the circle.
    const float discriminant = dotProduct * dotProduct + radius * radius - VM::absSq(line.point);
    if (discriminant < 0.0f)
        return false;
    const float sqrtDiscriminant = std::sqrt(discriminant);
    float tLeft = -dotProduct - sqrtDiscriminant;
    float tRight = -dotProduct + sqrtDiscriminant;

    for (std::size_t i = 0; i < lineNo; ++i) {
        const float denominator = VM::det(line.direction, lines[i].direction);
        const float numerator = VM::det(lines[i].direction, Sub(line.point, lines[i].point));
        if (std::fabs(denominator) <= c_Epsilon) {
            // Parallel lines: either this one lies outside the other, or the other changes nothing.
            if (numerator < 0.0f)
                return false;
            continue;
        }
        const float t = numerator / denominator;
        // The sign tells which end is cut. In the example above, a second line through (0, 1) with
        // direction (-1, 0) gives t = 1 / 1, and the range shrinks to -4..1.
        if (denominator >= 0.0f)
            tRight = std::min(tRight, t);
        else
            tLeft = std::max(tLeft, t);
        if (tLeft > tRight)
            return false;
    }

    // Direction mode takes one of the two ends. A current velocity picks the end on its own side.
    // Without one it is the right end, unless tLeft is clearly off zero and either opt does not
    // point along the line or the right end is within half the radius and no farther than the
    // left.
    if (directionOpt) {
        bool takeRight;
        if (cur.X * cur.X + cur.Y * cur.Y + cur.Z * cur.Z > c_Epsilon) {
            takeRight = VM::dot(cur, line.direction) > 0.0f;
        } else {
            const bool takeLeft = std::fabs(tLeft) >= c_Epsilon &&
                                  (VM::dot(opt, line.direction) <= 0.0f ||
                                   (std::fabs(tRight) <= radius / 2.0f && std::fabs(tLeft) >= std::fabs(tRight)));
            takeRight = !takeLeft;
        }
        result = Add(line.point, Scale(line.direction, takeRight ? tRight : tLeft));
        return true;
    }

    const float t = VM::dot(line.direction, Sub(opt, line.point));
    if (t < tLeft)
        result = Add(line.point, Scale(line.direction, tLeft));
    else if (t > tRight)
        result = Add(line.point, Scale(line.direction, tRight));
    else
        result = Add(line.point, Scale(line.direction, t));
    return true;
}

// Takes the lines in order and keeps the best velocity for those seen so far. When a line is
// broken, the new best lies on that line, so LinearProgram1 searches there alone. Returns the
// index of the first line that cannot be met, or the line count on success.
std::size_t RvoAlgorithm::LinearProgram2(const std::vector<OrcaLine>& lines, float radius, const Vector3& optDir,
                                         const Vector3& cur, bool directionOpt, Vector3& result)
{
    result = Scale(optDir, radius);
    // In direction mode the target is the direction itself.
    const Vector3 target = directionOpt ? optDir : result;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (VM::det(lines[i].direction, Sub(lines[i].point, result)) > 0.0f) {
            const Vector3 previous = result;
            if (!LinearProgram1(lines, i, radius, target, cur, directionOpt, result)) {
                result = previous;
                return i;
            }
        }
    }
    return lines.size();
}

void RvoAlgorithm::LinearProgram3(const std::vector<OrcaLine>& lines, std::size_t numObstLines, std::size_t beginLine,
                                  float radius, const Vector3& cur, Vector3& result)
{
    // Holds the violation accepted so far; a line broken by no more than this needs no work.
    float distance = 0.0f;
    for (std::size_t i = beginLine; i < lines.size(); ++i) {
        const OrcaLine& li = lines[i];
        if (VM::det(li.direction, Sub(li.point, result)) <= distance)
            continue;
        // The result violates this line by more than the best so far.
        std::vector<OrcaLine> projLines(lines.begin(), lines.begin() + std::ptrdiff_t(numObstLines));
        // Each earlier agent line is replaced by the line where it and li are violated equally; on
        // its left lj is violated no more than li.
        for (std::size_t j = numObstLines; j < i; ++j) {
            const OrcaLine& lj = lines[j];
            OrcaLine line;
            const float determinant = VM::det(li.direction, lj.direction);
            if (std::fabs(determinant) <= c_Epsilon) {
                // With equal directions no such line exists, and the difference normalized below
                // would be near zero. Opposite lines balance halfway: points (0, 0) and (4, 0)
                // give (2, 0).
                if (VM::dot(li.direction, lj.direction) > 0.0f)
                    continue;
                line.point = Scale(Add(li.point, lj.point), 0.5f);
            } else {
                line.point =
                    Add(li.point, Scale(li.direction, VM::det(lj.direction, Sub(li.point, lj.point)) / determinant));
            }
            line.direction = VM::normalize(Sub(lj.direction, li.direction));
            projLines.push_back(line);
        }
        const Vector3 previous = result;
        // The direction passed is the left normal of li, so this moves as far as it can to the
        // permitted side of li. If that fails, the previous velocity stays.
        if (LinearProgram2(projLines, radius, XZ(-li.direction.Z, li.direction.X), cur, true, result) <
            projLines.size())
            result = previous;
        distance = VM::det(li.direction, Sub(li.point, result));
    }
}
