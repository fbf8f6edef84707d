// The hall's lobby requests (frames, guards) and results (the role's change
// and the publication with its group and arguments).

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../../Common/Support/LogCapture.h"
#include "../World/WorldFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/LobbyNetworkSystem.h"
#include "Client/Lobby/ProtoNetEncoding.h"
#include "Client/Lobby/RoleInfo.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Activity/AdvertisementConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Shop/CurrencyShopConfigProvider.h"
#include "Common/DataTable/Shop/EquipShopConfigProvider.h"
#include "Common/DataTable/Shop/RobotShopConfigProvider.h"
#include "Common/DataTable/Shop/StoreConfigProvider.h"
#include "Common/DataTable/Ui/SystemGuideConfigProvider.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/GfxTopics.h"

namespace {

namespace Msg = MerrowgateMessage;
using namespace WorldTests;

// The bytes of a body, for comparing a built request with the expected one.
std::vector<std::uint8_t> Bytes(const IExtensible* body)
{
    // A null body gives an empty vector, and so could a message whose encoding has no bytes. The
    // request test therefore compares the null state and the dynamic type before it compares
    // bytes.
    return body ? ProtoNetEncoding::Encode(*body) : std::vector<std::uint8_t>{};
}

// T has to be named by the caller, since it cannot be deduced from a lambda passed as
// std::function<void(T&)>. That conversion also fixes the type behind the callers' auto& b, which
// is why generic lambdas serve as fillers for any message type.
template <class T>
std::unique_ptr<IExtensible> Body(std::function<void(T&)> fill)
{
    auto body = std::make_unique<T>();
    // Called without a check, so an empty std::function would throw here. A message that needs no
    // fields passes a lambda with an empty body, as the advertisement request does.
    fill(*body);
    return body;
}

// Base for the hall tests. SetUp wires the handlers and one recorder per watched topic; a test
// then drives the hall through Deliver (a lobby frame) or PublishLogic (a logic topic) and
// compares the list either one returns. The recorders append to m_Published, which both drivers
// empty before they act.
class LobbyHallMessagesTest : public WorldFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes up first, so the lobby objects below are prepared on a standing
        // world. The client is reset before the hall is installed, and a test that wants a role
        // has to call EnterRole itself.
        WorldFixture::SetUp();
        LobbyClient::Instance().Reset();
        JsonMessageDispatcher::Instance().Init();
        Lobby().Hall().Install();
        WatchHallEvents();
    }
    // Records each publication of that graphic event, taking exactly those
    // argument types (a publication of other types is not recorded).
    template <class... A>
    void Watch(const GfxTopic<A...>& watched)
    {
        // Name and group are copied into strings that the callback captures by value, so the
        // record does not depend on the topic object still being there when the queue runs.
        const std::string evt = watched.NameText();
        const std::string group = watched.GroupText();
        GfxSystem::Instance().EventChannelForGfx().Subscribe(
            watched, MyAction<A...>([this, evt, group](A... args) {
                // The arguments are packed as std::any values in the topic's own types. Reading
                // one back needs exactly that type, so an int64 argument cannot be read as an
                // int32.
                m_Published.push_back(ProxyPublishData{evt, group, MakeArgs(args...)});
            }));
    }
    // This list decides what "nothing was published" means in these tests: a topic missing from it
    // leaves no record. A test that cares about a further topic adds its own Watch, as the
    // exchange tests do for the connect hint, and a new result handler needs its topic here before
    // its order can be checked.
    void WatchHallEvents()
    {
        Watch(GfxTopics::GeShowMatch);
        Watch(GfxTopics::GeChangeNickName);
        Watch(GfxTopics::GeGetPlayerInfo);
        Watch(GfxTopics::GeRequestUserInfoResult);
        Watch(GfxTopics::GeLottoryResult);
        Watch(GfxTopics::GeBuyItemResult);
        Watch(GfxTopics::GeMoneyChanged);
        Watch(GfxTopics::EquipTalentResult);
        Watch(GfxTopics::UnequipTalentResult);
        Watch(GfxTopics::GeItemsError);
        Watch(GfxTopics::GeExtendBag);
        Watch(GfxTopics::GeMidasTouch);
        Watch(GfxTopics::GeSortItems);
        Watch(GfxTopics::GeSellItemIncome);
        Watch(GfxTopics::GeDeleteItem);
        Watch(GfxTopics::GeEntranceGoldChange);
        Watch(GfxTopics::GeExchangeGoods);
        Watch(GfxTopics::GeWatchAdsResult);
        Watch(GfxTopics::GeMountSkill);
        Watch(GfxTopics::GeUnmountSkill);
        Watch(GfxTopics::GeSwapSkill);
        Watch(GfxTopics::GeHasNewSkill);
        Watch(GfxTopics::GeUnlockSkillResult);
        Watch(GfxTopics::GeUnlockSkill);
        // This topic and the next share the event name ge_upgrade_skill and differ in their group,
        // ui and skill. Names joins event and group so that the two stay apart in an expected
        // list.
        Watch(GfxTopics::GeUpgradeSkillUi);
        Watch(GfxTopics::GeUpgradeSkill);
        Watch(GfxTopics::GeLiftSkillResult);
        Watch(GfxTopics::GeUpgradeItemResult);
        Watch(GfxTopics::GeUpgradeRobotSuccess);
        Watch(GfxTopics::GeUpgradeEquipSuccess);
        Watch(GfxTopics::GeEquipedSkills);
        Watch(GfxTopics::GeInitSkills);
        Watch(GfxTopics::GeRequestRoleProperty);
        Watch(GfxTopics::GeShowNewbieguide);
        Watch(GfxTopics::GeItemChange);
        Watch(GfxTopics::GeAddItem);
        Watch(GfxTopics::GeSyncPlayerVigor);
        Watch(GfxTopics::GeSyncMailList);
        Watch(GfxTopics::GeNotifyNewMail);
        Watch(GfxTopics::GeNotice);
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the lobby client is reset while the world is still standing,
        // then the base fixture takes the world down.
        LobbyClient::Instance().Reset();
        WorldFixture::TearDown();
    }
    static LobbyNetworkSystem& Lobby() { return LobbyNetworkSystem::Instance(); }

    // Ownership of the new role moves to the lobby client and the caller gets a reference into it.
    // A later call sets another role, so take the reference anew after each call, as Run does for
    // its rows.
    RoleInfo& EnterRole()
    {
        auto role = std::make_unique<RoleInfo>();
        role->m_Guid = 77;
        return LobbyClient::Instance().SetCurrentRole(std::move(role));
    }
    // The ASSERT macros need a void function and return from this helper alone. The calling test
    // goes on after a failure here, so its later checks may fail as a consequence.
    void EnterCityWithPlayer()
    {
        ASSERT_NE(LoadScene(c_City), nullptr);
        ASSERT_NE(World().Characters().CreatePlayerSelf(1, 0), nullptr);
    }
    // Hands a result frame to the dispatcher as the socket would, then runs
    // the graphic queue; returns what was published.
    std::vector<ProxyPublishData> Deliver(JsonMessageID id, std::unique_ptr<IExtensible> body)
    {
        // The body may be null: some notifications carry none, and the missing-body test relies on
        // being able to send such a frame.
        JsonMessage msg(id);
        msg.m_ProtoData = std::move(body);
        // The queue is run before the list is cleared. Events still waiting from an earlier step
        // are recorded and then thrown away; clearing first would let them show up among the
        // publications of this frame.
        RunGfx();
        m_Published.clear();
        // The message is turned into a frame and handed over in that form, so the handler works
        // from what came out of the frame and not from the object the test filled.
        JsonMessageDispatcher::Instance().HandleNodeMessage(JsonMessageDispatcher::BuildNodeMessage(msg));
        return TakePublished();
    }
    // Counterpart of Deliver for requests that come from the user interface. The value types are
    // deduced apart from the topic's types, so a plain literal such as 3 can be passed without
    // spelling out the topic's argument type.
    template <class... A, class... P>
    std::vector<ProxyPublishData> PublishLogic(const LogicTopic<A...>& topic, P&&... values)
    {
        RunGfx();
        m_Published.clear();
        GfxSystem::EventChannelForLogic().Publish(topic, std::forward<P>(values)...);
        return TakePublished();
    }
    // Publications reach the recorders when the graphic queue runs, so it is run before the list
    // is read. The exchange leaves m_Published empty, and a second call returns just what came
    // after the first.
    std::vector<ProxyPublishData> TakePublished()
    {
        RunGfx();
        return std::exchange(m_Published, {});
    }
    // Gives "event/group" texts in the order of publication, such as "ge_show_match/ui". Comparing
    // the whole list checks order, number and the absence of other watched events in one step.
    static std::vector<std::string> Names(const std::vector<ProxyPublishData>& published)
    {
        std::vector<std::string> names;
        for (const auto& p : published)
            names.push_back(p.m_EventName + "/" + p.m_Group);
        return names;
    }

    // Filled by the Watch callbacks while the graphic queue runs, not at the moment a handler
    // publishes.
    std::vector<ProxyPublishData> m_Published;
};

// ---- requests

