#pragma once
// One chapter page of the chapter map: nine stage nodes in slot order (the
// stage row's order) and the chapter's reward chests.  The window's build
// fills the pages in chapter order; across the whole build every recorded
// stage is open with its grade, the first slot met outside the record is
// open, and every later one is locked.  The shared flag that carries the
// "first opening" from page to page belongs to that build (ResetUnlockNext).
// Main thread.
//
// Template fields: "Scene0" to "Scene8" (paths of the nodes), "Box0" to
// "Box2" (the chests' sprites).

#include <array>
#include <cstdint>
#include <span>

#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/stages/SubSceneType.h"
#include "frontend/stages/UIScene.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class GameObject;
}

class UICurrentChapter : public WindowBase {
public:
    static constexpr int c_ScenePerChapter = 9;
    static constexpr int c_BoxCount = 3;
    static constexpr const char* c_OpenedBox = "xiang-zi-kai";
    using Slots = std::array<int, c_ScenePerChapter>;

    UICurrentChapter()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UICurrentChapter(const UICurrentChapter& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    // Fills the page; true when every node is locked.  isNextChapterUnlock
    // ends true when every stage of the page is in the role's record.
    bool InitChapterById(int chapterId, const Slots* chapterInfo, SubSceneType subType, bool& isNextChapterUnlock);
    void SetStartScene(int sceneId);
    void DelTweenOnScene(int sceneId);
    void AddGetRewardEvent(Engine::GameObject* obj, int chapterID, int boxIndex, int sceneSubType);
    // The chest's click opens the review of drop row 0's items for the
    // role's hero class ("ReviewAward"); without that row it opens nothing.
    void AddReviewRewardEvent(Engine::GameObject* obj, int chapterID, int boxIndex, int sceneSubType);
    void ReviewReward(int boxIndex);
    void HandleGetRewardResult(int result, int chapterID, int boxIndex, int sceneSubType);

    int ChapterId() const { return m_ChapterId; }
    UIScene* Scene(int slot);
    Ui::UISprite* Box(int index);

    // The build's flag: reset before each build of the map.
    static void ResetUnlockNext() { s_UnLockNextScene = false; }
    static bool UnlockNext() { return s_UnLockNextScene; }

    Ui::WidgetRef<UIScene> scene0, scene1, scene2, scene3, scene4, scene5, scene6, scene7, scene8;
    Ui::WidgetRef<Ui::UISprite> box0, box1, box2;

protected:
    void OnInit() override;

private:
    void BindAll();

    int m_ChapterId = -1;
    static inline bool s_UnLockNextScene = false;
};
