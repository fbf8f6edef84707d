// The "new" markers of the main city: the registry's table 1 s after the
// markers are shown, the friend requests and achievement states read from
// the role, and the name panel showing a nickname exactly as typed.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "GfxLogicBridge/Environment.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIMarkup.h"
#include "ToolkitFixture.h"
#include "frontend/Interfaces/ISystemTips.h"
#include "frontend/toolkitui/UINewMassageManager.h"
#include "frontend/toolkitui/UINicknamePanel.h"

namespace FrontendTests {
namespace {

// Checks the markers against three sources: a registry table given by this stub, the current
// role's friends and achievements, and a direct mail call. The fixture wires the stub and enters
// an empty role before a test loads the markers, and undoes both afterwards. The table is applied
// about a second after showing, whereas the callbacks are checked right after they are called,
// with no frame in between. The last test loads the same template for its nickname panel.
class FixedSystemTips final : public ISystemTips {
public:
    // Hands out a copy of Table. The optional is always filled, even for an empty table; the case
    // of no registry is made by unwiring instead.
    std::optional<std::map<TipType, int>> Tips() const override { return Table; }
    std::map<TipType, int> Table;
};

class NewMassageMarkersTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        // The environment is given a pointer to a member of this fixture, so TearDown has to
        // unwire it before the fixture goes away.
        Environment::Instance().SystemTips.Wire(&m_Tips);
        LobbyClient::Instance().SetCurrentRole(std::make_unique<RoleInfo>());
    }
    void TearDown() override
    {
        LobbyClient::Instance().Reset();
        Environment::Instance().SystemTips.Unwire();
        ToolkitFixture::TearDown();
    }
    UINewMassageManager* Load()
    {
        auto* markers = LoadWindow<UINewMassageManager>(c_Template);
        RunFrames(1);
        return markers;
    }
    static bool On(UINewMassageManager& markers, TipType type)
    {
        // Reads the marker's own switch, whatever the state of its parents.
        return markers.Marker(type)->GetGameObject().ActiveSelf();
    }
    static constexpr const char* c_Template = "UI/Fixture/NewMassageFixture";
    FixedSystemTips m_Tips;
};

TEST_F(NewMassageMarkersTest, TheTemplateHoldsEveryMarker)
{
    EXPECT_EQ(CheckWindowTemplate<UINewMassageManager>(c_Template), std::vector<std::string>{});
}

TEST_F(NewMassageMarkersTest, TheRegistrysTableIsShownOneSecondAfterTheMarkersAre)
{
    m_Tips.Table = {{TipType::Friends, 1}, {TipType::Mail, 0}};
    UINewMassageManager* markers = Load();
    ASSERT_NE(markers, nullptr);
    EXPECT_EQ(UINewMassageManager::Instance(), markers);
    // Both are switched on by hand so that the table's effect shows: Mail, listed with 0, must go
    // off, while Skill, not listed, must stay on.
    markers->Marker(TipType::Mail)->GetGameObject().SetActive(true);
    markers->Marker(TipType::Skill)->GetGameObject().SetActive(true);
    // 55 frames of 0.016 s make 0.88 s, still short of the delay; the 10 that follow bring it to
    // 1.04 s.
    RunFrames(55, 0.016f);  // 0.9 s
    EXPECT_FALSE(On(*markers, TipType::Friends));
    RunFrames(10, 0.016f);  // past 1 s
    EXPECT_TRUE(On(*markers, TipType::Friends));
    EXPECT_FALSE(On(*markers, TipType::Mail));
    // Kinds the registry does not hold keep their state.
    EXPECT_TRUE(On(*markers, TipType::Skill));
    EXPECT_FALSE(On(*markers, TipType::Corps));

    // Without a registry, showing the markers again changes nothing.
    Environment::Instance().SystemTips.Unwire();
    // Off and on again repeats the showing that would start the delay.
    markers->GetGameObject().SetActive(false);
    markers->GetGameObject().SetActive(true);
    markers->Marker(TipType::Friends)->GetGameObject().SetActive(false);
    // 1.6 s, well past the delay, so a marker still off means no table was applied.
    RunFrames(100, 0.016f);
    EXPECT_FALSE(On(*markers, TipType::Friends));
}

