#include <gtest/gtest.h>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Graphics.h"
#include "Platform/Support/EngineTestSupport.h"

namespace EngineTests {
namespace {

class GraphicsCapabilityTest : public EngineTest { };

// A test that plays a device without image effects must not leave the next
// one (or the next launch in the same process) without them.
TEST_F(GraphicsCapabilityTest, ImageEffectsAreSupportedUntilSwitchedOffAndAgainAfterAReset)
{
    EXPECT_TRUE(Engine::Graphics::SupportsImageEffects());
    Engine::Graphics::SetSupportsImageEffects(false);
    EXPECT_FALSE(Engine::Graphics::SupportsImageEffects());
    Engine::Graphics::SetSupportsImageEffects(true);
    EXPECT_TRUE(Engine::Graphics::SupportsImageEffects());

    Engine::Graphics::SetSupportsImageEffects(false);
    Engine::Reset();
    EXPECT_TRUE(Engine::Graphics::SupportsImageEffects());
}

}
}
