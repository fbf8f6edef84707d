// The join-or-create window: the templates; the local name rule before a
// check and a creation (lengths in UTF-16 units, refused characters, the
// full stop), the placeholder, the chosen icon and what a creation sends
// and does with its answer; the paged list (pages of five, the indicator,
// batches asked one at a time from the last loaded page with the search's
// keyword, the start included and the end not); rows (escaped texts, the
// notice on a tap) and joining.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "CorpsWindowsSupport.h"
#include "Client/Lobby/JsonMessageID.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Corps/CorpsIconConfigProvider.h"
#include "Common/DataTable/Corps/CorpsLevelConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Ui/UICenterOnChild.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UIToggle.h"
#include "frontend/corps/NewJoinCorpsManager.h"

namespace FrontendTests {
namespace {

// The single window row, tab-separated, that SetUp hands to UseRows before opening the window. Its
// third field is the same template path that the template test passes to CheckWindowTemplate, so
// the two must change together.
constexpr const char* c_JoinRows = "3307\tNewJoinCorpsUI\tUI/Corps/NewJoinCorpsUI\t\t\t\t\t\t\t\t0\t1\t\n";

// Each test starts with the window already open and its first list request already recorded. The
// tables are loaded before the window opens because the template test expects the icon sprites to
// be filled in without any further event.
class CorpsJoinWindowTest : public CorpsWindowsFixture {
protected:
    void SetUp() override
    {
        CorpsWindowsFixture::SetUp();
        // Texts are short marks so that a tip names the string it came from. Failure codes are
        // looked up at 4100 plus the code: result 3 gives 4103, "E103", and result 110 gives 4210,
        // "E110".
        LoadTable(StrDictionaryProvider::Instance(), "Id\tString\n1700\tT1700\n1702\tT1702\n1717\tFree\n1718\tTaken\n"
                                                     "1726\tPenalty\n4210\tE110\n4103\tE103\n");
        // Only level 1 exists, with a capacity of 20, which is where the "3/20" of the member
        // column comes from.
        LoadTable(CorpsLevelConfigProvider::Instance(), "Id\tLevel\tLevelupCost\tCapacity\tViceChiefNum\tMagic\tAltar\t"
                                                        "Train\tShop\n1\t1\t100\t20\t1\t0\t0\t0\t0\n");
        // Two icons for at least three positions, so that the third position has no row and the
        // template test can see its "null" sprite.
        LoadTable(CorpsIconConfigProvider::Instance(), "Id\tImageAtlasName\tImageName\n1\tA\ticon_one\n2\tA\ticon_two\n");
        UseRows(c_JoinRows);
        // This edit changes no field of the role; anything recorded by it or by the loading is
        // dropped by the clear that follows.
        EditRole([](RoleInfo&) {});
        // Cleared before the opening and not after it: the paging test starts by reading the
        // request that the opening itself sends.
        Recorder().Clear();
        m_Window = Open<NewJoinCorpsManager>(NewJoinCorpsManager::c_WindowName);
        // A fatal failure in SetUp keeps googletest from running the test body, so the tests and
        // Root() may use m_Window without checking it again.
        ASSERT_NE(m_Window, nullptr);
    }
    Engine::GameObject& Root() { return m_Window->GetGameObject(); }
    // Builds what the lobby would answer for a range: corps number n gets guid 100 + n, so
    // Batch(6, 5) holds C6 to C10 with guids 106 to 110.
    static std::vector<CorpsBrief> Batch(int first, int count)
    {
        std::vector<CorpsBrief> batch;
        for (int n = first; n < first + count; ++n) {
            CorpsBrief brief;
            brief.m_Guid = static_cast<std::uint64_t>(100 + n);
            // Number 1 carries a colour tag in its name and notice, to show that the tag is
            // printed as text and not taken as markup.
            brief.m_Name = n == 1 ? "[ff0000]X" : "C" + std::to_string(n);
            brief.m_Notice = n == 1 ? "[ff0000]X" : "N" + std::to_string(n);
            brief.m_Level = 1;
            brief.m_MemberNum = 3;
            // Number 2 alone has already been applied to, which gives the paging test one row of
            // each state.
            brief.m_IsApplied = n == 2;
            batch.push_back(brief);
        }
        return batch;
    }
    // The ranges and keywords asked for since the last clear.
    std::vector<std::string> Asked()
    {
        std::vector<std::string> asked;
        // Each request becomes "start-end:keyword" in the order it was sent; a request for 1 to 6
        // without a search reads "1-6:".
        for (const RecordedEvent* ask : Recorder().Of(LogicTopics::GeRequestAllCorps))
            asked.push_back(std::to_string(ask->Arg<std::int32_t>(0)) + "-" +
                            std::to_string(ask->Arg<std::int32_t>(1)) + ":" + ask->Arg<std::string>(2));
        return asked;
    }
    // Page objects are named from 1, unlike the indices of Rows(), which start at 0. The assertion
    // leaves only this helper, not the calling test.
    void CentreOnPage(std::size_t page)
    {
        Engine::GameObject* object = At(Root(), "List/Scroll/Pages/" + std::to_string(page));
        ASSERT_NE(object, nullptr) << page;
        // Callers run frames after this before they read the indicator or the requests, since the
        // window reacts to the centred page as frames pass.
        At(Root(), "List/Scroll/Pages")->GetComponent<Ui::UICenterOnChild>()->CenterOn(&object->GetTransform());
    }
    NewJoinCorpsManager* m_Window = nullptr;
};

TEST_F(CorpsJoinWindowTest, TemplatesHoldEveryPathTheWindowLooksUp)
{
    // The check returns a list of problems, so the empty list is the pass, and a failure prints
    // the entries it found.
    EXPECT_EQ(CheckWindowTemplate<NewJoinCorpsManager>("UI/Corps/NewJoinCorpsUI"), std::vector<std::string>());
    Engine::GameObject* page = LoadTemplate(NewJoinCorpsManager::c_PageTemplate);
    ASSERT_NE(page, nullptr);
    EXPECT_NE(At(*page, "Grid"), nullptr);
    Engine::GameObject* row = LoadTemplate(NewJoinCorpsManager::c_RowTemplate);
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->GetComponent<NewCorpsInfoListManager>(), nullptr);
    // "memebers" is the child's real name, and the paging test looks it up too; a corrected
    // spelling would have to be made in the template, the window and both tests at once.
    for (const char* child : {"index", "name", "level", "fight", "memebers", "applied", "applyButton"})
        EXPECT_NE(At(*row, child), nullptr) << child;
    // Icons are named by position; a position without a row shows "null".
    EXPECT_EQ(At(Root(), "Create/Icons/1")->GetComponent<Ui::UISprite>()->SpriteName(), "icon_one");
    EXPECT_EQ(At(Root(), "Create/Icons/2")->GetComponent<Ui::UISprite>()->SpriteName(), "icon_two");
    EXPECT_EQ(At(Root(), "Create/Icons/3")->GetComponent<Ui::UISprite>()->SpriteName(), "null");
    // The hint stays hidden until a name check is answered; the icon and answer test shows it with
    // its first push.
    EXPECT_FALSE(Shown(Root(), "Create/NameHint"));
}

TEST_F(CorpsJoinWindowTest, NamesPassTheLocalRuleBeforeTheyAreSent)
{
    // A null Tip means the name is both checked and created. "T1700" means the local rule stops
    // both buttons, and another tip means the check is sent but the creation is not.
    struct Case {
        const char* Name;
        const char* Tip;
    };
    // The lengths tried are 1 (refused), 2 and 14 (accepted). The two Chinese characters count as
    // 2 units although they take 6 bytes in UTF-8, so a rule counting bytes would measure them
    // wrongly. A full stop passes between the digits of "1.5" but not between the letters of
    // "a.b".
    const Case cases[] = {
        {"A", "T1700"},
        {"AB", nullptr},
        {"ABCDEFGHIJKLMN", nullptr},
        {"军团", nullptr},
        {"A B", "T1700"},
        {"A#B", "T1700"},
        {"A/B", "T1700"},
        {"1.5", nullptr},
        {"a.b", "T1700"},
        // Empty: the field shows its placeholder, which passes the rule.
        {"", "T1702"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Type(Root(), "Create/Name", c.Name);
        Type(Root(), "Create/Notice", "[ff0000]X");
        // Cleared after the typing, so that only what the two clicks cause is counted.
        Recorder().Clear();
        Click(Root(), "Create/Check");
        Click(Root(), "Create/Confirm");
        const std::vector<std::string> tips = Tips();
        const auto checks = Recorder().Of(LogicTopics::GeCheckCorpsName);
        const auto creations = Recorder().Of(LogicTopics::GeCreateCorps);
        if (c.Tip && std::string(c.Tip) == "T1700") {
            // One tip from each button: both apply the rule before sending anything.
            EXPECT_EQ(tips, (std::vector<std::string>{"T1700", "T1700"}));
            EXPECT_TRUE(checks.empty());
            EXPECT_TRUE(creations.empty());
        } else if (c.Tip) {
            // The placeholder is checked as a name but never created.
            EXPECT_EQ(tips, std::vector<std::string>{c.Tip});
            // The two clicks leave one request and one tip.
            EXPECT_EQ(checks.size(), 1u);
            EXPECT_TRUE(creations.empty());
        } else {
            EXPECT_TRUE(tips.empty());
            // The count is asserted and not just expected, because the next line indexes the list.
            ASSERT_EQ(checks.size(), 1u);
            EXPECT_EQ(checks[0]->Arg<std::string>(0), c.Name);
            ASSERT_EQ(creations.size(), 1u);
            EXPECT_EQ(creations[0]->Arg<std::string>(0), c.Name);
            // The notice leaves exactly as typed, tag included; escaping belongs to the display,
            // as the rows of the list show.
            EXPECT_EQ(creations[0]->Arg<std::string>(1), "[ff0000]X");
            // No icon was picked in this test, so the creation carries the first position, 1.
            EXPECT_EQ(creations[0]->Arg<std::int32_t>(2), 1);
        }
    }
    // Fifteen units: the entry keeps fourteen, and the rule refuses fifteen.
    Type(Root(), "Create/Name", "ABCDEFGHIJKLMNO");
    // The entry cuts the fifteenth character, so typing can't bring a name of that length to the
    // rule. The upper limit is therefore tried below by calling VerifyCorpsName directly.
    EXPECT_EQ(At(Root(), "Create/Name")->GetComponent<Ui::UIInput>()->Value(), "ABCDEFGHIJKLMN");
    Recorder().Clear();
    // Fifteen Latin letters and fifteen Chinese characters, 15 and 45 bytes in UTF-8, are refused
    // alike.
    for (const char* name : {"ABCDEFGHIJKLMNO", "军团军团军团军团军团军团军团军"})
        EXPECT_FALSE(NewJoinCorpsManager::VerifyCorpsName(name)) << name;
    // No button was clicked here, so the tips come from VerifyCorpsName itself; a caller that
    // added its own would show two.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"T1700", "T1700"}));
}

TEST_F(CorpsJoinWindowTest, IconCheckAndCreationAnswers)
{
    // A picked icon goes with the creation.
    At(Root(), "Create/Icons/3")->GetComponent<Ui::UIToggle>()->SetValue(true);
    EXPECT_EQ(m_Window->SelectedIcon(), 3);
    Type(Root(), "Create/Name", "Ironhold");
    Recorder().Clear();
    Click(Root(), "Create/Confirm");
    ASSERT_EQ(Recorder().Of(LogicTopics::GeCreateCorps).size(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeCreateCorps)[0]->Arg<std::int32_t>(2), 3);

    // The answer's number is 1 for a name in use and 0 for a free one; the hint changes its text
    // and its colour with it.
    Push(GfxTopics::GeCheckCorpsName, 1);
    EXPECT_TRUE(Shown(Root(), "Create/NameHint"));
    EXPECT_EQ(Printed(Root(), "Create/NameHint"), "Taken");
    // Colour channels run to 255 here, not to 1: red for a taken name, green for a free one.
    EXPECT_EQ(At(Root(), "Create/NameHint")->GetComponent<Ui::UILabel>()->GetColor().r, 255.0F);
    Push(GfxTopics::GeCheckCorpsName, 0);
    EXPECT_EQ(Printed(Root(), "Create/NameHint"), "Free");
    EXPECT_EQ(At(Root(), "Create/NameHint")->GetComponent<Ui::UILabel>()->GetColor().g, 255.0F);

    // A failed creation tells why and stays; a good one closes and asks.
    Recorder().Clear();
    // Result 3 is looked up at 4103. The window must stay open and must not ask for corps data, so
    // the player can try again.
    Push(GfxTopics::GeCreateCorpsResult, 3, 0, 0);
    EXPECT_EQ(Tips(), std::vector<std::string>{"E103"});
    EXPECT_TRUE(Windows().IsWindowVisible(NewJoinCorpsManager::c_WindowName));
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeQueryCorpsInfo).empty());
    // Success hides the window, raises the wait hint with true and asks once for the new corps'
    // data. The next test covers how that wait ends.
    Push(GfxTopics::GeCreateCorpsResult, 0, 0, 100);
    EXPECT_FALSE(Windows().IsWindowVisible(NewJoinCorpsManager::c_WindowName));
    ASSERT_EQ(Recorder().Of(GfxTopics::GeWaitHint).size(), 1u);
    EXPECT_TRUE(Recorder().Of(GfxTopics::GeWaitHint)[0]->Arg<bool>(0));
    EXPECT_EQ(Recorder().Of(LogicTopics::GeQueryCorpsInfo).size(), 1u);
}