TEST_F(LobbyHallMessagesTest, EachRequestCarriesItsIdGuidKeysAndBody)
{
    // One row holds a builder and what its message must contain. A null body means the message has
    // to come without one, which is a different expectation from a body with no fields set.
    struct Case {
        const char* name;
        std::function<JsonMessage()> build;
        JsonMessageID id;
        nlohmann::json json;
        std::unique_ptr<IExtensible> body;
    };
    // The lobby guid is the one JSON key shared by the requests below. It is read from the running
    // system, so the rows do not depend on a fixed number.
    const nlohmann::json guid = {{"m_Guid", Lobby().Guid()}};
    // Works on a copy, so a key added for one row does not leak into the rows that expect the bare
    // guid.
    auto withKey = [&](const char* key, nlohmann::json value) {
        nlohmann::json json = guid;
        json[key] = std::move(value);
        return json;
    };
    // Case owns a unique_ptr and can be moved but not copied. The rows are pushed one at a time
    // because an initializer list would have to copy them into the vector.
    std::vector<Case> cases;
    cases.push_back({"change information", [] { return Lobby().Hall().BuildChangeInformation("Nova", "FR"); },
                     JsonMessageID::ChangeInformation, guid, Body<Msg::MSG_CL_ChangeInformation>([](auto& b) {
                         b.set_m_NickName("Nova");
                         b.set_m_Country("FR");
                     })});
    // The negative guid shows that the value is carried as a signed number.
    cases.push_back({"personal info", [] { return Lobby().Hall().BuildGetPersonalInfo(-5); },
                     JsonMessageID::MSG_CL_GetPersonalInfo, guid,
                     Body<Msg::MSG_CL_GetPersonalInfo>([](auto& b) { b.set_m_guid(-5); })});
    cases.push_back({"user info", [] { return Lobby().Hall().BuildRequestUserInfo(9, "[ff0000]Bob"); },
                     JsonMessageID::RequestUserInfo, guid, Body<Msg::Msg_CL_RequestUserInfo>([](auto& b) {
                         // The target's guid and nickname travel together, and the bracketed
                         // prefix of the name is sent as given, not stripped.
                         b.set_m_TargetGuid(9);
                         b.set_m_TargetNickName("[ff0000]Bob");
                     })});
    cases.push_back({"lottery", [] { return Lobby().Hall().BuildLottery(12); }, JsonMessageID::MSG_CL_Lottery, guid,
                     Body<Msg::MSG_CL_Lottery>([](auto& b) { b.set_m_dataId(12); })});
    cases.push_back({"upgrade", [] { return Lobby().Hall().BuildUpgradeEquipAndRobot(2, 900, true, 901, true); },
                     JsonMessageID::UpgradeEquipAndRobot, guid, Body<Msg::Msg_CL_UpgradeEquipAndRobot>([](auto& b) {
                         // The call's arguments map in order: type 2, guid 900 into m_Guid, the
                         // equipped flag, 901 into m_RobotGuid, and the last flag into
                         // fastUpgrade. Different numbers for the two guids make an exchange of
                         // them visible.
                         b.set_m_Type(2);
                         b.set_m_Guid(900);
                         b.set_m_RobotEquipped(true);
                         b.set_m_RobotGuid(901);
                         b.set_fastUpgrade(true);
                     })});
    // This request has a body with no fields set, so the row expects an empty message of the right
    // type. The bag, vigor and midas touch requests further down have no body at all and expect
    // null.
    cases.push_back({"watch ads", [] { return Lobby().Hall().BuildWatchAdvertisement(); },
                     JsonMessageID::WatchAdvertisement, guid, Body<Msg::MSG_CL_WatchAdvertisement>([](auto&) {})});
    cases.push_back({"buy item", [] { return Lobby().Hall().BuildBuyItem(4, 3); }, JsonMessageID::BuyItem, guid,
                     Body<Msg::Msg_CL_BuyItem>([](auto& b) {
                         b.set_m_Type(4);
                         b.set_m_id(3);
                     })});
    // The one row built by the Game() messages instead of the hall's; it follows the same frame
    // rules.
    cases.push_back({"match", [] { return Lobby().Game().BuildRequestMatch(3001); }, JsonMessageID::RequestMatch, guid,
                     Body<Msg::Msg_CL_RequestMatch>([](auto& b) { b.set_m_SceneType(3001); })});
    cases.push_back({"record newbie flag", [] { return Lobby().Hall().BuildRecordNewbieFlag(9); },
                     JsonMessageID::RecordNewbieFlag, guid,
                     Body<Msg::Msg_CL_RecordNewbieFlag>([](auto& b) { b.set_m_Bit(9); })});
    cases.push_back(
        {"extend bag", [] { return Lobby().Hall().BuildExtendBag(); }, JsonMessageID::ExtendBag, guid, nullptr});
    cases.push_back({"request vigor", [] { return Lobby().Hall().BuildRequestVigor(); }, JsonMessageID::RequestVigor,
                     guid, nullptr});
    cases.push_back(
        {"midas touch", [] { return Lobby().Hall().BuildMidasTouch(); }, JsonMessageID::MidasTouch, guid, nullptr});
    // Three counts are given for two properties. The body takes one count per property, so {3, 4,
    // 9} goes out as {3, 4} and the 9 is dropped.
    cases.push_back({"discard with properties",
                     [] {
                         return Lobby().Hall().BuildDiscardItem({5, 6}, {1, 2}, {3, 4, 9});
                     },
                     JsonMessageID::DiscardItem, guid, Body<Msg::Msg_CL_DiscardItem>([](auto& b) {
                         b.m_ItemId() = {5, 6};
                         b.m_PropertyId() = {1, 2};
                         b.m_Num() = {3, 4};
                     })});
    // With no properties the counts are left out too, although two were passed. The body then
    // names the item ids alone.
    cases.push_back({"discard without properties",
                     [] {
                         return Lobby().Hall().BuildDiscardItem({5, 6}, {}, {3, 4});
                     },
                     JsonMessageID::DiscardItem, guid, Body<Msg::Msg_CL_DiscardItem>([](auto& b) {
                         b.m_ItemId() = {5, 6};
                     })});
    cases.push_back({"unlock skill slot", [] { return Lobby().Hall().BuildUnlockSkillSlot(3); },
                     JsonMessageID::UnlockSkillSlot, guid,
                     Body<Msg::Msg_CL_UnlockSkillSlot>([](auto& b) { b.set_m_CurrentSkillSlot(3); })});
    // The preset index travels in the JSON part beside the guid, with no body, unlike the other
    // rows that carry a value.
    cases.push_back({"save preset", [] { return Lobby().Hall().BuildSaveSkillPreset(2); },
                     JsonMessageID::SaveSkillPreset, withKey("m_SelectedPresetIndex", 2), nullptr});
    cases.push_back({"compound", [] { return Lobby().Hall().BuildCompoundItem(40, 2); }, JsonMessageID::CompoundItem,
                     guid, Body<Msg::Msg_CL_CompoundItem>([](auto& b) {
                         b.set_m_PartId(40);
                         b.set_m_Count(2);
                     })});
    // The builder takes the goods id alone; the refresh flag goes out as false.
    cases.push_back({"exchange", [] { return Lobby().Hall().BuildExchangeGoods(8); }, JsonMessageID::ExchangeGoods,
                     guid, Body<Msg::Msg_CL_ExchangeGoods>([](auto& b) {
                         b.set_m_ExchangeId(8);
                         b.set_m_RequestRefresh(false);
                     })});
    cases.push_back({"item use", [] { return Lobby().Hall().BuildItemUse(31, 2); }, JsonMessageID::ItemUse, guid,
                     Body<Msg::Msg_CL_ItemUse>([](auto& b) {
                         b.set_m_ItemId(31);
                         b.set_m_ItemCount(2);
                     })});
    // The guid has its top bit set, so it lies above the largest signed 64-bit value. The row
    // fails if the guid is narrowed or cut on its way into the body.
    cases.push_back({"equip talent", [] { return Lobby().Hall().BuildEquipTalent(0xFFFF'0000'0000'0001ULL); },
                     JsonMessageID::EquipTalent, guid,
                     Body<Msg::Msg_CL_EquipTalentCard>([](auto& b) { b.set_ItemGuid(0xFFFF'0000'0000'0001ULL); })});
    // The same message type and the same id serve as the lobby's answer: the result rows deliver
    // Msg_CLC_UnequipTalentCard under UnequipTalent again.
    cases.push_back({"unequip talent", [] { return Lobby().Hall().BuildUnequipTalent(3); },
                     JsonMessageID::UnequipTalent, guid,
                     Body<Msg::Msg_CLC_UnequipTalentCard>([](auto& b) { b.set_Slot(3); })});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const JsonMessage msg = c.build();
        EXPECT_EQ(msg.m_ID, static_cast<std::int32_t>(c.id));
        EXPECT_EQ(msg.m_JsonData, c.json);
        // An ASSERT, because the lines below dereference both bodies. Comparing the two null
        // states also catches a body that was built where none is expected.
        ASSERT_EQ(msg.m_ProtoData != nullptr, c.body != nullptr);
        if (c.body) {
            // typeid on the dereferenced pointers gives the dynamic types. Two message types with
            // the same field layout can encode to the same bytes, so the byte comparison alone
            // would not notice the wrong type.
            EXPECT_EQ(typeid(*msg.m_ProtoData), typeid(*c.body));
            EXPECT_EQ(Bytes(msg.m_ProtoData.get()), Bytes(c.body.get()));
        }
        // Every request makes a frame.
        EXPECT_FALSE(JsonMessageDispatcher::BuildNodeMessage(msg).empty());
    }
}

// The same four calls run twice, first without and then with a player. They return false both
// times, because no connection takes the request, so the return value cannot show whether the
// guard let the call through. The number of messages handed to the tap does.
TEST_F(LobbyHallMessagesTest, RequestsThatNeedThePlayerSendNothingWithoutIt)
{
    struct Case {
        const char* name;
        std::function<bool()> send;
    };
    const std::vector<Case> cases = {
        {"midas touch", [] { return Lobby().Hall().OnMidasTouch(); }},
        {"discard", [] { return Lobby().Hall().DiscardItem({5}, {}, {}); }},
        {"exchange", [] { return Lobby().Hall().ExchangeGoods(8, true); }},
        {"save preset", [] { return Lobby().Hall().SaveSkillPreset(1); }},
    };
    int handed = 0;
    // The tap sees a request when the hall hands it to the link, whether or not it can be sent. It
    // refers to the local counter, so it has to be cleared before this test ends.
    Lobby().Link().SetFeatureRequestTap([&handed](const JsonMessage&) { ++handed; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.send());
    }
    // Checked before the player exists: the four guards stopped the calls ahead of the link.
    EXPECT_EQ(handed, 0);
    EnterCityWithPlayer();
    // The guards pass and the link gets each; with no connection none went out.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each call, so that every one of them must add exactly one message; a call
        // adding two could not make up for one adding none.
        const int before = handed;
        EXPECT_FALSE(c.send()) << "no connection took it";
        EXPECT_EQ(handed, before + 1);
    }
    Lobby().Link().SetFeatureRequestTap({});
}

// Covers the hall's own check of the lists, where the request test above covers the builder alone.
TEST_F(LobbyHallMessagesTest, DiscardWithFewerCountsThanPropertiesIsRefused)
{
    // The player is needed here so that the refusal below comes from the lists and not from the
    // missing-player guard.
    EnterCityWithPlayer();
    std::vector<std::int32_t> handed;
    Lobby().Link().SetFeatureRequestTap([&handed](const JsonMessage& msg) { handed.push_back(msg.m_ID); });
    // Two properties against one count: the call returns false and the tap stays silent, so the
    // request was stopped before the link.
    EXPECT_FALSE(Lobby().Hall().DiscardItem({5, 6}, {1, 2}, {3}));
    EXPECT_TRUE(handed.empty());
    // Two properties and two counts pass. The return value is not looked at, since without a
    // connection it says nothing about the check; the id seen by the tap is the evidence.
    Lobby().Hall().DiscardItem({5, 6}, {1, 2}, {3, 4});
    EXPECT_EQ(handed, std::vector<std::int32_t>{static_cast<std::int32_t>(JsonMessageID::DiscardItem)});
    Lobby().Link().SetFeatureRequestTap({});
}

// The index on the role changes as part of handling the topic. No answer from the lobby is
// delivered, so the role does not wait for one.
TEST_F(LobbyHallMessagesTest, SavingAPresetSetsTheRolesPreset)
{
    RoleInfo& role = EnterRole();
    EnterCityWithPlayer();
    PublishLogic(LogicTopics::GeSetPreset, 3);
    EXPECT_EQ(role.Skills().m_CurPresetIndex, 3);
}

TEST_F(LobbyHallMessagesTest, EnteringTheMatchShowsTheMatchWindowAndWaitsForTheArena)
{
    // Neither a role nor a scene is set up by this test: the match window is shown and the awaited
    // scene id is noted without them.
    const auto published = PublishLogic(LogicTopics::GeEnterMatch);
    EXPECT_EQ(Names(published), std::vector<std::string>{"ge_show_match/ui"});
    EXPECT_EQ(World().Scenes().WaitMatchSceneId(), LobbyHallMessages::c_GowSceneId);
}

// ---- topics answered on the logic side

TEST_F(LobbyHallMessagesTest, SkillListsAreAnsweredOnlyWhenTheRoleHasSkills)
{
    // Three stages: no role, a role with empty lists, then a role with a skill. The first two give
    // no answer at all, not an answer with an empty list.
    EXPECT_TRUE(PublishLogic(LogicTopics::GeRequestEquipedSkills).empty());
    RoleInfo& role = EnterRole();
    EXPECT_TRUE(PublishLogic(LogicTopics::GeRequestEquipedSkills).empty());
    EXPECT_TRUE(PublishLogic(LogicTopics::GeRequestSkills).empty());
    auto skill = std::make_shared<SkillInfo>(101, 1);
    // The two requests read different lists. This one feeds GeRequestEquipedSkills;
    // GeRequestSkills looks at m_SkillInfos, which is still empty, and so stays unanswered a few
    // lines down.
    role.Skills().m_AllSkillInfos.push_back(skill);
    auto all = PublishLogic(LogicTopics::GeRequestEquipedSkills);
    ASSERT_EQ(Names(all), std::vector<std::string>{"ge_equiped_skills/ui"});
    // A copy of the role's skill, not the role's own record.
    const auto published = std::any_cast<std::vector<std::shared_ptr<SkillInfo>>>(all[0].m_Args.at(0));
    ASSERT_EQ(published.size(), 1u);
    // The pointers must differ while the ids agree. Sharing the record would let the receiver of a
    // publication see, or make, changes to the role's own skill.
    EXPECT_NE(published[0], skill);
    EXPECT_EQ(published[0]->SkillId, 101);
    EXPECT_TRUE(PublishLogic(LogicTopics::GeRequestSkills).empty());
    // The very same skill object is put in the second list, and from here on GeRequestSkills is
    // answered, in the group skill instead of ui.
    role.Skills().m_SkillInfos.push_back(skill);
    auto mounted = PublishLogic(LogicTopics::GeRequestSkills);
    ASSERT_EQ(Names(mounted), std::vector<std::string>{"ge_init_skills/skill"});
    EXPECT_EQ(std::any_cast<std::vector<std::shared_ptr<SkillInfo>>>(mounted[0].m_Args.at(0)).size(), 1u);
}

TEST_F(LobbyHallMessagesTest, RolePropertyIsAnsweredWithThePlayersProperty)
{
    // Without a player there is no property to hand out, and the request goes unanswered instead
    // of being answered with a failure code.
    EXPECT_TRUE(PublishLogic(LogicTopics::GeRequestRoleProperty).empty());
    EnterCityWithPlayer();
    // A value set by the test itself, so that 321 in the answer can be traced to this player's
    // actual property.
    World().Characters().GetPlayerSelf()->Attributes().GetActualProperty().SetHpMax(OT_Absolute, 321);
    auto published = PublishLogic(LogicTopics::GeRequestRoleProperty);
    ASSERT_EQ(Names(published), std::vector<std::string>{"ge_request_role_property/property"});
    EXPECT_EQ(std::any_cast<CharacterProperty>(published[0].m_Args.at(0)).HpMax(), 321);
    EXPECT_EQ(std::any_cast<GeneralOperationResult>(published[0].m_Args.at(1)), GeneralOperationResult::LC_Succeed);
}

TEST_F(LobbyHallMessagesTest, NewbieEndShowsTheNextPendingGuide)
{
    // A one-row table: guide 5 has the operations 1, 2, 3. Guide 4 gets no row, and the test needs
    // none, because an ended guide is removed without its operations being published.
    std::istringstream guides("Id\tOperation\n5\t1,2,3\n");
    SystemGuideConfigProvider::Instance().Load(&guides);
    RoleInfo& role = EnterRole();
    // The front entry is the guide that is running. Ending it removes 4, leaves {5}, and publishes
    // the operations of 5 from the table.
    role.Progress().m_NewbieGuides = {4, 5};
    auto published = PublishLogic(LogicTopics::GeNewbieEnd);
    EXPECT_EQ(role.Progress().m_NewbieGuides, std::vector<int>{5});
    ASSERT_EQ(Names(published), std::vector<std::string>{"ge_show_newbieguide/ui"});
    EXPECT_EQ(std::any_cast<std::vector<int>>(published[0].m_Args.at(0)), (std::vector<int>{1, 2, 3}));
    // The last guide ends without a next one.
    EXPECT_TRUE(PublishLogic(LogicTopics::GeNewbieEnd).empty());
    // The second end removed guide 5 and found nothing behind it, so nothing was shown. The third
    // call below runs on an empty list and must stay silent as well.
    EXPECT_TRUE(role.Progress().m_NewbieGuides.empty());
    EXPECT_TRUE(PublishLogic(LogicTopics::GeNewbieEnd).empty());
}

// ---- results

// One result frame: the role before (filled by the fixture), the body, the
// publications in order and a check of their arguments and of the role.
struct ResultRow {
    // Shown through SCOPED_TRACE when a check of this row fails.
    const char* name;
    JsonMessageID id;
    // A factory, not a finished body. Rows are copied out of an initializer list and a unique_ptr
    // cannot be copied; the factory also yields a new body for each delivery.
    std::function<std::unique_ptr<IExtensible>()> body;
    // Expected "event/group" texts in order. An empty list is a real expectation: the result must
    // publish nothing that is watched.
    std::vector<std::string> published;
    // May be null when the names say enough. It gets the role as const, so it can look at the
    // outcome but not change it.
    std::function<void(const std::vector<ProxyPublishData>&, const RoleInfo&)> check;
};

// Reads one argument of one recorded publication. An index out of range and a type that is not
// exactly the stored one both throw, so T must be the topic's own argument type.
template <class T>
T Arg(const std::vector<ProxyPublishData>& published, std::size_t event, std::size_t index)
{
    return std::any_cast<T>(published.at(event).m_Args.at(index));
}

// Adds a role with known balances and a table runner to the base fixture. A row passes through Run
// as a fresh role, one Deliver, a comparison of names and then the row's own check.
class LobbyHallResultsTest : public LobbyHallMessagesTest {
protected:
    // The starting values are what the rows calculate from. A bag extension costing 100 and 20,
    // for example, must leave 900 money and 480 gold.
    RoleInfo& FreshRole()
    {
        RoleInfo& role = EnterRole();
        role.m_Money = 1000;
        role.m_Gold = 500;
        role.m_BagLevel = 1;
        return role;
    }
    void Run(const std::vector<ResultRow>& rows)
    {
        for (const ResultRow& row : rows) {
            SCOPED_TRACE(row.name);
            // A new role for each row, so what one result changed does not carry over and the rows
            // can be reordered.
            RoleInfo& role = FreshRole();
            auto published = Deliver(row.id, row.body());
            EXPECT_EQ(Names(published), row.published);
            // The checks read arguments by position. With other publications than expected those
            // reads would throw, so they are skipped and the failed name comparison speaks for the
            // row.
            if (row.check && Names(published) == row.published)
                row.check(published, role);
        }
    }
};

TEST_F(LobbyHallResultsTest, PlayerCentreAndTalentResultsReportTheirFields)
{
    // Filled once and captured by value in the row that needs it, which gives the factory its own
    // copy.
    Msg::RobotDataMessage robot;
    robot.set_RobotGuid(44);
    robot.set_RobotId(2001);
    Run({
        {"nickname changed",
         JsonMessageID::ChangeInformationResult,
         [] {
             // The three arguments follow the message: code, nickname, country. The refused row
             // beneath sets just the code, and the same topic then carries an empty nickname.
             return Body<Msg::MSG_LC_ChangeInformationResult>([](auto& b) {
                 b.set_m_Result(0);
                 b.set_m_NickName("Nova");
                 b.set_m_Country("FR");
             });
         },
         {"ge_change_nick_name/ui"},
         [](const auto& p, const RoleInfo&) {
             EXPECT_EQ(Arg<std::int32_t>(p, 0, 0), 0);
             EXPECT_EQ(Arg<std::string>(p, 0, 1), "Nova");
             EXPECT_EQ(Arg<std::string>(p, 0, 2), "FR");
         }},
        {"nickname refused",
         JsonMessageID::ChangeInformationResult,
         [] { return Body<Msg::MSG_LC_ChangeInformationResult>([](auto& b) { b.set_m_Result(3); }); },
         {"ge_change_nick_name/ui"},
         [](const auto& p, const RoleInfo&) {
             EXPECT_EQ(Arg<std::int32_t>(p, 0, 0), 3);
             EXPECT_EQ(Arg<std::string>(p, 0, 1), "");
         }},
        {"personal card",
         JsonMessageID::MSG_LC_GetPersonalInfoResult,
         [] {
             return Body<Msg::MSG_LC_GetPersonalInfoResult>([](auto& b) {
                 // A negative guid, published as a signed 64-bit argument beside the whole
                 // message, from which the window takes the rest of the card.
                 b.set_m_Guid(-9);
                 b.set_m_Country("DE");
                 b.set_m_WinProbability(55);
             });
         },
         {"ge_get_player_info/ui"},
         [](const auto& p, const RoleInfo&) {
             EXPECT_EQ(Arg<std::int64_t>(p, 0, 0), -9);
             EXPECT_EQ(Arg<Msg::MSG_LC_GetPersonalInfoResult>(p, 0, 1).m_WinProbability(), 55);
         }},
        {"lottery with a robot",
         JsonMessageID::MSG_LC_LotteryResult,
         [robot] {
             // The inner lambda captures by reference. That holds because Body runs it before
             // returning, while the enclosing factory and its copy of robot are still alive.
             return Body<Msg::MSG_LC_LotteryResult>([&](auto& b) {
                 b.set_m_Result(0);
                 b.set_m_dataId(7);
                 b.set_m_rewardIndex(2);
                 b.set_m_RobotInfo(robot);
             });
         },
         {"ge_lottory_result/ui"},
         [](const auto& p, const RoleInfo&) {
             EXPECT_EQ(Arg<std::int32_t>(p, 0, 1), 7);
             EXPECT_EQ(Arg<std::int32_t>(p, 0, 2), 2);
             // Robot and item prizes are published as optionals. This draw carries a robot alone,
             // so argument 3 has a value and argument 4 is empty, which is how the window tells
             // the prizes apart.
             EXPECT_EQ(Arg<std::optional<Msg::RobotDataMessage>>(p, 0, 3)->RobotGuid(), 44);
             EXPECT_FALSE(Arg<std::optional<Msg::ItemDataMsg>>(p, 0, 4).has_value());
         }},
        {"talent equipped",
         JsonMessageID::EquipTalentResult,
         [] {
             return Body<Msg::Msg_LC_EquipTalentCardResult>([](auto& b) {
                 b.set_ItemGuid(90);
                 b.set_Result(0);
                 b.set_Slot(2);
             });
         },
         {"equip_talent_result/talent"},
         [](const auto& p, const RoleInfo&) {
             // The topic's order is slot, item guid, code, which is not the order in which the
             // message fields are filled above.
             EXPECT_EQ(Arg<std::int32_t>(p, 0, 0), 2);
             EXPECT_EQ(Arg<std::uint64_t>(p, 0, 1), 90u);
             EXPECT_EQ(Arg<std::int32_t>(p, 0, 2), 0);
         }},
        {"talent taken off",
         JsonMessageID::UnequipTalent,
         [] { return Body<Msg::Msg_CLC_UnequipTalentCard>([](auto& b) { b.set_Slot(1); }); },
         {"unequip_talent_result/talent"},
         nullptr},
        {"compound done",
         JsonMessageID::CompoundItemResult,
         [] { return Body<Msg::Msg_LC_CompoundItemResult>([](auto& b) { b.set_m_Result(0); }); },
         {"ge_items_error/bag"},
         [](const auto& p, const RoleInfo&) {
             EXPECT_EQ(Arg<GeneralOperationResult>(p, 0, 0), GeneralOperationResult::LC_Succeed);
         }},
        {"compound refused",
         JsonMessageID::CompoundItemResult,
         [] { return Body<Msg::Msg_LC_CompoundItemResult>([](auto& b) { b.set_m_Result(24); }); },
         {"ge_items_error/bag"},
         [](const auto& p, const RoleInfo&) {
             // The lobby's code is passed on as a GeneralOperationResult: 24 arrives as
             // LC_Failuer_NotFindItem, just as 0 arrives as LC_Succeed in the row before.
             EXPECT_EQ(Arg<GeneralOperationResult>(p, 0, 0), GeneralOperationResult::LC_Failuer_NotFindItem);
         }},
        {"stubs publish nothing",
         JsonMessageID::ItemUseResult,
         [] { return Body<Msg::Msg_LC_ItemUseResult>([](auto& b) { b.set_m_Result(0); }); },
         {},
         nullptr},
    });
}

// The player centre and the box lottery show what the role already holds:
// the lobby client writes it here, on the logic thread, on success only.
TEST_F(LobbyHallResultsTest, AnAcceptedNicknameAndALotteryPrizeJoinTheRoleOnSuccessOnly)
{
    // The same robot and item are used in the winning and the failing row. The two rows differ in
    // the result code, so a different outcome on the role must come from the code.
    Msg::RobotDataMessage robot;
    robot.set_RobotGuid(45);
    robot.set_RobotId(2001);
    Msg::ItemDataMsg item;
    item.set_Guid(77);
    item.set_ItemId(40101);
    item.set_Num(3);
    Run({
        {"nickname accepted",
         JsonMessageID::ChangeInformationResult,
         [] {
             return Body<Msg::MSG_LC_ChangeInformationResult>([](auto& b) {
                 b.set_m_Result(0);
                 b.set_m_NickName("Nova");
             });
         },
         {"ge_change_nick_name/ui"},
         [](const auto&, const RoleInfo& role) { EXPECT_EQ(role.m_Nickname, "Nova"); }},
        {"nickname refused",
         JsonMessageID::ChangeInformationResult,
         [] {
             return Body<Msg::MSG_LC_ChangeInformationResult>([](auto& b) {
                 // The refusal carries the wanted name as well. It shows that the code decides: a
                 // handler that stored any name it received would fail here.
                 b.set_m_Result(3);
                 b.set_m_NickName("Nova");
             });
         },
         {"ge_change_nick_name/ui"},
         [](const auto&, const RoleInfo& role) { EXPECT_NE(role.m_Nickname, "Nova"); }},
        {"lottery won",
         JsonMessageID::MSG_LC_LotteryResult,
         [robot, item] {
             return Body<Msg::MSG_LC_LotteryResult>([&](auto& b) {
                 b.set_m_Result(0);
                 b.set_m_dataId(1);
                 b.set_m_rewardIndex(0);
                 b.set_m_RobotInfo(robot);
                 b.set_m_BagItem(item);
             });
         },
         // The bag reports the new item (a client-only scene), then the window hears the draw.
         {"ge_item_change/item", "ge_lottory_result/ui"},
         [](const auto&, const RoleInfo& role) {
             // Both prizes are looked up on the role itself: the robot by its guid 45, the item by
             // its id, where three pieces must now be counted.
             EXPECT_NE(role.Bag().GetRobotByGuid(45), nullptr);
             EXPECT_EQ(role.Bag().GetItemNumByItemId(40101), 3);
         }},
        {"lottery failed",
         JsonMessageID::MSG_LC_LotteryResult,
         [robot, item] {
             return Body<Msg::MSG_LC_LotteryResult>([&](auto& b) {
                 // A failed draw that still names both prizes. The window hears of the draw, but
                 // the bag must stay without robot 45 and without item 40101.
                 b.set_m_Result(2);
                 b.set_m_RobotInfo(robot);
                 b.set_m_BagItem(item);
             });
         },
         {"ge_lottory_result/ui"},
         [](const auto&, const RoleInfo& role) {
             EXPECT_EQ(role.Bag().GetRobotByGuid(45), nullptr);
             EXPECT_EQ(role.Bag().GetItemNumByItemId(40101), 0);
         }},
    });
}

TEST_F(LobbyHallResultsTest, CurrencyResultsChangeTheRoleOnSuccessOnly)
{
    Run({
        {"bag extended",
         JsonMessageID::ExtendBagResult,
         [] {
             // The costs are amounts to subtract: 1000 - 100 = 900 money and 500 - 20 = 480 gold.
             // The bag level is the new level itself and replaces the old 1; it is not added to
             // it.
             return Body<Msg::Msg_LC_ExtendBagResult>([](auto& b) {
                 b.set_m_Result(0);
                 b.set_m_CostMoney(100);
                 b.set_m_CostGold(20);
                 b.set_m_BagLevel(2);
             });
         },
         {"ge_extend_bag/ui"},
         [](const auto& p, const RoleInfo& role) {
             EXPECT_EQ(Arg<std::int32_t>(p, 0, 0), 2);
             EXPECT_EQ(role.m_Money, 900);
             EXPECT_EQ(role.m_Gold, 480);
             EXPECT_EQ(role.m_BagLevel, 2);
         }},
        {"bag not extended",
         JsonMessageID::ExtendBagResult,
         [] {
             return Body<Msg::Msg_LC_ExtendBagResult>([](auto& b) {
                 b.set_m_Result(1);
                 b.set_m_CostMoney(100);
                 b.set_m_BagLevel(2);
             });
         },
         {},
         [](const auto&, const RoleInfo& role) {
             // Costs and the new level were in the message but are not applied. This failure is
             // also not published, in contrast to a refused midas touch, which is reported with
             // its code.
             EXPECT_EQ(role.m_Money, 1000);
             EXPECT_EQ(role.m_BagLevel, 1);
         }},
        {"midas touch paid",
         JsonMessageID::MidasTouchResult,
         [] {
             // The count is stored as sent, the cost is subtracted and the gain is added: 500 - 30
             // = 470 gold and 1000 + 700 = 1700 money.
             return Body<Msg::Msg_LC_MidasTouchResult>([](auto& b) {
                 b.set_m_Count(3);
                 b.set_m_CostGlod(30);
                 b.set_m_GainMoney(700);
                 b.set_m_Result(0);
             });
         },
         {"ge_midas_touch/midastouch"},
         [](const auto& p, const RoleInfo& role) {
             EXPECT_EQ(Arg<GeneralOperationResult>(p, 0, 0), GeneralOperationResult::LC_Succeed);
             EXPECT_EQ(role.m_BuyMoneyCount, 3);
             EXPECT_EQ(role.m_Gold, 470);
             EXPECT_EQ(role.m_Money, 1700);
         }},
        {"midas touch refused",
         JsonMessageID::MidasTouchResult,
         [] {
             return Body<Msg::Msg_LC_MidasTouchResult>([](auto& b) {
                 b.set_m_Count(3);
                 b.set_m_CostGlod(30);
                 // Code 5 is reported as LC_Failure_Overflow. The count of 3 and the cost of 30 in
                 // the same message are ignored, so the role keeps 0 and 500.
                 b.set_m_Result(5);
             });
         },
         {"ge_midas_touch/midastouch"},
         [](const auto& p, const RoleInfo& role) {
             EXPECT_EQ(Arg<GeneralOperationResult>(p, 0, 0), GeneralOperationResult::LC_Failure_Overflow);
             EXPECT_EQ(role.m_BuyMoneyCount, 0);
             EXPECT_EQ(role.m_Gold, 500);
         }},
    });
}

TEST_F(LobbyHallResultsTest, AnAddedItemJoinsTheBagAndIsReportedInTheCity)
{
    // The scene is loaded because of the longer report: in the city the added item brings the sort
    // and add events for the bag window. The lottery test loads no scene and sees the item change
    // alone.
    ASSERT_NE(LoadScene(c_City), nullptr);
    RoleInfo& role = FreshRole();
    // Both answers describe the same item and differ in the code, so the refusal is shown to keep
    // a complete item out of the bag.
    auto added = [](int result) {
        return Body<Msg::Msg_LC_AddItemResult>([=](auto& b) {
            b.set_m_ItemGuid(70);
            b.set_m_ItemId(31);
            b.set_m_RandomProperty(4);
            b.set_m_ItemCount(2);
            b.set_m_Result(result);
        });
    };
    // Code 33 reports LC_Failuer_Bag_SpaceNotEnough to the bag window. The role is not renewed
    // before the next delivery, so the bag must still be empty here for the size check below to
    // mean anything.
    auto published = Deliver(JsonMessageID::AddItemResult, added(33));
    ASSERT_EQ(Names(published), std::vector<std::string>{"ge_items_error/bag"});
    EXPECT_EQ(Arg<GeneralOperationResult>(published, 0, 0), GeneralOperationResult::LC_Failuer_Bag_SpaceNotEnough);
    EXPECT_TRUE(role.Bag().m_Items.empty());

    published = Deliver(JsonMessageID::AddItemResult, added(0));
    EXPECT_EQ(Names(published),
              (std::vector<std::string>{"ge_item_change/item", "ge_sort_items/bag", "ge_add_item/bag"}));
    ASSERT_EQ(role.Bag().m_Items.size(), 1u);
    EXPECT_EQ(role.Bag().m_Items[0]->ItemGuid(), 70u);
    EXPECT_EQ(role.Bag().m_Items[0]->ItemNum(), 2);
    EXPECT_EQ(role.Bag().m_Items[0]->RandomProperty(), 4);
    ASSERT_EQ(published.size(), 3u);
    // ge_add_item carries three parallel lists: item ids, counts and random properties. One added
    // item gives three lists of one entry, {31}, {2} and {4}.
    EXPECT_EQ(Arg<std::vector<std::int32_t>>(published, 2, 0), std::vector<std::int32_t>{31});
    EXPECT_EQ(Arg<std::vector<std::int32_t>>(published, 2, 1), std::vector<std::int32_t>{2});
    EXPECT_EQ(Arg<std::vector<std::int32_t>>(published, 2, 2), std::vector<std::int32_t>{4});
}

// An item use's answer: success takes the cost from the bag and adds the
// gains; a refusal changes nothing.
TEST_F(LobbyHallResultsTest, AnItemUseTakesTheCostAndAddsTheGainsOnSuccessOnly)
{
    RoleInfo& role = FreshRole();
    // The constructor takes item id, guid and count, so this is a stack of five of item 31.
    role.Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(31, 70, 5));
    auto used = [](int result) {
        return Body<Msg::Msg_LC_ItemUseResult>([=](auto& b) {
            b.set_m_Result(result);
            Msg::Msg_LC_ItemUseResult::ItemInfo cost;
            cost.set_m_ItemId(31);
            cost.set_m_ItemCount(2);
            b.set_m_CostItem(cost);
            Msg::Msg_LC_ItemUseResult::ItemInfo gain;
            gain.set_m_ItemId(45);
            gain.set_m_ItemCount(3);
            // Gains are a list while the cost is a single entry. Item 45 is not in the bag
            // beforehand, so a gain has to create its entry and not just raise a count.
            b.m_GainItems().push_back(gain);
        });
    };
    // Refused with code 7: the stack keeps its five pieces and no entry for item 45 appears.
    Deliver(JsonMessageID::ItemUseResult, used(7));
    ASSERT_EQ(role.Bag().m_Items.size(), 1u);
    EXPECT_EQ(role.Bag().m_Items[0]->ItemNum(), 5);

    Deliver(JsonMessageID::ItemUseResult, used(0));
    // 5 - 2 = 3 of the cost item remain, and the three gained pieces of item 45 are there.
    EXPECT_EQ(role.Bag().GetItemNumByItemId(31), 3);
    EXPECT_EQ(role.Bag().GetItemNumByItemId(45), 3);
}

// A stack never wraps: an added count past the 32-bit limit holds the stack
// at the limit, with one warning for the result; a count within it and a
// negative one add as before; a later use takes from the held stack.
TEST_F(LobbyHallResultsTest, AnAddedCountPastTheLimitHoldsTheStackAtTheLimitAndSaysSoOnce)
{
    constexpr int c_Max = std::numeric_limits<std::int32_t>::max();
    // Given a name so that it lives until the end of the test; a temporary would be gone before
    // the table below is loaded.
    const FreshDataTables tables;
    // The table names a stack size of 999, yet the cases below go far past it. The limit under
    // test is that of the 32-bit count, not the table's stack size.
    std::istringstream items("ItemId\tItemName\tItemCategory\tExactId\tMaxStackNum\n"
                             "104\tRelive Stone\t3\t0\t999\n");
    ItemConfigProvider::Instance().Load(&items);
    auto added = [](int count) {
        return Body<Msg::Msg_LC_AddItemResult>([=](auto& b) {
            b.set_m_ItemGuid(71);
            b.set_m_ItemId(104);
            b.set_m_ItemCount(count);
            b.set_m_Result(0);
        });
    };
    // The full text is compared, so its numbers matter: the held value, the count before (3) and
    // the count added (2147483647).
    const std::string warning = "[Warn]:Count of item 104 held at 2147483647: 3 + 2147483647 is past the 32-bit range";
    struct Case {
        const char* Name;
        int Added;
        int Shown;
        std::vector<std::string> Warnings;
    };
    // Starting from a stack of 3: adding the largest value is held at 2147483647 with one warning,
    // 3 + 4 gives 7, and 3 + (-2) gives 1, the last two without a warning.
    for (const Case& c : {Case{"past the limit", c_Max, c_Max, {warning}}, Case{"within the limit", 4, 7, {}},
                          Case{"a negative count", -2, 1, {}}}) {
        SCOPED_TRACE(c.Name);
        RoleInfo& role = FreshRole();
        // The stack has guid 70 and the added item guid 71, with the same item id. The bag must
        // still hold one entry afterwards, so the added count joined the stack by item id.
        role.Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(104, 70, 3));
        // A new capture for each case, so a warning from the first case is not counted in the
        // following ones.
        LogCapture log;
        Deliver(JsonMessageID::AddItemResult, added(c.Added));
        ASSERT_EQ(role.Bag().m_Items.size(), 1u);
        EXPECT_EQ(role.Bag().m_Items[0]->ItemNum(), c.Shown);
        EXPECT_EQ(role.Bag().GetItemNumByItemId(104), c.Shown);
        EXPECT_EQ(log.Texts(Log_Type::LT_Warn), c.Warnings);
    }

    // At the limit: a use takes from it, another grant past it is one more line.
    RoleInfo& role = FreshRole();
    // Starts exactly at the limit, to show that a held stack is an ordinary count afterwards and
    // can be taken from and added to.
    role.Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(104, 70, c_Max));
    LogCapture log;
    Deliver(JsonMessageID::ItemUseResult, Body<Msg::Msg_LC_ItemUseResult>([](auto& b) {
                b.set_m_Result(0);
                Msg::Msg_LC_ItemUseResult::ItemInfo cost;
                cost.set_m_ItemId(104);
                cost.set_m_ItemCount(2);
                b.set_m_CostItem(cost);
            }));
    // The use leaves 2147483645. Adding 5 then passes the limit by 3, so the stack is held at the
    // maximum again; the use itself adds no warning, which makes one line in total.
    EXPECT_EQ(role.Bag().GetItemNumByItemId(104), c_Max - 2);
    Deliver(JsonMessageID::AddItemResult, added(5));
    EXPECT_EQ(role.Bag().GetItemNumByItemId(104), c_Max);
    EXPECT_EQ(log.CountContaining("Count of item 104 held at 2147483647"), 1u);
}

// A lift's answer reaches the skill panel with its code, failures included.
TEST_F(LobbyHallResultsTest, ALiftAnswerReachesTheSkillPanelWithItsCode)
{
    // The reference is not kept, since the test looks at publications alone; the role is there for
    // the handler.
    FreshRole();
    for (const int result : {0, 7}) {
        const auto published = Deliver(JsonMessageID::LiftSkillResult, Body<Msg::Msg_LC_LiftSkillResult>([=](auto& b) {
                                           b.set_m_SkillID(1004);
                                           b.set_m_Result(result);
                                       }));
        ASSERT_EQ(Names(published), std::vector<std::string>{"ge_lift_skill/skill"}) << result;
        // The skill id fills the first two arguments, and the code comes third. Code 7 passes
        // through as the enum value of the same number, so the panel can tell why a lift failed.
        EXPECT_EQ(Arg<std::int32_t>(published, 0, 0), 1004);
        EXPECT_EQ(Arg<std::int32_t>(published, 0, 1), 1004);
        EXPECT_EQ(Arg<GeneralOperationResult>(published, 0, 2),
                  result == 0 ? GeneralOperationResult::LC_Succeed : static_cast<GeneralOperationResult>(result));
    }
}

TEST_F(LobbyHallResultsTest, VigorIsStoredThenReported)
{
    // FreshRole does not set the vigor, so the 1500 on the role must come from the message. The
    // same value is in the publication.
    RoleInfo& role = FreshRole();
    auto published =
        Deliver(JsonMessageID::SyncVigor, Body<Msg::Msg_LC_SyncVigor>([](auto& b) { b.set_m_Vigor(1500); }));
    ASSERT_EQ(Names(published), std::vector<std::string>{"ge_sync_player_vigor/info"});
    EXPECT_EQ(Arg<int>(published, 0, 0), 1500);
    EXPECT_EQ(role.m_Vigor, 1500);
}

TEST_F(LobbyHallResultsTest, TheMailListReplacesTheRolesMailsInTheCity)
{
    ASSERT_NE(LoadScene(c_City), nullptr);
    RoleInfo& role = FreshRole();
    // An older mail that makes a replacement visible. After the list of two arrives the role must
    // hold two mails; appending would give three.
    role.Social().m_MailInfos.push_back(MailInfo{});
    // Mails travel in the JSON part, while Deliver fills just the body. This repeats Deliver's
    // steps, including running the queue before clearing the list, for a message built from JSON.
    auto deliver = [this](nlohmann::json data) {
        JsonMessage msg(JsonMessageID::SyncMailList);
        msg.m_JsonData = std::move(data);
        RunGfx();
        m_Published.clear();
        JsonMessageDispatcher::Instance().HandleNodeMessage(JsonMessageDispatcher::BuildNodeMessage(msg));
        return TakePublished();
    };
    // An empty list changes nothing.
    EXPECT_TRUE(deliver({{"m_Mails", nlohmann::json::array()}}).empty());
    EXPECT_EQ(role.Social().m_MailInfos.size(), 1u);

    // Two mails in one list: the first has its fields in good form, the second has a date that
    // cannot be parsed, a text where a number belongs and no items. A mail guid above the signed
    // 64-bit range is included to show it survives the JSON.
    auto published = deliver({{"m_Mails",
                               {{{"m_AlreadyRead", true},
                                 {"m_MailGuid", 0xF000'0000'0000'0001ULL},
                                 {"m_Title", "Prize"},
                                 {"m_Module", 1},
                                 {"m_SendTime", "2026/12/27 14:05:09"},
                                 {"m_Text", "Well fought"},
                                 {"m_Money", 10},
                                 {"m_Sender", "Arena"},
                                 {"m_RemainingTime", 3600},
                                 {"m_Items", {{{"m_ItemId", 104}, {"m_ItemNum", 2}}}}},
                                {{"m_MailGuid", 2}, {"m_SendTime", "not a date"}, {"m_Gold", "many"}}}}});
    ASSERT_EQ(Names(published), std::vector<std::string>{"ge_sync_mail_list/mail"});
    ASSERT_EQ(role.Social().m_MailInfos.size(), 2u);
    const MailInfo& first = role.Social().m_MailInfos[0];
    EXPECT_TRUE(first.m_AlreadyRead);
    EXPECT_EQ(first.m_MailGuid, 0xF000'0000'0000'0001ULL);
    // The module number 1 becomes the enum value GowModule, and the time text in the next check is
    // parsed into a table date down to the second.
    EXPECT_EQ(first.m_Module, ModuleMailTypeEnum::GowModule);
    EXPECT_EQ(first.m_SendTime, (TableDateTime{2026, 12, 27, 14, 5, 9}));
    EXPECT_EQ(first.m_Sender, "Arena");
    EXPECT_EQ(first.m_RemainingTime, 3600);
    // An ASSERT, since the next line reads through the optional. The second mail names no items
    // and must have no value here, not an empty list.
    ASSERT_TRUE(first.m_Items.has_value());
    EXPECT_EQ(first.m_Items->at(0).m_ItemNum, 2);
    // A bad field keeps its default, the rest of the mail is kept.
    const MailInfo& second = role.Social().m_MailInfos[1];
    EXPECT_EQ(second.m_MailGuid, 2u);
    EXPECT_EQ(second.m_SendTime, TableDateTime::MinValue());
    EXPECT_EQ(second.m_Gold, 0);
    EXPECT_FALSE(second.m_Items.has_value());
    EXPECT_EQ(Arg<std::vector<MailInfo>>(published, 0, 0).size(), 2u);

    // This notification comes without a body and is published all the same. Contrast it with a
    // result that needs its body and is dropped without one.
    EXPECT_EQ(Names(Deliver(JsonMessageID::NotifyNewMail, nullptr)),
              std::vector<std::string>{"ge_notify_new_mail/mail"});
}

TEST_F(LobbyHallResultsTest, NoticesRollOnlyWhereTheNoticeBarShows)
{
    // A factory, because every delivery consumes its body.
    auto notice = [] {
        return Body<Msg::Msg_LC_SyncNoticeContent>([](auto& b) {
            b.set_m_Content("Siege at noon");
            b.set_m_RollNum(3);
        });
    };
    struct Case {
        int sceneId;
        bool shown;
    };
    // City, stage and arena show the notice; server selection does not.
    for (const Case c : {Case{c_City, true}, Case{c_Stage, true}, Case{c_Arena, true}, Case{c_ServerSelect, false}}) {
        SCOPED_TRACE(c.sceneId);
        // The scene has to be loaded before the notice is delivered, as the current scene decides
        // whether it is shown. No role is needed for any of these cases.
        ASSERT_NE(LoadScene(c.sceneId), nullptr);
        auto published = Deliver(JsonMessageID::SyncNoticeContent, notice());
        if (!c.shown) {
            EXPECT_TRUE(published.empty());
            // Nothing was published, so there are no arguments to read below.
            continue;
        }
        ASSERT_EQ(Names(published), std::vector<std::string>{"ge_notice/notice"});
        EXPECT_EQ(Arg<std::string>(published, 0, 0), "Siege at noon");
        EXPECT_EQ(Arg<int>(published, 0, 1), 3);
    }
}

TEST_F(LobbyHallResultsTest, ASaleReducesTheBagAndReportsIncomeThenTheDeletion)
{
    RoleInfo& role = FreshRole();
    // A stack of four of item 5. The sale names the item id 5 with property 0 and a count of 3, so
    // one piece stays.
    role.Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(5, 1, 4));
    auto published = Deliver(JsonMessageID::DiscardItemResult, Body<Msg::Msg_LC_DiscardItemResult>([](auto& b) {
                                 b.m_ItemId() = {5};
                                 b.m_PropertyId() = {0};
                                 b.m_Num() = {3};
                                 // Income is an amount, while gold and money are the new balances:
                                 // 1000 + 60 = 1060 and 500 + 10 = 510. The role takes the
                                 // balances over as they are; adding them to the old ones would
                                 // give 2060.
                                 b.set_m_TotalIncome(60);
                                 b.set_m_Gold(510);
                                 b.set_m_Money(1060);
                                 b.set_m_Result(0);
                             }));
    EXPECT_EQ(Names(published), (std::vector<std::string>{"ge_sort_items/bag", "ge_sell_item_income/bag",
                                                          "ge_delete_item/bag", "ge_entrance_gold_change/ui"}));
    EXPECT_EQ(role.Bag().m_Items.at(0)->ItemNum(), 1);
    EXPECT_EQ(role.m_Money, 1060);
    EXPECT_EQ(role.m_Gold, 510);
    EXPECT_EQ(role.m_SellIncome, 60);
    ASSERT_EQ(published.size(), 4u);
    EXPECT_EQ(Arg<int>(published, 1, 0), 60);
    // The gold part of the income is not in the message. It is the new balance less the old, 510 -
    // 500 = 10, so the old gold has to be read before the new value is stored.
    EXPECT_EQ(Arg<int>(published, 1, 1), 10);
    // ge_delete_item carries three lists and the code. The third list holds the counts sold, not
    // what is left in the bag.
    EXPECT_EQ(Arg<std::vector<std::int32_t>>(published, 2, 2), std::vector<std::int32_t>{3});
    EXPECT_EQ(Arg<GeneralOperationResult>(published, 2, 3), GeneralOperationResult::LC_Succeed);
}

TEST_F(LobbyHallResultsTest, AFailedSaleReportsOneZeroEntryAndTheCode)
{
    RoleInfo& role = FreshRole();
    role.Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(5, 1, 4));
    auto published = Deliver(JsonMessageID::DiscardItemResult, Body<Msg::Msg_LC_DiscardItemResult>([](auto& b) {
                                 b.m_ItemId() = {5};
                                 b.m_PropertyId() = {0};
                                 b.m_Num() = {3};
                                 // A balance that would be noticed at once if the refusal were
                                 // applied: the role must keep its 1000, and the stack its four
                                 // pieces.
                                 b.set_m_Money(1);
                                 b.set_m_Result(33);
                             }));
    ASSERT_EQ(Names(published), std::vector<std::string>{"ge_delete_item/bag"});
    // On a failure the three lists hold one zero each, not the ids and counts from the message.
    // The code in argument 3 tells a receiver that this entry is not a real deletion.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Arg<std::vector<std::int32_t>>(published, 0, i), std::vector<std::int32_t>{0});
    EXPECT_EQ(Arg<GeneralOperationResult>(published, 0, 3), GeneralOperationResult::LC_Failuer_Bag_SpaceNotEnough);
    EXPECT_EQ(role.Bag().m_Items.at(0)->ItemNum(), 4);
    EXPECT_EQ(role.m_Money, 1000);
}

TEST_F(LobbyHallResultsTest, ACurrencyPackIsPaidAndAddedAfterTheResultIsReported)
{
    // Pack 3 gives 500 of item 111 and costs 20 of item 112.
    std::istringstream packs("Id\tCurrencyId\tCurrencyNumber\tUnlockLevel\tBuyCurrency\tBuyType\tBuyPrice\tAvailable\n"
                             "3\t111\t500\t0\t112\t0\t20\ttrue\n");
    CurrencyShopConfigProvider::Instance().Load(&packs);
    RoleInfo& role = FreshRole();
    // Both currencies are already in the bag as items, 50 to pay with and 10 of the kind being
    // bought. After the purchase 50 - 20 = 30 and 10 + 500 = 510 remain.
    role.Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(112, 0, 50));
    role.Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(111, 0, 10));
    auto published = Deliver(JsonMessageID::BuyItemResult, Body<Msg::Msg_LC_BuyItemResult>([](auto& b) {
                                 b.set_m_Result(0);
                                 // Type 4 with id 3 leads to row 3 of the currency shop table. The
                                 // message names neither the price nor the amount, so both have to
                                 // come from that table.
                                 b.set_m_Type(4);
                                 b.set_m_id(3);
                             }));
    // The result goes out first, then one money change for the currency paid and one for the
    // currency gained, each with its new total, 30 and 510.
    EXPECT_EQ(Names(published),
              (std::vector<std::string>{"ge_buy_item_result/ui", "ge_money_changed/ui", "ge_money_changed/ui"}));
    EXPECT_EQ(role.Bag().GetItemNumByItemId(112), 30);
    EXPECT_EQ(role.Bag().GetItemNumByItemId(111), 510);
    ASSERT_EQ(published.size(), 3u);
    EXPECT_EQ(Arg<MoneyItemId>(published, 1, 0), MoneyItemId::gold);
    EXPECT_EQ(Arg<int>(published, 1, 1), 30);
    EXPECT_EQ(Arg<MoneyItemId>(published, 2, 0), MoneyItemId::silver);
    EXPECT_EQ(Arg<int>(published, 2, 1), 510);

    // A refused purchase is only reported.
    published = Deliver(JsonMessageID::BuyItemResult, Body<Msg::Msg_LC_BuyItemResult>([](auto& b) {
                            b.set_m_Result(1);
                            b.set_m_Type(4);
                            b.set_m_id(3);
                        }));
    EXPECT_EQ(Names(published), std::vector<std::string>{"ge_buy_item_result/ui"});
    EXPECT_EQ(Arg<std::int32_t>(published, 0, 0), 1);
    // The balance is the one left by the accepted purchase above, so the refused one took nothing
    // and no money change was published.
    EXPECT_EQ(role.Bag().GetItemNumByItemId(112), 30);
}

