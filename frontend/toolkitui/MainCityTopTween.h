#pragma once
// Slides the main city's bars out of view and back.  Four lists of objects
// name what moves up, down, left and right; on preparing, every position
// tween of the open group on them moves its object away by the direction's
// distance and every one of the close group brings it back, and the tweens
// of the three groups are sorted out.  `Up` plays the open tweens and the
// revert tweens backwards, `Down` the close tweens and the revert tweens
// forward from their start; tweens of other groups are left alone.  The
// positions are taken when the component starts (or at the first call), so
// the bars must stand in their shown places then.  Main thread.
//
// Template fields: "openTweenGroup" (8), "closeTweenGroup" (9),
// "revertTweenGroup" (10), "tweenUpDistance", "tweenDownDistance",
// "tweenLeftDistance", "tweenRightDistance" (200 each), "upGo", "downGo",
// "leftGo", "rightGo" (lists of paths from the object).

#include <string>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UITweener.h"

class MainCityTopTween : public Engine::Component {
public:
    // How long a caller waits after Up before it opens a window.
    float closeWaitTime = 0.3f;
    int openTweenGroup = 8;
    int closeTweenGroup = 9;
    int revertTweenGroup = 10;
    float tweenUpDistance = 200.0f;
    float tweenDownDistance = 200.0f;
    float tweenLeftDistance = 200.0f;
    float tweenRightDistance = 200.0f;
    std::vector<Engine::ObjectRef<Engine::GameObject>> upGo;
    std::vector<Engine::ObjectRef<Engine::GameObject>> downGo;
    std::vector<Engine::ObjectRef<Engine::GameObject>> leftGo;
    std::vector<Engine::ObjectRef<Engine::GameObject>> rightGo;

    // Builds the tweens' ends and the group lists; once.
    void Prepare();
    void Up();
    void Down();

    std::size_t OpenTweenCount() const { return m_OpenTweenList.size(); }
    std::size_t CloseTweenCount() const { return m_CloseTweenList.size(); }
    std::size_t RevertTweenCount() const { return m_RevertTweenList.size(); }

    void OnStart() override { Prepare(); }
    void ReadFields(Engine::FieldReader& fields) override;

private:
    enum class Direction { Up, Down, Left, Right };
    void PrepareList(const std::vector<Engine::ObjectRef<Engine::GameObject>>& objects, Direction direction);
    void ResolvePaths();

    bool m_Prepared = false;
    std::vector<std::string> m_Paths[4];
    std::vector<Engine::ObjectRef<Ui::UITweener>> m_OpenTweenList;
    std::vector<Engine::ObjectRef<Ui::UITweener>> m_CloseTweenList;
    std::vector<Engine::ObjectRef<Ui::UITweener>> m_RevertTweenList;
};
