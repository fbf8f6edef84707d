// Error tips: a failed result code becomes a centred screen tip of its
// dictionary text; a component instance stops listening after
// "ge_ui_unsubscribe" while the shared instance still works; the message
// handler's subscriptions are replaced, not doubled, by a second Init.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Client/Lobby/TeamOperateResult.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "ToolkitFixture.h"
#include "frontend/toolkitui/ErrorTipHelper.h"
#include "frontend/toolkitui/UIMessageHandler.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"
#include "tests/Common/Support/FreshDataTables.h"

namespace FrontendTests {
namespace {

// Publishes failed result codes and reads the screen tips that the recorder caught. SetUp loads a
// dictionary with the single row 4101, so code 1 has a text and code 7 has none. ErrorTipHelper is
// used both as a shared instance, called directly, and as a component that listens on the event
// channel, and the tests keep these two ways apart.
class ErrorTipTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        std::istringstream texts("Id\tString\n4101\tNot enough currency.\n");
        StrDictionaryProvider::Instance().Load(&texts);
    }

    // Returns the texts in the order they were sent and checks the alignment and the zero offset
    // of each tip on the way, so each test that reads tips checks the placement as well.
    std::vector<std::string> Tips()
    {
        std::vector<std::string> tips;
        for (const RecordedEvent* event : Recorder().Of(GfxTopics::GeScreenTipAligned)) {
            EXPECT_EQ(event->Arg<UIScreenTipPosEnum>(1), UIScreenTipPosEnum::AlignCenter);
            EXPECT_EQ(event->Arg<ScriptRuntime::Vector3>(2), ScriptRuntime::Vector3());
            tips.push_back(event->Arg<std::string>(0));
        }
        return tips;
    }

    FreshDataTables m_Tables;
};

TEST_F(ErrorTipTest, CodeOneShowsText4101AndAComponentStopsAfterUnsubscribe)
{
    ErrorTipHelper::Instance().PublishErrorTip(1);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Not enough currency."}));

    Recorder().Clear();
    Engine::GameObject* holder = Engine::CreateGameObject("TipHolder");
    holder->AddComponent<ErrorTipHelper>();
    RunFrames(1);
    auto& channel = LogicSystem::EventChannelForGfx();
    channel.Publish(GfxTopics::GePublishErrorTip, static_cast<TeamOperateResult>(1));
    // Exactly one tip for one event means that a single listener answered the topic.
    EXPECT_EQ(Tips().size(), 1u);

    channel.Publish(GfxTopics::GeUiUnsubscribe);
    // The recorder is emptied after the unsubscribe, so a tip found below can only come from the
    // next publish.
    Recorder().Clear();
    channel.Publish(GfxTopics::GePublishErrorTip, static_cast<TeamOperateResult>(1));
    EXPECT_TRUE(Tips().empty()) << "the component no longer reacts";
    ErrorTipHelper::Instance().PublishErrorTip(7);
    EXPECT_EQ(Tips(), (std::vector<std::string>{""})) << "direct calls still work; a code without a text is empty";
}

TEST_F(ErrorTipTest, TheMessageHandlerSubscribesOnce)
{
    UIMessageHandler::Instance().Init();
    // The second call must drop the first call's subscriptions; otherwise the topics below would
    // have two subscribers each and the receipts would add up to 6.
    UIMessageHandler::Instance().Init();
    auto& channel = LogicSystem::EventChannelForGfx();
    EXPECT_EQ(channel.SubscriberCount(GfxTopics::GeWaitHint), 1);
    EXPECT_EQ(channel.SubscriberCount(GfxTopics::GeUserLevelup), 1);
    EXPECT_EQ(UIMessageHandler::Instance().ReceiptCount(), 3u);
    // No check follows: the step passes if the subscriber takes the bool without failing.
    channel.Publish(GfxTopics::GeWaitHint, true);
}

}
}
