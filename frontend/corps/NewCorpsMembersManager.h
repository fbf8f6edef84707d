#pragma once
// The members tab of the corps base window: one row per member of the
// player's corps, in the lobby's order.  Each showing asks for the member
// list ("ge_query_corps_member_info" with 0) and builds the rows from the
// answer, which replaces any rows still there; hiding removes them.  A
// successful appointment relabels the rows (a hand-over of the lead also
// the player's own), a successful expulsion removes the member's row; a
// failed one shows the error tip of its code.  A tap on another member's
// row opens the options pop-up beside the tap.  Subscribes once for the
// life of its object.  Main thread.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class GameObject;
}

// One row ("UI/Corps/NewCorpsMemberList").  Outside text is escaped.
class NewCorpsMemberListManager : public Engine::Component {
public:
    void Init(const CorpsMemberInfo& info);
    void SetPosition(LegionTitle title);
    const CorpsMemberInfo& MemberInfo() const { return memberInfo; }

    // "在线", or how long the member has been off line.
    static std::string StatusText(int minutesOffline);
    // The name of a title (dictionary texts 1721 to 1723).
    static std::string GetCorpsProfession(LegionTitle title);

private:
    CorpsMemberInfo memberInfo;
};

class NewCorpsMembersManager : public WindowBase {
public:
    static constexpr const char* c_RowTemplate = "UI/Corps/NewCorpsMemberList";

    NewCorpsMembersManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewCorpsMembersManager(const NewCorpsMembersManager& other)
        : WindowBase(other)
        , grid(other.grid)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    void HandleMemberInfo(const CorpsInfo& info);
    void HandleAppoint(std::int32_t result, std::uint64_t guid, std::int32_t title);
    void HandleKickout(std::int32_t result, std::uint64_t guid);
    void MemberInfoClick(Engine::GameObject& row);
    void ClearMemberList();

    const std::vector<NewCorpsMemberListManager*>& Rows() const { return memberList; }

    Ui::WidgetRef<Ui::UIGrid> grid;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

private:
    void Reposition();

    std::vector<NewCorpsMemberListManager*> memberList;
};