// The hangar shop's goods join the role with the result: a robot the
// warehouse, equipment the bag as the workshop's records, a stack with its
// count (1 when the message names none); the price is paid once.
TEST_F(LobbyHallResultsTest, TheHangarShopsGoodsJoinTheRoleWithTheResult)
{
    const FreshDataTables tables;
    // Item 3004 is of category 2 and ends up among the equipment; item 105 is of category 3 and is
    // kept as a counted stack.
    std::istringstream items("ItemId\tItemName\tItemCategory\tExactId\tMaxStackNum\n"
                             "3004\tFlak Cannon\t2\t3004\t1\n"
                             "105\tSweep Ticket\t3\t0\t99\n");
    ItemConfigProvider::Instance().Load(&items);
    std::istringstream robots("Id\tRobotId\tUnlockLevel\tBuyCurrency\tBuyPrice\tAvailable\n"
                              "2\t1002\t1\t112\t30\ttrue\n");
    RobotShopConfigProvider::Instance().Load(&robots);
    // The same shop sells both kinds: row 4 the weapon for 20 and row 5 the ticket for 5. What the
    // goods become on the role depends on the item, not on the shop.
    std::istringstream equips("Id\tEquipId\tUnlockLevel\tBuyCurrency\tBuyPrice\tAvailable\n"
                              "4\t3004\t1\t112\t20\ttrue\n"
                              "5\t105\t1\t112\t5\ttrue\n");
    EquipShopConfigProvider::Instance().Load(&equips);
    RoleInfo& role = FreshRole();
    // The purse, 100 of the paying currency, and five tickets that later purchases have to join.
    role.Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(112, 0, 100));
    role.Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(105, 60, 5));
    // What the role holds after a purchase. The values are running totals, since one role goes
    // through the cases.
    struct Seen {
        int Depot;
        int Pieces;
        int Tickets;
        int Gold;
    };
    // A robotId or itemId of 0 means the message carries no such part; num 0 means the item is
    // sent without a count.
    struct Case {
        const char* name;
        std::int32_t type;
        std::int32_t id;
        int robotId;
        int itemId;
        int num;
        Seen after;
    };
    // The order counts, as each row builds on the ones before. The currency goes 100, 70, 50, 45,
    // 40 and the tickets 5, 5, 5, 8, 9. Three tickets cost the same 5 as one, so the price is not
    // multiplied by the count.
    const Case cases[] = {
        {"a robot", 1, 2, 1002, 0, 0, {1, 0, 5, 70}},
        {"a weapon", 2, 4, 0, 3004, 1, {1, 1, 5, 50}},
        {"a stack of 3", 2, 5, 0, 105, 3, {1, 1, 8, 45}},
        {"a stack naming no count", 2, 5, 0, 105, 0, {1, 1, 9, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto published = Deliver(JsonMessageID::BuyItemResult, Body<Msg::Msg_LC_BuyItemResult>([&](auto& b) {
                                           b.set_m_Result(0);
                                           b.set_m_Type(c.type);
                                           b.set_m_id(c.id);
                                           if (c.robotId != 0) {
                                               Msg::RobotDataMessage robot;
                                               robot.set_RobotGuid(777);
                                               robot.set_RobotId(c.robotId);
                                               robot.set_SlotPosition(-1);
                                               robot.set_Level(1);
                                               b.set_m_RobotInfo(std::move(robot));
                                           }
                                           if (c.itemId != 0) {
                                               Msg::ItemDataMsg item;
                                               // Gives the items different guids: 901 for the
                                               // weapon, 903 for the stack of three and 900 for the
                                               // one without a count. The weapon is looked up by
                                               // 901 after the loop.
                                               item.set_Guid(900 + static_cast<std::uint64_t>(c.num));
                                               item.set_ItemId(c.itemId);
                                               if (c.num > 0)
                                                   item.set_Num(c.num);
                                               b.set_m_BagItem(std::move(item));
                                           }
                                       }));
        // The bag's own change notice comes first, with the item.
        std::vector<std::string> names{"ge_buy_item_result/ui", "ge_money_changed/ui"};
        // A robot goes to the warehouse without this notice, so its purchase publishes two events
        // and an item's purchase three.
        if (c.itemId != 0)
            names.insert(names.begin(), "ge_item_change/item");
        EXPECT_EQ(Names(published), names);
        EXPECT_EQ(role.Bag().GetDepotRobotsCount(), c.after.Depot);
        // The weapon raises this to one and the tickets leave it there, which shows that tickets
        // are not turned into equipment records.
        EXPECT_EQ(static_cast<int>(role.Bag().GetAllEquipItemInfo().size()), c.after.Pieces);
        EXPECT_EQ(role.Bag().GetItemNumByItemId(105), c.after.Tickets);
        EXPECT_EQ(role.Bag().GetItemNumByItemId(112), c.after.Gold);
    }
    ASSERT_NE(role.Bag().GetDepotRobotByIndex(0), nullptr);
    EXPECT_EQ(role.Bag().GetDepotRobotByIndex(0)->robotId, 1002);
    EXPECT_NE(role.Bag().GetRoleEquipByGuid(901), nullptr);
}

TEST_F(LobbyHallResultsTest, AnExchangeRecordsTheCountAndTakesThatPurchasesPrice)
{
    // Three kinds of price: goods 8 have a day limit of 3 and a price for each purchase, goods 9
    // have no limit and one price, goods 7 have a limit of 4 but two prices.
    std::istringstream store("Id\tItemID\tDayLimit\tPrice\tItemNum\tCurrency\n"
                             "8\t31\t3\t10,20,30\t1\t101\n"
                             "9\t32\t0\t7\t1\t102\n"
                             "7\t33\t4\t10,20\t1\t101\n");
    StoreConfigProvider::Instance().Load(&store);
    // Not in the fixture's list, so it is watched here. Without this line the order of hint and
    // result could not be checked.
    Watch(GfxTopics::GeUiConnectHint);
    // The purchase's waiting hint goes first, on every code.
    const std::vector<std::string> hintAndResult{"ge_ui_connect_hint/ui", "ge_exchange_goods/store"};
    EnterCityWithPlayer();
    RoleInfo& role = FreshRole();
    auto published = Deliver(JsonMessageID::ExchangeGoodsResult, Body<Msg::Msg_LC_ExchangeGoodsResult>([](auto& b) {
                                 b.set_m_ExchangeId(8);
                                 // This was the day's second purchase, so it costs the second
                                 // price: 1000 - 20 = 980.
                                 b.set_m_ExchangeNum(2);
                                 b.set_m_Result(0);
                             }));
    ASSERT_EQ(Names(published), hintAndResult);
    // The false in argument 1 is what takes the waiting hint down.
    EXPECT_FALSE(Arg<bool>(published, 0, 1));
    EXPECT_EQ(role.m_Money, 980);
    // Asserted first, because the next line dereferences the result. The count is stored as the
    // lobby sent it, under the goods id.
    ASSERT_NE(role.m_ExchangeGoodsDic.Find(8), nullptr);
    EXPECT_EQ(*role.m_ExchangeGoodsDic.Find(8), 2);
    // The arguments are the currency from the table, a flag, the code, the goods id and the number
    // of purchases.
    EXPECT_EQ(Arg<int>(published, 1, 0), 101);
    EXPECT_FALSE(Arg<bool>(published, 1, 1));
    EXPECT_EQ(Arg<GeneralOperationResult>(published, 1, 2), GeneralOperationResult::LC_Succeed);
    EXPECT_EQ(Arg<std::int32_t>(published, 1, 3), 8);
    EXPECT_EQ(Arg<std::int32_t>(published, 1, 4), 2);

    // Without a day limit the first price, in diamonds.
    Deliver(JsonMessageID::ExchangeGoodsResult, Body<Msg::Msg_LC_ExchangeGoodsResult>([](auto& b) {
                b.set_m_ExchangeId(9);
                b.set_m_ExchangeNum(5);
                b.set_m_Result(0);
            }));
    // The price is 7 and the currency is 102, which is the role's gold: 500 - 7 = 493. The
    // purchase number 5 plays no part, as goods without a day limit stay at their first price.
    EXPECT_EQ(role.m_Gold, 493);

    // A refusal changes nothing and is still reported.
    published = Deliver(JsonMessageID::ExchangeGoodsResult, Body<Msg::Msg_LC_ExchangeGoodsResult>([](auto& b) {
                            b.set_m_ExchangeId(8);
                            b.set_m_ExchangeNum(3);
                            b.set_m_Result(1);
                        }));
    EXPECT_EQ(Names(published), hintAndResult);
    // The refusal named purchase 3, but the recorded count stays 2 and the money stays at 980. Had
    // it been accepted, 30 would have been taken.
    EXPECT_EQ(*role.m_ExchangeGoodsDic.Find(8), 2);
    EXPECT_EQ(role.m_Money, 980);

    // Past the end of a shorter price list a purchase costs the last price,
    // as the store's label and the item pop-up showed it.
    Deliver(JsonMessageID::ExchangeGoodsResult, Body<Msg::Msg_LC_ExchangeGoodsResult>([](auto& b) {
                b.set_m_ExchangeId(7);
                b.set_m_ExchangeNum(4);
                b.set_m_Result(0);
            }));
    // The fourth purchase finds two prices and takes the last, 20: 980 - 20 = 960. Indexing the
    // list by the purchase number alone would read past its end.
    EXPECT_EQ(role.m_Money, 960);
}

// Without a player the request is stopped before the link. Since no answer can follow, the call
// itself must publish what an answer would have: the hint goes down and the store hears of a
// failure.
TEST_F(LobbyHallResultsTest, AnExchangeThatCannotBeSentTakesItsHintDownAndFailsAtOnce)
{
    std::istringstream store("Id\tItemID\tDayLimit\tPrice\tItemNum\tCurrency\n8\t31\t3\t10\t1\t101\n");
    StoreConfigProvider::Instance().Load(&store);
    Watch(GfxTopics::GeUiConnectHint);
    // In the city, but no player object yet: nothing goes to the lobby.
    ASSERT_NE(LoadScene(c_City), nullptr);
    FreshRole();
    // No wait an earlier purchase left.
    Lobby().Link().StopRequestTimeout(LobbyHallMessages::c_ExchangeTimeoutName);
    // Throws away what the scene load and the stopped wait may have published, so that the list
    // below belongs to the exchange call.
    TakePublished();
    EXPECT_FALSE(Lobby().Hall().ExchangeGoods(8, false));
    const auto published = TakePublished();
    ASSERT_EQ(Names(published), (std::vector<std::string>{"ge_ui_connect_hint/ui", "ge_exchange_goods/store"}));
    EXPECT_FALSE(Arg<bool>(published, 0, 1));
    // The currency still comes from the store table, so the failure has the same form as a result
    // from the lobby, with LC_Failure_Unknown as its code and the goods id after it.
    EXPECT_EQ(Arg<int>(published, 1, 0), 101);
    EXPECT_EQ(Arg<GeneralOperationResult>(published, 1, 2), GeneralOperationResult::LC_Failure_Unknown);
    EXPECT_EQ(Arg<std::int32_t>(published, 1, 3), 8);
    // Stopping the wait reports false because none was running. A wait started for an unsent
    // request would later report the same purchase as failed a second time.
    EXPECT_FALSE(Lobby().Link().StopRequestTimeout(LobbyHallMessages::c_ExchangeTimeoutName)) << "nothing to wait for";
}

TEST_F(LobbyHallResultsTest, WatchedAdsAreCountedAndReportedFromTheConfiguredCount)
{
    // Two watched ads are needed before the window is told, and each takes 60000 milliseconds off
    // a running upgrade.
    std::istringstream ads("Id\tWatchNum\tUpgradeReduceTime\tTimeInterval\n1\t2\t60000\t0\n");
    AdvertisementConfigProvider::Instance().Load(&ads);
    RoleInfo& role = EnterRole();
    auto watched = [] { return Body<Msg::MSG_CL_WatchAdvertisementResult>([](auto& b) { b.set_m_Result(0); }); };
    // The upgrade set on the next line refers to this robot by its guid, 44. It runs for 600000
    // milliseconds, which the first check sees as 600 seconds.
    role.Bag().m_DepotRobots.push_back(std::make_unique<RobotInfo>(44, 0, -1));
    role.SetUpGradeInfo(OperationItemType::robot, 44, 600000, false, 0);
    // Seconds until the running upgrade ends. The cast cuts off fractions and the clock moves on
    // during the test, which is why the checks allow a difference of one second.
    const auto left = [&role] {
        return std::chrono::duration_cast<std::chrono::seconds>(role.GetCurUpGradeItemFinishedTime() -
                                                                RoleInfo::Clock::now())
            .count();
    };
    ASSERT_NEAR(left(), 600, 1);
    // The first ad is counted but stays below the configured two, so nothing is published. The
    // time is taken off all the same: 600 - 60 = 540.
    EXPECT_TRUE(Deliver(JsonMessageID::WatchAdvertisementResult, watched()).empty());
    EXPECT_EQ(role.m_WatchAdsTimes, 1);
    // Each watched ad takes the configured time off the running upgrade.
    EXPECT_NEAR(left(), 540, 1);
    // The count reaches the configured two and the window hears of it.
    EXPECT_EQ(Names(Deliver(JsonMessageID::WatchAdvertisementResult, watched())),
              std::vector<std::string>{"ge_watch_ads_result/ui"});
    EXPECT_EQ(role.m_WatchAdsTimes, 2);
    // A failed view publishes nothing and is not counted, even though the count already stands at
    // the number that would be reported.
    EXPECT_TRUE(Deliver(JsonMessageID::WatchAdvertisementResult,
                        Body<Msg::MSG_CL_WatchAdvertisementResult>([](auto& b) { b.set_m_Result(1); }))
                    .empty());
    EXPECT_EQ(role.m_WatchAdsTimes, 2);
}

TEST_F(LobbyHallResultsTest, AMountedSkillTakesThePlaceOfTheSkillThere)
{
    EnterCityWithPlayer();
    RoleInfo& role = FreshRole();
    auto old = std::make_shared<SkillInfo>(101, 1);
    auto mounted = std::make_shared<SkillInfo>(102, 1);
    // The old skill holds place SP_B, sub-position 1, in preset 1. The answer below puts skill 102
    // in exactly that place, so the two must not both claim it afterwards.
    old->Postions.Presets[1] = SlotPosition::SP_B;
    old->Postions.SubPos[1] = 1;
    role.Skills().m_AllSkillInfos = {old, mounted};
    role.Skills().m_SkillInfos = {old};
    // Builds an answer that names the same place whatever the skill, so a case varies in preset,
    // skill and code alone.
    auto mount = [](int preset, int skill, int result) {
        return Body<Msg::Msg_LC_MountSkillResult>([=](auto& b) {
            b.set_m_PresetIndex(preset);
            b.set_m_SkillID(skill);
            Msg::SlotPosMsg pos;
            pos.set_m_SkillPos(static_cast<int>(SlotPosition::SP_B));
            pos.set_m_SubPos(1);
            b.set_m_SlotPos(pos);
            b.set_m_Result(result);
        });
    };
    auto published = Deliver(JsonMessageID::MountSkillResult, mount(1, 102, 0));
    ASSERT_EQ(Names(published), std::vector<std::string>{"ge_mount_skill/skill"});
    EXPECT_EQ(Arg<int>(published, 0, 0), 1);
    EXPECT_EQ(Arg<int>(published, 0, 1), 102);
    EXPECT_EQ(Arg<int>(published, 0, 2), static_cast<int>(SlotPosition::SP_B));
    EXPECT_EQ(Arg<int>(published, 0, 3), 1);
    EXPECT_EQ(Arg<GeneralOperationResult>(published, 0, 4), GeneralOperationResult::LC_Succeed);
    // The old skill loses its place in the preset before or as the new one takes it. Without that,
    // two skills would claim SP_B in one preset.
    EXPECT_EQ(old->Postions.Presets[1], SlotPosition::SP_None);
    EXPECT_EQ(mounted->Postions.Presets[1], SlotPosition::SP_B);
    EXPECT_EQ(mounted->Postions.SubPos[1], 1);
    // The mounted list grows by the new skill. The displaced one lost its place in preset 1 but is
    // still in the list.
    EXPECT_EQ(role.Skills().m_SkillInfos.size(), 2u);

    // A failure is reported at once; a preset beyond the last or an unknown
    // skill changes and reports nothing.
    EXPECT_EQ(Names(Deliver(JsonMessageID::MountSkillResult, mount(1, 102, 4))),
              std::vector<std::string>{"ge_mount_skill/skill"});
    // Preset 5 is beyond the last one, and skill 999 is not among the role's skills. Both answers
    // carry a success code and are still dropped without a report, unlike a failure code, which is
    // passed on.
    EXPECT_TRUE(Deliver(JsonMessageID::MountSkillResult, mount(5, 101, 0)).empty());
    EXPECT_TRUE(Deliver(JsonMessageID::MountSkillResult, mount(1, 999, 0)).empty());
    EXPECT_EQ(old->Postions.Presets[1], SlotPosition::SP_None);
}

namespace {
// Builds the wire form of a place: the enum goes out as its number, with the sub-position beside
// it.
Msg::SlotPosMsg Pos(SlotPosition slot, int subPos)
{
    Msg::SlotPosMsg pos;
    pos.set_m_SkillPos(static_cast<int>(slot));
    pos.set_m_SubPos(subPos);
    return pos;
}
}  // namespace

TEST_F(LobbyHallResultsTest, AnUnmountedSkillLeavesItsPlaceAndTheMountedList)
{
    RoleInfo& role = FreshRole();
    auto skill = std::make_shared<SkillInfo>(101, 1);
    // The skill sits at SP_A, sub-position 1, in preset 0, and is in the mounted list too. Taking
    // it off has to clear both.
    skill->Postions.Presets[0] = SlotPosition::SP_A;
    skill->Postions.SubPos[0] = 1;
    role.Skills().m_AllSkillInfos = {skill};
    role.Skills().m_SkillInfos = {skill};
    // The answer names a preset and a place but no skill. The skill to take off has to be found by
    // what sits at that place.
    auto unmount = [](int preset, SlotPosition slot, int subPos, int result) {
        return Body<Msg::Msg_LC_UnmountSkillResult>([=](auto& b) {
            b.set_m_PresetIndex(preset);
            b.set_m_SlotPos(Pos(slot, subPos));
            b.set_m_Result(result);
        });
    };
    // A failure is reported at once and changes nothing.
    auto published = Deliver(JsonMessageID::UnmountSkillResult, unmount(0, SlotPosition::SP_A, 1, 2));
    ASSERT_EQ(Names(published), std::vector<std::string>{"ge_unmount_skill/skill"});
    // Code 2 is passed on as LC_Failure_Position. The place named is the one really occupied, so
    // it is the code that keeps the skill where it is.
    EXPECT_EQ(Arg<GeneralOperationResult>(published, 0, 3), GeneralOperationResult::LC_Failure_Position);
    EXPECT_EQ(skill->Postions.Presets[0], SlotPosition::SP_A);
    // An empty place reports nothing.
    EXPECT_TRUE(Deliver(JsonMessageID::UnmountSkillResult, unmount(0, SlotPosition::SP_B, 1, 0)).empty());
    published = Deliver(JsonMessageID::UnmountSkillResult, unmount(0, SlotPosition::SP_A, 1, 0));
    ASSERT_EQ(Names(published), std::vector<std::string>{"ge_unmount_skill/skill"});
    EXPECT_EQ(Arg<int>(published, 0, 0), 0);
    EXPECT_EQ(Arg<int>(published, 0, 1), static_cast<int>(SlotPosition::SP_A));
    EXPECT_EQ(Arg<int>(published, 0, 2), 1);
    EXPECT_EQ(skill->Postions.Presets[0], SlotPosition::SP_None);
    // The sub-position is cleared along with the place. A leftover 1 would be picked up with the
    // next place given to this skill.
    EXPECT_EQ(skill->Postions.SubPos[0], 0);
    EXPECT_TRUE(role.Skills().m_SkillInfos.empty());
}

TEST_F(LobbyHallResultsTest, SwappedSkillsExchangePlacesAndTheMountedListFollows)
{
    RoleInfo& role = FreshRole();
    auto source = std::make_shared<SkillInfo>(101, 1);
    auto target = std::make_shared<SkillInfo>(102, 1);
    // In preset 2 the source sits at A with sub-position 1 and the target at C with sub-position
    // 2. Both parts differ, so a swap that moves just one of them is noticed.
    source->Postions.Presets[2] = SlotPosition::SP_A;
    source->Postions.SubPos[2] = 1;
    target->Postions.Presets[2] = SlotPosition::SP_C;
    target->Postions.SubPos[2] = 2;
    role.Skills().m_AllSkillInfos = {source, target};
    // The source alone is in the mounted list at first. After the swap the list must hold the
    // target in its stead.
    role.Skills().m_SkillInfos = {source};
    auto swap = [](int preset, int result) {
        return Body<Msg::Msg_LC_SwapSkillResult>([=](auto& b) {
            b.set_m_PresetIndex(preset);
            b.set_m_SourceSkillID(101);
            b.set_m_TargetSkillID(102);
            b.set_m_SourcePos(Pos(SlotPosition::SP_A, 1));
            b.set_m_TargetPos(Pos(SlotPosition::SP_C, 2));
            b.set_m_Result(result);
        });
    };
    // Preset 5 does not exist on a skill. The answer is dropped before any place is touched, as
    // the places checked after the next delivery still start from the original ones.
    EXPECT_TRUE(Deliver(JsonMessageID::SwapSkillResult, swap(5, 0)).empty());
    auto published = Deliver(JsonMessageID::SwapSkillResult, swap(2, 0));
    ASSERT_EQ(Names(published), std::vector<std::string>{"ge_swap_skill/skill"});
    // The published places are those of the message, that is, where source and target stood before
    // the swap. A receiver has to exchange them itself.
    EXPECT_EQ(Arg<Msg::SlotPosMsg>(published, 0, 3).m_SkillPos(), static_cast<int>(SlotPosition::SP_A));
    EXPECT_EQ(Arg<Msg::SlotPosMsg>(published, 0, 4).m_SubPos(), 2);
    EXPECT_EQ(target->Postions.Presets[2], SlotPosition::SP_A);
    EXPECT_EQ(target->Postions.SubPos[2], 1);
    EXPECT_EQ(source->Postions.Presets[2], SlotPosition::SP_C);
    EXPECT_EQ(source->Postions.SubPos[2], 2);
    EXPECT_EQ(role.Skills().m_SkillInfos, std::vector<std::shared_ptr<SkillInfo>>{target});
    published = Deliver(JsonMessageID::SwapSkillResult, swap(2, 1));
    ASSERT_EQ(Names(published), std::vector<std::string>{"ge_swap_skill/skill"});
    // A second answer, now with code 1, is reported with LC_Failure_CostError. The places stay as
    // the successful swap left them; applying it again would have swapped them back.
    EXPECT_EQ(Arg<GeneralOperationResult>(published, 0, 5), GeneralOperationResult::LC_Failure_CostError);
    EXPECT_EQ(target->Postions.Presets[2], SlotPosition::SP_A);
}

TEST_F(LobbyHallResultsTest, UnlockResultsChangeTheRoleOnlyOnSuccess)
{
    RoleInfo& role = FreshRole();
    // Level 0 stands for a skill the role has a record of but has not unlocked.
    auto known = std::make_shared<SkillInfo>(101, 0);
    role.Skills().m_AllSkillInfos = {known};
    auto unlock = [](int skill, int result) {
        return Body<Msg::Msg_LC_UnlockSkillResult>([=](auto& b) {
            b.set_m_SkillID(skill);
            b.set_m_Result(result);
        });
    };
    // The level is set to a value the message does not contain. It turns up as an argument of the
    // publication, so it is read from the role.
    role.m_Level = 12;
    // Code 4 is reported as LC_Failure_LevelError and the skill stays at level 0. The refusal
    // brings no new-skill event, just the result.
    auto refused = Deliver(JsonMessageID::UnlockSkillResult, unlock(101, 4));
    ASSERT_EQ(Names(refused), std::vector<std::string>{"ge_unlock_skill/skill"});
    EXPECT_EQ(Arg<int>(refused, 0, 1), 101);
    EXPECT_EQ(Arg<int>(refused, 0, 2), 12);
    EXPECT_EQ(Arg<GeneralOperationResult>(refused, 0, 3), GeneralOperationResult::LC_Failure_LevelError);
    EXPECT_EQ(known->SkillLevel, 0);
    auto published = Deliver(JsonMessageID::UnlockSkillResult, unlock(101, 0));
    // On success the new-skill effect is announced before the result itself.
    ASSERT_EQ(Names(published), (std::vector<std::string>{"ge_has_new_skill/ui_effect", "ge_unlock_skill/skill"}));
    EXPECT_EQ(Arg<int>(published, 0, 0), 101);
    EXPECT_EQ(Arg<GeneralOperationResult>(published, 1, 3), GeneralOperationResult::LC_Succeed);
    EXPECT_EQ(known->SkillLevel, 1);
    // Skill 103 has no record on the role. A success adds one at level 1, with no place in the
    // preset, instead of being dropped as an unknown skill is when mounting.
    Deliver(JsonMessageID::UnlockSkillResult, unlock(103, 0));
    ASSERT_EQ(role.Skills().m_AllSkillInfos.size(), 2u);
    EXPECT_EQ(role.Skills().m_AllSkillInfos[1]->SkillId, 103);
    EXPECT_EQ(role.Skills().m_AllSkillInfos[1]->SkillLevel, 1);
    EXPECT_EQ(role.Skills().m_AllSkillInfos[1]->Postions.Presets[0], SlotPosition::SP_None);

    auto slot = [](int result) {
        return Body<Msg::Msg_LC_UnlockSkillSlotResult>([=](auto& b) {
            b.set_m_Result(result);
            b.set_m_SkillSlot(4);
        });
    };
    // A refused slot is not published at all, whereas a refused skill is reported with its code.
    // The slot level stays 0.
    EXPECT_TRUE(Deliver(JsonMessageID::UnlockSkillSlotResult, slot(7)).empty());
    EXPECT_EQ(role.Skills().m_SkillSlotLevel, 0);
    EXPECT_EQ(Names(Deliver(JsonMessageID::UnlockSkillSlotResult, slot(0))),
              std::vector<std::string>{"ge_unlock_skill_result/ui"});
    // The slot number in the answer becomes the role's slot level as it is; it is not counted up
    // by one.
    EXPECT_EQ(role.Skills().m_SkillSlotLevel, 4);
}

// A skill upgrade's answer: success raises the skill one level and sets the
// wallet to what is left; a failure costs nothing and keeps the level; every
// answer reaches both skill windows.
TEST_F(LobbyHallResultsTest, SkillUpgradeAnswersRaiseTheLevelOnlyOnSuccess)
{
    RoleInfo& role = FreshRole();
    auto skill = std::make_shared<SkillInfo>(1004, 1);
    role.Skills().m_AllSkillInfos = {skill};
    // These replace the balances from FreshRole. They differ from the 4000, 45 and 20 in the
    // answers, so it shows whether the wallet was taken over.
    role.m_Money = 5000;
    role.m_Gold = 50;
    role.m_Vigor = 30;
    // Failures carry the same balances as successes. The first case shows that they are not
    // applied with a failure code.
    auto upgrade = [](int skillId, int result) {
        return Body<Msg::Msg_LC_UpgradeSkillResult>([=](auto& b) {
            b.set_m_PresetIndex(0);
            b.set_m_SkillID(skillId);
            b.set_m_Money(4000);
            b.set_m_Gold(45);
            b.set_m_Vigor(20);
            b.set_m_Result(result);
        });
    };
    struct Case {
        int skillId;
        int result;
        int level;  // published and held afterwards
        int money, gold, vigor;
    };
    // One role goes through the rows in this order and the levels build on each other: 1 after the
    // refusal, 2 after a success, 2 after the second refusal, 3 after another success. Moving a
    // row changes the expected values of those behind it.
    const Case cases[] = {
        {1004, 1, 1, 5000, 50, 30},                              // cost error: nothing taken
        {1004, 0, 2, 4000, 45, 20}, {1004, 7, 2, 4000, 45, 20},  // vigor error after a success: level kept
        {1004, 0, 3, 4000, 45, 20}, {9999, 0, 0, 4000, 45, 20},  // unknown skill: the wallet follows, no level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "skill " << c.skillId << " result " << c.result);
        auto published = Deliver(JsonMessageID::UpgradeSkillResult, upgrade(c.skillId, c.result));
        // The same event is published to two groups, ui first and skill second. Both must carry
        // the same level.
        ASSERT_EQ(Names(published), (std::vector<std::string>{"ge_upgrade_skill/ui", "ge_upgrade_skill/skill"}));
        EXPECT_EQ(Arg<int>(published, 0, 1), c.skillId);
        // The level is not part of the message; it is read from the role's skill after the change.
        // For the unknown skill 9999 there is none, and 0 is published.
        EXPECT_EQ(Arg<int>(published, 0, 2), c.level);
        EXPECT_EQ(Arg<GeneralOperationResult>(published, 0, 3), static_cast<GeneralOperationResult>(c.result));
        EXPECT_EQ(Arg<int>(published, 0, 4), 0);
        EXPECT_EQ(Arg<int>(published, 1, 2), c.level);
        // Skill 9999 has no record to compare with. The test's own skill keeps level 3 in that
        // case, which is not the 0 that was published.
        if (c.skillId == 1004) {
            EXPECT_EQ(skill->SkillLevel, c.level);
        }
        EXPECT_EQ(role.m_Money, c.money);
        EXPECT_EQ(role.m_Gold, c.gold);
        EXPECT_EQ(role.m_Vigor, c.vigor);
    }
}

TEST_F(LobbyHallResultsTest, UpgradeAnswersAreReportedWithTheirItem)
{
    FreshRole();
    auto published =
        Deliver(JsonMessageID::UpgradeEquipAndRobotResult, Body<Msg::Msg_LC_UpgradeEquipAndRobotResult>([](auto& b) {
                    // A failed upgrade is passed on with its type and guid, so the window can tell
                    // which item it concerns. No money change goes with it.
                    b.set_m_Result(1);
                    b.set_m_Type(static_cast<int>(OperationItemType::equip));
                    b.set_m_Guid(900);
                }));
    ASSERT_EQ(Names(published), std::vector<std::string>{"ge_upgrade_item_result/ui"});
    EXPECT_EQ(Arg<int>(published, 0, 0), 1);
    EXPECT_EQ(Arg<OperationItemType>(published, 0, 1), OperationItemType::equip);
    EXPECT_EQ(Arg<std::int64_t>(published, 0, 2), 900);

    // A fast finish is paid in gold and the money bar hears of it.
    published =
        Deliver(JsonMessageID::UpgradeEquipAndRobotResult, Body<Msg::Msg_LC_UpgradeEquipAndRobotResult>([](auto& b) {
                    // The fast flag on a successful result adds the money event. The row before
                    // has neither the flag nor success and publishes the result alone.
                    b.set_m_Result(0);
                    b.set_m_Type(static_cast<int>(OperationItemType::robot));
                    b.set_m_Guid(44);
                    b.set_fastUpgrade(true);
                }));
    ASSERT_EQ(Names(published), (std::vector<std::string>{"ge_upgrade_item_result/ui", "ge_money_changed/ui"}));
    EXPECT_EQ(Arg<MoneyItemId>(published, 1, 0), MoneyItemId::gold);

    // A finished upgrade has one topic for robots and one for equipment, chosen by the message's
    // type. The robot topic starts with the robot's guid.
    published = Deliver(JsonMessageID::UpgradeSuccess, Body<Msg::Msg_LC_UpgradeSuccess>([](auto& b) {
                            b.set_m_Type(static_cast<int>(OperationItemType::robot));
                            b.set_m_Guid(44);
                        }));
    ASSERT_EQ(Names(published), std::vector<std::string>{"ge_upgrade_robot_success/ui"});
    EXPECT_EQ(Arg<std::int64_t>(published, 0, 0), 44);
    published = Deliver(JsonMessageID::UpgradeSuccess, Body<Msg::Msg_LC_UpgradeSuccess>([](auto& b) {
                            b.set_m_Type(static_cast<int>(OperationItemType::equip));
                            b.set_m_Guid(900);
                            // For equipment the report also says whether a robot wears the item
                            // and which one, so that robot's view can be refreshed along with the
                            // item.
                            b.set_m_RobotEquipped(true);
                            b.set_m_RobotGuid(44);
                        }));
    ASSERT_EQ(Names(published), std::vector<std::string>{"ge_upgrade_equip_success/ui"});
    EXPECT_TRUE(Arg<bool>(published, 0, 1));
    EXPECT_EQ(Arg<std::int64_t>(published, 0, 2), 44);
}

TEST_F(LobbyHallResultsTest, AResultWithoutItsBodyIsDroppedWithALogLine)
{
    FreshRole();
    // Opened before the delivery so that the line written while the frame is handled is caught.
    LogCapture log;
    // The handler needs the fields of the body, so a frame without one is given up before anything
    // is published. The role is present, so its absence cannot be the reason.
    EXPECT_TRUE(Deliver(JsonMessageID::MidasTouchResult, nullptr).empty());
    EXPECT_GT(log.CountContaining("without its body"), 0u);
}

TEST_F(LobbyHallResultsTest, UserInfoResultCarriesTheCardForThePropertyViewOrTheRefusal)
{
    // Holds the code sent and the card expected from it, not the fields of the message, which are
    // the same for both cases.
    struct Case {
        const char* name;
        std::int32_t result;
        const char* nickname;
        int level;
    };
    // Both answers carry the nickname and level 35. With code 0 the card shows them; with code 20
    // the card has an empty name and level 1, so a refusal does not pass the target's data on.
    const Case cases[] = {
        {"found", 0, "[ff0000]Bob", 35},
        {"offline", 20, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshRole();
        auto published =
            Deliver(JsonMessageID::RequestUserInfoResult, Body<Msg::Msg_LC_RequestUserInfoResult>([&](auto& b) {
                        b.set_m_Result(c.result);
                        b.set_m_TargetGuid(9);
                        b.set_m_TargetNickName("[ff0000]Bob");
                        b.set_m_Level(35);
                        b.set_m_HeroId(99);
                        // An empty corps record, set so that the message has the part but no
                        // content in it.
                        b.set_m_CorpsInfo(Msg::Msg_LC_RequestUserInfoResult::CorpsDataMsg());
                    }));
        ASSERT_EQ(Names(published), std::vector<std::string>{"ge_request_user_info_result/ui"});
        EXPECT_EQ(std::any_cast<std::int32_t>(published[0].m_Args.at(0)), c.result);
        // The stored type is a shared pointer to a const MechaInfo. Leaving out the const would
        // name another type and the cast would throw.
        const auto info = std::any_cast<std::shared_ptr<const MechaInfo>>(published[0].m_Args.at(1));
        // A refusal comes with a card object too, not with a null pointer, so a receiver can read
        // it without looking at the code first.
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->GetNickName(), c.nickname);
        EXPECT_EQ(info->GetLevel(), c.level);
    }
}

}  // namespace
