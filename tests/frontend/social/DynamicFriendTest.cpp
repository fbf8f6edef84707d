// The player info pop-up "DynamicFriend": its template; the button group of
// each context; the card labels; the requests of its buttons (the nickname
// as typed, guid 0 when the opener gave none); the team invitation's checks
// with tips 574, 575, 560 and 577; the property view's results 0, 20 and 5;
// the typed entry other windows reach it through; and the team windows
// opening it for a clicked member with that member's card and kind.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/ObjectPaths.h"
#include "../Support/TemplateCheck.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Lobby/JsonMessageID.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GameObjects/Characters/CharacterProperty.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIMarkup.h"
#include "TeamTestSupport.h"
#include "frontend/Interfaces/IShowRoleProperty.h"
#include "frontend/social/DynamicFriend.h"
#include "frontend/social/MainCityTeamUI.h"
#include "frontend/social/SocialComponents.h"
#include "frontend/social/TeamHallManager.h"

namespace FrontendTests {
namespace {

// The stand-in property window is any loadable template: the test's entry
// records what it was handed.
constexpr const char* c_Rows = "3212\tDynamicFriend\tUI/Friend/DynamicFriend\t\t\t\t\t\ttrue\t\t0\t1\t\n"
                               "660\tShowRoleProperty\tUI/Team/ChangeTeamTypeItem\t\t\t\t\t\ttrue\t\t0\t1\t\n"
                               "3203\tMainCityTeamUI\tUI/Team/MainCityTeamUI\t\t\t\t\t\ttrue\t\t0\t1\t\n"
                               "3204\tTeamHallUI\tUI/Team/TeamHallUI\t\t\t\t\t\ttrue\t\t0\t1\t\n";

// Takes the place of the property view's own logic and notes what the pop-up hands over.
// Environment holds a plain pointer to it, so it has to live as long as it is wired.
class RecordedRoleProperty final : public IShowRoleProperty {
public:
    // Nickname and level are copied, so they can be compared after the answer's data is gone. The
    // property argument is ignored, and success is reported each time.
    bool InitUI(Engine::GameObject& window, const MechaInfo& info, const CharacterProperty&) override
    {
        Window = &window;
        Nickname = info.GetNickName();
        Level = info.GetLevel();
        ++Calls;
        return true;
    }
    Engine::GameObject* Window = nullptr;
    std::string Nickname;
    int Level = 0;
    // Tells a call with empty data from no call at all.
    int Calls = 0;
};

class DynamicFriendTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterSocialComponents();
        // The tables are emptied before the texts are loaded and not after, so that what this
        // fixture loads remains.
        ResetAllDataTables();
        // Each text names its own id, as in "T560 {0}", so a recorded tip shows which entry was
        // used and whether the placeholder was filled in.
        std::string rows = "Id\tString\n";
        for (int id : {560, 574, 575, 577, 6000})
            rows += std::to_string(id) + "\tT" + std::to_string(id) + " {0}\n";
        std::istringstream texts(rows);
        StrDictionaryProvider::Instance().Load(&texts);
        UseRows(c_Rows);
        // Starts without a role. A test that needs one calls EnterRoleWithTeam.
        LobbyClient::Instance().Reset();
        Environment::Instance().ShowRoleProperty.Wire(&m_Property);
    }
    void TearDown() override
    {
        // Unwired before the fixture goes, because the pointer leads to one of its members and
        // Environment is a singleton that outlasts it.
        Environment::Instance().ShowRoleProperty.Unwire();
        LobbyClient::Instance().Reset();
        ResetAllDataTables();
        ToolkitFixture::TearDown();
    }
    // Goes through the window manager, as a real opening does. Null means that the window wasn't
    // made or that its object doesn't carry the component; callers assert on it.
    DynamicFriend* OpenPopup()
    {
        Windows().ShowWindowByName(DynamicFriend::c_WindowName);
        Engine::GameObject* object = Windows().GetWindowGoByName(DynamicFriend::c_WindowName);
        return object ? object->GetComponent<DynamicFriend>() : nullptr;
    }
    // The pop-up for a player met in a scene, with the card of the name.
    DynamicFriend* OpenFor(const std::string& name, std::uint64_t guid = 0,
                           DynamicFriendType type = DynamicFriendType::Map)
    {
        DynamicFriend* popup = OpenPopup();
        if (!popup)
            return nullptr;
        GfxUserInfo info;
        info.m_Nick = name;
        info.m_HeroId = 1;
        // The opener's two steps: first the player and the kind, which selects the button group,
        // then the card. Both get the same name, and the requests are expected to carry it.
        popup->InitPanel(info, guid, ScriptRuntime::Vector3(), type);
        popup->SetScoreInfo(name, 12, 3400);
        return popup;
    }
    std::vector<std::string> Tips()
    {
        std::vector<std::string> texts;
        for (const RecordedEvent* tip : Recorder().Of(GfxTopics::GeScreenTipAligned))
            texts.push_back(tip->Arg<std::string>(0));
        return texts;
    }
    // The waiting indicator's history since the last Clear: true puts it up and false takes it
    // down. An empty list means that nobody touched it.
    std::vector<bool> WaitHints()
    {
        std::vector<bool> hints;
        for (const RecordedEvent* hint : Recorder().Of(GfxTopics::GeWaitHint))
            hints.push_back(hint->Arg<bool>(0));
        return hints;
    }
    bool PopupShown() { return Windows().IsWindowVisible(DynamicFriend::c_WindowName); }
    // The lobby's answer to the property view's request.
    static void Answer(std::int32_t result)
    {
        // The player's data is filled in for refusals too. A case that expects no window therefore
        // shows that the result code decides and not missing data.
        auto info = std::make_shared<MechaInfo>(0);
        info->SetNickName("[ff0000]Bob");
        info->SetLevel(35);
        // The pointer is converted to one to const data before publishing, so that the event
        // carries this exact type.
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeRequestUserInfoResult, result,
                                                  std::shared_ptr<const MechaInfo>(info), CharacterProperty());
    }

    RecordedRoleProperty m_Property;
};

