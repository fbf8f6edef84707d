#pragma once
// The capture-point objects of the power towers in the scene: made, coloured
// and put away on the main thread, by the actions the world queues when the
// scene's tower record arrives, when a tower changes hands and when the
// towers are cleared.  Main thread only.

#include <memory>
#include <utility>
#include <vector>

#include "Platform/Engine/Math/Color.h"

namespace Engine {
class GameObject;
class MeshRenderer;
class MaterialPropertyBlock;
}

class PowerTowerViews {
public:
    static PowerTowerViews& Instance();

    // One capture point per (x, z) place, on the terrain.
    void Create(const std::vector<std::pair<float, float>>& places);
    // The capture effect of tower index in the colour of its holder.
    void SetColor(int index, const Engine::Color& color);
    // Returns the capture points to the pool (or destroys them).
    void Clear();

    PowerTowerViews(const PowerTowerViews&) = delete;
    PowerTowerViews& operator=(const PowerTowerViews&) = delete;

private:
    PowerTowerViews();
    ~PowerTowerViews();

    std::vector<Engine::GameObject*> m_Towers;
    std::vector<Engine::MeshRenderer*> m_TowerRenders;
    std::unique_ptr<Engine::MaterialPropertyBlock> m_Prop;
};
