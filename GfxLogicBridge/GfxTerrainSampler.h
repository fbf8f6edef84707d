#pragma once
// The height of the terrain under a point: a ray cast down onto the
// "Terrains" layer from c_MinTerrainHeight, which is also the height where
// no terrain is hit.  Main thread only.

class GfxTerrainSampler {
public:
    static constexpr float c_MinTerrainHeight = 10.0f;

    float SampleTerrainHeight(float x, float z);
    // The layer is looked up again on the next sample.
    void Reset() { *this = {}; }

private:
    int m_TerrainLayerMask = 0;
};
