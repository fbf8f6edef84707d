#pragma once
// The touch fixture with the logic's side of the hand-over: a logic queue
// the bridge posts touch records to, a touch handler that copies every
// record it is given, a main camera looking straight down at a terrain
// plane (the screen centre lies over the origin), a loaded scene and the
// player's character at (-10, 0, 0).

#include <memory>
#include <vector>

#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "GfxLogicBridge/GestureArgs.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Math/Vector3.h"
#include "TouchFixture.h"

namespace TouchTests {

class HandOverFixture : public TouchFixture {
public:
    static constexpr int kSceneId = 1001;
    static constexpr int kPlayerId = 7;
    static constexpr float kPlayerX = -10.0f;

protected:
    void SetUp() override;
    void TearDown() override;

    // One engine frame and the bridge's tick.
    void BridgeFrame();
    void MakeGround();
    void MakePlayer();
    // Runs what the bridge queued for the logic; the handler copies records.
    void RunLogic();
    // A tap on the screen point over `at` (main camera), carried through the
    // bridge and the logic queue: the single-tap records it handed over.
    std::vector<const GestureArgs*> TapAt(const Engine::Vector3& at);

    ClientAsyncActionProcessor m_Logic;
    std::vector<GestureArgs> m_Records;
};

}
