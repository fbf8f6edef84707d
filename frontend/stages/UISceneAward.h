#pragma once
// The award panel of the stage introduction: the first-clear award of a
// common stage (with its cleared mark), or the star rewards of a graded
// stage with the arrows, the reached marks, the pointer on the next star
// and that star's condition.  ShowAwardInfo rewrites the whole panel.
// Main thread.

#include <array>
#include <span>

#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/stages/UISceneIntroduceSlot.h"
#include "frontend/windows/WindowBase.h"

class Data_SceneConfig;

class UISceneAward : public WindowBase {
public:
    static constexpr const char* c_BrightArrow = "sheng-ji-jian-tou1";
    static constexpr const char* c_AshArrow = "sheng-ji-jian-tou2";
    static constexpr int c_StarCount = 3;

    UISceneAward()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UISceneAward(const UISceneAward& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void ShowAwardInfo(int sceneId, int subType, int grade);
    void SetAwardCondition(int grade, const Data_SceneConfig* row);

    Engine::GameObject* StarCell(int index);
    Ui::UISprite* Arrow(int index);
    Ui::UISprite* Finished(int index);

    Ui::WidgetRef<Engine::Transform> goCommonAward;
    Ui::WidgetRef<Engine::Transform> goMasterAward;
    Ui::WidgetRef<Engine::Transform> goFinished;
    Ui::WidgetRef<UISceneIntroduceSlot> commonAwardSlot;
    Ui::WidgetRef<Engine::Transform> texItem1, texItem2, texItem3;
    Ui::WidgetRef<Ui::UISprite> spArrow1, spArrow2;
    Ui::WidgetRef<Ui::UISprite> spFinished1, spFinished2, spFinished3;
    Ui::WidgetRef<Engine::Transform> goGuide;
    Ui::WidgetRef<Ui::UILabel> lblStarNum;
    Ui::WidgetRef<Ui::UILabel> lblConditionNum;
    Ui::WidgetRef<Ui::UILabel> lblAwardCondition;
    Ui::WidgetRef<Ui::UILabel> lblRecommendFighting;

    std::array<Engine::Vector3, c_StarCount> m_GuidePosArr{
        Engine::Vector3(70.0f, -132.05f, 0.0f), Engine::Vector3(197.38f, -132.0f, 0.0f),
        Engine::Vector3(328.0f, -132.0f, 0.0f)};
};
