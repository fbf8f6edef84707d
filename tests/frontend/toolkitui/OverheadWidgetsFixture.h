#pragma once
// The toolkit fixture with the window root and its overhead widgets in
// place: the plate, bar and bubble templates in the window table, a scene
// table with the main city (1), a stage (1001) and an arena (4001), NPC rows,
// a current role, a main camera, and the root's plate handlers wired to the
// overhead widgets.  Characters are scene objects with shared records, known
// to the bridge by actor id.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/RobotLogicSystem.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Math/Vector3.h"
#include "ToolkitFixture.h"

class QORUiRoot;

namespace FrontendTests {

inline constexpr int c_CityScene = 1;
inline constexpr int c_StageScene = 1001;
inline constexpr int c_ArenaScene = 4001;
inline constexpr int c_PlayerActor = 1;
inline constexpr int c_PlayerCamp = 1;

class OverheadWidgetsFixture : public ToolkitFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The root made from its template and started, then entered into the scene.
    QORUiRoot& Root() { return *m_Root; }
    void EnterScene(int sceneId);
    // A character at position, with a shared record (player or NPC) of the
    // camp and, when capsuleHeight > 0, a character controller of that height.
    Engine::GameObject& Character(int actorId, bool npc, int camp, const Engine::Vector3& position,
                                  float capsuleHeight = 2.0f);
    std::shared_ptr<SharedGameObjectInfo> Record(int actorId) const;
    static GfxUserInfo User(int actorId, const std::string& nick, int heroId = 0, int camp = 0);
    // The widgets under the dynamic widget panel made from a template (its
    // window-table name), active ones only.
    std::vector<Engine::GameObject*> Widgets(const std::string& windowName) const;
    GfxEventChannel& Channel() { return GfxSystem::Instance().EventChannelForGfx(); }
    // The UI camera orthographic, as a game's is, until the test ends: a
    // screen point at depth 0 then has a place of its own on the UI's plane
    // (through the fixture's perspective one, every such point is the
    // camera's own position).
    void UseOrthographicUiCamera();

private:
    std::optional<bool> m_UiCameraWasOrthographic;
    QORUiRoot* m_Root = nullptr;
    std::unique_ptr<StrDictionaryProvider> m_SavedTexts;
};

}
