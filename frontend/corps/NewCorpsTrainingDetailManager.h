#pragma once
// The window of one corps training challenge, "NewCorpsTrainingDetailUI":
// the final boss (portrait, three attribute values), the challenge's name,
// the attempts left, whether it is being fought, and the members' damage
// ranking, each row with the rewards of its rank in this challenge (damage
// reward key: challenge × 1000 + rank).  The ranking shows at most the
// panel's rows (5 small, 15 large; the ranking button swaps); when the
// player's own record lies beyond them, the own-rank panel shows it.  It
// asks for the details before its first frame and at each later showing;
// the challenge button asks to start the challenge.  Member names are
// escaped.  Main thread.
//
// NewCorpsTrainingRankItem is one ranking row.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UITexture.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class NewCorpsTrainingDetailManager final : public WindowBase {
public:
    static constexpr const char* c_WindowName = "NewCorpsTrainingDetailUI";
    static constexpr int smallPanelRankItemCount = 5;
    static constexpr int bigPanelRankItemCount = 15;
    static constexpr const char* c_GridPath = "Rank/RankPanel/Grid";

    NewCorpsTrainingDetailManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewCorpsTrainingDetailManager(const NewCorpsTrainingDetailManager& other)
        : WindowBase(other)
        , closeButton(other.closeButton)
        , rankDetailButton(other.rankDetailButton)
        , challengeButton(other.challengeButton)
        , bossPortrait(other.bossPortrait)
        , titleLabel(other.titleLabel)
        , hpLabel(other.hpLabel)
        , attackLabel(other.attackLabel)
        , defenseLabel(other.defenseLabel)
        , challenageCountLabel(other.challenageCountLabel)
        , isFightObj(other.isFightObj)
        , hpProgressBar(other.hpProgressBar)
        , attackProgressBar(other.attackProgressBar)
        , defenseProgressBar(other.defenseProgressBar)
        , tweens(other.tweens)
        , m_myRankPanel(other.m_myRankPanel)
        , myRankIndexLabel(other.myRankIndexLabel)
        , myRankNameLabel(other.myRankNameLabel)
        , myRankDamageLabel(other.myRankDamageLabel)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    void SetDetail(std::int32_t index);
    void OnChallengeClick();
    void OnRankDetailClick();
    void OnCloseClick();
    void HandleCorpsTrainingChallenge(std::int32_t result);
    void HandleRequestTrainingDetailInfo(std::int32_t index, std::uint64_t coolDown, std::int32_t remain,
                                         std::int32_t total, std::int32_t status,
                                         const std::vector<CorpsDamageRank>& ranks);

    std::int32_t Index() const { return m_index; }
    std::size_t RowCount() const { return rankItemDict.size(); }
    const std::optional<CorpsDamageRank>& MyRankData() const { return m_myRankData; }

    Ui::WidgetRef<Ui::UIButton> closeButton;
    Ui::WidgetRef<Ui::UIButton> rankDetailButton;
    Ui::WidgetRef<Ui::UIButton> challengeButton;
    Ui::WidgetRef<Ui::UITexture> bossPortrait;
    Ui::WidgetRef<Ui::UILabel> titleLabel;
    Ui::WidgetRef<Ui::UILabel> hpLabel;
    Ui::WidgetRef<Ui::UILabel> attackLabel;
    Ui::WidgetRef<Ui::UILabel> defenseLabel;
    Ui::WidgetRef<Ui::UILabel> challenageCountLabel;
    Ui::WidgetRef<Engine::Transform> isFightObj;
    Ui::WidgetRef<Ui::UIProgressBar> hpProgressBar;
    Ui::WidgetRef<Ui::UIProgressBar> attackProgressBar;
    Ui::WidgetRef<Ui::UIProgressBar> defenseProgressBar;
    Ui::WidgetRef<Ui::TweenPosition> tweens;
    Ui::WidgetRef<Engine::Transform> m_myRankPanel;
    Ui::WidgetRef<Ui::UILabel> myRankIndexLabel;
    Ui::WidgetRef<Ui::UILabel> myRankNameLabel;
    Ui::WidgetRef<Ui::UILabel> myRankDamageLabel;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;

private:
    void RefreshRankList(int count);
    void ClearRows();

    std::int32_t m_index = 0;
    std::vector<CorpsDamageRank> m_rankList;
    std::map<int, Engine::ObjectRef<Engine::GameObject>> rankItemDict;
    bool isTweenForward = true;
    int m_PanelCount = smallPanelRankItemCount;
    std::optional<CorpsDamageRank> m_myRankData;
    bool m_AskOnFrame = false;
};
