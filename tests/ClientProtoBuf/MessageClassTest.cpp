// The shape every generated message class shares: starting values, the
// kept extension data and its accessor, lists that are owned and never
// replaced, nested classes.
#include <type_traits>

#include <gtest/gtest.h>

#include "ClientProtoBuf/MerrowgateMessages.h"

using namespace MerrowgateMessage;

TEST(MessageClass, NewObjectsHoldTheStartingValues)
{
    Msg_CRC_Create create;
    EXPECT_EQ(create.guid(), 0u);
    // The assertion stops the test before the next line dereferences the optional; reading an
    // empty one would be undefined behaviour.
    ASSERT_TRUE(create.nickname().has_value());  // optional text: the empty text
    EXPECT_EQ(*create.nickname(), "");
    EXPECT_FALSE(create.mecha().has_value());  // sub-message: null
    EXPECT_FALSE(create.is_ai());
    EXPECT_EQ(create.scene_start_time(), 0);

    Msg_CRC_SummonNpc summon;
    EXPECT_FALSE(summon.model_prefab().has_value());  // required text: null
    EXPECT_FALSE(summon.ai_params().has_value());
    EXPECT_EQ(summon.pos_x(), 0.0f);

    Msg_CRC_SendImpactToEntityPackage package;
    EXPECT_TRUE(package.impact_msgs().empty());
    EXPECT_TRUE(package.relation_target_id().empty());
    EXPECT_FALSE(package.send_all_user());

    Msg_RC_ShakeHands_Ret handshake;
    EXPECT_EQ(handshake.auth_result(), Msg_RC_ShakeHands_Ret::RetType::SUCCESS);

    MSG_CL_ChangeInformation change;
    // Comparing with an optional that holds "" checks two things at once: a value is present and
    // it has no characters. An empty optional would compare unequal, so this cannot pass for a
    // field that starts as null.
    EXPECT_EQ(change.m_NickName(), std::optional<std::string>(""));
    EXPECT_EQ(change.m_Country(), std::optional<std::string>(""));
    Msg_CL_RequestPlayerInfo player;
    EXPECT_FALSE(player.m_Nick().has_value());
    Msg_RC_UpdateUserBattleInfo::CorpsDataMsg corps;
    EXPECT_EQ(corps.CorpsName(), std::optional<std::string>(""));
    EXPECT_EQ(corps.CorpsIconIndex(), 0);
}

TEST(MessageClass, TheExtensionAccessorCreatesOnlyOnRequest)
{
    Msg_Pong pong;
    EXPECT_EQ(pong.GetExtensionObject(false), nullptr);
    EXPECT_EQ(pong.GetExtensionObject(false), nullptr);  // asking did not create one
    // Asked with true, the accessor has to make the buffer. The checks after it pin down that the
    // buffer starts empty and that later calls, with true or false, hand back this same object and
    // not a second one.
    ExtensionBuffer* created = pong.GetExtensionObject(true);
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->Empty());
    EXPECT_EQ(pong.GetExtensionObject(true), created);
    EXPECT_EQ(pong.GetExtensionObject(false), created);
    // Through a const reference the call resolves to the overload without an argument, which must
    // see the buffer made through the non-const object.
    const Msg_Pong& view = pong;
    EXPECT_EQ(view.GetExtensionObject(), created);
}

TEST(MessageClass, ClassesWithoutFieldsStillKeepExtensionData)
{
    MSG_CL_WatchAdvertisement watch;
    Msg_CR_Observer observer;
    Msg_CR_EnterScene enter;
    Msg_CR_GiveUpBattle giveUp;
    // The pointers are of the base type, so the list compiles only while each of the four classes
    // derives from IExtensible. The null check has to come first: the call with true creates the
    // buffer, and after it the call with false would no longer return null.
    for (IExtensible* message : std::initializer_list<IExtensible*>{&watch, &observer, &enter, &giveUp}) {
        EXPECT_EQ(message->GetExtensionObject(false), nullptr);
        EXPECT_NE(message->GetExtensionObject(true), nullptr);
    }
}

TEST(MessageClass, TextNullAndEmptyAreDifferentValues)
{
    Msg_CL_RequestDare dare;
    EXPECT_FALSE(dare.m_TargetNickname().has_value());
    dare.set_m_TargetNickname("");
    EXPECT_TRUE(dare.m_TargetNickname().has_value());
    // Passing nullopt takes the field back to null, so a setter that stored it as "" would fail
    // the last check.
    dare.set_m_TargetNickname(std::nullopt);
    EXPECT_FALSE(dare.m_TargetNickname().has_value());
}

TEST(MessageClass, ListsAreOwnedAndChangedInPlace)
{
    Msg_RC_SyncPropertyPackage package;
    // This is the address of the list object, not of an element. Adding an element may move the
    // elements to new storage, but the list itself must stay where it is.
    auto* list = &package.properties();
    package.properties().emplace_back().set_hp(5);
    EXPECT_EQ(&package.properties(), list);
    ASSERT_EQ(package.properties().size(), 1u);
    EXPECT_EQ(package.properties()[0].hp(), 5);
    // A list has no setter, only the getter that returns the list itself.
    static_assert(std::is_reference_v<decltype(package.properties())>);
}

TEST(MessageClass, CopiesAreDeepAndIncludeTheKeptData)
{
    Msg_MechaInfo mecha;
    mecha.set_mecha_id(7);
    mecha.position().emplace().set_x(1.5f);
    mecha.equips().emplace_back().set_equip_id(3);
    // Two bytes of kept data, which is the size expected of the copy's buffer further down.
    const std::uint8_t kept[] = {0x38, 0x01};
    mecha.GetExtensionObject(true)->Append(kept);

    // The copy is taken before the original is changed. If the sub-message were shared, the copy's
    // x would read 9 instead of 1.5; if the buffer were shared, the copy's size would be 0 instead
    // of 2 after the Clear.
    Msg_MechaInfo copy = mecha;
    mecha.position()->set_x(9.0f);
    mecha.GetExtensionObject(false)->Clear();
    EXPECT_EQ(copy.mecha_id(), 7);
    EXPECT_EQ(copy.position()->x(), 1.5f);
    EXPECT_EQ(copy.equips().at(0).equip_id(), 3);
    ASSERT_NE(copy.GetExtensionObject(false), nullptr);
    EXPECT_EQ(copy.GetExtensionObject(false)->Size(), 2u);
    EXPECT_NE(copy.GetExtensionObject(false), mecha.GetExtensionObject(false));
}

TEST(MessageClass, NestedTypesAreDistinctFromTheirNamesakes)
{
    // Both checks happen at compile time: if a nested class became an alias of its namesake, this
    // test would stop building and not merely fail.
    static_assert(!std::is_same_v<Msg_RC_UpdateUserBattleInfo::RandAttrDataInfo, RandAttrDataInfo>);
    static_assert(!std::is_same_v<Msg_RC_PublishEvent::EventArg, Msg_RC_SendGfxMessage::EventArg>);
    Msg_RC_UpdateUserBattleInfo::RandAttrDataInfo nested;
    nested.set_Type(3);
    nested.set_Value(-5);
    EXPECT_EQ(nested.Type(), 3);
    EXPECT_EQ(nested.Value(), -5);
}