TEST_F(CorpsJoinWindowTest, TheWaitAfterACreationEndsWithTheCorpsAnswerOrTheQuerysLoss)
{
    // Act plays one event during the wait, and Hints lists the wait hints it must cause: a false
    // takes the hint down, an empty list means the wait goes on.
    struct Case {
        const char* Name;
        std::function<void()> Act;
        std::vector<bool> Hints;
    };
    // A lost request ends the wait only when its message id is that of the corps query; the third
    // case loses a different one.
    const std::vector<Case> cases = {
        {"the corps' answer", [] { Push(GfxTopics::GeSyncMyCorpsInfo, CorpsInfo()); }, {false}},
        {"the query lost with the link",
         [] { Push(GfxTopics::GeLobbyRequestFailed, static_cast<std::int32_t>(JsonMessageID::QueryCorpsInfo)); },
         {false}},
        {"another request lost: still waiting",
         [] { Push(GfxTopics::GeLobbyRequestFailed, static_cast<std::int32_t>(JsonMessageID::RequestUserInfo)); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The previous case's successful creation hid the window, so it is shown again for the
        // next one.
        Windows().ShowWindowByName(NewJoinCorpsManager::c_WindowName);
        Push(GfxTopics::GeCreateCorpsResult, 0, 0, 100);
        ASSERT_FALSE(Windows().IsWindowVisible(NewJoinCorpsManager::c_WindowName));
        // Drops the hint that the creation has just raised, so that only the effect of Act is
        // collected.
        Recorder().Clear();
        c.Act();
        std::vector<bool> hints;
        for (const RecordedEvent* hint : Recorder().Of(GfxTopics::GeWaitHint))
            hints.push_back(hint->Arg<bool>(0));
        EXPECT_EQ(hints, c.Hints);
        // A later answer finds nothing more to take down.
        Recorder().Clear();
        Push(GfxTopics::GeSyncMyCorpsInfo, CorpsInfo());
        // Where Act already ended the wait, this answer must send no second hint. In the third
        // case the wait was still on, so the answer ends it with exactly one; every case thus
        // finishes with no wait left over for the next.
        EXPECT_EQ(Recorder().Of(GfxTopics::GeWaitHint).size(), c.Hints.empty() ? 1u : 0u);
    }
}

TEST_F(CorpsJoinWindowTest, PagesAreFetchedOneBatchAtATimeFromTheLastPage)
{
    // Sent by the opening in SetUp. The end is excluded, so 1 to 6 asks for the five corps of the
    // first page.
    EXPECT_EQ(Asked(), std::vector<std::string>{"1-6:"});
    // No corps: one page in the indicator, no rows.
    Push(GfxTopics::GeSyncAllCorps, 0, std::vector<CorpsBrief>());
    RunFrames(1);
    EXPECT_EQ(Printed(Root(), "List/PageNum"), "1/1");
    EXPECT_TRUE(m_Window->Rows().empty());
    EXPECT_EQ(Asked().size(), 1u);

    // A search for 11 corps: three pages, each batch asked from the last page.
    Type(Root(), "List/SearchInput", "Iron");
    Recorder().Clear();
    Click(Root(), "List/Search");
    EXPECT_EQ(Asked(), std::vector<std::string>{"1-6:Iron"});
    Push(GfxTopics::GeSyncAllCorps, 11, Batch(1, 5));
    // 11 corps in pages of five round up to 3. PageAmount follows the total in the answer, while
    // PageCount counts the pages loaded so far, here 1.
    EXPECT_EQ(m_Window->PageAmount(), 3);
    EXPECT_EQ(m_Window->PageCount(), 1u);
    RunFrames(2);
    EXPECT_EQ(Printed(Root(), "List/PageNum"), "1/3");
    // The only loaded page is both the centred and the last one, so the next batch is asked for at
    // once, with the keyword kept.
    EXPECT_EQ(Asked(), (std::vector<std::string>{"1-6:Iron", "6-11:Iron"}));
    Push(GfxTopics::GeSyncAllCorps, 11, Batch(6, 5));
    RunFrames(2);
    // The first page is still centred: nothing more is asked.
    EXPECT_EQ(Asked().size(), 2u);
    CentreOnPage(2);
    RunFrames(2);
    EXPECT_EQ(Printed(Root(), "List/PageNum"), "2/3");
    // Page 2 is now centred and last, so page 3 is asked for. The range keeps its full width: its
    // end is 16 although there are only 11 corps.
    EXPECT_EQ(Asked(), (std::vector<std::string>{"1-6:Iron", "6-11:Iron", "11-16:Iron"}));
    Push(GfxTopics::GeSyncAllCorps, 11, Batch(11, 1));
    CentreOnPage(3);
    RunFrames(2);
    // Page 3 is centred and last too, but three of three pages are loaded, so the requests stop.
    EXPECT_EQ(Asked().size(), 3u);
    EXPECT_EQ(m_Window->PageCount(), 3u);
    // Asserted because the lines below index up to Rows()[10].
    ASSERT_EQ(m_Window->Rows().size(), 11u);

    // Rows: running numbers, escaped texts, capacity of the level, applied state.
    Engine::GameObject& first = m_Window->Rows()[0]->GetGameObject();
    EXPECT_EQ(Printed(first, "index"), "1");
    // The running number carries on over the page borders: the only row of page 3 shows 11, not 1.
    EXPECT_EQ(Printed(m_Window->Rows()[10]->GetGameObject(), "index"), "11");
    EXPECT_EQ(Printed(first, "name"), "[ff0000]X");
    EXPECT_EQ(Printed(first, "memebers"), "3/20");
    EXPECT_TRUE(Shown(first, "applyButton"));
    EXPECT_FALSE(Shown(first, "applied"));
    EXPECT_TRUE(Shown(m_Window->Rows()[1]->GetGameObject(), "applied"));
    first.GetComponent<Ui::UIButton>()->OnClick();
    EXPECT_EQ(Printed(Root(), "List/Manifesto"), "[ff0000]X");

    // Restore: back to the whole list, from the start.
    Recorder().Clear();
    Click(Root(), "List/Restore");
    // Restore drops the keyword. The rows and pages are gone before any answer arrives, so results
    // of the search can't mix with the whole list.
    EXPECT_EQ(Asked(), std::vector<std::string>{"1-6:"});
    EXPECT_TRUE(m_Window->Rows().empty());
    EXPECT_EQ(m_Window->PageCount(), 0u);
    // Reopening starts over too.
    Windows().HideWindowByName(NewJoinCorpsManager::c_WindowName);
    Windows().ShowWindowByName(NewJoinCorpsManager::c_WindowName);
    // The recorder wasn't cleared in between, so the first entry is from Restore and the second
    // from the reopening.
    EXPECT_EQ(Asked(), (std::vector<std::string>{"1-6:", "1-6:"}));
}

TEST_F(CorpsJoinWindowTest, JoiningMarksTheRowOnlyOnSuccess)
{
    Push(GfxTopics::GeSyncAllCorps, 5, Batch(1, 5));
    // Index 2 is corps number 3, hence guid 103 in the request and in the answers below.
    Engine::GameObject& row = m_Window->Rows()[2]->GetGameObject();
    Recorder().Clear();
    Click(row, "applyButton");
    ASSERT_EQ(Recorder().Of(LogicTopics::GeJoinCorps).size(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeJoinCorps)[0]->Arg<std::uint64_t>(0), 103u);
    struct Case {
        std::int32_t Result;
        const char* Tip;
        bool Applied;
    };
    // Code 202 has a text of its own, string 1726, while 110 goes through the general 4100 + 110
    // lookup. The success stands last because it marks the row for good, and the failures need a
    // row that is still unmarked.
    const Case cases[] = {{202, "Penalty", false}, {110, "E110", false}, {0, nullptr, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Result);
        Recorder().Clear();
        Push(GfxTopics::GeJoinCorpsResult, c.Result, std::uint64_t{103});
        EXPECT_EQ(Tips(), c.Tip ? std::vector<std::string>{c.Tip} : std::vector<std::string>());
        // Exactly one of the mark and the button is visible at a time; after a failure the button
        // remains, so the player can apply again.
        EXPECT_EQ(Shown(row, "applied"), c.Applied);
        EXPECT_EQ(Shown(row, "applyButton"), !c.Applied);
    }
}

}
}
