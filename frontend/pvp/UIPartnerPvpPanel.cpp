/*
 * Connects the arena service's answers and the window's own buttons to the right-hand panel, which
 * holds the opponents and the lineup. That panel shows a connect hint with its requests; the
 * answers for the standing, the match group and a purchase arrive here as gfx topics and take the
 * hint down first. A challenge result gives a tip when the start failed. Subscriptions are made
 * once at init, while each showing resets the page and refreshes locks and partners.
 */
#include "frontend/pvp/UIPartnerPvpPanel.h"

#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "frontend/pvp/Ranking.h"
#include "frontend/pvp/UIPartnerPvpRightInfo.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

std::span<const WidgetPath> UIPartnerPvpPanel::WidgetPaths() const
{
    using W = UIPartnerPvpPanel;
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::uiPartnerPvpRightInfo>("Right", R, "uiPartnerPvpRightInfo"),
        Widget<&W::btnHOF>("BtnHOF", O),
        Widget<&W::btnClose>("Close", O),
        Widget<&W::lblMyRanking>("Standing/MyRanking", O, "lblMyRanking"),
        Widget<&W::lblPvPNotice>("Standing/Notice", O, "lblPvPNotice"),
    };
    return s_Widgets;
}

void UIPartnerPvpPanel::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnHOFButtonClick", &UIPartnerPvpPanel::OnHOFButtonClick);
    methods.Add("OnCloseClick", &UIPartnerPvpPanel::OnCloseClick);
}

void UIPartnerPvpPanel::OnInit()
{
    if (UIPartnerPvpRightInfo* right = RightInfo())
        right->InitArenaBaseInfo();
    Subscribe(GfxTopics::ArenaInfoResult, [this] { HandleArenaInfoResult(); });
    Subscribe(GfxTopics::MatchGroupResult, [this] { HandleRefreshMatchGroupInfo(); });
    Subscribe(GfxTopics::BuyFightCountResult,
              [this](std::int32_t result, std::int32_t currentTime, std::int32_t curFightCount) {
                  HandleBuyFightCount(result, currentTime, curFightCount);
              });
    Subscribe(GfxTopics::StartChallengeResult, [this](std::int32_t result) { HandleStartChallengeResult(result); });
    if (Ui::UIButton* hof = btnHOF.Resolve(*this))
        hof->onClick.Add([this] { Guarded("OnHOFButtonClick", [this] { OnHOFButtonClick(); }); });
    if (Ui::UIButton* close = btnClose.Resolve(*this))
        close->onClick.Add([this] { Guarded("OnCloseClick", [this] { OnCloseClick(); }); });
}

void UIPartnerPvpPanel::OnShow()
{
    if (UIPartnerPvpRightInfo* right = RightInfo()) {
        // Resetting the page ends change mode, so a window closed in the middle of a lineup change
        // reopens on the opponents.
        right->ResetPageStyle();
        right->RefreshSlotLocks();
    }
    UpdatePanelInfo();
}

void UIPartnerPvpPanel::OnHide()
{
    // A request still unanswered leaves no connect window behind.
    if (UIPartnerPvpRightInfo* right = RightInfo(); right && right->AwaitingAnswer())
        HideConnectHint();
}

void UIPartnerPvpPanel::UpdatePanelInfo()
{
    SetSelfBaseInfo();
    if (UIPartnerPvpRightInfo* right = RightInfo())
        right->RefreshAllPartners();
}

void UIPartnerPvpPanel::HideConnectHint()
{
    // Tells the right-hand panel that the wait is over, then publishes the topic ShowConnectHint
    // uses, with false as the second value.
    if (UIPartnerPvpRightInfo* right = RightInfo())
        right->AnswerArrived();
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUiConnectHint, true, false);
}

void UIPartnerPvpPanel::ScreenTip(int textId)
{
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipAligned, Dict::Get(textId),
                                              UIScreenTipPosEnum::AlignTop, ScriptRuntime::Vector3());
}

void UIPartnerPvpPanel::HandleArenaInfoResult()
{
    HideConnectHint();
    SetSelfBaseInfo();
}

void UIPartnerPvpPanel::HandleRefreshMatchGroupInfo()
{
    HideConnectHint();
    // With resetIndex true the shared group index goes back to 0 for the new match group.
    if (UIPartnerPvpRightInfo* right = RightInfo())
        right->RefreshMatchPlayerInfo(true, true);
}

void UIPartnerPvpPanel::HandleBuyFightCount(int result, int currentTime, int curFightCount)
{
    (void)result;
    (void)currentTime;
    (void)curFightCount;
    // Each answer gets the same tip, whatever its result code or counts.
    HideConnectHint();
    ScreenTip(c_BuyAnsweredText);
}

void UIPartnerPvpPanel::HandleStartChallengeResult(int result)
{
    // 0 stays silent, -1 gives the refused text and any other code, such as 3, the failed text.
    // Unlike the other answers, this one leaves the connect hint alone.
    if (result == 0)
        return;
    ScreenTip(result == -1 ? c_ChallengeRefusedText : c_ChallengeFailedText);
}

void UIPartnerPvpPanel::OnHOFButtonClick()
{
    UIManager::Instance().ShowWindowByName(c_RankingWindow);
    // Looked up after the show call, so a window made by that call can be found. Without a window
    // or a Ranking component no page is chosen.
    Engine::GameObject* window = UIManager::Instance().GetWindowGoByName(c_RankingWindow);
    if (auto* ranking = window ? window->GetComponent<Ranking>() : nullptr)
        ranking->OpenType(Ranking::c_OpenArena);
}

void UIPartnerPvpPanel::OnCloseClick() { UIManager::Instance().HideWindowByName(c_WindowName); }
