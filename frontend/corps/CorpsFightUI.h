#pragma once
// The corps battle window "CorpsFight".  At each showing it subscribes the
// battle's three results and asks for the battle information; hidden, it
// lets them go.  By the battle state it shows the main panel (season score
// and rank, the state text, the sign-up button, the rewards of one match)
// or the versus panel (both corps and the countdown to the start).  The
// room panel shows the corps' six rooms with their fill and result.  Its
// close button hides it.
// Corps names are escaped.  Rooms and reward slots are filled as far as
// both the list and the template reach, with one log line for a short
// list.  Main thread.
//
// Its three side panels, opened and closed by six buttons: the season
// ranking (rows made from "UI/Corps/NewCorpsWarRankItem", made afresh at
// each opening and destroyed when its closing tween ends), the season
// rewards by rank (fixed rows filled in place) and the last battle room by
// room (the own corps left, the opponent right).
//
// NewCorpsRoomItem is one entry of the room panel: its toggle records the
// room the player picked.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UIToggle.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class CorpsFightUI final : public WindowBase {
public:
    static constexpr const char* c_WindowName = "CorpsFight";
    static constexpr int c_Rooms = 6;
    static constexpr int c_RewardSlots = 4;
    static constexpr int c_SignedUpText = 5206;
    static constexpr int c_WonText = 5209;
    static constexpr int c_LostText = 5210;
    static constexpr int c_DrawnText = 5211;

    // The labels and sprite of one corps on the versus panel.
    struct CorpsSide {
        Ui::WidgetRef<Ui::UILabel> Name;
        Ui::WidgetRef<Ui::UILabel> FightScore;
        Ui::WidgetRef<Ui::UILabel> SeasonScore;
        Ui::WidgetRef<Ui::UILabel> Rank;
        Ui::WidgetRef<Ui::UISprite> Icon;
    };

    CorpsFightUI();
    CorpsFightUI(const CorpsFightUI& other);

    std::span<const WidgetPath> WidgetPaths() const override;

    void OnSingUpClick();
    void OnSelectBattleRoom();
    void OnEnterBattleRoom() { }
    void CloseBattleRoom();
    void OnCloseClick();
    void HandleSignUpResult(std::int32_t result);
    void HandleRequestBattleRoomResult(const std::vector<CorpsBattleRoomInfo>& rooms);
    void HandleRequestCorpsBattleInfo(std::int32_t state, const std::string& preBattleCorpsName,
                                      std::int32_t preBattleResult, const CorpsBattleRankInfo& vsCorps,
                                      const CorpsBattleRankInfo& myCorps,
                                      const std::vector<CorpsBattleRankInfo>& rankList, std::int32_t remainSeconds);
    // Fills slots with the items as far as both reach; unequal or empty lists fill nothing.
    void SetNewItems(const std::vector<int>& items, const std::vector<int>& counts,
                     std::span<Ui::WidgetRef<Engine::Transform>> slots);

    std::int32_t BattleState() const { return m_battleState; }
    float RemainTime() const { return m_remainTime; }
    std::int32_t RoomIndex() const { return m_RoomIndex; }
    void SetRoomIndex(std::int32_t room) { m_RoomIndex = room; }
    const std::vector<CorpsBattleRankInfo>& RankList() const { return m_rankList; }
    std::int32_t PreBattleResult() const { return m_preBattleResult; }
    const std::string& PreBattleCorpsName() const { return m_preBattleCorpsName; }

    // The side panels.
    enum Button : int { OpenRanking = 0, OpenLastResult, OpenAward, CloseRanking, CloseLastResult, CloseAward };
    static constexpr int c_Buttons = 6;
    static constexpr int c_AwardRows = 3;
    static constexpr const char* c_WinSprite = "zdsl";
    static constexpr const char* c_LoseSprite = "shib";
    void OnButtonsClick(Engine::GameObject* clicked);
    void ShowRankingInfo();
    void ShowLastBattleResult();
    void ShowAwardRankingInfo();
    void HideRankingInfo();
    void HideAwardRankingInfo();
    static int getLastBattleScore(std::int32_t result, int bit) { return (result >> bit) & 1; }

    // Formats a remaining time as h:mm:ss, truncated to whole seconds.
    static std::string FormatTime(float seconds);

    Ui::WidgetRef<Engine::Transform> mainPanel;
    Ui::WidgetRef<Engine::Transform> vsPanel;
    Ui::WidgetRef<Ui::UILabel> seasonScoreLabel;
    Ui::WidgetRef<Ui::UILabel> rankNumLabel;
    Ui::WidgetRef<Ui::UILabel> mainStateLabel;
    Ui::WidgetRef<Ui::UILabel> vsStateLabel;
    Ui::WidgetRef<Ui::UIButton> signUpButton;
    Ui::WidgetRef<Ui::UIButton> startButton;
    Ui::WidgetRef<Ui::UIButton> roomButton;
    Ui::WidgetRef<Ui::UIButton> closeRoomButton;
    Ui::WidgetRef<Ui::UIButton> closeButton;
    Ui::WidgetRef<Ui::UILabel> timerLabel;
    Ui::WidgetRef<Engine::Transform> roomPanel;
    std::array<Ui::WidgetRef<Engine::Transform>, c_RewardSlots> joinRewards;
    std::array<Ui::WidgetRef<Engine::Transform>, c_RewardSlots> winRewards;
    std::array<Ui::WidgetRef<Engine::Transform>, c_Rooms> rooms;
    std::array<Ui::WidgetRef<Ui::UILabel>, c_Rooms> roomCapacity;
    CorpsSide mine;
    CorpsSide enemy;

    std::array<Ui::WidgetRef<Ui::UIButton>, c_Buttons> Buttons;
    Ui::WidgetRef<Engine::Transform> rankingInfo;
    Ui::WidgetRef<Ui::TweenPosition> RankingInfoPos;
    Ui::WidgetRef<Engine::Transform> RankTable;
    Ui::WidgetRef<Engine::Transform> awardRankingInfo;
    Ui::WidgetRef<Ui::TweenPosition> AwardRankingInfoPos;
    Ui::WidgetRef<Engine::Transform> AwardTable;
    std::array<Ui::WidgetRef<Engine::Transform>, c_AwardRows> m_AwardRankItemList;
    Ui::WidgetRef<Engine::Transform> LastFightInfoGo;
    Ui::WidgetRef<Ui::UILabel> lastLeftCorpsName;
    Ui::WidgetRef<Ui::UILabel> lastRightCorpsName;
    std::array<Ui::WidgetRef<Ui::UILabel>, c_Rooms> LastBattleLeftCorpsScoreLable;
    std::array<Ui::WidgetRef<Ui::UILabel>, c_Rooms> LastBattleRightCorpsScoreLabel;
    Ui::WidgetRef<Ui::UILabel> lastLeftTotal;
    Ui::WidgetRef<Ui::UILabel> lastRightTotal;
    Ui::WidgetRef<Ui::UISprite> lastLeftResult;
    Ui::WidgetRef<Ui::UISprite> lastRightResult;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;

