#pragma once
// The PvE victory panel ("VictoryPanel"): "ge_victory_panel" brings a won
// stage's statistics, experience, gold and star results, and the card turn's
// "ge_ui_show_victory_panel" opens it.  It then plays by itself: the four
// statistics lines slide in 0.6 s apart with counting numbers, the award
// block slides aside, the experience bar counts up through any level-ups,
// the blocks move up (by 473 for a first completion, 271 otherwise), the
// stars are drawn and the new ones grow, and the master award (its hint and
// item for a first completion only) ends in one "ge_return_maincity".
// The presentation plays once per window object.
//
// Template fields: "goEffectStar", "goEffectInfo", "goEffectTitle" (effect
// template paths), "CurveForStar", "DurationForStar", "DeltaForStar".
// Main thread.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Platform/Engine/Animation/AnimationCurve.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Routine.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class Data_SceneConfig;

class UIVictoryPanel : public WindowBase {
public:
    static constexpr int m_MaxLevel = 60;
    static constexpr int c_InfoItemNum = 4;
    static constexpr int c_StarCount = 3;
    static constexpr int c_MaxLevelText = 309;
    static constexpr float c_FirstAwardOffset = 473.0f;
    static constexpr float c_LaterAwardOffset = 271.0f;
    static constexpr float c_MoveSeconds = 0.3f;

    UIVictoryPanel()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UIVictoryPanel(const UIVictoryPanel& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void InitVictoryPanel(int sceneId, int maxHit, int beHittTimes, int diedTimes, int time, int exp, int gold,
                          bool isFirstComplete, std::optional<std::vector<bool>> newCompleted,
                          std::optional<std::vector<bool>> oldCompleted);
    void ShowVictoryPanel();
    void ShowCombatIntoItem(int index);
    void TransLeftToRight();
    void MoveChildGameObject();
    void SetAwardVisible(bool visible);
    void SetPlayerLevel(int level);
    void SetAwardItem();
    void SetStarCondition(Ui::UILabel* label, const Data_SceneConfig* row, int index, bool completed,
                          Ui::UISprite* star);

    static int GetLevelByExp(int curExp, int addedExp);
    static int GetTotleExpByLevel(int level);
    static int GetLevelUpExpById(int level);
    // The experience the bar counts through: the role's experience is
    // expected to hold the stage's already; one below the stage's gain cannot,
    // so the lobby's award has not arrived yet and the bar counts from the
    // role's experience up by the gain.  Never below 0.
    struct ExpCount {
        int From = 0;
        int To = 0;
    };
    static ExpCount CountRange(int roleExp, int gainedExp);

    const std::array<int, c_InfoItemNum>& Values() const { return values; }
    int LinesStarted() const { return m_CountForInfo; }
    int NewStarCount() const { return m_NewStarCount; }
    bool HasReturned() const { return m_Returned; }
    bool BarDone() const { return m_BarDone; }
    int DropExp() const { return m_DropExp; }
    Ui::UISprite* Star(int index);
    Ui::UILabel* StarCondition(int index);

    Ui::WidgetRef<Engine::Transform> goItemLabel;
    Ui::WidgetRef<Engine::Transform> gridForInfo;
    Ui::WidgetRef<Engine::Transform> goForAward;
    Ui::WidgetRef<Engine::Transform> goTitle;
    Ui::WidgetRef<Engine::Transform> texAward;
    Ui::WidgetRef<Ui::UILabel> lblPlayerCurrentExp;
    Ui::WidgetRef<Ui::UILabel> lblPlayerLevel;
    Ui::WidgetRef<Ui::UILabel> lblAwardMoney;
    Ui::WidgetRef<Ui::UILabel> lblAwardExp;
    Ui::WidgetRef<Ui::UILabel> lblMasterHint;
    Ui::WidgetRef<Ui::UILabel> lblFirstComplete;
    Ui::WidgetRef<Ui::UIProgressBar> progressBar;
    Ui::WidgetRef<Ui::UISprite> star1, star2, star3;
    Ui::WidgetRef<Ui::UILabel> condition1, condition2, condition3;

    std::string goEffectStar;
    std::string goEffectInfo;
    std::string goEffectTitle;
    Engine::AnimationCurve CurveForStar;
    Engine::Vector3 ScaleOfToForStar{1.2f, 1.2f, 1.0f};
    float DurationForStar = 1.0f;
    float DeltaForStar = 0.4f;
    float m_DeltaForInfo = 0.6f;
    int OffsetV = -60;
    int TransOffsetInfoItem = 500;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    Engine::Routine SetPlayerExp(int fromExp, int toExp);
    Engine::Routine ShowStars(float delta);
    Engine::Routine ShowMasterAward();
    void OnShowInfoFinished();
    void OnMoveFinished();
    void OnShowStarFinished();
    void ShowBar(int exp, int base, int span);
    Engine::GameObject* MakeEffect(const std::string& path, const Engine::Vector3& at, bool keep);

    std::vector<Engine::ObjectRef<Engine::GameObject>> m_RunTimeEffectList;
    std::array<std::string, c_InfoItemNum> nameArr{"最高连击", "被击次数", "死亡次数", "通关时间"};
    std::array<int, c_InfoItemNum> values{};
    float m_CountDown = 0.0f;
    int m_CountForInfo = 0;
    int m_FinishedCount = 0;
    bool m_CanPlayStar = false;
    int m_NewStarCount = 0;
    int m_StarFinishedCount = 0;
    bool m_CanProgress = false;
    int m_PlayerCurrentLevel = 1;
    int m_PlayerExp = 0;
    int m_DropExp = 0;
    int m_SceneId = -1;
    bool m_IsFirstComplete = true;
    std::optional<std::vector<bool>> m_NewCompleted;
    std::optional<std::vector<bool>> m_OldCompleted;
    bool m_TitleMade = false;
    bool m_BarDone = false;
    bool m_MasterStarted = false;
    bool m_Returned = false;
};
