/*
 * Slides groups of objects off the screen area and back by means of tweens already attached to
 * them. ReadFields stores paths and distances; the first Up or Down calls Prepare, which resolves
 * the paths, sets the ends of the position tweens and sorts all tweens into open, close and revert
 * lists. Up then plays the open list and runs the revert list backwards, while Down plays the
 * close list and runs the revert list forwards.
 */
#include "frontend/toolkitui/MainCityTopTween.h"

#include "Common/Foundation/ClientException.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/TweenPosition.h"

void MainCityTopTween::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("closeWaitTime", closeWaitTime);
    fields.Read("openTweenGroup", openTweenGroup);
    fields.Read("closeTweenGroup", closeTweenGroup);
    fields.Read("revertTweenGroup", revertTweenGroup);
    fields.Read("tweenUpDistance", tweenUpDistance);
    fields.Read("tweenDownDistance", tweenDownDistance);
    fields.Read("tweenLeftDistance", tweenLeftDistance);
    fields.Read("tweenRightDistance", tweenRightDistance);
    // The slots run up, down, left, right; ResolvePaths pairs them with its lists by index, so
    // both orders must change together.
    fields.Read("upGo", m_Paths[0]);
    fields.Read("downGo", m_Paths[1]);
    fields.Read("leftGo", m_Paths[2]);
    fields.Read("rightGo", m_Paths[3]);
}

void MainCityTopTween::ResolvePaths()
{
    std::vector<Engine::ObjectRef<Engine::GameObject>>* lists[] = {&upGo, &downGo, &leftGo, &rightGo};
    for (int i = 0; i < 4; ++i) {
        for (const std::string& path : m_Paths[i]) {
            Engine::Transform* found = GetTransform().Find(path);
            if (!found) {
                LogicSystem::LogicErrorLog("MainCityTopTween on {0}: no object at \"{1}\"", GetGameObject().Name(),
                                           path);
                // One bad path is logged and skipped; the remaining objects still move.
                continue;
            }
            lists[i]->emplace_back(&found->GetGameObject());
        }
        // Emptied after use, so a path is never resolved into its list twice.
        m_Paths[i].clear();
    }
}

void MainCityTopTween::Prepare()
{
    if (m_Prepared)
        return;
    // Set before the work, so a failure is not retried. A second pass would also read positions of
    // objects that may have moved, and take those for the resting place.
    m_Prepared = true;
    try {
        ResolvePaths();
        PrepareList(upGo, Direction::Up);
        PrepareList(downGo, Direction::Down);
        PrepareList(leftGo, Direction::Left);
        PrepareList(rightGo, Direction::Right);
    } catch (const std::exception& e) {
        LogicSystem::LogicLog("[Error]:Exception:{0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
    }
}

void MainCityTopTween::PrepareList(const std::vector<Engine::ObjectRef<Engine::GameObject>>& objects,
                                   Direction direction)
{
    for (const auto& ref : objects) {
        Engine::GameObject* object = ref.Get();
        if (!object)
            continue;
        for (Ui::UITweener* tween : object->GetComponents<Ui::UITweener>()) {
            const int group = tween->TweenGroup();
            if (auto* position = dynamic_cast<Ui::TweenPosition*>(tween)) {
                // Where the object stands at the first Up or Down counts as its shown place. At y
                // 100 with tweenUpDistance 50, away is y 150: the open tween runs 100 to 150, the
                // close tween 150 to 100.
                const Engine::Vector3 shown = object->GetTransform().LocalPosition();
                Engine::Vector3 away = shown;
                switch (direction) {
                case Direction::Up:
                    away.y += tweenUpDistance;
                    break;
                case Direction::Down:
                    away.y -= tweenDownDistance;
                    break;
                case Direction::Left:
                    away.x -= tweenLeftDistance;
                    break;
                case Direction::Right:
                    away.x += tweenRightDistance;
                    break;
                }
                if (group == openTweenGroup) {
                    position->SetFrom(shown);
                    position->SetTo(away);
                } else if (group == closeTweenGroup) {
                    position->SetFrom(away);
                    position->SetTo(shown);
                }
            }
            // Tweens of all kinds are filed, not just position ones. If two group numbers are
            // equal, open wins over close and close over revert; a tween in none of the groups is
            // left alone.
            if (group == openTweenGroup)
                m_OpenTweenList.emplace_back(tween);
            else if (group == closeTweenGroup)
                m_CloseTweenList.emplace_back(tween);
            else if (group == revertTweenGroup)
                m_RevertTweenList.emplace_back(tween);
        }
    }
}

void MainCityTopTween::Up()
{
    Prepare();
    for (const auto& ref : m_OpenTweenList) {
        // References go empty when a tween is destroyed, so the lists can outlive their objects.
        if (Ui::UITweener* tween = ref.Get()) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    }
    for (const auto& ref : m_RevertTweenList) {
        if (Ui::UITweener* tween = ref.Get()) {
            // Not rewound, unlike the open tweens: it plays backwards from wherever it stands.
            tween->SetEnabled(true);
            tween->PlayReverse();
        }
    }
}

void MainCityTopTween::Down()
{
    Prepare();
    for (const auto& ref : m_CloseTweenList) {
        if (Ui::UITweener* tween = ref.Get()) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    }
    for (const auto& ref : m_RevertTweenList) {
        if (Ui::UITweener* tween = ref.Get()) {
            // Up may have left this tween set to run backwards, so the direction is turned forward
            // before the rewind.
            tween->PlayForward();
            tween->ResetToBeginning();
        }
    }
}
