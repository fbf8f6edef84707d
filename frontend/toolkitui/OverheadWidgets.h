#pragma once
// The window root's widgets over characters: name plates of heroes and NPCs,
// health bars over NPCs (PvE-like scenes) and players (PvP scenes), corps and
// wine badges over players, and the tavern's speech bubbles.  The handlers of
// the root's plate topics; the tables are the root's class-wide ones
// (QORUiRoot::NickNameGameObjectDic and the rest), one widget per actor id.
//
// Widgets are pooled instances of their window-table templates ("NickName",
// "PVPAllyHpBar", "PVPEnemyHpBar", "CorpsIdentifier", "Wine",
// "BubbleDialog") under the root's dynamic widget panel; a main-city hero
// whose model has a "nickname" node gets a copy of "NicknamePanel" on that
// node instead.  Hero nicknames come from other players and are escaped, so
// markup in them prints as typed.  A template that does not load is logged
// once and its widgets are skipped.
//
// The list forms ("ge_show_name_plates", "ge_show_player_corps_infos") start
// their tables afresh; the widgets they leave on screen are remembered, and
// one is pooled again when its actor is announced anew, so an actor never
// shows two plates or two badges.  Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "GfxLogicBridge/RobotLogicSystem.h"
#include "Platform/Engine/Core/Object.h"

namespace Engine {
class GameObject;
}
class QORUiRoot;

class OverheadWidgets {
public:
    using UserList = std::shared_ptr<const std::vector<GfxUserInfo>>;

    static constexpr std::int32_t c_ToastText = 1742;
    static constexpr std::int32_t c_TavernExpText = 1745;

    static OverheadWidgets& Instance();

    void CreateHeroNickName(const GfxUserInfo& user);
    void CreateHeroNickNames(const UserList& users);
    void HideHeroNickName(std::int32_t actorId);
    void CreateNpcNickName(const GfxUserInfo& user);
    void ShowNpcHpBar(const GfxUserInfo& user);
    void HideNpcHpBar(std::int32_t actorId);
    void ShowPlayerHpBar(const GfxUserInfo& user);
    void ShowPlayersHpBar(const UserList& users);
    void HidePvpHpBar(std::int32_t actorId);
    void ShowPlayerCorpsInfo(const GfxUserInfo& user);
    void ShowPlayerCorpsInfos(const UserList& users);
    void HidePlayerCorpsInfo(std::int32_t actorId);
    void ShowWine(std::uint64_t guid, std::int32_t actorId, bool visible);
    void HideWine(std::int32_t actorId);
    void TavernAddExp(std::int32_t exp, std::int32_t type, std::int32_t actorId);

    // Forgets the remembered widgets and the templates reported (tests, a
    // second launch in one process).
    void Reset();

private:
    using Table = std::unordered_map<std::int32_t, Engine::ObjectRef<Engine::GameObject>>;
    using Untracked = std::vector<std::pair<std::int32_t, Engine::ObjectRef<Engine::GameObject>>>;

    OverheadWidgets() = default;

    void MakeHeroPlate(const GfxUserInfo& user, std::optional<std::int32_t> camp);
    bool HangNicknamePanel(const GfxUserInfo& user, Engine::GameObject* character);
    // A pooled instance of the named template under the dynamic widget panel
    // of the root, or null.
    Engine::GameObject* NewWidget(std::string_view windowName);
    // Enters widget under actorId; a different live widget the table held
    // for it is pooled again, and so is one a list form left on screen.
    static void Enter(Table& table, Untracked& left, std::int32_t actorId, Engine::GameObject& widget);
    static void KeepOnScreen(Table& table, Untracked& left);
    static void ReturnPlate(Engine::GameObject& plate);
    void ShowBubble(Engine::GameObject& character, const std::string& text);

    Untracked m_PlatesLeft;
    Untracked m_BadgesLeft;
    std::set<std::string, std::less<>> m_ReportedTemplates;
};
