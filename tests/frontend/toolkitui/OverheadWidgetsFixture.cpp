/*
 * Builds a small game world for tests of the widgets that float over characters, and puts the
 * shared singletons back afterwards. SetUp loads the tables and wires the forwarding handlers
 * before it instantiates the window root, so both are in place when the root starts. Tests then
 * enter a scene, register characters with the bridge by actor id, publish topics, and read the
 * result from the root's static maps or from the children of its dynamic panel. Much of this state
 * outlives a test, so TearDown has to undo what SetUp and the test changed.
 */
#include "OverheadWidgetsFixture.h"

#include <sstream>
#include <utility>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/DataTableEntry.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "GfxLogicBridge/Environment.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/CharacterController.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/UICamera.h"
#include "frontend/Interfaces/IToolkitHudHandlers.h"
#include "frontend/maincity/MainCityComponents.h"
#include "frontend/toolkitui/OverheadWidgets.h"
#include "frontend/toolkitui/QORUiRoot.h"

namespace FrontendTests {
namespace {

// The cells are separated by tabs and most are empty; a dropped tab would shift the -1 into
// another column.
constexpr const char* c_OverheadRows = "1\tScreenTip\tUI/Common/ScreenTip\t\t\t\t\t\t\t\t-1\t\t\n"
                                       "42\tNickName\tUI/Overhead/NickName\t\t\t\t\t\t\t\t-1\t\t\n"
                                       "43\tPVPAllyHpBar\tUI/Overhead/PVPAllyHpBar\t\t\t\t\t\t\t\t-1\t\t\n"
                                       "44\tPVPEnemyHpBar\tUI/Overhead/PVPEnemyHpBar\t\t\t\t\t\t\t\t-1\t\t\n"
                                       "45\tBubbleDialog\tUI/Overhead/BubbleDialog\t\t\t\t\t\t\t\t-1\t\t\n"
                                       "46\tNicknamePanel\tUI/Overhead/NicknamePanel\t\t\t\t\t\t\t\t-1\t\t\n";

// The root's plate group, handed to the overhead widgets as the composition
// root wires it.
class OverheadPlateHandlers final : public NullToolkitHudHandlers {
public:
    // Plain forwarders; a handler that is not overridden here stays with the null base class.
    void HideHeroNickName(std::int32_t actorId) override { W().HideHeroNickName(actorId); }
    void CreateHeroNickName(const GfxUserInfo& user) override { W().CreateHeroNickName(user); }
    void ShowPlayerHpBar(const GfxUserInfo& user) override { W().ShowPlayerHpBar(user); }
    void CreateHeroNickNames(const UserList& users) override { W().CreateHeroNickNames(users); }
    void ShowPlayersHpBar(const UserList& users) override { W().ShowPlayersHpBar(users); }
    void CreateNpcNickName(const GfxUserInfo& user) override { W().CreateNpcNickName(user); }
    void ShowNpcHpBar(const GfxUserInfo& user) override { W().ShowNpcHpBar(user); }
    void HideNpcHpBar(std::int32_t actorId) override { W().HideNpcHpBar(actorId); }
    void ShowPlayerCorpsInfo(const GfxUserInfo& user) override { W().ShowPlayerCorpsInfo(user); }
    void ShowPlayerCorpsInfos(const UserList& users) override { W().ShowPlayerCorpsInfos(users); }
    void HidePlayerCorpsInfo(std::int32_t actorId) override { W().HidePlayerCorpsInfo(actorId); }
    void HidePvpHpBar(std::int32_t actorId) override { W().HidePvpHpBar(actorId); }
    void ShowWine(std::uint64_t guid, std::int32_t actorId, bool visible) override
    {
        W().ShowWine(guid, actorId, visible);
    }
    void TavernAddExp(std::int32_t exp, std::int32_t type, std::int32_t actorId) override
    {
        W().TavernAddExp(exp, type, actorId);
    }
    void HideWine(std::int32_t actorId) override { W().HideWine(actorId); }

private:
    static OverheadWidgets& W() { return OverheadWidgets::Instance(); }
};

// Wired by address, so it has static storage and outlives the wiring that TearDown removes.
OverheadPlateHandlers s_OverheadHandlers;

}

void OverheadWidgetsFixture::SetUp()
{
    ToolkitFixture::SetUp();
    RegisterMainCityComponents();
    QORUiRoot::ResetClassState();
    OverheadWidgets::Instance().Reset();
    UseRows(c_OverheadRows);
    // Must come before the scene and NPC rows are loaded, or it would empty them again.
    ResetAllDataTables();
    std::istringstream scenes("Id\tName\tType\n1\tCity\t0\n1001\tStage\t1\n4001\tArena\t3\n");
    SceneConfigProvider::Instance().Load(&scenes);
    // Apart from 513, an id is 500 plus its NpcType, so 505 is type 5 and 512 type 12. Row 513 is
    // type 0 with ShowName false, for the case without a plate.
    std::istringstream npcs("Id\tName\tShowName\tNpcType\n"
                            "500\tGuard\ttrue\t0\n"
                            "505\tBrute\ttrue\t5\n"
                            "509\tBoss\ttrue\t9\n"
                            "508\tCrate\ttrue\t8\n"
                            "512\tGhost\ttrue\t12\n"
                            "513\tShy\tfalse\t0\n");
    NpcConfigProvider::Instance().LoadNpcConfig(&npcs);
    m_SavedTexts = std::make_unique<StrDictionaryProvider>(std::move(StrDictionaryProvider::Instance()));
    // The moved-from dictionary is in an unspecified state, so a fresh one takes its place before
    // any text is loaded.
    StrDictionaryProvider::Instance() = StrDictionaryProvider();
    std::istringstream texts("Id\tString\n1742\tCheers [b]all[/b]\n1745\tTavern experience +{0}\n");
    StrDictionaryProvider::Instance().Load(&texts);
    LobbyClient::Instance().Reset();
    LobbyClient::Instance().SetCurrentRole(std::make_unique<RoleInfo>());
    Environment::Instance().ToolkitHud.Wire(&s_OverheadHandlers);

    Engine::GameObject* eye = Engine::CreateGameObject("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<Engine::Camera>();
    eye->GetTransform().SetPosition(Engine::Vector3(0.0f, 10.0f, -20.0f));

    Character(c_PlayerActor, false, c_PlayerCamp, Engine::Vector3(0.0f, 0.0f, 0.0f));
    GfxSystem::Instance().Objects().MarkPlayerSelf(c_PlayerActor);
    GfxSystem::Tick();

    auto original = Engine::Resources::Load<Engine::ObjectTemplate>("UI/QORUiRoot");
    // A failed assertion leaves SetUp with m_Root null; googletest skips the test body but still
    // runs TearDown, which therefore must not rely on the root.
    ASSERT_NE(original, nullptr);
    Engine::GameObject* object = Engine::Instantiate(*original, &UIRoot()->GetTransform());
    RunFrames(1);
    m_Root = object->GetComponent<QORUiRoot>();
    ASSERT_NE(m_Root, nullptr);
}

void OverheadWidgetsFixture::UseOrthographicUiCamera()
{
    Engine::Camera* ui = Ui::UICamera::MainCamera();
    ASSERT_NE(ui, nullptr);
    // Only the first call stores the old mode. With a perspective camera it stores false; a second
    // call finds a value and leaves it, where storing again would record true.
    if (!m_UiCameraWasOrthographic)
        m_UiCameraWasOrthographic = ui->Orthographic();
    ui->SetOrthographic(true);
}

void OverheadWidgetsFixture::TearDown()
{
    if (Engine::Camera* ui = Ui::UICamera::MainCamera(); ui && m_UiCameraWasOrthographic)
        ui->SetOrthographic(*m_UiCameraWasOrthographic);
    m_UiCameraWasOrthographic.reset();
    Environment::Instance().UnwireAll();
    LobbyClient::Instance().Reset();
    OverheadWidgets::Instance().Reset();
    QORUiRoot::ResetClassState();
    ResetAllDataTables();
    if (m_SavedTexts)
        StrDictionaryProvider::Instance() = std::move(*m_SavedTexts);
    ToolkitFixture::TearDown();
    // Repeated because the base tear-down runs after the first reset and may leave entries in the
    // root's static members.
    QORUiRoot::ResetClassState();
}

void OverheadWidgetsFixture::EnterScene(int sceneId)
{
    m_Root->EnterInScene(sceneId);
    RunFrames(1);
}

Engine::GameObject& OverheadWidgetsFixture::Character(int actorId, bool npc, int camp, const Engine::Vector3& position,
                                                      float capsuleHeight)
{
    Engine::GameObject* object = Engine::CreateGameObject("Character" + std::to_string(actorId));
    object->GetTransform().SetPosition(position);
    // A height of 0 or less gives a character without a controller.
    if (capsuleHeight > 0.0f)
        object->AddComponent<Engine::CharacterController>()->SetHeight(capsuleHeight);
    auto info = std::make_shared<SharedGameObjectInfo>();
    info->m_ActorId = actorId;
    info->IsNpc = npc;
    info->IsPlayer = !npc;
    info->CampId = camp;
    info->Blood = 50.0f;
    info->MaxBlood = 100.0f;
    GfxSystem::Instance().Objects().RememberGameObject(actorId, object, info);
    return *object;
}

std::shared_ptr<SharedGameObjectInfo> OverheadWidgetsFixture::Record(int actorId) const
{
    return GfxSystem::Instance().Objects().GetSharedGameObjectInfo(actorId);
}

// For an NPC, heroId is the id of its row in the NPC table, such as 505. The camp here belongs to
// the announcement and is separate from the CampId in the character's record.
GfxUserInfo OverheadWidgetsFixture::User(int actorId, const std::string& nick, int heroId, int camp)
{
    GfxUserInfo user;
    user.m_ActorId = actorId;
    user.m_Nick = nick;
    user.m_HeroId = heroId;
    user.m_CampId = camp;
    return user;
}

std::vector<Engine::GameObject*> OverheadWidgetsFixture::Widgets(const std::string& windowName) const
{
    std::vector<Engine::GameObject*> found;
    Engine::GameObject* panel = m_Root ? m_Root->DynamicWidgetPanel() : nullptr;
    if (!panel)
        return found;
    for (int i = 0; i < panel->GetTransform().ChildCount(); ++i) {
        Engine::GameObject& child = panel->GetTransform().GetChild(i)->GetGameObject();
        // A pooled widget is inactive and is left out. The name is matched as a prefix because
        // instances carry a suffix such as "(Clone)"; the match is case-sensitive, so "NickName"
        // does not pick up "NicknamePanel(Clone)".
        if (child.ActiveSelf() && !child.IsDestroyed() && child.Name().rfind(windowName, 0) == 0)
            found.push_back(&child);
    }
    return found;
}

}