TEST_F(DynamicFriendTest, TemplateHoldsEveryPathAndButtonThePopupLooksUp)
{
    EXPECT_EQ(CheckWindowTemplate<DynamicFriend>("UI/Friend/DynamicFriend"), std::vector<std::string>());
    Engine::GameObject* copy = LoadTemplate("UI/Friend/DynamicFriend");
    ASSERT_NE(copy, nullptr);
    // The pop-up supplies the paths itself, so a button added there is checked here without
    // changing the test.
    for (const char* path : DynamicFriend::ButtonPaths()) {
        Engine::GameObject* button = At(*copy, path);
        ASSERT_NE(button, nullptr) << path;
        EXPECT_NE(button->GetComponent<Ui::UIButton>(), nullptr) << path;
    }
}

TEST_F(DynamicFriendTest, EachContextShowsItsOwnButtonGroupAndAnUnknownOneTheScenesGroup)
{
    // Type is a plain int, so that a value outside the enumeration, such as 7, can be tried.
    struct Case {
        const char* Name;
        int Type;
        const char* Shown;
    };
    const Case cases[] = {
        {"a player met in a scene", 0, "MapButtons"},
        {"another member seen by the captain", 1, "TeamMemberButtons"},
        {"the player's own entry", 2, "TeamMineButtons"},
        {"no such context", 7, "MapButtons"},
    };
    DynamicFriend* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    Engine::GameObject& root = popup->GetGameObject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The same pop-up serves all cases, so the group switched on by the case before has to be
        // switched off again.
        popup->InitPanel(GfxUserInfo(), 0, ScriptRuntime::Vector3(), static_cast<DynamicFriendType>(c.Type));
        // Looks at all three groups, so exactly one may be active.
        for (const char* group : {"MapButtons", "TeamMemberButtons", "TeamMineButtons"})
            EXPECT_EQ(At(root, group)->ActiveSelf(), std::string(group) == c.Shown) << group;
    }
}

