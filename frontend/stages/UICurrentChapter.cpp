/*
 * Fills one page of stage nodes, working out slot by slot which are locked, and handles its reward
 * chests. InitChapterById compares the slots with the role's record and hands lock and grade to
 * the UIScene nodes. A static flag carries the opening from page to page, so the result depends on
 * the order in which pages are filled. Scene and Box bind the widgets before resolving one, so
 * they work on a page not yet shown. A chest click publishes a request, and HandleGetRewardResult
 * later marks the chest as opened.
 */
#include "frontend/stages/UICurrentChapter.h"

#include <iterator>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/UIEventListener.h"
#include "frontend/stages/ReviewAward.h"
#include "frontend/toolkitui/ErrorTipHelper.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// Pointers to members let the separately named fields be reached by number. The order here is the
// slot order, so swapping two entries would put stages on the wrong nodes.
constexpr Ui::WidgetRef<UIScene> UICurrentChapter::*c_Scenes[] = {
    &UICurrentChapter::scene0, &UICurrentChapter::scene1, &UICurrentChapter::scene2,
    &UICurrentChapter::scene3, &UICurrentChapter::scene4, &UICurrentChapter::scene5,
    &UICurrentChapter::scene6, &UICurrentChapter::scene7, &UICurrentChapter::scene8,
};
// Scene checks its argument against c_ScenePerChapter and not against the table, so the two sizes
// have to agree.
static_assert(std::size(c_Scenes) == UICurrentChapter::c_ScenePerChapter);

constexpr Ui::WidgetRef<Ui::UISprite> UICurrentChapter::*c_Boxes[] = {&UICurrentChapter::box0, &UICurrentChapter::box1,
                                                                      &UICurrentChapter::box2};
static_assert(std::size(c_Boxes) == UICurrentChapter::c_BoxCount);

}

std::span<const WidgetPath> UICurrentChapter::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&UICurrentChapter::scene0>("Scene0", WidgetNeed::Required, "Scene0"),
        Widget<&UICurrentChapter::scene1>("Scene1", WidgetNeed::Required, "Scene1"),
        Widget<&UICurrentChapter::scene2>("Scene2", WidgetNeed::Required, "Scene2"),
        Widget<&UICurrentChapter::scene3>("Scene3", WidgetNeed::Required, "Scene3"),
        Widget<&UICurrentChapter::scene4>("Scene4", WidgetNeed::Required, "Scene4"),
        Widget<&UICurrentChapter::scene5>("Scene5", WidgetNeed::Required, "Scene5"),
        Widget<&UICurrentChapter::scene6>("Scene6", WidgetNeed::Required, "Scene6"),
        Widget<&UICurrentChapter::scene7>("Scene7", WidgetNeed::Required, "Scene7"),
        Widget<&UICurrentChapter::scene8>("Scene8", WidgetNeed::Required, "Scene8"),
        Widget<&UICurrentChapter::box0>("Box0", WidgetNeed::Optional, "Box0"),
        Widget<&UICurrentChapter::box1>("Box1", WidgetNeed::Optional, "Box1"),
        Widget<&UICurrentChapter::box2>("Box2", WidgetNeed::Optional, "Box2"),
    };
    return s_Widgets;
}

void UICurrentChapter::BindAll()
{
    // The window's build fills a page before it is first shown.
    for (const WidgetPath& row : WidgetPaths())
        row.Bind(*this, GetTransform(), row.Path, true);
}

UIScene* UICurrentChapter::Scene(int slot)
{
    // Slots 0 to 8 are valid; -1 or 9 gives null before the table is indexed.
    if (slot < 0 || slot >= c_ScenePerChapter)
        return nullptr;
    BindAll();
    return (this->*c_Scenes[slot]).Resolve(*this);
}

Ui::UISprite* UICurrentChapter::Box(int index)
{
    if (index < 0 || index >= c_BoxCount)
        return nullptr;
    BindAll();
    return (this->*c_Boxes[index]).Resolve(*this);
}

void UICurrentChapter::OnInit()
{
    // Without a current role there is no subscription, and reward results do not reach this page.
    if (!LobbyClient::Instance().HasCurrentRole())
        return;
    Subscribe(GfxTopics::GeGetChapterRewardResult,
              [this](std::int32_t result, std::int32_t chapterID, std::int32_t boxIndex, std::int32_t subType) {
                  HandleGetRewardResult(result, chapterID, boxIndex, subType);
              });
}

