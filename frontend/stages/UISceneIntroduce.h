#pragma once
// The stage introduction ("SceneIntroduce"): the stage a node click names
// ("ge_init_sceneintroduce") with its title, the conditions of its three
// stars (earned ones green and underlined), its stamina cost, the
// recommended and the player's own fighting score and the sweeps the
// player's tickets allow.  The start asks the lobby for the stage
// ("ge_select_scene") under the connection hint; with less stamina than the
// cost it shows the stamina dialog (306, whose 908 button opens "TiliBuy")
// and still sends the request.  The hint goes down on
// "ge_startgame_failure" (with its tip), when the window closes (the stage's
// loading hides it) or after c_StartWaitTimeout seconds.  Main thread.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/stages/SubSceneType.h"
#include "frontend/stages/UISceneAward.h"
#include "frontend/stages/UISceneIntroduceSlot.h"
#include "frontend/windows/WindowBase.h"

class Data_SceneConfig;

class UISceneIntroduce : public WindowBase {
public:
    static constexpr const char* c_BrightStar = "da-xing-xing1";
    static constexpr const char* c_AshStar = "da-xing-xing2";
    static constexpr int maxSweepCount = 10;
    static constexpr int c_StarCount = 3;
    static constexpr float c_StartWaitTimeout = 10.0f;
    static constexpr int c_StaminaShortText = 306;
    static constexpr int c_BuyStaminaText = 908;
    static constexpr int c_CancelText = 4;
    static constexpr int c_TenSweeps = 10;

    UISceneIntroduce()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UISceneIntroduce(const UISceneIntroduce& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    int SceneId() const { return m_SceneId; }
    void SetSceneId(int sceneId) { m_SceneId = sceneId; }
    // The handler of "ge_init_sceneintroduce": presents the stage.
    void InitSceneIntroduce(int sceneId, int grade, SubSceneType subType);
    void SetName(const std::string& name);
    void SetFightingScore(int value);
    void SetRecommendFight(int value);
    void SetCostStatima(int value);
    void SetVigor();
    void ClearStar();
    void SetStarCondition(Ui::UILabel* label, const Data_SceneConfig& row, int index, int completed,
                          Ui::UISprite* star);
    // The text of star condition index of a row; none when the row lacks it.
    static bool StarConditionText(const Data_SceneConfig& row, int index, std::string& text);
    void InitWipeNum();
    // Paints the award item: the first id with the first count.
    void SetAwardItem(const std::vector<int>* items, const std::vector<int>* counts);
    // Shows "WipeoutAward" and hands it the stage and the count, which it
    // asks the lobby for.
    void SendWipeOut(int sceneId, int times);
    // The sweep buttons: once, or ten times capped at the tickets held.  A
    // sweep needs a star on the stage, a ticket, and the stamina of every
    // sweep asked for (the stamina dialog otherwise, and nothing sent).
    void OnWipeoutBtnClick();
    void OnWipeoutTenBtnClick();

    void OnChallengeBtnClick();
    void OnMatchBtnClick();
    void OnCloseBtnClick();
    void OnBackgroundButtonClick() { OnCloseBtnClick(); }

    bool IsWaitingForStart() const { return m_StartWait > 0.0f; }
    int Grade() const { return m_Grade; }

    Ui::WidgetRef<Ui::UILabel> lblTitle;
    Ui::WidgetRef<Ui::UILabel> lblFightMy;
    Ui::WidgetRef<Ui::UILabel> lblFightRecommend;
    Ui::WidgetRef<Ui::UILabel> lblCostPower;
    Ui::WidgetRef<Ui::UILabel> vigorLabel;
    Ui::WidgetRef<Ui::UILabel> wipeOutNum;
    Ui::WidgetRef<Ui::UISprite> star1, star2, star3;
    Ui::WidgetRef<Ui::UILabel> condition1, condition2, condition3;
    Ui::WidgetRef<Ui::UIButton> btnChallenge;
    Ui::WidgetRef<Ui::UIButton> btnMatch;
    Ui::WidgetRef<Ui::UIButton> btnClose;
    Ui::WidgetRef<Ui::UIButton> btnBackground;
    Ui::WidgetRef<UISceneAward> uiSceneAward;
    Ui::WidgetRef<Engine::Transform> lblAwardItem;
    Ui::WidgetRef<Ui::UILabel> lblAwardItemName;
    Ui::WidgetRef<UISceneIntroduceSlot> texAwardItem;
    Ui::WidgetRef<Ui::UIButton> wipeBtnOnce;
    Ui::WidgetRef<Ui::UIButton> wipeBtnTen;

    Ui::UISprite* StarSprite(int index);
    Ui::UILabel* ConditionLabel(int index);

protected:
    void OnInit() override;
    void OnHide() override;
    void OnFrame() override;

private:
    void ShowStaminaDialog();
    void Sweep(int wanted);
    void EndStartWait();

    int m_SceneId = -1;
    int m_Grade = 0;
    SubSceneType m_SubType = SubSceneType::TYPE_COMMON;
    float m_StartWait = 0.0f;
};