TEST_F(DynamicFriendTest, CardShowsTheNameAsTypedTheScoreAndTheLevel)
{
    struct Case {
        const char* Name;
        std::int32_t Level;
        std::int32_t Score;
        const char* Combat;
        const char* ShownLevel;
    };
    // The first case has an empty name and zeros: the numbers are still written out as "0" and
    // "LV.0" and not left blank.
    const Case cases[] = {
        {"", 0, 0, "0", "LV.0"},
        {"[ff0000]Bob", 35, 12800, "12800", "LV.35"},
    };
    DynamicFriend* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    Engine::GameObject& root = popup->GetGameObject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        popup->SetScoreInfo(c.Name, c.Level, c.Score);
        EXPECT_EQ(Text(root, "HeadInfo/Name"), c.Name);
        EXPECT_EQ(Text(root, "HeadInfo/Combat"), c.Combat);
        EXPECT_EQ(Text(root, "HeadInfo/Level"), c.ShownLevel);
    }
}

TEST_F(DynamicFriendTest, ButtonsSendTheirRequestsWithTheShownNicknameAsTyped)
{
    // A default group means that the player is in no team.
    EnterRoleWithTeam(GroupInfo());
    DynamicFriend* popup = OpenFor("[ff0000]Bob");
    ASSERT_NE(popup, nullptr);
    Engine::GameObject& root = popup->GetGameObject();

    Recorder().Clear();
    Click(root, "MapButtons/AddFriend");
    Click(root, "MapButtons/Dare");
    Click(root, "MapButtons/CorpsInvite");
    ASSERT_EQ(Recorder().Of(LogicTopics::GeAddFriend).size(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeAddFriend)[0]->Arg<std::string>(0), "[ff0000]Bob");
    ASSERT_EQ(Recorder().Of(LogicTopics::GeRequestDareByNickname).size(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRequestDareByNickname)[0]->Arg<std::string>(0), "[ff0000]Bob");
    ASSERT_EQ(Recorder().Of(LogicTopics::GeCorpsInviteOthersByName).size(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeCorpsInviteOthersByName)[0]->Arg<std::string>(0), "[ff0000]Bob");
    // These three requests leave the pop-up open, unlike the handing over of the lead and the
    // removal of a member below.
    EXPECT_TRUE(PopupShown());

    // The property view waits for the lobby: the indicator goes up first.
    Recorder().Clear();
    Click(root, "MapButtons/CheckProperty");
    EXPECT_EQ(WaitHints(), std::vector<bool>{true});
    const auto view = Recorder().Of(LogicTopics::GeRequestUserInfo);
    ASSERT_EQ(view.size(), 1u);
    // OpenFor was given no guid, so the nickname is what identifies the player in this request.
    EXPECT_EQ(view[0]->Arg<std::uint64_t>(0), 0u);
    EXPECT_EQ(view[0]->Arg<std::string>(1), "[ff0000]Bob");

    // Handing over the lead from a scene opener that gave no guid sends 0.
    Recorder().Clear();
    // Called directly and not through a button, since the pop-up was opened with the scene's kind.
    popup->TransferLeader();
    const auto lead = Recorder().Of(LogicTopics::GeChangeGroupLeader);
    ASSERT_EQ(lead.size(), 1u);
    EXPECT_EQ(lead[0]->Arg<std::uint64_t>(0), 0u);
    EXPECT_FALSE(PopupShown());

    // Removing a member names the shown player and closes the pop-up (a
    // window loaded on demand is made again when next shown).
    popup = OpenFor("[ff0000]Bob", 9, DynamicFriendType::TeamMember);
    ASSERT_NE(popup, nullptr);
    Recorder().Clear();
    // The reference taken at the start belongs to the pop-up that has been closed, so the root is
    // fetched again from the new one.
    Click(popup->GetGameObject(), "TeamMemberButtons/QuitTeam");
    ASSERT_EQ(Recorder().Of(LogicTopics::GeQuitGroup).size(), 1u);
    // The request names the player by nickname, although this time a guid of 9 was given.
    EXPECT_EQ(Recorder().Of(LogicTopics::GeQuitGroup)[0]->Arg<std::string>(0), "[ff0000]Bob");
    EXPECT_FALSE(PopupShown());

    popup = OpenFor("[ff0000]Bob");
    ASSERT_NE(popup, nullptr);
    Click(popup->GetGameObject(), "CloseButton");
    EXPECT_FALSE(PopupShown());
}

