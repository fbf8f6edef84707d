/*
 * Checks how a weapon's view carries its aim to the graphics side on each Update. The fixture
 * builds a mecha with one gun, plus a second mecha and an NPC as targets; a test changes the gun's
 * target settings, calls Update on the view and reads TargetActorID and reSetRotate from the
 * shared record. Target ids are logic ids, while the record holds actor numbers.
 */
#include "Client/Views/ViewTestSupport.h"

using namespace ViewTests;

namespace {

class EquipmentViewTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        MechaInfo& mecha = m_World.AddMecha(10);
        m_Gun = &m_World.AddEquipment(20, 10, 0);
        mecha.SetEquipmentInfo({m_Gun});
        m_World.AddMecha(11);
        m_World.AddNpc(30);
        Entities().CreateMechaView(10);
        Entities().CreateMechaView(11);
        Entities().CreateNpcView(30);
        // The gun's view came into being with its mecha's view, as actor 2 after the body's 1.
        m_View = Entities().GetEquipmentViewById(20);
        m_Info = m_View->ObjectInfo().get();
        m_Gfx.Take();
    }

    EquipmentInfo* m_Gun = nullptr;
    EquipmentView* m_View = nullptr;
    SharedGameObjectInfo* m_Info = nullptr;
};

TEST_F(EquipmentViewTest, AnAimingWeaponNamesItsTargetsActorAndTurnsBackOnceWhenItLosesIt)
{
    m_Gun->SetCanTarget(true);
    m_Gun->SetTargetId(11);
    m_View->Update();
    EXPECT_EQ(m_Info->TargetActorID, Entities().GetUserViewById(11)->Actor());
    EXPECT_FALSE(m_Info->reSetRotate);

    m_Gun->SetTargetId(30);
    m_View->Update();
    EXPECT_EQ(m_Info->TargetActorID, Entities().GetNpcViewById(30)->Actor());

    m_Gun->SetTargetId(-1);
    m_View->Update();
    EXPECT_TRUE(m_Info->reSetRotate);
    EXPECT_EQ(m_Info->TargetActorID, -1);
    // Later ticks without a target change nothing.
    m_Info->reSetRotate = false;
    // The flag was cleared by hand, so a view that raised it on every update without a target
    // would be caught here.
    m_View->Update();
    EXPECT_FALSE(m_Info->reSetRotate);

    // A target without a view leaves no aim, and the update goes on.
    m_Gun->SetTargetId(77);
    m_View->Update();
    EXPECT_EQ(m_Info->TargetActorID, -1);
}

TEST_F(EquipmentViewTest, AWeaponThatMayNoLongerAimTurnsBackUntilItMayAimAgain)
{
    m_Gun->SetCanTarget(true);
    m_Gun->SetTargetId(11);
    m_View->Update();
    // The target id stays 11; the lost permission alone turns the weapon back.
    m_Gun->SetCanTarget(false);
    m_View->Update();
    EXPECT_TRUE(m_Info->reSetRotate);
    m_View->Update();
    // The flag holds through further updates until aiming is allowed again.
    EXPECT_TRUE(m_Info->reSetRotate);
    m_Gun->SetCanTarget(true);
    m_View->Update();
    EXPECT_FALSE(m_Info->reSetRotate);
}

TEST_F(EquipmentViewTest, AWeaponShowsAndHidesItsSceneObjectAndForgetsItsAimWhenDestroyed)
{
    m_View->SetVisible(false);
    EXPECT_EQ(m_Gfx.Take(), (std::vector<std::string>{"Visible 2 false"}));
    m_Gun->SetCanTarget(true);
    m_Gun->SetTargetId(11);
    m_View->Update();
    Entities().DestroyEquipmentView(20);
    EXPECT_EQ(m_Gfx.Take(), (std::vector<std::string>{"Destroy 2"}));
    EXPECT_EQ(m_Info->TargetActorID, -1);
    EXPECT_EQ(Entities().GetEquipmentViewById(20), nullptr);
}

}  // namespace
