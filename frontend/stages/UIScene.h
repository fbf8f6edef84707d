#pragma once
// One stage node of a chapter page: the stage's number within its chapter,
// three stars from the role's record, a lock, and a pulsing highlight when
// the chapter map was opened at the stage.  A click on an open node shows
// "SceneIntroduce" and publishes "ge_init_sceneintroduce" with the stage,
// its grade and its chapter line; a locked node's button is disabled, and
// no click counts while the map slides.  Main thread.
//
// Template fields: a path per widget row ("lblName", "spLock"), and the
// highlight's "TweenDuration" (0.67).  Stars are the children "star1" to
// "star3".

#include <array>
#include <span>
#include <string>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/stages/SubSceneType.h"
#include "frontend/windows/WindowBase.h"

namespace Ui {
class TweenScale;
}

class UIScene : public WindowBase {
public:
    static constexpr int c_StarCount = 3;
    static constexpr const char* c_StarEarned = "da-xing-xing1";
    static constexpr const char* c_StarNotEarned = "da-xing-xing2";

    UIScene()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UIScene(const UIScene& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void InitScene(int sceneId, bool isLock, SubSceneType subType, int grade);
    void InitStarArr();
    void LockScene(bool isLock);
    void SetSceneName(const std::string& name);
    int GetSceneId() const { return m_SceneId; }
    int SceneGrade() const { return m_SceneGrade; }
    SubSceneType SubType() const { return m_SubType; }
    // The scale highlight: 1 to 1.1 and back, over and over.
    void HightLight();
    // Drops the highlight; the node keeps the scale it has.
    void DelTweenOnScene();
    bool IsHighlighted() const;
    void ClearEffect();
    // The node's button was clicked.
    void OnClick();
    // The star object k (0 to 2), or null.
    Engine::GameObject* Star(int k) const { return k >= 0 && k < c_StarCount ? starArr[k].Get() : nullptr; }

    Ui::WidgetRef<Ui::UILabel> lblName;
    Ui::WidgetRef<Ui::UISprite> spLock;
    Engine::ObjectRef<Engine::GameObject> effectClone;
    float TweenDuration = 0.67f;
    Engine::Vector3 TweenFromScale = Engine::Vector3(1.0f, 1.0f, 1.0f);
    Engine::Vector3 TweenToScale = Engine::Vector3(1.1f, 1.1f, 1.1f);

protected:
    void OnInit() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    std::array<Engine::ObjectRef<Engine::GameObject>, c_StarCount> starArr;
    Engine::ObjectRef<Ui::TweenScale> m_Tween;
    int m_SceneId = -1;
    int m_SceneGrade = -1;
    SubSceneType m_SubType = SubSceneType::TYPE_COMMON;
    bool m_ClickBound = false;
};
