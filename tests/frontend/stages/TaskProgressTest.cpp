// The task progress text by condition kind and task state, its state
// sprite, the link style of one call only, and the empty text for a task
// the role does not hold.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UISprite.h"
#include "TaskFixture.h"
#include "frontend/stages/TaskProgress.h"

namespace FrontendTests {
namespace {

// Checks the text and the sprite name that TransProgress gives for one task of the role. SetUp
// loads the text, stage and mission rows and makes one sprite. The table test then gives the role
// a single task for each case, makes a link-style call, and compares a second call with the
// expected text and sprite. The other test separates the two ways of having no text: an empty
// string for a known task that the role lacks, and no value at all when the task has no row or
// there is no role.
class TaskProgressTest : public TaskFixture {
protected:
    void SetUp() override
    {
        TaskFixture::SetUp();
        // Id 5999, which task 4 names, must stay out of this table: the "no text" case rests on
        // the lookup failing.
        LoadTexts({{5001, "Clear {0}"}, {5016, "Beat {0} of {1}"}, {5026, "Talk"}});
        LoadStages({{1001, 1, 0}});
        // Row 8 carries two different NPC ids because the state decides which one is named: the
        // case not yet received expects Quartermaster, the received one Old Crane. Rows 7 and 9
        // repeat rows 6 and 8 with ids that match nothing, so their text must come out empty.
        LoadMissions({
            {.Id = 1, .Condition = 1, .Args0 = 1001, .StringDicId = 5001},
            {.Id = 2, .Condition = 16, .Args0 = 3, .Args1 = 7, .StringDicId = 5016},
            {.Id = 3, .Condition = 26, .StringDicId = 5026},
            {.Id = 4, .Condition = 1, .StringDicId = 5999},  // no text
            {.Id = 5, .Condition = 2, .Args0 = 1001},
            {.Id = 6, .Condition = 9, .Args1 = 5, .TargetArgs1 = 9},
            {.Id = 7, .Condition = 9, .Args1 = 5, .TargetArgs1 = 77},  // no monster row
            {.Id = 8, .Condition = 10, .ReceiveArgs1 = 8, .CompleteArgs1 = 7},
            {.Id = 9, .Condition = 10, .ReceiveArgs1 = 70, .CompleteArgs1 = 70},  // no NPC row
            {.Id = 10, .Condition = 99},
            {.Id = 11, .Condition = 1, .Args0 = 1001, .StringDicId = 5001},  // the role lacks it
        });
        m_Sprite = Engine::CreateGameObject("State")->AddComponent<Ui::UISprite>();
    }
    Ui::UISprite* m_Sprite = nullptr;
};

constexpr auto R = MissionStateType::RECEIVE;
constexpr auto C = MissionStateType::COMPLETED;
constexpr auto U = MissionStateType::UNRECEIVE;

TEST_F(TaskProgressTest, TextsByConditionAndState)
{
    struct Case {
        const char* Name;
        int Task;
        MissionStateType State;
        const char* Progress;
        bool Link;
        std::string Text;
        const char* Sprite;  // "before" when the sprite is left as it was
    };
    // The progress is split at the slash: "2/5" on an open task becomes "[ff0000]2[-]/5", the
    // current count in red. An empty progress counts as 0/1 while open and 1/1 when completed.
    // Three parts, as in "1/2/3", leave both numbers out but keep the markup. Task 5 at 3/3 is
    // still in state RECEIVE, so it stays plain and leaves the sprite alone unless the link style
    // is asked for.
    const Case cases[] = {
        {"done 5/5", 1, C, "5/5", false, "[17c700][u]Clear 1001(5/5)[-]", "done_word"},
        {"open 2/5", 1, R, "2/5", false, "Clear 1001([ff0000]2[-]/5)", "doing_word"},
        {"open, no progress", 1, R, "", false, "Clear 1001([ff0000]0[-]/1)", "doing_word"},
        {"done, no progress", 1, C, "", false, "[17c700][u]Clear 1001(1/1)[-]", "done_word"},
        {"two arguments", 2, R, "1/3", false, "Beat 3 of 7([ff0000]1[-]/3)", "doing_word"},
        {"unformatted", 3, R, "0/1", false, "Talk([ff0000]0[-]/1)", "doing_word"},
        {"no text", 4, R, "0/1", false, "", "before"},
        {"stage clear 3/3, plain", 5, R, "3/3", false, "通关关卡:Stage 1001 (3/3)", "before"},
        {"stage clear 1/3", 5, R, "1/3", false, "通关关卡:Stage 1001 ([ff0000]1[-]/3)", "doing_word"},
        {"stage clear as a link", 5, R, "3/3", true, "[17c700][u]通关关卡:Stage 1001 (3/3)[-]", "done_word"},
        {"kill, done", 6, C, "2/5", false, "[17c700][u]击杀5个Scrap Grunt (2/5)[-]", "done_word"},
        {"kill, open", 6, R, "2/5", false, "击杀5个Scrap Grunt ([ff0000]2[-]/5)", "doing_word"},
        {"kill without its monster", 7, R, "2/5", false, "", "before"},
        {"talk, not received", 8, U, "", false, "与Quartermaster进行对话 ([ff0000]0[-]/1)", "doing_word"},
        {"talk, received", 8, R, "", false, "与Old Crane进行对话 ([ff0000]0[-]/1)", "doing_word"},
        {"talk as a link", 8, C, "", true, "[17c700][u]与Old Crane进行对话 ([ff0000]0[-]/1)[-]", "doing_word"},
        {"talk without its NPC", 9, R, "", false, "", "before"},
        {"another condition", 10, R, "1/1", false, "([ff0000]1[-]/1)", "doing_word"},
        {"another condition, done", 10, C, "", false, "[17c700][u](1/1)[-]", "done_word"},
        {"a progress of three parts", 1, R, "1/2/3", false, "Clear 1001([ff0000][-]/)", "doing_word"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MissionInfo info{c.Task, c.State, c.Progress, nullptr};
        // A completed task goes into the first list of EnterTaskRole, and one in either other
        // state into the second.
        if (c.State == C)
            EnterTaskRole(12, {info});
        else
            EnterTaskRole(12, {}, {info});
        // A link-style call first: the template of the next call is the plain one again.
        (void)TaskProgress::Instance().TransProgress(c.Task, true, nullptr);
        // A known name set just before the call shows whether the sprite was written or left
        // alone.
        m_Sprite->SetSpriteName("before");
        // The expected text is wrapped in an optional, so an empty text must come back as a
        // present, empty string and not as nullopt.
        EXPECT_EQ(TaskProgress::Instance().TransProgress(c.Task, c.Link, m_Sprite), std::optional<std::string>(c.Text));
        EXPECT_EQ(m_Sprite->SpriteName(), c.Sprite);
        // The client is shared by the whole process, so the role is dropped before the next case
        // enters its own.
        LobbyClient::Instance().Reset();
    }
}

TEST_F(TaskProgressTest, NoTextFromAnotherTask)
{
    EnterTaskRole(12, {}, {{1, R, "2/5", nullptr}});
    // This call comes first so that the shared TaskProgress has already built a text, which the
    // call for task 11 could wrongly hand back.
    ASSERT_EQ(TaskProgress::Instance().TransProgress(1, false, nullptr), "Clear 1001([ff0000]2[-]/5)");
    // Task 11 is not the role's: its text is empty, not task 1's.
    EXPECT_EQ(TaskProgress::Instance().TransProgress(11, false, nullptr), std::optional<std::string>(""));
    // Neither -1 nor 404 has a mission row, which gives no value, while task 11 has a row and
    // gives an empty text.
    EXPECT_EQ(TaskProgress::Instance().TransProgress(-1, false, nullptr), std::nullopt);
    EXPECT_EQ(TaskProgress::Instance().TransProgress(404, false, nullptr), std::nullopt);
    LobbyClient::Instance().Reset();
    // Task 1 has its row and gave a text above, so the missing role alone turns the answer into
    // nullopt.
    EXPECT_EQ(TaskProgress::Instance().TransProgress(1, false, nullptr), std::nullopt);
}

}
}