TEST_F(NewMassageMarkersTest, OneFriendRequestAmongFriendsAndBlacklistShowsTheFriendsMarker)
{
    UINewMassageManager* markers = Load();
    ASSERT_NE(markers, nullptr);
    struct Case {
        const char* Name;
        std::vector<FriendType> Entries;
        bool Shown;
    };
    const Case cases[] = {
        {"one request among friends and blacklist",
         {FriendType::FRIEND, FriendType::BLACK, FriendType::REQUEST, FriendType::FRIEND},
         true},
        {"friends and blacklist only", {FriendType::FRIEND, FriendType::BLACK}, false},
        {"two requests", {FriendType::REQUEST, FriendType::REQUEST}, true},
        {"no one", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        InsertionOrderedMap<std::uint64_t, FriendInfo> friends;
        std::uint64_t guid = 1;
        for (FriendType type : c.Entries) {
            FriendInfo info;
            info.Guid = guid;
            info.FriendType = type;
            friends.Set(guid++, info);
        }
        // Each case syncs a whole new list: the last, empty one must turn off the marker that the
        // two requests before it turned on.
        LobbyClient::Instance().CurrentRole()->Social().FriendsSynced(std::move(friends));
        // The same arguments are passed in every case, yet the expected state varies: it follows
        // the role's list, not the person named in the call.
        markers->AddFriendCallBack(1, "Bob", 0);
        EXPECT_EQ(On(*markers, TipType::Friends), c.Shown);
        markers->JuJueCallBack(2);
        EXPECT_EQ(On(*markers, TipType::Friends), c.Shown);
    }
}

TEST_F(NewMassageMarkersTest, AnAchievementWithoutARecordChangesNothingAndMailSwitchesItsMarkerOn)
{
    UINewMassageManager* markers = Load();
    ASSERT_NE(markers, nullptr);
    RoleInfo& role = *LobbyClient::Instance().CurrentRole();
    // Achievement 5 is given state 2, which lights the marker, and 6 state 1, which puts it out.
    // Asking for the unknown 99 between the two shows that it leaves a lit marker lit.
    role.Progress().AchievementUpdated(5, 2, std::nullopt, 0);
    role.Progress().AchievementUpdated(6, 1, std::nullopt, 0);
    markers->AchievementStateCallBack(5);
    EXPECT_TRUE(On(*markers, TipType::Achievement));
    markers->AchievementStateCallBack(99);
    EXPECT_TRUE(On(*markers, TipType::Achievement));
    markers->AchievementStateCallBack(6);
    EXPECT_FALSE(On(*markers, TipType::Achievement));
    markers->NewMail();
    EXPECT_TRUE(On(*markers, TipType::Mail));
}

TEST_F(NewMassageMarkersTest, TheNamePanelShowsANicknameExactlyAsTyped)
{
    Engine::GameObject* copy = LoadTemplate(c_Template);
    ASSERT_NE(copy, nullptr);
    auto* panel = copy->GetTransform().Find("Nickname")->GetGameObject().GetComponent<UINicknamePanel>();
    ASSERT_NE(panel, nullptr);
    // The name begins with what the label's markup would take for a colour code.
    panel->SetNameAndStyle("[ff0000]Bob", 1.0f, 1.0f, 1.0f, 1.0f);
    Ui::UILabel* label = panel->lblName.Resolve(*panel);
    ASSERT_NE(label, nullptr);
    // Compares what the parsed text prints, not the stored text, which may differ from the name in
    // order to print the brackets.
    EXPECT_EQ(Ui::Markup::Parse(label->Text()).Printed, "[ff0000]Bob");
    EXPECT_EQ(label->GetColor(), Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    panel->SetNameAndStyle("Ann", 0.0902f, 0.698f, 1.0f, 1.0f);
    // A name without brackets is stored just as it is.
    EXPECT_EQ(label->Text(), "Ann");
    EXPECT_FLOAT_EQ(label->GetColor().g, 0.698f);
}

}
}
