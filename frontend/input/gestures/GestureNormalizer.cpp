/*
 * Builds a normalized cloud in three passes over one shared list: Resample fills
 * m_NormalizedPoints from a working copy, then Scale and TranslateToOrigin change it in place.
 * Resample must come first, since Scale reads the first element and TranslateToOrigin divides by
 * the count, so both need a list that is not empty.
 */
#include "frontend/input/gestures/GestureNormalizer.h"

#include <algorithm>

namespace {

constexpr std::size_t kRoom = 64;

}

GestureNormalizer::GestureNormalizer()
{
    m_NormalizedPoints.reserve(kRoom);
    m_PointBuffer.reserve(kRoom);
}

const std::vector<CloudPoint>& GestureNormalizer::Apply(const std::vector<CloudPoint>& points, int n)
{
    m_NormalizedPoints.clear();
    // An n of 1 would make Resample divide by zero, and an empty path has no first point to read.
    if (points.empty() || n < 2)
        return m_NormalizedPoints;
    Resample(points, n);
    Scale();
    TranslateToOrigin();
    return m_NormalizedPoints;
}

void GestureNormalizer::Resample(const std::vector<CloudPoint>& points, int n)
{
    m_PointBuffer.assign(points.begin(), points.end());
    float length = 0.0f;
    // The jump from one stroke's end to the next one's start adds no length.
    for (std::size_t i = 1; i < m_PointBuffer.size(); ++i)
        if (m_PointBuffer[i].StrokeId == m_PointBuffer[i - 1].StrokeId)
            length += Engine::Vector2::Distance(m_PointBuffer[i - 1].Position, m_PointBuffer[i].Position);
    // A length of 10 with n = 5 gives 2.5: the first point and four steps.
    const float interval = length / static_cast<float>(n - 1);
    const auto wanted = static_cast<std::size_t>(n);
    m_NormalizedPoints.push_back(m_PointBuffer.front());
    if (length <= 0.0f)
        return;
    // The working copy gets each new point inserted before the current one;
    // walking with `previous` instead of inserting visits the same pairs.
    CloudPoint previous = m_PointBuffer.front();
    float walked = 0.0f;
    std::size_t i = 1;
    while (i < m_PointBuffer.size() && m_NormalizedPoints.size() < wanted) {
        const CloudPoint& current = m_PointBuffer[i];
        if (current.StrokeId == previous.StrokeId) {
            const float d = Engine::Vector2::Distance(previous.Position, current.Position);
            // With 2 walked, d = 4 and an interval of 2.5, t is 0.125. The same segment is then
            // visited again from q, so a long one can yield several points.
            if (walked + d > interval) {
                const float t = (interval - walked) / d;
                CloudPoint q{previous.StrokeId, previous.Position + (current.Position - previous.Position) * t};
                m_NormalizedPoints.push_back(q);
                previous = q;
                walked = 0.0f;
                continue;
            }
            walked += d;
        }
        previous = current;
        ++i;
    }
    // Float rounding can leave the last step just short of the interval; the path's end then fills
    // the place.
    if (m_NormalizedPoints.size() == wanted - 1)
        m_NormalizedPoints.push_back(m_PointBuffer.back());
}

void GestureNormalizer::Scale()
{
    Engine::Vector2 low = m_NormalizedPoints.front().Position;
    Engine::Vector2 high = low;
    for (const CloudPoint& p : m_NormalizedPoints) {
        low = {std::min(low.x, p.Position.x), std::min(low.y, p.Position.y)};
        high = {std::max(high.x, p.Position.x), std::max(high.y, p.Position.y)};
    }
    // One factor serves both axes, which keeps the proportions: a 4 by 2 box becomes 1 by 0.5.
    const float longer = std::max(high.x - low.x, high.y - low.y);
    // A cloud in one place keeps its size rather than dividing by zero.
    const float s = longer > 0.0f ? 1.0f / longer : 1.0f;
    for (CloudPoint& p : m_NormalizedPoints)
        p.Position = (p.Position - low) * s;
}

void GestureNormalizer::TranslateToOrigin()
{
    Engine::Vector2 centroid;
    for (const CloudPoint& p : m_NormalizedPoints)
        centroid += p.Position;
    centroid = centroid / static_cast<float>(m_NormalizedPoints.size());
    for (CloudPoint& p : m_NormalizedPoints)
        p.Position = p.Position - centroid;
}