private:
    void FillRewardPreview();
    void ShowMainPanel();
    void ShowVsPanel();
    void FillSide(CorpsSide& side, const CorpsBattleRankInfo& info);
    void CheckRemainTime();
    void SetButtonEnabled(Ui::WidgetRef<Ui::UIButton>& button, bool enabled);
    void SetLabel(Ui::WidgetRef<Ui::UILabel>& label, const std::string& text);
    void ClearRankRows();
    void BindPanelPaths();

    std::int32_t m_battleState = 0;
    std::string m_preBattleCorpsName;
    std::int32_t m_preBattleResult = 0;
    CorpsBattleRankInfo m_currentVsCorpsInfo;
    CorpsBattleRankInfo m_myCorpsInfo;
    std::vector<CorpsBattleRankInfo> m_rankList;
    float m_remainTime = -1.0f;
    std::int32_t m_RoomIndex = -1;
    // The whole second the timer shows, so a frame writes only a change.
    std::int64_t m_TimerSecond = -1;
    bool m_AskOnFrame = false;
    // The finish callbacks of the closing tweens, while added.
    Ui::CallbackList::Id m_HideRankingId = Ui::CallbackList::kNone;
    Ui::CallbackList::Id m_HideAwardId = Ui::CallbackList::kNone;
};
