#include "frontend/hud/PveStageScene.h"

namespace {

// The world's scene resource does not tell these kinds yet (each of its
// tests answers false), and its scene object belongs to the logic thread:
// the main thread gives the same answers without reading it.
class LoadedStage final : public IPveStageScene {
public:
    bool IsAttemptScene() const override { return false; }
    bool IsPlatformDefense() const override { return false; }
    bool IsMobaScene() const override { return false; }
    bool IsGoldScene() const override { return false; }
};

LoadedStage s_Default;
const IPveStageScene* s_Scene = nullptr;

}

const IPveStageScene& PveStageScene::Get() { return s_Scene ? *s_Scene : s_Default; }
void PveStageScene::SetForTests(const IPveStageScene* scene) { s_Scene = scene; }
