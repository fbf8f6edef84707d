// The mail window "Mail": its templates; the time left of a row; the list
// sync (a mail once, scrolling past five rows, the title and sender as
// typed); the first opening reporting the read once and the mail mark
// following the read states; the attachments laid out around the centre;
// and the receive that waits for the lobby (a refusal keeps the row with the
// error tip, a success removes it).

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/ObjectPaths.h"
#include "../Support/TemplateCheck.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIScrollView.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UITexture.h"
#include "frontend/maincity/SystemNewTipType.h"
#include "frontend/social/MailManage.h"
#include "frontend/social/SocialComponents.h"

namespace FrontendTests {
namespace {

// Tests the mail window from the list sync to the received attachments. The window is opened first
// and then gets its mails as a list published on the gfx channel. Pressing a row shows the details
// and reports an unread mail as read; the receive button asks the lobby, and the row then waits
// for the published result. The tests play both the click and the lobby's answer, then compare
// rows, details and recorded events.
constexpr const char* c_Rows = "3214\tMail\tUI/Mail/Mail\t\t\t\t\t\ttrue\t\t0\t1\t\n";

// Title and text carry the guid, so a test can tell whose details are shown. The 7200 seconds give
// the row its 2.0 hours, and minute 5 and second 9 have one digit each to check the zero padding.
// Without items m_Items keeps its default.
MailInfo Mail(std::uint64_t guid, std::vector<MailItem> items = {}, bool read = false)
{
    MailInfo mail;
    mail.m_MailGuid = guid;
    mail.m_Title = "[00ff00]Ops " + std::to_string(guid);
    mail.m_Sender = "[00ff00]Ops";
    mail.m_Text = "text " + std::to_string(guid);
    mail.m_AlreadyRead = read;
    mail.m_RemainingTime = 7200;
    mail.m_SendTime = TableDateTime{2026, 12, 29, 18, 5, 9};
    if (!items.empty())
        mail.m_Items = std::move(items);
    return mail;
}

class MailWindowTest : public ToolkitFixture {
protected:
    // Item 104 is the one item with a row; attachments 105 and 106 rely on having none. Text 4103
    // is the error tip of a refused receive. Tables are reset before loading, so that the reset
    // does not drop these rows.
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterSocialComponents();
        ResetAllDataTables();
        std::istringstream items("ItemId\tItemName\tItemTrueName\n104\tRelive Stone\ticon_relive_stone\n");
        ItemConfigProvider::Instance().Load(&items);
        std::istringstream texts("Id\tString\n4103\tT4103\n");
        StrDictionaryProvider::Instance().Load(&texts);
        UseRows(c_Rows);
        LobbyClient::Instance().Reset();
    }
    void TearDown() override
    {
        LobbyClient::Instance().Reset();
        ResetAllDataTables();
        ToolkitFixture::TearDown();
    }
    MailManage* Open()
    {
        Windows().ShowWindowByName(MailManage::c_WindowName);
        Engine::GameObject* object = Windows().GetWindowGoByName(MailManage::c_WindowName);
        return object ? object->GetComponent<MailManage>() : nullptr;
    }
    static void Sync(const std::vector<MailInfo>& mails)
    {
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSyncMailList, mails);
    }
    static void Press(Engine::GameObject& row) { Ui::UIEventListener::Get(row)->OnClick(); }
    bool Scrolls(MailManage& window)
    {
        return At(window.GetGameObject(), "MetalFrame/Container/ScrollView")
            ->GetComponent<Ui::UIScrollView>()
            ->Enabled();
    }
    // Keeps the tips of the Mail type and ignores other types, so the result is the sequence of on
    // and off states of the mail mark.
    std::vector<bool> MailMarks()
    {
        std::vector<bool> marks;
        for (const RecordedEvent* tip : Recorder().Of(GfxTopics::GeSystemNewTipStateChange))
            if (tip->Arg<SystemNewTipType>(0) == SystemNewTipType::Mail)
                marks.push_back(tip->Arg<bool>(1));
        return marks;
    }
    std::vector<std::string> Tips()
    {
        std::vector<std::string> texts;
        for (const RecordedEvent* tip : Recorder().Of(GfxTopics::GeScreenTipAligned))
            texts.push_back(tip->Arg<std::string>(0));
        return texts;
    }
};

TEST_F(MailWindowTest, TemplatesHoldEveryPathTheWindowAndItsCellsLookUp)
{
    EXPECT_EQ(CheckWindowTemplate<MailManage>("UI/Mail/Mail"), std::vector<std::string>());
    const std::pair<const char*, std::vector<const char*>> rows[] = {
        {MailManage::c_ItemPath, {"Date", "Name", "Sender", "ResidueTime/Value", "MailImage", "Frame"}},
        {MailManage::c_AttachmentPath, {"Icon", "Amount"}},
    };
    for (const auto& [path, children] : rows) {
        Engine::GameObject* copy = LoadTemplate(path);
        ASSERT_NE(copy, nullptr) << path;
        for (const char* child : children)
            EXPECT_NE(At(*copy, child), nullptr) << path << " " << child;
    }
}

