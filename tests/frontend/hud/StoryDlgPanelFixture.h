#pragma once
// The story dialog windows in the toolkit fixture: "StoryDlgSmall" and
// "StoryDlgBig" loaded from their templates by the window manager, the
// story messages and logic events the panels send recorded in one list in
// order, with the end and start listeners of the dialog tables.

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../GfxLogicBridge/Support/BridgeFixture.h"
#include "../toolkitui/ToolkitFixture.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "frontend/hud/StoryDlgManager.h"
#include "frontend/hud/StoryDlgPanel.h"

namespace FrontendTests {

// The logic thread's queue: each story message as "story TEXT", each logic
// event as "event NAME ARG" (the first int argument, if any), in order.
class StoryLog final : public IActionQueue {
public:
    using IActionQueue::QueueActionWithDelegation;
    void QueueActionWithDelegation(std::shared_ptr<const IDelegate> action, ObjectArray args) override
    {
        if (!action)
            return;
        const std::string method = action->MethodText();
        if (method.find("OnGfxSendStoryMessage") != std::string::npos && !args.empty()) {
            Lines.push_back("story " + std::any_cast<std::string>(args[0]));
        } else if (method.find("PublishLogicEventImpl") != std::string::npos && args.size() == 3) {
            std::string line = "event " + std::any_cast<std::string>(args[0]);
            const auto& values = std::any_cast<const ObjectArray&>(args[2]);
            if (!values.empty())
                if (const auto* value = std::any_cast<std::int32_t>(&values[0]))
                    line += " " + std::to_string(*value);
            Lines.push_back(line);
        }
    }
    void QueueAction(MyAction<> action) override { (void)action; }
    std::vector<std::string> Lines;
};

inline constexpr const char* c_StoryWindowRows =
    "11\tStoryDlgSmall\tUI/Story/StoryDlgSmall\t\t\t40\t\t\t\t\t0\t1,3,6\t\n"
    "12\tStoryDlgBig\tUI/Story/StoryDlgBig\t\t\t0\t\t\t\t\t0\t1,3,6\t\n";

class StoryDlgPanelFixture : public ToolkitFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    StoryDlgPanel* Small();
    StoryDlgPanel* Big();
    // A dialog of the given steps.
    static StoryDlgInfo Dialog(std::int32_t id, StoryDlgType type, std::vector<StoryDlgItem> items);
    static StoryDlgItem SmallItem(std::string speaker, std::string words, float interval = 0.0f,
                                  std::int32_t unitId = -1);
    // Starts a dialog as the root object does: a small one opens its window first.
    void Trigger(const StoryDlgInfo& info);
    // Recorded lines, then cleared.
    std::vector<std::string> Take();
    std::string Text(StoryDlgPanel& panel, const char* path);

    // The tables' listeners write here too, in the same order.
    static void OnEnd(std::int32_t id);
    static void OnStart();
    static std::vector<std::string>* s_Lines;

    StoryLog m_Log;
    BridgeTests::RecordingNotification m_Notification;
};

}
