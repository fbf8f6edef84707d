#pragma once
// The arena window's right-hand panel: the opponents page with its three
// cards and the partners page with one storage slot per owned partner, the
// three lineup (setting) slots that open at levels 1, 10 and 20, the total
// fighting of the lineup, and the change, confirm, refresh, rule and record
// buttons.  The window opens on the opponents page; a click on a slot there
// (or the change button) opens the partners page, where clicks move
// partners in and out of the lineup.  Main thread.
//
// The challenge-group index is one value for the program (it outlives the
// window): the refresh button sends "query_match_group" when it stands at
// 3, and the answer resets it to 0.

#include <array>
#include <cstdint>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UITable.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/pvp/UIArenaPlayer.h"
#include "frontend/pvp/UIPartnerSlot.h"

class UIPartnerPvpRightInfo final : public Engine::Component {
public:
    static constexpr int c_PartnersNumInPvp = 3;
    static constexpr int c_ArenaPlayerGroupNum = 3;
    static constexpr int c_Refresh = 3;
    // The level at which each setting slot opens, in slot order.
    static constexpr std::array<int, c_PartnersNumInPvp> UnlockLevelArr = {1, 10, 20};
    static constexpr int c_BuyRefusedText = 1119;
    static constexpr int c_ChangeText = 1110;
    static constexpr int c_BuyText = 1109;
    static constexpr const char* c_RuleWindow = "PPVPRuleIntro";
    static constexpr const char* c_RecordWindow = "Record";
    static constexpr const char* c_Paths[] = {"PartnerSlot",
                                              "AllPartners",
                                              "AllPartners/Table",
                                              "MatchPlayers",
                                              "MatchPlayers/Player0",
                                              "MatchPlayers/Player1",
                                              "MatchPlayers/Player2",
                                              "Setting/Slot0",
                                              "Setting/Slot1",
                                              "Setting/Slot2",
                                              "BtnChange",
                                              "BtnConfirm",
                                              "BtnRefresh",
                                              "BtnRefresh/Label",
                                              "BtnRefresh/BuyCount",
                                              "BuyDesc",
                                              "Cd",
                                              "TotalFighting",
                                              "BtnRule",
                                              "BtnRecord"};

    enum class Button0Type : int { Change = 0, Buy = 1 };

    UIPartnerPvpRightInfo();
    UIPartnerPvpRightInfo(const UIPartnerPvpRightInfo& other) = default;

    void RefreshAllPartners();
    void RefreshMatchPlayerInfo(bool isRefresh, bool resetIndex);
    bool PartnerPlayed(int partnerId);
    void CancelPartnerPlayed(int partnerId, UIParternSlotType slotType);
    bool CanChangePlayedPartner() const { return m_CanChangePlayedPartner; }
    // The arena standing has no source yet: both change nothing.
    void InitArenaBaseInfo() { }
    void RefreshPlayedPartner() { }
    void ResetPageStyle();
    // Locks or opens each setting slot by the role's level.
    void RefreshSlotLocks();
    void OnSlotClick(UIPartnerSlot& slot);

    void OnChangeButtonClick();
    void OnConfirmButtonClick();
    void OnRefreshPlayerClick();
    void OnRuleButtonClick();
    void OnRecordButtonClick();

    void ChangeButton0State(Button0Type btn_type);
    void CanBuyFightCount(bool enable) { m_IsCanBuyFightCount = enable; }
    void EnableChallengeButton(bool enable);

    int CalculateTotleFighting();
    std::vector<int> GetPlayedParnters();
    bool IsInPlayedParnters(int partnerId);
    UIPartnerSlot* GetPartnerSlotFromSetting(int partnerId);
    UIPartnerSlot* GetPartnerSlotFromStorage(int partnerId);
    UIPartnerSlot* TryGetPartnerItem(int index);
    UIPartnerSlot* SettingSlot(int index);
    std::size_t StorageSlotCount() const { return m_AllPartners.size(); }
    Button0Type GetButton0Type() const { return m_Button0Type; }
    // True from a request until its answer (or the window's close).
    bool AwaitingAnswer() const { return m_AwaitingAnswer; }
    void AnswerArrived() { m_AwaitingAnswer = false; }

    static int CurrentChallengeGroupIndex() { return m_CurrentChallengeGroupIndex; }
    static void SetCurrentChallengeGroupIndex(int index) { m_CurrentChallengeGroupIndex = index; }

protected:
    void OnStart() override;

private:
    void ShowTotal();
    void SetActive(Ui::WidgetRef<Engine::Transform>& group, bool active);
    void ShowConnectHint();

    Ui::WidgetRef<UIPartnerSlot> goPartnerSlot;
    Ui::WidgetRef<Ui::UITable> goPartnerSlotContainer;
    Ui::WidgetRef<Engine::Transform> goAllPartners;
    Ui::WidgetRef<Engine::Transform> goMatchPlayers;
    Ui::WidgetRef<Engine::Transform> goButtonChange;
    Ui::WidgetRef<Engine::Transform> goButtonConfirm;
    Ui::WidgetRef<Ui::UIButton> btnRefresh;
    Ui::WidgetRef<Ui::UIButton> btnRule;
    Ui::WidgetRef<Ui::UIButton> btnRecord;
    Ui::WidgetRef<Ui::UILabel> lblTotleFighting;
    Ui::WidgetRef<Ui::UILabel> lblChangeBtn;
    Ui::WidgetRef<Engine::Transform> goBuyCount;
    Ui::WidgetRef<Engine::Transform> goBuyDesc;
    Ui::WidgetRef<Engine::Transform> goCd;
    std::array<Ui::WidgetRef<UIPartnerSlot>, c_PartnersNumInPvp> partnersInPvp;
    std::array<Ui::WidgetRef<UIArenaPlayer>, c_ArenaPlayerGroupNum> arenaPlayerArr;

    std::vector<Engine::ObjectRef<UIPartnerSlot>> m_AllPartners;
    bool m_CanChangePlayedPartner = false;
    bool m_IsChallengeButtonEnable = true;
    Button0Type m_Button0Type = Button0Type::Change;
    bool m_IsCanBuyFightCount = true;
    bool m_AwaitingAnswer = false;

    static int m_CurrentChallengeGroupIndex;
};
