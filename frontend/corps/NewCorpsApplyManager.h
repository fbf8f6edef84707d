#pragma once
// The applications tab of the corps base window: one row per player who
// applied to join the corps, in the lobby's order, with accept and refuse
// buttons for titles that may agree to applicants, and for titles that may
// appoint members a refuse-all button and the pair of check boxes choosing
// automatic acceptance or handling by hand.  Each showing asks for the
// applications; each answer replaces the rows, and hiding removes them.
// A switched check box sends its choice once (the answer's own flag sends
// nothing).  Nicknames are escaped.  Subscribes once for the life of its
// object.  Main thread.

#include <cstdint>
#include <span>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UIToggle.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

// One row ("UI/Corps/NewCorpsApplyList").
class NewCorpsApplyListManager : public Engine::Component {
public:
    void Init(const CorpsClaimerInfo& info, std::uint64_t corpsGuid);
    void SetJurisdiction(std::uint64_t corpsGuid);
    const CorpsClaimerInfo& ClaimerInfo() const { return claimerInfo; }

private:
    CorpsClaimerInfo claimerInfo;
};

class NewCorpsApplyManager : public WindowBase {
public:
    static constexpr const char* c_RowTemplate = "UI/Corps/NewCorpsApplyList";
    static constexpr int c_InOtherCorpsTip = 1727;
    static constexpr int c_UserInCorpsError = 110;

    NewCorpsApplyManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewCorpsApplyManager(const NewCorpsApplyManager& other)
        : WindowBase(other)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    void HandleClaimer(const CorpsInfo& info, bool automatic);
    void HandleAgreeClaimer(std::int32_t result, std::uint64_t guid);
    void HandleRefuseClaimer(std::int32_t result, std::uint64_t guid);
    void HandleRefuseAll(std::int32_t result);
    void ClearApplyList();

    const std::vector<NewCorpsApplyListManager*>& Rows() const { return applyList; }

    Ui::WidgetRef<Engine::Transform> noneApply;
    Ui::WidgetRef<Ui::UIToggle> autoCheckBox, handCheckBox;
    Ui::WidgetRef<Ui::UIButton> disagreeAllButton;
    Ui::WidgetRef<Ui::UIGrid> grid;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

private:
    void ApplyRights();
    void RemoveRow(std::uint64_t guid);
    void AutoChanged(bool automatic);

    std::vector<NewCorpsApplyListManager*> applyList;
    // While an answer sets the check boxes, their changes send nothing: an
    // answer that crossed a player's own switch would otherwise send the
    // lobby's older flag back and undo the player's choice.
    bool m_SettingBoxes = false;
    // The boxes send their choice only once an answer has set them.
    bool m_BoxesBound = false;
};
