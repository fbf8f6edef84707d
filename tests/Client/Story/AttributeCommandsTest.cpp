// The attribute commands against characters of the fixture world: camps by
// unit id, and hit points, energy and rage by object id.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineMessageFixture.h"
#include "GameObjects/Characters/NpcInfo.h"

namespace {

using namespace StoryTests;

class AttributeCommands : public EngineMessageFixture {
protected:
    CharacterInfo& Obj(int objId) { return *World().Characters().GetCharacterById(objId); }
    int ViewCamp(int objId) { return EntityManager::Instance().GetCharacterViewById(objId)->ObjectInfo()->CampId; }
};

TEST_F(AttributeCommands, SetCampChangesTheFirstNpcOfTheUnitAndTheCampItsViewShows)
{
    LoadCases({"setcamp(2, 3);", "setcamp(77, 4);", "setcamp(2);", "setcamp(3, 4);", "setcamp(55, 4);"});
    const int first = AddNpc(2);
    const int second = AddNpc(2);
    const int controller = AddNpc(1);
    const int controlled = AddNpc(3);
    CharacterInfo::ControlObject(&Obj(controller), &Obj(controlled));
    for (int id : {first, second, controller, controlled})
        Obj(id).SetCampId(2);

    RunCase(0);
    EXPECT_EQ(Obj(first).GetCampId(), 3);
    EXPECT_EQ(ViewCamp(first), 3);
    EXPECT_EQ(Obj(second).GetCampId(), 2);
    // No NPC of the unit, or no parameters loaded (unit 0): nothing changes.
    RunCase(1);
    RunCase(2);
    EXPECT_EQ(Obj(first).GetCampId(), 3);
    EXPECT_EQ(Obj(second).GetCampId(), 2);
    // The controlling character takes the camp too.
    RunCase(3);
    EXPECT_EQ(Obj(controller).GetCampId(), 4);
    EXPECT_EQ(Obj(controlled).GetCampId(), 4);
    // Only NPCs are searched: a user with the unit id keeps its camp.
    MechaInfo* self = AddPlayerSelf(false);
    ASSERT_NE(self, nullptr);
    self->SetUnitId(55);
    self->SetCampId(2);
    RunCase(4);
    EXPECT_EQ(self->GetCampId(), 2);
}

TEST_F(AttributeCommands, HitPointsAreSetExactlyEnergyAndRageWithinTheirMaxima)
{
    struct Case {
        const char* Line;
        int (CharacterVitals::*Read)() const;
        int Expected;
    };
    const std::vector<Case> cases = {
        {"sethp($0, 250);", &CharacterVitals::Hp, 250},         {"sethp($0, 5000);", &CharacterVitals::Hp, 5000},
        {"sethp($0, -5);", &CharacterVitals::Hp, -5},           {"setenergy($0, 40);", &CharacterVitals::Energy, 40},
        {"setenergy($0, 500);", &CharacterVitals::Energy, 100}, {"setenergy($0, -3);", &CharacterVitals::Energy, 0},
        {"setrage($0, 20);", &CharacterVitals::Rage, 20},       {"setrage($0, 500);", &CharacterVitals::Rage, 60},
        {"setrage($0, -3);", &CharacterVitals::Rage, 0},
    };
    std::vector<std::string> lines;
    for (const Case& c : cases)
        lines.push_back(c.Line);
    LoadCases(lines);
    const int npc = AddNpc(1);
    MechaInfo* self = AddPlayerSelf(false);
    ASSERT_NE(self, nullptr);
    for (int id : {npc, self->GetId()}) {
        Obj(id).Attributes().GetActualProperty().SetEnergyMax(OT_Absolute, 100);
        Obj(id).Attributes().GetActualProperty().SetRageMax(OT_Absolute, 60);
    }
    for (int id : {npc, self->GetId()}) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(std::string(cases[i].Line) + " on " + std::to_string(id));
            RunCase(i, MakeArgs(id));
            EXPECT_EQ((Obj(id).Vitals().*cases[i].Read)(), cases[i].Expected);
        }
    }
}

TEST_F(AttributeCommands, TheNextCommandRunsInTheSameTickAndMissingCharactersAreSkipped)
{
    LoadCases({"sethp($0, 70); @@next = 1;", "sethp(99999, 1); setenergy(99999, 1); setrage(99999, 1);", "sethp(5);"});
    const int npc = AddNpc(1);
    Obj(npc).Vitals().SetHp(OT_Absolute, 90);
    RunCase(0, MakeArgs(npc));
    EXPECT_EQ(Obj(npc).Vitals().Hp(), 70);
    // The next command of the handler ran in the same tick.
    EXPECT_TRUE(Global("@@next").IsInt());
    RunCase(1);
    // One parameter loads nothing: object id 0 names no character.
    RunCase(2);
    EXPECT_EQ(Obj(npc).Vitals().Hp(), 70);
}

}  // namespace