bool UICurrentChapter::InitChapterById(int chapterId, const Slots* chapterInfo, SubSceneType subType,
                                       bool& isNextChapterUnlock)
{
    // Starts true and falls to false at the first real stage outside the record. With null slots
    // the method returns before m_ChapterId changes: no node is filled, and the caller gets true
    // for both results.
    isNextChapterUnlock = true;
    if (!chapterInfo)
        return true;
    m_ChapterId = chapterId;
    bool allLocked = true;
    for (int i = 0; i < c_ScenePerChapter; ++i) {
        UIScene* node = Scene(i);
        // A slot without a node is passed over, so its stage neither takes the opening nor counts
        // in the two results.
        if (!node)
            continue;
        const int id = (*chapterInfo)[i];
        bool locked = true;
        int grade = 0;
        const bool hasRole = LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            auto recorded = role.Progress().m_SceneInfo.find(id);
            if (recorded != role.Progress().m_SceneInfo.end()) {
                locked = false;
                grade = recorded->second;
                return;
            }
            // An id of -1 is an empty slot and does not make the chapter incomplete, yet it can
            // take the opening below. With slots 0 to 6 recorded and 7 and 8 empty, slot 7 sets
            // the flag and slot 8 clears it again, so the next page can still open a stage.
            if (id != -1)
                isNextChapterUnlock = false;
            // The first slot outside the record takes the opening. With slots 0 to 3 recorded and
            // the flag still false, slot 4 is unlocked and sets it, and slots 5 to 8 stay locked.
            if (!s_UnLockNextScene) {
                s_UnLockNextScene = true;
                locked = false;
            }
        });
        if (!hasRole) {
            locked = true;
            grade = 0;
        }
        // A chapter complete up to an empty last slot hands the opening on.
        if (i == c_ScenePerChapter - 1 && isNextChapterUnlock && id == -1)
            s_UnLockNextScene = false;
        node->InitScene(id, locked, subType, grade);
        // A single unlocked slot makes the result false for good.
        allLocked = allLocked && locked;
    }
    return allLocked;
}

void UICurrentChapter::SetStartScene(int sceneId)
{
    // The loop does not stop at a match, and an id that is not on this page changes nothing.
    for (int i = 0; i < c_ScenePerChapter; ++i)
        if (UIScene* node = Scene(i); node && node->GetSceneId() == sceneId)
            node->HightLight();
}

void UICurrentChapter::DelTweenOnScene(int sceneId)
{
    for (int i = 0; i < c_ScenePerChapter; ++i)
        if (UIScene* node = Scene(i); node && node->GetSceneId() == sceneId)
            node->DelTweenOnScene();
}

void UICurrentChapter::AddGetRewardEvent(Engine::GameObject* obj, int chapterID, int boxIndex, int sceneSubType)
{
    if (!obj)
        return;
    // The numbers are captured by value because the click comes after this call has returned.
    Ui::UIEventListener::Get(*obj)->onClick.Add([this, chapterID, boxIndex, sceneSubType](Engine::GameObject*) {
        Guarded("GetChapterReward", [&] {
            LogicSystem::PublishLogicEvent(LogicTopics::GeGetChapterReward, chapterID, boxIndex, sceneSubType);
        });
    });
}

void UICurrentChapter::AddReviewRewardEvent(Engine::GameObject* obj, int chapterID, int boxIndex, int sceneSubType)
{
    (void)chapterID;
    (void)sceneSubType;
    if (!obj)
        return;
    // Only the chest's index is carried along; chapter and sub type have no influence on what is
    // reviewed.
    Ui::UIEventListener::Get(*obj)->onClick.Add(
        [this, boxIndex](Engine::GameObject*) { Guarded("ReviewReward", [&] { ReviewReward(boxIndex); }); });
}

void UICurrentChapter::ReviewReward(int boxIndex)
{
    constexpr int c_ReviewDropId = 0;
    const Data_SceneDropOut* drop = SceneConfigProvider::Instance().GetSceneDropOutById(c_ReviewDropId);
    if (!drop) {
        LogicSystem::LogicLog("UICurrentChapter: chest {0} has no drop row {1} to review", boxIndex, c_ReviewDropId);
        return;
    }
    int heroId = 0;
    // heroId stays 0 if there is no role to read, and the items are then looked up with 0.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { heroId = role.m_HeroId; });
    const std::vector<int>* items = drop->GetRewardItemByHeroId(heroId);
    UIManager& windows = UIManager::Instance();
    Engine::GameObject* window = windows.TryGetWindowGameObject("ReviewAward");
    if (!window)
        return;
    if (auto* review = window->GetComponent<ReviewAward>()) {
        Ui::UISprite* chest = Box(boxIndex);
        // items may be null, and the counts are then passed as null too, so the window gets both
        // or neither. The chest is optional as well. The window is filled before it is shown.
        review->InitReviewAward(items, items ? &drop->m_ItemCountList : nullptr,
                                chest ? &chest->GetGameObject() : nullptr);
        windows.ShowWindowByName("ReviewAward");
    }
}

void UICurrentChapter::HandleGetRewardResult(int result, int chapterID, int boxIndex, int sceneSubType)
{
    (void)sceneSubType;
    if (result != 0) {
        ErrorTipHelper::Instance().PublishErrorTip(result);
        return;
    }
    // Other pages may hold a chest with the same index, so a result for another chapter must not
    // open this page's.
    if (chapterID != m_ChapterId)
        return;
    Ui::UISprite* chest = Box(boxIndex);
    if (!chest)
        return;
    // With its collider off, the opened chest takes no further clicks.
    if (auto* collider = chest->GetGameObject().GetComponent<Engine::BoxCollider>())
        collider->SetEnabled(false);
    chest->SetSpriteName(c_OpenedBox);
}
