// The hall's confirm window shown and answered twenty times leaves as many
// objects, panels and subscriptions as once.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "HallFixture.h"
#include "Platform/Engine/Engine.h"
#include "frontend/hallui/ConfirmWindow.h"

namespace FrontendTests {
namespace {

// Publishes the hall's confirm dialog event, answers it through the sure button and compares
// counts of scene objects, panels and subscribers after one round and after twenty. A window that
// built new parts or subscribed again on each showing would make them grow.
class HallOpenCloseCyclesTest : public HallFixture { };

TEST_F(HallOpenCloseCyclesTest, TheConfirmWindowShownAndAnsweredTwentyTimesLeavesWhatOnceLeaves)
{
    GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
    int sure = 0;
    auto cycle = [&](int n) {
        for (int i = 0; i < n; ++i) {
            channel.Publish(GfxTopics::GeShowDialogHall, ConfirmType::SureCancelClose, "Leave the room?", MyAction<>(),
                            MyAction<>([&] { ++sure; }), "Stay", "Leave");
            ConfirmWindow& window = Controller().ConfirmWindow();
            ASSERT_TRUE(window.IsOpen());
            window.sureCancelPanel().sureBtn->OnClick().Invoke();
            ASSERT_FALSE(window.IsOpen());
        }
        RunFrames(2);
    };
    // The first round may build things that are kept for reuse, so the counts to compare with are
    // taken after it and not before.
    cycle(1);
    const std::size_t objects = Engine::SceneObjectCount();
    const std::size_t panels = Controller().ConfirmWindow().PanelCount();
    const int subscribers = channel.SubscriberCount(GfxTopics::GeShowDialogHall);
    cycle(19);
    EXPECT_EQ(Engine::SceneObjectCount(), objects);
    EXPECT_EQ(Controller().ConfirmWindow().PanelCount(), panels);
    EXPECT_EQ(channel.SubscriberCount(GfxTopics::GeShowDialogHall), subscribers);
    // 1 + 19 rounds, each running its own callback exactly once.
    EXPECT_EQ(sure, 20);
}

}
}
