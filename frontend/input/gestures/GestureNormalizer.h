#pragma once
// Turns a drawn path into a point cloud for the drawn-shape recognizer: the
// path resampled to n points evenly spaced along each stroke, scaled so that
// its bounding box's longer side is 1, and moved to its centroid.  Both
// lists are kept and reused, so a normalization allocates nothing once they
// have grown to the longest path seen.

#include <cstdint>
#include <vector>

#include "Platform/Engine/Math/Vector2.h"

// One point of a drawn path or of a template's cloud.
struct CloudPoint {
    std::int32_t StrokeId = 0;
    Engine::Vector2 Position;
};

class GestureNormalizer {
public:
    GestureNormalizer();

    // The normalized cloud of the points, in this normalizer's own list: the
    // next call reuses it, so a caller copies what it keeps.  The cloud holds
    // n points unless the path has no length (then it is its first point
    // alone) or is empty.
    const std::vector<CloudPoint>& Apply(const std::vector<CloudPoint>& points, int n);

private:
    void Resample(const std::vector<CloudPoint>& points, int n);
    void Scale();
    void TranslateToOrigin();

    std::vector<CloudPoint> m_NormalizedPoints;
    std::vector<CloudPoint> m_PointBuffer;
};
