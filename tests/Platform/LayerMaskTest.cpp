#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Support/EngineTestSupport.h"

namespace EngineTests {
namespace {

using Engine::LayerMask;

class LayerMaskTest : public EngineTest { };

// A name looked up once and then renamed, cleared, moved to another layer
// or reset is found where it is now.
TEST_F(LayerMaskTest, ANameIsFoundWhereItIsNowWhateverWasLookedUpBefore)
{
    struct Step {
        const char* what;
        int layer;           // the layer to define, 0 for none
        const char* name;    // its new name
        bool reset;          // back to only "Default" first
        int expectedGround;  // where "Ground" is afterwards
    };
    const std::vector<Step> steps = {
        {"named", 8, "Ground", false, 8},
        {"another layer named", 9, "Water", false, 8},
        {"cleared", 8, "", false, -1},
        {"named on another layer", 12, "Ground", false, 12},
        {"that layer renamed", 12, "Rock", false, -1},
        {"named again", 3, "Ground", false, 3},
        {"all reset", 0, "", true, -1},
        {"named after the reset", 20, "Ground", false, 20},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Looked up before the change, and something else looked up between.
        LayerMask::NameToLayer("Ground");
        LayerMask::NameToLayer("Water");
        LayerMask::NameToLayer("Ground");
        if (step.reset)
            LayerMask::ResetLayers();
        if (step.layer > 0) {
            EXPECT_TRUE(LayerMask::DefineLayer(step.layer, step.name));
        }
        EXPECT_EQ(LayerMask::NameToLayer("Ground"), step.expectedGround);
        EXPECT_EQ(LayerMask::NameToLayer("Ground"), step.expectedGround);
        EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
        EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    }
}

}
}
