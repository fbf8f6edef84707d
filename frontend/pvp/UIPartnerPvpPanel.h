#pragma once
// The arena (partner PvP) window "PartnerPvp": the player's arena standing,
// the right-hand panel with the opponents and the lineup, and the button to
// the arena ranking.  It follows the arena service's answers (the standing,
// the match group, a fight-count purchase, a challenge's start): each hides
// the connect window its request showed.  The PvP entrance opens it.  Main
// thread.

#include <span>

#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/pvp/UIPartnerPvpRightInfo.h"
#include "frontend/windows/WindowBase.h"

class UIPartnerPvpPanel final : public WindowBase {
public:
    static constexpr const char* c_WindowName = "PartnerPvp";
    static constexpr const char* c_RankingWindow = "Ranking";
    static constexpr int c_BuyAnsweredText = 1114;
    static constexpr int c_ChallengeRefusedText = 1120;
    static constexpr int c_ChallengeFailedText = 1118;

    UIPartnerPvpPanel()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UIPartnerPvpPanel(const UIPartnerPvpPanel& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;
    static void DeclareMethods(Engine::MethodTable& methods);

    void UpdatePanelInfo();
    void HandleArenaInfoResult();
    void HandleRefreshMatchGroupInfo();
    void HandleBuyFightCount(int result, int currentTime, int curFightCount);
    void HandleStartChallengeResult(int result);
    void OnHOFButtonClick();
    void OnCloseClick();
    // The standing has no source yet: these change nothing.
    void SetSelfBaseInfo() { }
    void QueryMatchGroup() { }
    bool NeedQueryBaseInfo() const { return false; }

    UIPartnerPvpRightInfo* RightInfo() { return uiPartnerPvpRightInfo.Resolve(*this); }

    Ui::WidgetRef<UIPartnerPvpRightInfo> uiPartnerPvpRightInfo;
    Ui::WidgetRef<Ui::UIButton> btnHOF;
    Ui::WidgetRef<Ui::UIButton> btnClose;
    Ui::WidgetRef<Ui::UILabel> lblMyRanking;
    Ui::WidgetRef<Ui::UILabel> lblPvPNotice;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

private:
    void HideConnectHint();
    static void ScreenTip(int textId);
};
