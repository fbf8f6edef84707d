#pragma once
// The battle team bar: up to two heads of the player's team mates in the top
// left of the battle screen, each with portrait, name, level and a health
// bar that follows the mate's character, and the captain flag.  Head 1 shows
// the first mate in member order and head 2 the second, each following its
// own battle user (matched by nickname) and full until that user appears.
// A HUD piece on the template "UI/Team/BattleTeamBar"; subscribed from its
// set-up until "ge_ui_unsubscribe".  It sends nothing.  Main thread.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Client/Lobby/TeamOperateResult.h"
#include "GfxLogicBridge/RobotLogicSystem.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/windows/WindowBase.h"

class BattleTeamUI : public WindowBase {
public:
    static constexpr const char* c_HeadTemplate = "UI/Team/TeamMemberHead";
    static constexpr int c_HeadCount = 2;

    BattleTeamUI()
        : WindowBase(WindowFamily::Hud)
    { }
    BattleTeamUI(const BattleTeamUI& other);

    std::span<const WidgetPath> WidgetPaths() const override;

    void BackGroupInfo(const GroupInfo& group);
    void LeaveTeamResult(const std::string& nick, TeamOperateResult result);

    // Head 1 or 2 (index 0 or 1).
    Engine::GameObject* Head(int index) const { return m_Heads[static_cast<std::size_t>(index)].Object.Get(); }
    const GfxUserInfo& UserOf(int index) const { return m_Heads[static_cast<std::size_t>(index)].User; }

    Ui::WidgetRef<Engine::Transform> anchor;
    Ui::WidgetRef<Ui::UISprite> flag;

protected:
    void OnInit() override;
    void OnFrame() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    struct HeadState {
        Engine::ObjectRef<Engine::GameObject> Object;
        // The mate the head shows; Guid 0 for none.
        GroupMemberInfo Mate;
        GfxUserInfo User;
        std::shared_ptr<SharedGameObjectInfo> Shared;
    };

    void SetMemberShow(const GroupInfo& group, std::uint64_t ownGuid);
    void SetMemberInfo(HeadState& head);
    void FindUser(HeadState& head);
    static void UpdateHealthBar(HeadState& head, int current, int maximum);

    std::array<HeadState, c_HeadCount> m_Heads;
    Engine::Color color1{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color color2{0.5f, 0.5f, 0.5f, 1.0f};
};
