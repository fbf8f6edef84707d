#pragma once
// The older, tabbed corps window "CorpsUI": the own corps ("ViewMyCorps":
// labels, member rows, the leader's or member's controls), an empty view,
// the list of all corps six to a page ("ViewAllCorps"), a contribution view
// and the applicant view ("ViewClaimer", its list CorpsClaimerUI).  Three
// tabs switch between the own corps, the list and the contribution view.
// It follows the corps operation notices with tips, refreshes and topics
// for other views.  Pages stay between 0 and the last page the total gives;
// page p asks for positions p × 6 + 1 up to p × 6 + 7 (the end not
// included).  Its row maps belong to the window and a row's entry leaves
// with it.  It subscribes when first shown and again at a showing after
// "ge_ui_unsubscribe"; hidden, it keeps hearing.  Outside names are
// escaped.  Main thread.
//
//   CorpsMember  a member row ("UI/Corps/CorpsMember"); its kick-out control
//                asks the typed confirmation to kick that member
//   CorpItem     a corps row ("UI/Corps/CorpItem"); joining tips and asks

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/corps/CorpsMember.h"
#include "frontend/windows/WindowBase.h"

class CorpsManager;

class CorpsManager final : public WindowBase {
public:
    static constexpr const char* c_WindowName = "CorpsUI";
    static constexpr int corpsCountPerPage = 6;
    static constexpr const char* titleCorpsList = "TitleAllCorps";
    static constexpr const char* titleMyCorps = "TitleMyCorps";
    static constexpr const char* titleCorpsContribution = "TitleCorpsContribution";
    static constexpr const char* viewCorpsList = "ViewAllCorps";
    static constexpr const char* viewMyCorpsEmpty = "ViewMyCorpsEmpty";
    static constexpr const char* viewMyCorps = "ViewMyCorps";
    static constexpr const char* viewCorpsContribution = "ViewCorpsContribution";
    static constexpr const char* viewClaimer = "ViewClaimer";

    enum CorpsPanelType : int { NONE = 0, ALLCORPS = 1, MYCORPS = 2, MANAGEMENT = 3, CONTRIBUTION = 4, CLAIMER = 5 };

    CorpsManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    CorpsManager(const CorpsManager& other)
        : WindowBase(other)
    { }

    void OnClickPrePage();
    void OnClickNextPage();
    void CloseCorpsUI();
    void TypeCorpsName();
    void DissloveCorps();
    void QuitCorps();
    void ShowClaimerUI();
    void ShowMyCorps();
    void OnTitleClick(Engine::GameObject& clicked);
    void HandleSyncCorpsList(std::int32_t total, const std::vector<CorpsBrief>& list);
    void HandleSyncMyCorpsInfo(const CorpsInfo& info);
    void opResult(const CorpsOpResult& notice);
    void UnSubscribe();

    int CurrentPanel() const { return currentPanel; }
    int PageNumber() const { return corpsPageNumber; }
    std::size_t CorpsRowCount() const { return corpsDic.size(); }
    std::size_t MemberRowCount() const { return myCorpsMem.size(); }
    // The name of the corps a row of this window shows; none without one.
    std::optional<std::string> getCorpsName(std::uint64_t guid) const;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;
    void OnUnsubscribe() override;

private:
    void SubscribeAll();
    // The waiting hint over the own corps' query.
    void WaitForCorpsInfo(bool waiting);
    void ShowView(const char* view);
    void ShowCorpsList();
    void ShowCorpsContribution();
    void SyncCorpsList();
    void ClearItem();
    void AddCorpsRow(const CorpsBrief& brief);
    void AddMemberRow(const CorpsMemberInfo& member);
    void Reposition(const char* gridPath);
    void OpenVerification(int openType, const CorpsMemberInfo* member);
    std::string ClaimerName(std::uint64_t guid);
    friend class CorpsMember;

    int currentPanel = NONE;
    int corpsPageNumber = 0;
    int currentCorpsSeq = 1;
    // The total of corps the last list gave; none before one arrived.
    std::optional<int> m_TotalCorps;
    std::optional<CorpsInfo> m_corpsInfo;
    LegionTitle myTitle{};
    bool m_Subscribed = false;
    bool m_StartOnFrame = false;
    bool m_WaitingCorpsInfo = false;
    std::map<int, Engine::ObjectRef<Engine::GameObject>> corpsDic;
    std::map<int, std::pair<Engine::ObjectRef<Engine::GameObject>, CorpsMemberInfo>> myCorpsMem;
};
