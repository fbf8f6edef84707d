#pragma once
// What the main city's window tests share: the logic thread's queue, which
// keeps each story message and hands every other action to the recorder,
// and the window rows of the main city with fixture windows for the
// features its buttons open.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../Support/ChannelRecorder.h"
#include "Common/Foundation/IActionQueue.h"
#include "Common/Foundation/ObjectArray.h"

namespace FrontendTests {

// Story messages as "NAME ARG" (the first int argument, if any).
class StoryQueue final : public IActionQueue {
public:
    explicit StoryQueue(ChannelRecorder& recorder)
        : m_Recorder(recorder)
    { }
    using IActionQueue::QueueActionWithDelegation;
    void QueueActionWithDelegation(std::shared_ptr<const IDelegate> action, ObjectArray args) override
    {
        if (action && action->MethodText().find("OnGfxSendStoryMessage") != std::string::npos && !args.empty()) {
            std::string line = std::any_cast<std::string>(args[0]);
            if (args.size() > 1)
                if (const auto* values = std::any_cast<ObjectArray>(&args[1]); values && !values->empty())
                    if (const auto* value = std::any_cast<std::int32_t>(&values->front()))
                        line += " " + std::to_string(*value);
            Stories.push_back(line);
            return;
        }
        m_Recorder.QueueActionWithDelegation(std::move(action), std::move(args));
    }
    void QueueAction(MyAction<> action) override { (void)action; }
    std::vector<std::string> Stories;

private:
    ChannelRecorder& m_Recorder;
};

// The main city and plain fixture windows under the names its buttons open,
// all made when first shown.
inline std::string MainCityRows()
{
    std::string rows = "51\tMainCityUI\tUI/MainCity/MainCityUI\t\t\t\t\t\ttrue\t\t-1\t\t\n";
    int id = 100;
    for (const char* name : {"GamePokey", "WipeoutAward", "NewJoinCorpsUI", "NewCorpsMapUI", "GameTask", "Mail",
                             "GoldBuy", "TiliBuy", "SkillPanel"})
        rows += std::to_string(id++) + "\t" + name + "\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t-1\t\t\n";
    return rows;
}

}