TEST_F(DynamicFriendTest, TeamInvitationChecksTheTeamByNicknameBeforeSending)
{
    struct Case {
        const char* Name;
        GroupInfo Group;
        const char* Invitee;
        std::vector<std::string> Tips;
        bool Sent;
    };
    // The player is guid 1, so the first number of Team decides whether the player leads. The
    // refusal T574 keeps its {0} unfilled, while the other tips carry the escaped name. In the
    // second case the pop-up knows no guid, so only the nickname can match member 5.
    const Case cases[] = {
        {"in a team someone else leads", Team(2, {Member(1, "Ann"), Member(2, "Cid")}), "[ff0000]Bob",
         {"T574 {0}"}, false},
        {"a name already in the team", Team(1, {Member(1, "Ann"), Member(5, "[ff0000]Bob")}), "[ff0000]Bob",
         {"T575 " + Ui::Markup::Escape("[ff0000]Bob")}, false},
        {"a new name with the player leading", Team(1, {Member(1, "Ann")}), "[ff0000]Bob", {"T560 " + Ui::Markup::Escape("[ff0000]Bob")},
         true},
        {"without a team", GroupInfo(), "[ff0000]Bob", {"T577 " + Ui::Markup::Escape("[ff0000]Bob")}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EnterRoleWithTeam(c.Group);
        DynamicFriend* popup = OpenFor(c.Invitee);
        ASSERT_NE(popup, nullptr);
        // Cleared after the opening, so the tips and requests are those of the click.
        Recorder().Clear();
        Click(popup->GetGameObject(), "MapButtons/Team");
        EXPECT_EQ(Tips(), c.Tips);
        const auto sent = Recorder().Of(LogicTopics::GePinviteTeam);
        ASSERT_EQ(sent.size(), c.Sent ? 1u : 0u);
        if (c.Sent) {
            EXPECT_EQ(sent[0]->Arg<std::string>(0), "Ann");
            // The raw name goes out, although the tip for the same click shows it escaped.
            EXPECT_EQ(sent[0]->Arg<std::string>(1), "[ff0000]Bob");
        }
    }
}

TEST_F(DynamicFriendTest, PropertyResultTakesTheIndicatorDownAndShowsTheWindowOnlyOnSuccess)
{
    struct Case {
        const char* Name;
        std::int32_t Result;
        std::vector<std::string> InvokedTips;
        bool Shown;
    };
    // The pop-up treats the results in three ways: 20 gives tip 6000, another non-zero result such
    // as 5 gives no tip, and 0 opens the window.
    const Case cases[] = {
        {"offline", 20, {"T6000 {0}"}, false},
        {"another refusal", 5, {}, false},
        {"found", 0, {}, true},
    };
    DynamicFriend* popup = OpenFor("[ff0000]Bob", 9);
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // One pop-up serves all cases, so the property window is hidden to start each from the
        // same state.
        Windows().HideWindowByName(DynamicFriend::c_PropertyWindow);
        // Assigning a new value empties the record but keeps the object's address, so the wiring
        // from SetUp still holds.
        m_Property = RecordedRoleProperty();
        popup->CheckProperty();
        // Drops the hint that put the indicator up with the request. What remains to be seen is
        // that the answer takes it down, once and for each result.
        Recorder().Clear();
        Answer(c.Result);
        EXPECT_EQ(WaitHints(), std::vector<bool>{false});
        std::vector<std::string> invoked;
        for (const RecordedEvent* tip : Recorder().Of(GfxTopics::GeScreenTipInvoke))
            invoked.push_back(tip->Arg<std::string>(0));
        EXPECT_EQ(invoked, c.InvokedTips);
        EXPECT_EQ(m_Property.Calls, c.Shown ? 1 : 0);
        EXPECT_EQ(Windows().IsWindowVisible(DynamicFriend::c_PropertyWindow), c.Shown);
        if (c.Shown) {
            // The entry has to receive the very object that the window manager shows.
            EXPECT_EQ(m_Property.Window, Windows().GetWindowGoByName(DynamicFriend::c_PropertyWindow));
            EXPECT_EQ(m_Property.Nickname, "[ff0000]Bob");
            EXPECT_EQ(m_Property.Level, 35);
        }
        EXPECT_TRUE(PopupShown());
    }

    // An answer the pop-up did not ask for is another window's.
    Windows().HideWindowByName(DynamicFriend::c_PropertyWindow);
    m_Property = RecordedRoleProperty();
    Recorder().Clear();
    // The last request has already been answered by the case before, so none is waiting. The
    // pop-up must touch neither the indicator nor the window.
    Answer(0);
    EXPECT_TRUE(WaitHints().empty());
    EXPECT_EQ(m_Property.Calls, 0);
}