TEST_F(MailWindowTest, TimeLeftIsHoursBelowADayAndWholeDaysFromIt)
{
    // 7200 / 3600 is 2.0 hours and 172800 / 86400 is 2 days. The unit is chosen from the seconds
    // before rounding, so 86399 stays in hours although it rounds to 24.0. Formatting that rounds
    // halves to even would turn 0.25 and 1.25 into 0.2 and 1.2 and fail the last two cases.
    const std::pair<std::int64_t, const char*> cases[] = {{7200, "2.0小时"},
                                                          {172800, "2天"},
                                                          {86399, "24.0小时"},
                                                          {0, "0.0小时"},
                                                          // Halves round away from zero: 0.25 h and 1.25 h.
                                                          {900, "0.3小时"},
                                                          {4500, "1.3小时"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(MailManage::CalculateRemainingTime(seconds), text) << seconds;
}

TEST_F(MailWindowTest, SyncAddsEachMailOnceAndScrollsPastFiveRows)
{
    // Cleared before opening, because the opening itself must ask for the list exactly once.
    Recorder().Clear();
    MailManage* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeGetMailList).size(), 1u);

    std::vector<MailInfo> mails;
    // Only mail 3 is unread, which later shows as the picture mail1 on the third row, against
    // mail2 on the first.
    for (std::uint64_t guid = 1; guid <= 5; ++guid)
        mails.push_back(Mail(guid, {}, guid != 3));
    Sync(mails);
    ASSERT_EQ(window->Rows().size(), 5u);
    EXPECT_FALSE(Scrolls(*window));
    Engine::GameObject& first = *window->Rows()[0];
    EXPECT_EQ(Text(first, "Name"), "[00ff00]Ops 1");
    EXPECT_EQ(Text(first, "Sender"), "[00ff00]Ops");
    EXPECT_EQ(Text(first, "Date"), "12/29/18:05:09");
    EXPECT_EQ(Text(first, "ResidueTime/Value"), "2.0小时");
    EXPECT_EQ(At(first, "MailImage")->GetComponent<Ui::UISprite>()->SpriteName(), "mail2");
    EXPECT_EQ(At(*window->Rows()[2], "MailImage")->GetComponent<Ui::UISprite>()->SpriteName(), "mail1");

    // The same list again adds nothing. The third sync holds the five known mails and one new one,
    // giving 6 rows, and scrolling starts above five.
    Sync(mails);
    EXPECT_EQ(window->Rows().size(), 5u);
    mails.push_back(Mail(6));
    Sync(mails);
    EXPECT_EQ(window->Rows().size(), 6u);
    EXPECT_TRUE(Scrolls(*window));
}

TEST_F(MailWindowTest, FirstOpeningReportsTheReadOnceAndTheMarkFollowsTheReadStates)
{
    MailManage* window = Open();
    ASSERT_NE(window, nullptr);
    Recorder().Clear();
    // One unread mail of the two is enough to raise the mark, and the whole sync reports it once.
    Sync({Mail(1, {}, true), Mail(2)});
    EXPECT_EQ(MailMarks(), std::vector<bool>{true});
    std::vector<Engine::GameObject*> rows = window->Rows();
    ASSERT_EQ(rows.size(), 2u);

    Recorder().Clear();
    Press(*rows[1]);
    // The second press finds the mail read already: one read report and one change of the mark, to
    // false, come from both presses together.
    Press(*rows[1]);
    const auto read = Recorder().Of(LogicTopics::GeReadMail);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->Arg<std::uint64_t>(0), 2u);
    EXPECT_EQ(MailMarks(), std::vector<bool>{false});
    // No lobby answer is published here, so the picture and the mark must change on the press
    // itself.
    EXPECT_EQ(At(*rows[1], "MailImage")->GetComponent<Ui::UISprite>()->SpriteName(), "mail2");
    EXPECT_TRUE(At(*rows[1], "Frame")->ActiveSelf());
    Engine::GameObject& root = window->GetGameObject();
    EXPECT_EQ(Text(root, "MetalFrame/RoleInfo/DragThing/Label"), "text 2");
    EXPECT_EQ(Text(root, "MetalFrame/RoleInfo/DragThing/sp_fengexian/date"), "2026/12/29/18:05:09");
    EXPECT_FALSE(At(root, "MetalFrame/RoleInfo/Poster")->ActiveSelf());
    // No attachments: it can only be read.
    EXPECT_FALSE(At(root, "MetalFrame/RoleInfo/DragThing/ReceiveButton")->ActiveSelf());

    Recorder().Clear();
    // This mail came as read, so opening it reports nothing; the frame moves from the old row to
    // the new one.
    Press(*rows[0]);
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeReadMail).empty());
    EXPECT_FALSE(At(*rows[1], "Frame")->ActiveSelf());
    EXPECT_TRUE(At(*rows[0], "Frame")->ActiveSelf());
}

