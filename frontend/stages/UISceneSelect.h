#pragma once
// The chapter map ("SceneSelect"): one chapter page at a time in a
// horizontally scrolling strip, each page the nine stage nodes of one
// chapter.  The strip holds chapter 1 and each following chapter whose
// predecessor is complete in the role's record; it opens on the highest
// chapter with an open stage, or at the stage another window set in
// `startChapterId` (which then pulses).  The arrows slide the strip one page
// width per click in 18 frames; the head shows the role's name, level,
// portrait, currencies and stamina, rewritten only where a value changed.
// Pages are reused by position across rebuilds; surplus ones are
// destroyed.  Main thread.
//
// Template fields: "goChapter" (the page template, "UI/Stage/ChapterPage")
// and a path per widget row.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/bag/SceneSelectTarget.h"
#include "frontend/stages/SubSceneType.h"
#include "frontend/stages/UICenterOnScene.h"
#include "frontend/stages/UICurrentChapter.h"

namespace Engine {
class GameObject;
class Transform;
}

class UISceneSelect : public SceneSelectTarget {
public:
    static constexpr int c_ScenePerChapter = UICurrentChapter::c_ScenePerChapter;
    static constexpr int C_ChapterLength = 900;
    static constexpr float c_SlideStep = 50.0f;
    static constexpr const char* c_DefaultPageTemplate = "UI/Stage/ChapterPage";
    static constexpr const char* c_CommonClosedTip = "该章节未开放，请耐心等待";

    UISceneSelect() = default;
    UISceneSelect(const UISceneSelect& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    // ---- operations of the window's controls
    void OnReturnBtnClick();
    void OnCommonBtnClick();
    void OnEliteBtnClick() { }
    void OnPairButtonClick() { }
    void OnForeSceneBtnClick();
    void OnNextSceneBtnClick();
    void OnBuyCoinClick();
    void OnBuyStamina();

    // ---- operations for the window's companions
    // Another window (the item source tips) opens the map at a stage.
    void SetStartChapterId(int sceneId) override { startChapterId = sceneId; }
    void SetCurrentChapter(int chapterIndex);
    bool IsChapterMoving() const { return m_IsChapterMoving; }
    bool CanMoveLeft() const { return m_CurrentChapterId != 1; }
    bool CanMoveRight() const { return m_CurrentChapterId != m_UnlockChapterMax; }
    void StartChapter(int sceneId);
    void StartChapterByPres() { InitChapters(SubSceneType::TYPE_COMMON); }
    void UpdateProperty(int money, int gold, int curStamina, int maxStamina);
    void InitChapters(SubSceneType subType);
    void SwitchChapterType(SubSceneType selectedType);
    void SetChapterName(int chapterId);
    void AddTweenOnScene(int chapterId, int sceneId);
    void DelTweenOnScene(int chapter, int sceneId);
    void CenterOnChild(int chapterIndex);
    // The stage slots of a chapter of a sub-type; false when none is filled.
    static bool GetChapterInfo(int chapterIndex, UICurrentChapter::Slots& chapterInfo, SubSceneType subType);

    // ---- state, for tests
    int ChapterNumber() const { return m_ChapterNumber; }
    int CurrentChapterId() const { return m_CurrentChapterId; }
    int UnlockChapterMax() const { return m_UnlockChapterMax; }
    int TweenChapter() const { return m_TweenChapter; }
    int TweenScene() const { return m_TweenScene; }
    bool IsSliding() const { return m_Delta.x != 0.0f; }
    const std::vector<Engine::ObjectRef<UICurrentChapter>>& ChapterList() const { return m_ChapterList; }
    Engine::Transform* Grid();

    int startChapterId = -1;
    std::string goChapter = c_DefaultPageTemplate;

    Ui::WidgetRef<Ui::UILabel> lblName;
    Ui::WidgetRef<Ui::UILabel> lblStamina;
    Ui::WidgetRef<Ui::UILabel> lblPlayerName;
    Ui::WidgetRef<Ui::UILabel> lblPlayerLevel;
    Ui::WidgetRef<Ui::UILabel> lblMoney;
    Ui::WidgetRef<Ui::UILabel> lblDiamond;
    Ui::WidgetRef<Ui::UISprite> spPortrait;
    Ui::WidgetRef<Ui::UIProgressBar> staminaBar;
    Ui::WidgetRef<UICenterOnScene> centerOnChild;
    Ui::WidgetRef<Ui::UIButton> leftButton;
    Ui::WidgetRef<Ui::UIButton> rightButton;
    Ui::WidgetRef<Ui::UIButton> btnCommon;
    Ui::WidgetRef<Ui::UIButton> btnMaster;
    Ui::WidgetRef<Ui::UIButton> btnPair;
    Ui::WidgetRef<Ui::UIButton> btnReturn;
    Ui::WidgetRef<Ui::UIButton> btnBuyCoin;
    Ui::WidgetRef<Ui::UIButton> btnBuyStamina;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnFrame() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    Engine::GameObject* AddChapter(Engine::Transform* father, int index);
    void DelChapter(Engine::Transform* father, int chapter);
    UICurrentChapter* FindPage(int chapterId);
    void SetArrow(Ui::UIButton* arrow, bool shown, bool enabled);
    void StepSlide();
    void RefreshHead();

    int m_ChapterNumber = 0;
    int m_CurrentChapterId = 1;
    SubSceneType m_SubSceneType = SubSceneType::TYPE_COMMON;
    int m_Offset = 0;
    int m_OnClickNum = 1;
    SubSceneType m_TweenSubSceneType = SubSceneType::UnKnown;
    int m_TweenChapter = -1;
    int m_TweenScene = -1;
    bool m_IsLeftClick = false;
    bool m_IsRightClick = false;
    Engine::Vector3 m_Delta;
    std::vector<Engine::ObjectRef<UICurrentChapter>> m_ChapterList;
    int m_UnlockChapterMax = 1;
    int m_UnlockCommonChapterMax = 1;
    int m_UnlockMasterChapterMax = 0;
    bool m_IsChapterMoving = false;
    bool hasCommonChapter = false;
    bool hasMasterChapter = false;
    // The head's last values: a label is rewritten only when its value changes.
    struct Head {
        int Money = -1, Gold = -1, CurStamina = -1, MaxStamina = -1;
    } m_Head;
};