TEST_F(DynamicFriendTest, TheIndicatorAlsoGoesWithTheCloseOrTheRequestsLossAndALateAnswerOpensNothing)
{
    struct Case {
        const char* Name;
        // What happens between the request and its answer.
        std::function<void()> Act;
        std::vector<bool> Hints;
        // The answer that comes after: followed or not.
        bool Followed;
    };
    const std::vector<Case> cases = {
        {"the pop-up closed", [this] { Windows().HideWindowByName(DynamicFriend::c_WindowName); }, {false}, false},
        {"the request lost with the link",
         [] {
             // The failure notice carries the id of the lost request as a plain integer. The
             // pop-up has to compare it with its own request, which the third case checks with a
             // different id.
             LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeLobbyRequestFailed,
                                                       static_cast<std::int32_t>(JsonMessageID::RequestUserInfo));
         },
         {false}, false},
        {"another request lost: still waiting",
         [] {
             LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeLobbyRequestFailed,
                                                       static_cast<std::int32_t>(JsonMessageID::QueryCorpsInfo));
         },
         {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Windows().HideWindowByName(DynamicFriend::c_PropertyWindow);
        m_Property = RecordedRoleProperty();
        // Opened anew for each case, because the first one closes it.
        DynamicFriend* popup = OpenFor("[ff0000]Bob", 9);
        ASSERT_NE(popup, nullptr);
        popup->CheckProperty();
        // Removes the hint of the request, so the next check sees just what the act did to the
        // indicator.
        Recorder().Clear();
        c.Act();
        EXPECT_EQ(WaitHints(), c.Hints);
        Recorder().Clear();
        // The answer comes in every case. It may have an effect only where the pop-up is still
        // waiting: the window is then filled once and the indicator goes down now.
        Answer(0);
        EXPECT_EQ(m_Property.Calls, c.Followed ? 1 : 0);
        EXPECT_EQ(WaitHints(), c.Followed ? std::vector<bool>{false} : std::vector<bool>{});
    }
}

TEST_F(DynamicFriendTest, TypedEntryFillsOnlyAnObjectThatCarriesThePopup)
{
    DynamicFriend* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    // Other windows reach the pop-up through this interface with just the window object. The entry
    // finds the component on it and reports false when there is none.
    IDynamicFriend& entry = DynamicFriendEntry::Instance();
    GfxUserInfo info;
    info.m_Nick = "Cid";
    EXPECT_TRUE(entry.InitPanel(popup->GetGameObject(), info, 42, DynamicFriendType::TeamMine));
    EXPECT_TRUE(entry.SetScoreInfo(popup->GetGameObject(), "Cid", 3, 99));
    EXPECT_EQ(popup->UserGuid(), 42u);
    EXPECT_EQ(popup->UserInfo().m_Nick, "Cid");
    EXPECT_TRUE(At(popup->GetGameObject(), "TeamMineButtons")->ActiveSelf());
    EXPECT_EQ(Text(popup->GetGameObject(), "HeadInfo/Level"), "LV.3");

    Engine::GameObject* other = LoadTemplate("UI/Team/ChangeTeamTypeItem");
    ASSERT_NE(other, nullptr);
    // Both calls are tried on an object from another template, and neither may claim success.
    EXPECT_FALSE(entry.InitPanel(*other, info, 42, DynamicFriendType::Map));
    EXPECT_FALSE(entry.SetScoreInfo(*other, "Cid", 3, 99));
}

