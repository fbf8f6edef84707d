// The scene context's look-ups across the managers: an NPC before a mecha
// before an equipment actor, a missing manager skipped; and the scene facts
// a new context starts with.

#include <gtest/gtest.h>

#include "Common/Support/FreshDataTables.h"
#include "Common/Support/LogCapture.h"
#include "GameObjects/Characters/SceneContextInfo.h"
#include "GameObjects/Managers/EquipmentManager.h"
#include "GameObjects/Managers/MechaManager.h"
#include "GameObjects/Managers/NpcManager.h"
#include "GameObjects/Managers/SceneCharacters.h"
#include "GameObjects/NpcTestRows.h"

namespace {

// The three managers being null at first is the state that the look-ups in SceneCharacters have to
// cope with, as the tests below do before or without setting a manager.
TEST(SceneContextInfoTest, ANewContextIsRunByARoomServerUntilASceneSaysOtherwise)
{
    const SceneContextInfo context;
    EXPECT_TRUE(context.IsRunWithRoomServer());
    EXPECT_EQ(context.SceneResId(), 0);
    EXPECT_EQ(context.StartTime(), 0);
    EXPECT_EQ(context.Playtime(), 0);
    EXPECT_EQ(context.SpatialSystem(), nullptr);
    EXPECT_EQ(context.GetNpcManager(), nullptr);
    EXPECT_EQ(context.GetMechaManager(), nullptr);
    EXPECT_EQ(context.GetEquipManager(), nullptr);
}

TEST(SceneContextInfoTest, AnIdResolvesToTheNpcThenTheMechaThenTheActorSkippingMissingManagers)
{
    FreshDataTables tables;
    NpcTestRows::LoadPlainNpc(1, 0);
    LogCapture log;  // the mechas and the actor have no rows to load
    NpcManager npcs(4);
    MechaManager mechas(4);
    EquipmentManager equips(4);
    // The ids overlap on purpose: 7 is held by an NPC and a mecha, 8 by a mecha and an actor, 9 by
    // the actor alone. The record that comes back therefore shows which manager was asked first.
    NpcInfo* npc = npcs.AddNpc(7, NpcTestRows::MakeUnit(1, 1));
    MechaInfo* sameIdMecha = mechas.AddMecha(7, 99);
    MechaInfo* mecha = mechas.AddMecha(8, 99);
    EquipmentInfo* sameIdActor = equips.AddEquipment(8, 99, 1);
    EquipmentInfo* actor = equips.AddEquipment(9, 99, 1);
    // A null here would turn an expected pointer below into a plain "not found", and a failed
    // look-up would then pass.
    ASSERT_TRUE(npc && sameIdMecha && mecha && sameIdActor && actor);

    struct Case {
        const char* what;
        bool withNpcs, withMechas, withEquips;
        int id;
        CharacterInfo* expected;
    };
    // With no NPC manager, id 7 falls through to the mecha that shares it. With the mecha manager
    // gone too, id 8 reaches the actor.
    const std::vector<Case> cases = {
        {"an NPC and a mecha share the id", true, true, true, 7, npc},
        {"a mecha and an actor share the id", true, true, true, 8, mecha},
        {"an actor's id", true, true, true, 9, actor},
        {"no NPC manager", false, true, true, 7, sameIdMecha},
        {"no mecha manager", false, false, true, 8, sameIdActor},
        {"no manager at all", false, false, false, 9, nullptr},
        {"an id nobody holds", true, true, true, 10, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneContextInfo context;
        // The managers are shared by the cases and handed over by address, so passing null takes
        // one away for a single case without touching its records.
        context.SetNpcManager(c.withNpcs ? &npcs : nullptr);
        context.SetMechaManager(c.withMechas ? &mechas : nullptr);
        context.SetEquipManager(c.withEquips ? &equips : nullptr);
        EXPECT_EQ(SceneCharacters::GetCharacterInfoById(context, c.id), c.expected);
    }
}

// The unit id, 31, is kept apart from the NPC's own id, 7, so a look-up that mixed the two up
// would fail. The same context answers null until the NPC manager is set.
TEST(SceneContextInfoTest, AUnitIdNeedsTheNpcManager)
{
    FreshDataTables tables;
    NpcTestRows::LoadPlainNpc(1, 0);
    NpcManager npcs(4);
    NpcInfo* npc = npcs.AddNpc(7, NpcTestRows::MakeUnit(31, 1));
    ASSERT_NE(npc, nullptr);
    SceneContextInfo context;
    EXPECT_EQ(SceneCharacters::GetCharacterInfoByUnitId(context, 31), nullptr);
    context.SetNpcManager(&npcs);
    EXPECT_EQ(SceneCharacters::GetCharacterInfoByUnitId(context, 31), npc);
    EXPECT_EQ(SceneCharacters::GetCharacterInfoByUnitId(context, 32), nullptr);
}

}  // namespace
