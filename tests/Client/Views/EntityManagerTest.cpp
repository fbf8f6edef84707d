/*
 * Checks how the entity manager turns logic objects into views and removes them again. A test
 * fills m_World with mechas, NPCs and weapons, calls Entities(), then compares the text commands
 * recorded by m_Gfx and the record that a view shares with the graphics side. Take() returns the
 * recorded lines and empties the list, so tests drain it before the step under test. Commands name
 * views by actor numbers, which count from 1 in order of creation and differ from the ids in
 * m_World. Debug markers follow a separate cycle of mark, update and destroy, switched by a global
 * flag.
 */
#include "Client/Views/ViewTestSupport.h"
#include "Common/Foundation/GlobalVariables.h"

using namespace ViewTests;

namespace {

class EntityManagerTest : public ViewFixture {
protected:
    // The player's mecha 10 with two weapons in slots 0 and 1.
    MechaInfo& MakeArmedMecha()
    {
        MechaInfo& mecha = m_World.AddMecha(10);
        // The camp comes back as the last number of the create_player event, here "1 2" for actor
        // 1 in camp 2.
        mecha.SetCampId(2);
        // The 1 in the action list is the value expected later as the record's AnimConfigId.
        mecha.Behaviour().SetActionList({1});
        EquipmentInfo& gun = m_World.AddEquipment(20, 10, 0);
        EquipmentInfo& cannon = m_World.AddEquipment(21, 10, 1, "Weapon/Cannon");
        // Creating the mecha's view also creates the weapon views from this list, so no test using
        // this helper calls CreateEquipmentView.
        mecha.SetEquipmentInfo({&gun, &cannon});
        m_World.SelfId = 10;
        return mecha;
    }
};

TEST_F(EntityManagerTest, ThePlayersMechaComesWithItsWeaponsBoundIntoTheirSlotsAndAnAimIndicator)
{
    MechaInfo& mecha = MakeArmedMecha();
    Entities().CreatePlayerSelfView(10);

    // Actor 1 is the body, 2 and 3 are the weapons and 4 is the aim indicator. A weapon is created
    // before it is bound, and the third number of Bind matches its slot: 0 for the gun, 1 for the
    // cannon. The indicator starts hidden, and the camera message comes last, when the whole mecha
    // exists.
    EXPECT_EQ(m_Gfx.Take(), (std::vector<std::string>{
                                "Create 1 Mecha/Body",
                                "MarkSelf 1",
                                "Event control#create_player 1 2",
                                "Create 2 Weapon/Gun",
                                "Bind 1 2 0 1",
                                "Create 3 Weapon/Cannon",
                                "Bind 1 3 1 2",
                                "CreateAt 4 " + mecha.GetIndicatorModel() + " 0,0,0",
                                "Visible 4 false",
                                "Message 4 SetOwner 1",
                                "Message GfxGameRoot CameraFollowImmediately 1",
                            }));
    MechaView* view = Entities().GetUserViewById(10);
    ASSERT_NE(view, nullptr);
    // The view and its shared record list weapons by actor number (2, 3), not by equipment id (20,
    // 21).
    EXPECT_EQ(view->GetAllEquips(), (std::vector<int>{2, 3}));
    EXPECT_EQ(view->ObjectInfo()->weapons.Snapshot(), (std::vector<int>{2, 3}));
    EXPECT_TRUE(view->ObjectInfo()->IsPlayer);
    EXPECT_EQ(view->ObjectInfo()->m_LogicObjectId, 10);
    EXPECT_EQ(view->ObjectInfo()->AnimConfigId, 1);
    EquipmentView* gun = Entities().GetEquipmentViewById(20);
    ASSERT_NE(gun, nullptr);
    // The owner is also an actor number: 1 for the mecha's body, not its id 10.
    EXPECT_EQ(gun->ObjectInfo()->OwnerActorID, 1);
    EXPECT_TRUE(gun->ObjectInfo()->IsEquip);
    EXPECT_TRUE(gun->ObjectInfo()->IsFloat);
    EXPECT_EQ(Entities().EquipmentViewCount(), 2);

    // The indicator values the world sets reach the record at the next update.
    view->SetIndicatorInfo(true, 1.5f, 0);
    Entities().Tick();
    EXPECT_TRUE(view->ObjectInfo()->IsIndicatorVisible);
    EXPECT_EQ(view->ObjectInfo()->IndicatorDir, 1.5f);
    EXPECT_EQ(view->ObjectInfo()->IndicatorType, 0);
}

TEST_F(EntityManagerTest, DestroyingTheMechaShowsItsDeathWithItsWeaponsAndTakesTheIndicatorAndWeaponsAlong)
{
    MakeArmedMecha();
    Entities().CreatePlayerSelfView(10);
    m_Gfx.Take();

    Entities().DestroyUserView(10, true);
    // The death command names the weapon actors 2 and 3, so it has to be sent while they still
    // exist. The body goes next, then indicator 4, then the weapons, and the UI event closes the
    // sequence.
    EXPECT_EQ(m_Gfx.Take(), (std::vector<std::string>{"MechaDead 1 2 3", "Destroy 1", "Destroy 4", "Destroy 2",
                                                      "Destroy 3", "Event ui#ge_mecha_dead 1"}));
    EXPECT_EQ(Entities().GetUserViewById(10), nullptr);
    EXPECT_EQ(Entities().EquipmentViewCount(), 0);
}

TEST_F(EntityManagerTest, AnotherPlayersMechaIsMarkedAsOtherAndAMechaIsCreatedOnce)
{
    m_World.AddMecha(11).SetCampId(3);
    // Mecha 11 is not the player's own id 10, so it gets MarkOther and neither an indicator nor a
    // camera message.
    m_World.SelfId = 10;
    Entities().CreateMechaView(11);
    // The repeated call finds the view and adds no command, which is why the list below holds a
    // single Create.
    Entities().CreateMechaView(11);
    EXPECT_EQ(m_Gfx.Take(),
              (std::vector<std::string>{"Create 1 Mecha/Body", "MarkOther 1", "Event control#create_player 1 3"}));
    EXPECT_EQ(Entities().UserViewCount(), 1);
    EXPECT_TRUE(Entities().GetUserViewById(11)->GetAllEquips().empty());

    // The world has no mecha 99, so the call leaves no view and sends nothing.
    Entities().CreateMechaView(99);
    EXPECT_TRUE(m_Gfx.Lines.empty());
    EXPECT_EQ(Entities().UserViewCount(), 1);

    MechaView* view = Entities().GetUserViewById(11);
    view->AddEquip(8);
    // The list of weapons keeps an actor number once, even when it is added twice.
    view->AddEquip(8);
    EXPECT_EQ(view->GetAllEquips(), (std::vector<int>{8}));
}

TEST_F(EntityManagerTest, DestroyingAUserViewAlwaysAnnouncesTheDeathButShowsItOnlyWhenAsked)
{
    m_World.AddMecha(11);
    Entities().CreateMechaView(11);
    m_Gfx.Take();
    Entities().DestroyUserView(11, false);
    EXPECT_EQ(m_Gfx.Take(), (std::vector<std::string>{"Destroy 1", "Event ui#ge_mecha_dead 1"}));
    // The view went with the first call, so a second call sends neither a death nor an event, even
    // when asked to show it.
    Entities().DestroyUserView(11, true);
    EXPECT_TRUE(m_Gfx.Lines.empty());
}

TEST_F(EntityManagerTest, AnNpcViewAsksTheWorldForItsPlatesEvenWithoutAnNpcButNotWhenItExists)
{
    m_World.AddNpc(30);
    Entities().CreateNpcView(30);
    Entities().CreateNpcView(30);
    // The world is asked to sync before the NPC is looked up: id 31 causes a call although no NPC
    // and no view result from it.
    Entities().CreateNpcView(31);
    EXPECT_EQ(m_World.Calls, (std::vector<std::string>{"SyncNpc 30", "SyncNpc 31"}));
    EXPECT_EQ(Entities().NpcViewCount(), 1);
    EXPECT_EQ(Entities().GetNpcViewById(31), nullptr);
    EXPECT_TRUE(Entities().GetNpcViewById(30)->ObjectInfo()->IsNpc);
}

TEST_F(EntityManagerTest, ALookUpByIdPrefersTheUserViewThenTheNpcViewThenTheEquipmentView)
{
    // Mecha 5 and NPC 5 share an id on purpose: ids are unique within a kind of view, not across
    // kinds, so the order of the search decides.
    m_World.AddMecha(5);
    m_World.AddNpc(5);
    m_World.AddNpc(6);
    m_World.AddEquipment(7, 99, 0);
    Entities().CreateMechaView(5);
    Entities().CreateNpcView(5);
    Entities().CreateNpcView(6);
    Entities().CreateEquipmentView(7);
    EXPECT_EQ(Entities().GetCharacterViewById(5), Entities().GetUserViewById(5));
    EXPECT_EQ(Entities().GetCharacterViewById(6), Entities().GetNpcViewById(6));
    EXPECT_EQ(Entities().GetCharacterViewById(7), Entities().GetEquipmentViewById(7));
    EXPECT_EQ(Entities().GetCharacterViewById(8), nullptr);
    EXPECT_EQ(Entities().UserViewCount(), 1);
}

TEST_F(EntityManagerTest, AWeaponWhoseMechaHasNoViewIsCreatedButNotBound)
{
    m_World.AddEquipment(7, 99, 0);
    Entities().CreateEquipmentView(7);
    EXPECT_EQ(m_Gfx.Take(), (std::vector<std::string>{"Create 1 Weapon/Gun"}));
    // The weapon names mecha 99 as its owner, which has no view; -1 then stands for no owner
    // actor.
    EXPECT_EQ(Entities().GetEquipmentViewById(7)->ObjectInfo()->OwnerActorID, -1);
}

TEST_F(EntityManagerTest, AUserViewIsFoundByItsPlayersGuid)
{
    m_World.AddMecha(11).SetGuid(777);
    m_World.AddMecha(12).SetGuid(888);
    Entities().CreateMechaView(11);
    Entities().CreateMechaView(12);
    // The match is the second view, so a search that simply returned the first one would fail
    // here.
    EXPECT_EQ(Entities().GetUserViewByGuid(888), Entities().GetUserViewById(12));
    EXPECT_EQ(Entities().GetUserViewByGuid(999), nullptr);
}

TEST_F(EntityManagerTest, ABirthEffectAtAPositionLeavesNoViewAndAnEmptyEffectPlaysNothing)
{
    Entities().CreateNpcBornEffectView(1, 2, 3, "", 1);
    // The last argument, 2, follows the effect name in the command, and the position 1, 2, 3 comes
    // after it.
    Entities().CreateNpcBornEffectView(1, 2, 3, "Effect/Born", 2);
    EXPECT_EQ(m_Gfx.Take(), (std::vector<std::string>{"ParticleAt Effect/Born 2 1,2,3 -1"}));
    EXPECT_EQ(Entities().NpcViewCount(), 0);
}

class DebugMarkerTest : public EntityManagerTest {
protected:
    void TearDown() override
    {
        // The debug flag lives in a singleton that outlives the test, so it is put back here;
        // otherwise later tests would run in debug mode.
        GlobalVariables::Instance().SetIsDebug(false);
        EntityManagerTest::TearDown();
    }
    // One debug report: every listed object, as the room handler passes it on.
    void Report(const std::vector<int>& ids, float x)
    {
        // The order matters: marking comes first, an update keeps the marker it names, and the
        // final call destroys those that no update reached. Id 1 plays the player and gets the
        // blue cylinder, the others get red ones.
        Entities().MarkSpaceInfoViews();
        for (int id : ids)
            Entities().UpdateSpaceInfoView(id, id == 1, x, 9.0f, x + 1, 0.5f);
        Entities().DestroyUnusedSpaceInfoViews();
    }
};

TEST_F(DebugMarkerTest, AReportKeepsAndMovesTheMarkersItNamesAndDestroysTheOthers)
{
    GlobalVariables::Instance().SetIsDebug(true);
    Report({1, 2}, 4.0f);
    EXPECT_EQ(m_Gfx.Take(), (std::vector<std::string>{"Create 1 BlueCylinder", "Create 2 RedCylinder"}));
    SpaceInfoView* player = Entities().GetSpaceInfoViewById(1);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->ObjectInfo()->X, 4.0f);
    // The height of 9 in the report is dropped and the marker stays at 0, while x = 4 gives Z = 4
    // + 1 = 5.
    EXPECT_EQ(player->ObjectInfo()->Y, 0.0f);
    EXPECT_EQ(player->ObjectInfo()->Z, 5.0f);
    EXPECT_TRUE(player->ObjectInfo()->DataChangedByLogic);

    Report({1}, 6.0f);
    // Marker 1 is moved through its record, so the sole command is the removal of marker 2.
    EXPECT_EQ(m_Gfx.Take(), (std::vector<std::string>{"Destroy 2"}));
    EXPECT_EQ(Entities().GetSpaceInfoViewById(1)->ObjectInfo()->X, 6.0f);
    Entities().Tick();
    EXPECT_EQ(Entities().SpaceInfoViewCount(), 1);
    // Creating a marker whose id is already shown returns null instead of the existing view.
    EXPECT_EQ(Entities().CreateSpaceInfoView(1, true), nullptr);
}

TEST_F(DebugMarkerTest, OutsideDebugModeEveryMarkerIsGoneAfterTheNextTick)
{
    Entities().CreateSpaceInfoView(3, false);
    // Debug mode is off here, so the tick itself clears the marker without any report.
    Entities().Tick();
    EXPECT_EQ(m_Gfx.Take(), (std::vector<std::string>{"Create 1 RedCylinder", "Destroy 1"}));
    EXPECT_EQ(Entities().SpaceInfoViewCount(), 0);
}

}  // namespace