TEST_F(DynamicFriendTest, TeamWindowsOpenThePopupForTheClickedMemberWithItsKind)
{
    // Index is the member's place in the team, counted from 0, and Group the button group that has
    // to be visible.
    struct Case {
        const char* Name;
        std::uint64_t Captain;
        std::size_t Index;
        const char* Nick;
        std::uint64_t Guid;
        const char* Group;
    };
    // The player is guid 1 "Ann"; the team is Ann, "[ff0000]Bob" (5) and Cid (6).
    const Case cases[] = {
        {"the own entry", 1, 0, "Ann", 1, "TeamMineButtons"},
        {"a member seen by the captain", 1, 1, "[ff0000]Bob", 5, "TeamMemberButtons"},
        {"a member seen by a member", 6, 1, "[ff0000]Bob", 5, "MapButtons"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const GroupInfo team = Team(c.Captain, {Member(1, "Ann", 20), Member(5, "[ff0000]Bob", 35), Member(6, "Cid")});
        EnterRoleWithTeam(team);
        {
            // The inner block ends the write lock before the windows are opened, since they read
            // the same role.
            auto lock = LobbyClient::Instance().LockForWrite();
            RoleInfo* role = LobbyClient::Instance().CurrentRole();
            role->m_Level = 20;
            // Chosen to fit the check below, which expects the guid times 100: 100 for Ann with
            // guid 1 and 500 for Bob with guid 5.
            role->m_FightingScore = 100;
        }

        // The team hall's own slots.
        Windows().ShowWindowByName(TeamHallManager::c_WindowName);
        auto* hall = Windows().GetWindowGoByName(TeamHallManager::c_WindowName)->GetComponent<TeamHallManager>();
        ASSERT_NE(hall, nullptr);
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSyncGroupInfo, team);
        // Hidden before the click, so that a visible pop-up afterwards is the work of this click.
        Windows().HideWindowByName(DynamicFriend::c_WindowName);
        // The slots are numbered from 1, so index 0 is "Member1".
        Click(hall->GetGameObject(), "MyTeam/Members/Member" + std::to_string(c.Index + 1));
        ASSERT_TRUE(PopupShown());
        DynamicFriend* popup =
            Windows().GetWindowGoByName(DynamicFriend::c_WindowName)->GetComponent<DynamicFriend>();
        Engine::GameObject& root = popup->GetGameObject();
        EXPECT_EQ(popup->UserGuid(), c.Guid);
        EXPECT_EQ(Text(root, "HeadInfo/Name"), c.Nick);
        EXPECT_EQ(Text(root, "HeadInfo/Combat"), std::to_string(c.Guid * 100));
        EXPECT_TRUE(At(root, c.Group)->ActiveSelf());

        // The main-city panel's member rows.
        Windows().HideWindowByName(DynamicFriend::c_WindowName);
        // The second way to the same pop-up. It has to lead to the same guid, name and group as
        // the hall's slot.
        Windows().ShowWindowByName(MainCityTeamUI::c_WindowName);
        auto* panel = Windows().GetWindowGoByName(MainCityTeamUI::c_WindowName)->GetComponent<MainCityTeamUI>();
        ASSERT_NE(panel, nullptr);
        panel->RefreshTeamUI();
        const std::vector<Engine::GameObject*> rows = panel->Rows();
        // Asserted before the index is used below: one row for each of the three members, the
        // player included.
        ASSERT_EQ(rows.size(), 3u);
        rows[c.Index]->GetComponent<Ui::UIButton>()->OnClick();
        ASSERT_TRUE(PopupShown());
        popup = Windows().GetWindowGoByName(DynamicFriend::c_WindowName)->GetComponent<DynamicFriend>();
        Engine::GameObject& shown = popup->GetGameObject();
        EXPECT_EQ(popup->UserGuid(), c.Guid);
        EXPECT_EQ(Text(shown, "HeadInfo/Name"), c.Nick);
        // The cases use index 0 and 1 only, so the level is either Ann's 20 or Bob's 35.
        EXPECT_EQ(Text(shown, "HeadInfo/Level"), c.Index == 0 ? "LV.20" : "LV.35");
        EXPECT_TRUE(At(shown, c.Group)->ActiveSelf());
        // Both windows are hidden, so the next case opens them anew for a team with another
        // captain.
        Windows().HideWindowByName(MainCityTeamUI::c_WindowName);
        Windows().HideWindowByName(TeamHallManager::c_WindowName);
    }
}

}
}