TEST_F(MailWindowTest, AttachmentsStandAroundTheCentreAndReceiveWaitsForTheLobby)
{
    MailManage* window = Open();
    ASSERT_NE(window, nullptr);
    std::vector<MailInfo> mails;
    mails.push_back(Mail(1, {{104, 2}, {105, 1}, {106, 7}}));
    // Five more mails bring the list to six rows, so that removing one later crosses the scroll
    // limit.
    for (std::uint64_t guid = 2; guid <= 6; ++guid)
        mails.push_back(Mail(guid));
    Sync(mails);
    ASSERT_TRUE(Scrolls(*window));
    Engine::GameObject& root = window->GetGameObject();
    Press(*window->Rows()[0]);
    EXPECT_TRUE(At(root, "MetalFrame/RoleInfo/DragThing/ReceiveButton")->ActiveSelf());
    Engine::GameObject* cells = At(root, "MetalFrame/RoleInfo/DragThing/Attachment");
    ASSERT_EQ(cells->GetTransform().ChildCount(), 3);
    // Three cells stand 100 apart with the middle one at 0; the first attachment gets the largest
    // x.
    const float xs[] = {100.0f, 0.0f, -100.0f};
    for (int i = 0; i < 3; ++i) {
        Engine::Transform* cell = cells->GetTransform().GetChild(i);
        EXPECT_FLOAT_EQ(cell->LocalPosition().x, xs[i]) << i;
    }
    EXPECT_EQ(Text(cells->GetTransform().GetChild(0)->GetGameObject(), "Amount"), "X2");
    // The picture of the item's row; an item without a row keeps the
    // template's icon and still shows its count.
    auto icon = [cells](int i) {
        return At(cells->GetTransform().GetChild(i)->GetGameObject(), "Icon")->GetComponent<Ui::UITexture>();
    };
    ASSERT_NE(icon(0)->MainTexture(), nullptr);
    EXPECT_EQ(icon(0)->MainTexture()->Name(), "icon_relive_stone");
    // A separately loaded template supplies the icon to compare with for item 106, which has no
    // row in the table.
    Engine::GameObject* plain = LoadTemplate("UI/Mail/MailAttachment");
    EXPECT_EQ(icon(2)->MainTexture(), At(*plain, "Icon")->GetComponent<Ui::UITexture>()->MainTexture());
    EXPECT_EQ(Text(cells->GetTransform().GetChild(2)->GetGameObject(), "Amount"), "X7");

    // The receive asks; the row stays until the lobby answers.
    Recorder().Clear();
    At(root, "MetalFrame/RoleInfo/DragThing/ReceiveButton")->GetComponent<Ui::UIButton>()->OnClick();
    const auto receive = Recorder().Of(LogicTopics::GeReceiveMail);
    ASSERT_EQ(receive.size(), 1u);
    EXPECT_EQ(receive[0]->Arg<std::uint64_t>(0), 1u);
    EXPECT_EQ(window->Rows().size(), 6u);

    // Result 3 is a refusal: the tip appears, while the row and the opened details stay as they
    // were.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeReceiveMailResult, 3, std::uint64_t{1});
    EXPECT_EQ(Tips(), std::vector<std::string>{"T4103"});
    EXPECT_EQ(window->Rows().size(), 6u);
    EXPECT_EQ(Text(root, "MetalFrame/RoleInfo/DragThing/Label"), "text 1");

    // Result 0 removes the row, from 6 to 5, which also switches scrolling off. Details, receive
    // button and the stored state of mail 1 have to go with it.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeReceiveMailResult, 0, std::uint64_t{1});
    ASSERT_EQ(window->Rows().size(), 5u);
    EXPECT_FALSE(Scrolls(*window));
    EXPECT_EQ(Text(root, "MetalFrame/RoleInfo/DragThing/Label"), "");
    EXPECT_FALSE(At(root, "MetalFrame/RoleInfo/DragThing/ReceiveButton")->ActiveSelf());
    EXPECT_EQ(window->MailStates().count(1), 0u);

    // The next mail shows its own details.
    Press(*window->Rows()[0]);
    // Mail 2 has moved up to the first row. It has no items, so the cells of mail 1 must be gone
    // too.
    EXPECT_EQ(window->NowRead(), 2u);
    EXPECT_EQ(Text(root, "MetalFrame/RoleInfo/DragThing/Label"), "text 2");
    EXPECT_EQ(cells->GetTransform().ChildCount(), 0);
}

}
}
