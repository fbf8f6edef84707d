// Opening and closing a window twenty times leaves as many objects as doing
// it once: the dialog's queue, the yes/no prompt, an exclusion window and a
// dynamic one neither keep nor leak what a showing made.
#include <gtest/gtest.h>

#include <any>
#include <cstddef>
#include <functional>
#include <string>

#include "Platform/Engine/Engine.h"
#include "ToolkitFixture.h"
#include "frontend/toolkitui/Dialog.h"
#include "frontend/toolkitui/YesOrNot.h"

namespace FrontendTests {
namespace {

constexpr const char* c_Plain = "UI/Fixture/PlainToolkitWindow";

class OpenCloseCyclesTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        UseRows(std::string("1\tDialog\tUI/Common/Dialog\t\t\t\t\t\ttrue\t\t-1\t\t\n") + "2\tExcl\t" + c_Plain +
                "\t\t\t\t\ttrue\t\t\t0\t\t3\n" + "3\tDyn\t" + c_Plain + "\t\t\t\t\t\ttrue\t\t0\t\t0\n");
    }

    // The scene's object count after one cycle and after twenty.
    std::pair<std::size_t, std::size_t> CountsAfter(const std::function<void()>& cycle)
    {
        cycle();
        RunFrames(2);
        const std::size_t once = Engine::SceneObjectCount();
        for (int i = 1; i < 20; ++i)
            cycle();
        RunFrames(2);
        return {once, Engine::SceneObjectCount()};
    }
};

TEST_F(OpenCloseCyclesTest, TwentyCyclesLeaveWhatOneLeaves)
{
    int answers = 0;
    const struct {
        const char* name;
        std::function<void()> cycle;
    } cases[] = {
        {"dialog answered",
         [&] {
             Dialog::ManageDialog("text", "OK", std::any(), std::any(),
                                  MyAction<std::int32_t>([&](std::int32_t) { ++answers; }), false);
             Dialog::Button0();
         }},
        {"yes/no prompt answered",
         [&] {
             YesOrNot* prompt = YesOrNot::Show(UIRoot(), "Retry?", "Retry", MyAction<bool>([&](bool) { ++answers; }));
             ASSERT_NE(prompt, nullptr);
             prompt->Yes();
             RunFrames(1);
         }},
        {"exclusion window",
         [&] {
             Windows().ShowWindowByName("Excl");
             Windows().HideWindowByName("Excl");
         }},
        {"dynamic window",
         [&] {
             Windows().ShowWindowByName("Dyn");
             Windows().HideWindowByName("Dyn");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [once, twenty] = CountsAfter(c.cycle);
        EXPECT_EQ(twenty, once);
    }
    EXPECT_EQ(answers, 40);
    EXPECT_TRUE(Windows().ExclusionStack().empty());
}

}
}
