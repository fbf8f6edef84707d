/*
 * Checks how a talent manager keeps one card per equip slot and finds an attribute by id across
 * those cards. Cards are built from pairs of id and tag, and the tag of the record that comes back
 * shows which slot and phase answered. Look-ups read what the slots hold at that moment, so
 * replacing or emptying a slot changes later answers. A slot value outside the four is refused
 * with a logged error.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "Common/Support/LogCapture.h"
#include "GameObjects/Characters/TalentManager.h"

namespace {

// A record of any id, so that cards can carry several of one id.
class TaggedAttribute final : public TalentAttribute {
public:
    TaggedAttribute(AttributeId id, int tag)
        : m_AnswerId(id)
        , m_Tag(tag)
    { }
    AttributeId GetId() const override { return m_AnswerId; }
    int Tag() const { return m_Tag; }

private:
    AttributeId m_AnswerId;
    int m_Tag;
};

// Phases listed as (id, tag); an id of kUnknown leaves the phase empty.
std::unique_ptr<TalentCard> MakeCard(std::initializer_list<std::pair<AttributeId, int>> phases)
{
    auto card = std::make_unique<TalentCard>();
    // An empty phase is stored as a null entry, not skipped, so the entries after it keep their
    // phase index.
    for (const auto& [id, tag] : phases)
        card->m_TalentAttributes.push_back(id == AttributeId::kUnknown ? nullptr
                                                                       : std::make_unique<TaggedAttribute>(id, tag));
    return card;
}

// Gives -1 when the look-up finds nothing, since a dynamic_cast of null is null, so no card here
// may use -1 as a tag.
int TagOf(const TalentManager& manager, AttributeId id)
{
    const auto* attr = dynamic_cast<const TaggedAttribute*>(manager.GetTalentAttribute(id));
    return attr ? attr->Tag() : -1;
}

constexpr EquipSlot c_Slots[] = {EquipSlot::kFirst, EquipSlot::kSecond, EquipSlot::kThird, EquipSlot::kFourth};
constexpr auto kNone = AttributeId::kUnknown;
constexpr auto kSpeed = AttributeId::kAddSpeedWithSuperArmor;
constexpr auto kLife = AttributeId::kAddSuperArmorLifeRate;
constexpr auto kPush = AttributeId::kAddPushBackTime;

TEST(TalentManagerTest, NewManagerAnswersNoneForEveryIdAndSlot)
{
    const TalentManager manager;
    for (int id = 0; id <= 28; ++id)
        EXPECT_EQ(manager.GetTalentAttribute(static_cast<AttributeId>(id)), nullptr) << id;
    for (EquipSlot slot : c_Slots)
        EXPECT_EQ(manager.GetEquipedTalent(slot), nullptr);
}

TEST(TalentManagerTest, EquipTalentStoresNothingAndLeavesACardInPlace)
{
    TalentManager manager;
    for (EquipSlot slot : c_Slots) {
        EXPECT_EQ(manager.EquipTalent(slot, nullptr), nullptr);
        EXPECT_EQ(manager.GetEquipedTalent(slot), nullptr);
    }
    // The slot needs a card first, or the call below would have nothing to disturb.
    ASSERT_TRUE(manager.SetEquipedTalent(EquipSlot::kSecond, MakeCard({{kSpeed, 1}})));
    const TalentCard* card = manager.GetEquipedTalent(EquipSlot::kSecond);
    EXPECT_EQ(manager.EquipTalent(EquipSlot::kSecond, nullptr), nullptr);
    EXPECT_EQ(manager.GetEquipedTalent(EquipSlot::kSecond), card);
}

TEST(TalentManagerTest, LookUpGoesOverSlotsInOrderThenPhasesInOrder)
{
    TalentManager manager;
    // Slots are filled from last to first, so the expected answers cannot come from the order of
    // insertion.
    manager.SetEquipedTalent(EquipSlot::kFourth, MakeCard({{kPush, 40}}));
    manager.SetEquipedTalent(EquipSlot::kThird, MakeCard({{kLife, 30}, {kNone, 0}, {kSpeed, 32}}));
    manager.SetEquipedTalent(EquipSlot::kSecond, MakeCard({{kNone, 0}, {kNone, 0}, {kSpeed, 22}, {kSpeed, 23}}));
    // kLife is at phase 1 here and at phase 0 in the third slot; the answer 11, not 30, shows that
    // slot order comes before phase order.
    manager.SetEquipedTalent(EquipSlot::kFirst, MakeCard({{kNone, 0}, {kLife, 11}, {kLife, 12}}));

    EXPECT_EQ(TagOf(manager, kSpeed), 22);  // the earlier slot wins over a lower phase of a later one
    EXPECT_EQ(TagOf(manager, kLife), 11);   // the lower phase of one card
    EXPECT_EQ(TagOf(manager, kPush), 40);   // the last slot is searched too
    EXPECT_EQ(manager.GetTalentAttribute(AttributeId::kBreakSuperArmor), nullptr);

    // A null card empties the slot. Tags 22 and 23 go with it, and the search for kSpeed falls
    // through to 32 in the third slot.
    manager.SetEquipedTalent(EquipSlot::kSecond, nullptr);
    EXPECT_EQ(manager.GetEquipedTalent(EquipSlot::kSecond), nullptr);
    EXPECT_EQ(TagOf(manager, kSpeed), 32);
    // The new card takes 30 and 32 away, so kSpeed is gone everywhere, and kPush is now met here
    // before the 40 in the fourth slot.
    manager.SetEquipedTalent(EquipSlot::kThird, MakeCard({{kPush, 35}}));
    EXPECT_EQ(TagOf(manager, kSpeed), -1);
    EXPECT_EQ(TagOf(manager, kPush), 35);
}

TEST(TalentManagerTest, OnlyFourPhasesOfACardAreSearched)
{
    TalentManager manager;
    // kLife at index 3 is the last phase reached; kSpeed at index 4 is stored in the card but not
    // found.
    manager.SetEquipedTalent(EquipSlot::kFirst,
                             MakeCard({{kNone, 0}, {kNone, 0}, {kNone, 0}, {kLife, 3}, {kSpeed, 4}}));
    EXPECT_EQ(TagOf(manager, kLife), 3);
    EXPECT_EQ(manager.GetTalentAttribute(kSpeed), nullptr);
}

TEST(TalentManagerTest, ACardsOwnPhaseLookUpIsUsed)
{
    // A card that builds its phases differently answers through its override.
    class SinglePhaseCard final : public TalentCard {
    public:
        // m_TalentAttributes stays empty in this card, so the 7 can come from this override alone.
        // The card keeps ownership of the record it hands out.
        TalentAttribute* GetAttribute(int phase) const override { return phase == 2 ? m_Only.get() : nullptr; }
        std::unique_ptr<TaggedAttribute> m_Only = std::make_unique<TaggedAttribute>(kLife, 7);
    };
    TalentManager manager;
    manager.SetEquipedTalent(EquipSlot::kThird, std::make_unique<SinglePhaseCard>());
    EXPECT_EQ(TagOf(manager, kLife), 7);
}

TEST(TalentManagerTest, ASlotOutsideTheFourIsRefusedWithAnError)
{
    LogCapture log;
    TalentManager manager;
    for (int slot : {static_cast<int>(EquipSlot::kMax), -1, 9}) {
        EXPECT_FALSE(manager.SetEquipedTalent(static_cast<EquipSlot>(slot), MakeCard({{kSpeed, 1}})));
        EXPECT_EQ(manager.GetEquipedTalent(static_cast<EquipSlot>(slot)), nullptr);
    }
    // Three slot values are each tried with a set and a get, and those six calls log three errors
    // in total.
    EXPECT_EQ(log.Texts(Log_Type::LT_Error).size(), 3u);
    EXPECT_EQ(log.CountContaining("is not a talent slot"), 3u);
    EXPECT_EQ(manager.GetTalentAttribute(kSpeed), nullptr);
}

}
