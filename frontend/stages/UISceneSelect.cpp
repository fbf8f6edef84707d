/*
 * Builds the strip of chapter pages from the scene table and moves it to follow the player's
 * choices. OnShow reads the role and then goes through StartChapter or directly to InitChapters,
 * which fills pages in chapter order, centres one and trims the rest. The arrow handlers only
 * change the chapter number and set m_Delta; StepSlide does the movement, one step per frame.
 * Positions are relative, so m_CurrentChapterId must match where the strip stands before
 * CenterOnChild shifts it. The tween fields remember the highlighted stage so that it can be
 * restored when the sub-type is switched away and back.
 */
#include "frontend/stages/UISceneSelect.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

namespace {

constexpr int c_SinglePVE = static_cast<int>(SceneTypeEnum::TYPE_PVE);

}

std::span<const WidgetPath> UISceneSelect::WidgetPaths() const
{
    // Only the strip itself is required. The other widgets may be absent from a template, which is
    // why each use tests the result of Resolve before touching it.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&UISceneSelect::lblName>("ChapterName", WidgetNeed::Optional, "lblName"),
        Widget<&UISceneSelect::lblStamina>("Head/Stamina", WidgetNeed::Optional, "lblStamina"),
        Widget<&UISceneSelect::lblPlayerName>("Head/PlayerName", WidgetNeed::Optional, "lblPlayerName"),
        Widget<&UISceneSelect::lblPlayerLevel>("Head/PlayerLevel", WidgetNeed::Optional, "lblPlayerLevel"),
        Widget<&UISceneSelect::lblMoney>("Head/Money", WidgetNeed::Optional, "lblMoney"),
        Widget<&UISceneSelect::lblDiamond>("Head/Diamond", WidgetNeed::Optional, "lblDiamond"),
        Widget<&UISceneSelect::spPortrait>("Head/Portrait", WidgetNeed::Optional, "spPortrait"),
        Widget<&UISceneSelect::staminaBar>("Head/StaminaBar", WidgetNeed::Optional, "staminaBar"),
        Widget<&UISceneSelect::btnBuyCoin>("Head/BuyCoin", WidgetNeed::Optional, "btnBuyCoin"),
        Widget<&UISceneSelect::btnBuyStamina>("Head/BuyStamina", WidgetNeed::Optional, "btnBuyStamina"),
        Widget<&UISceneSelect::centerOnChild>("Strip/Grid", WidgetNeed::Required, "centerOnChild"),
        Widget<&UISceneSelect::leftButton>("Left", WidgetNeed::Optional, "leftButton"),
        Widget<&UISceneSelect::rightButton>("Right", WidgetNeed::Optional, "rightButton"),
        Widget<&UISceneSelect::btnCommon>("Tabs/Common", WidgetNeed::Optional, "btnCommon"),
        Widget<&UISceneSelect::btnMaster>("Tabs/Master", WidgetNeed::Optional, "btnMaster"),
        Widget<&UISceneSelect::btnPair>("Tabs/Pair", WidgetNeed::Optional, "btnPair"),
        Widget<&UISceneSelect::btnReturn>("Return", WidgetNeed::Optional, "btnReturn"),
    };
    return s_Widgets;
}

void UISceneSelect::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("goChapter", goChapter);
    fields.Read("startChapterId", startChapterId);
}

void UISceneSelect::OnInit()
{
    using Action = void (UISceneSelect::*)();
    // Each row ties a button member to its handler and to the name passed to Guarded, so a new
    // button needs only one more row here.
    const struct {
        Ui::WidgetRef<Ui::UIButton> UISceneSelect::*Button;
        const char* Site;
        Action Click;
    } bindings[] = {
        {&UISceneSelect::btnReturn, "OnReturnBtnClick", &UISceneSelect::OnReturnBtnClick},
        {&UISceneSelect::btnCommon, "OnCommonBtnClick", &UISceneSelect::OnCommonBtnClick},
        {&UISceneSelect::btnMaster, "OnEliteBtnClick", &UISceneSelect::OnEliteBtnClick},
        {&UISceneSelect::btnPair, "OnPairButtonClick", &UISceneSelect::OnPairButtonClick},
        {&UISceneSelect::leftButton, "OnForeSceneBtnClick", &UISceneSelect::OnForeSceneBtnClick},
        {&UISceneSelect::rightButton, "OnNextSceneBtnClick", &UISceneSelect::OnNextSceneBtnClick},
        {&UISceneSelect::btnBuyCoin, "OnBuyCoinClick", &UISceneSelect::OnBuyCoinClick},
        {&UISceneSelect::btnBuyStamina, "OnBuyStamina", &UISceneSelect::OnBuyStamina},
    };
    // A button missing from the template resolves to null and is skipped. Site and Click are
    // copied into the lambda because the bindings array is gone once OnInit returns.
    for (const auto& binding : bindings)
        if (Ui::UIButton* button = (this->*binding.Button).Resolve(*this))
            button->onClick.Add([this, site = binding.Site, click = binding.Click] {
                Guarded(site, [this, click] { (this->*click)(); });
            });
}

// ---- showing and building

void UISceneSelect::OnShow()
{
    m_IsChapterMoving = false;
    int cityScene = 0;
    int heroId = 0;
    // The city and hero ids are copied out because the table lookups below run after the callback
    // has ended. The nickname is escaped so that markup characters in it show as plain text.
    const bool hasRole = LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        cityScene = role.m_CitySceneId;
        heroId = role.m_HeroId;
        if (Ui::UILabel* label = lblDiamond.Resolve(*this))
            label->SetText(std::to_string(role.m_Gold));
        if (Ui::UILabel* label = lblMoney.Resolve(*this))
            label->SetText(std::to_string(role.m_Money));
        if (Ui::UILabel* label = lblPlayerLevel.Resolve(*this))
            label->SetText(std::to_string(role.m_Level));
        if (Ui::UILabel* label = lblPlayerName.Resolve(*this))
            label->SetText(Ui::Markup::Escape(role.m_Nickname));
    });
    // Without a role there is no record to open stages from.
    if (!hasRole)
        return;
    // Resetting the cache to -1 makes the next RefreshHead treat the values as changed. The
    // stamina text and bar rely on this, since they are not written during OnShow.
    m_Head = {};
    const Data_PlayerConfig* hero = PlayerConfigProvider::Instance().GetPlayerConfigById(heroId);
    if (Ui::UISprite* portrait = spPortrait.Resolve(*this); portrait && hero)
        portrait->SetSpriteName(hero->m_Portrait);

    hasCommonChapter = false;
    hasMasterChapter = false;
    for (const auto& entry : SceneConfigProvider::Instance().GetAllSceneConfig()) {
        const Data_SceneConfig& row = *entry.Value;
        if (row.m_Type != c_SinglePVE || row.m_RelatedMainCity != cityScene)
            continue;
        hasMasterChapter = true;
        if (row.m_SubType == static_cast<int>(SubSceneType::TYPE_COMMON))
            hasCommonChapter = true;
    }
    // A requested stage is used once: the id goes back to 0, so the next showing takes the normal
    // path below unless a new id is set.
    if (startChapterId >= 1) {
        StartChapter(startChapterId);
        startChapterId = 0;
        return;
    }
    if (!hasMasterChapter)
        m_SubSceneType = SubSceneType::TYPE_COMMON;
    InitChapters(m_SubSceneType);
}

// Writes each matching stage id at the index given by the row's order, so order 0 is the first
// node. Slots without a row keep their old content, so the caller must fill the array with -1
// first. If two rows share an order, the later one in the table wins.
bool UISceneSelect::GetChapterInfo(int chapterIndex, UICurrentChapter::Slots& chapterInfo, SubSceneType subType)
{
    bool filled = false;
    for (const auto& entry : SceneConfigProvider::Instance().GetAllSceneConfig()) {
        const Data_SceneConfig& row = *entry.Value;
        if (row.m_Type != c_SinglePVE || row.m_SubType != static_cast<int>(subType) || row.m_Chapter != chapterIndex)
            continue;
        // The order comes from table data and is used as an array index, so values outside 0 to
        // c_ScenePerChapter - 1 are skipped.
        if (row.m_Order < 0 || row.m_Order >= c_ScenePerChapter)
            continue;
        chapterInfo[static_cast<std::size_t>(row.m_Order)] = row.m_Id;
        filled = true;
    }
    return filled;
}

Engine::Transform* UISceneSelect::Grid()
{
    UICenterOnScene* center = centerOnChild.Resolve(*this);
    return center ? &center->GetTransform() : nullptr;
}

// Rebuilds the strip for one sub-type. Chapters are numbered from 1 while child positions start at
// 0, hence the chapter - 1 passed to AddChapter. The loop ends when nextOpen turns false or a
// chapter has no stages, and chapter is then one past the last page built. With three pages built
// it ends at 4, DelChapter keeps 3 children and m_ChapterNumber becomes 3.
void UISceneSelect::InitChapters(SubSceneType subType)
{
    m_ChapterList.clear();
    m_SubSceneType = subType;
    if (Ui::UIButton* common = btnCommon.Resolve(*this))
        if (Engine::Transform* selected = common->GetTransform().Find("selected"))
            selected->GetGameObject().SetActive(subType == SubSceneType::TYPE_COMMON);
    UICurrentChapter::ResetUnlockNext();
    Engine::Transform* grid = Grid();
    Ui::UIGrid* layout = grid ? grid->GetGameObject().GetComponent<Ui::UIGrid>() : nullptr;
    // Without a grid layout or page template the method stops with an empty page list, so FindPage
    // returns null until a later build succeeds.
    if (!layout || goChapter.empty())
        return;

    UICurrentChapter::Slots slots;
    slots.fill(-1);
    bool nextOpen = true;
    int chapter = 1;
    int best = -1;
    if (GetChapterInfo(1, slots, subType)) {
        do {
            Engine::GameObject* pageObject = AddChapter(grid, chapter - 1);
            if (!pageObject) {
                // The build fails here: nothing is centred or removed.
                LogicSystem::LogicErrorLog("UISceneSelect: no chapter page from \"{0}\"", goChapter);
                return;
            }
            if (UICurrentChapter* page = pageObject->GetComponent<UICurrentChapter>()) {
                const bool allLocked = page->InitChapterById(chapter, &slots, subType, nextOpen);
                m_ChapterList.emplace_back(page);
                // Tracks the highest chapter that is not entirely locked; this is the page centred
                // after the loop. It stays at -1 if every page built is locked.
                if (chapter > best && !allLocked)
                    best = chapter;
            }
            m_UnlockChapterMax = best;
            if (m_SubSceneType != SubSceneType::TYPE_COMMON)
                m_UnlockMasterChapterMax = best;
            else
                m_UnlockCommonChapterMax = best;
            // Clears the ids of the chapter just built. Otherwise a following chapter with fewer
            // stages would inherit some of them, because GetChapterInfo writes only the slots it
            // has rows for.
            slots.fill(-1);
            layout->Reposition();
            ++chapter;
        } while (nextOpen && GetChapterInfo(chapter, slots, subType));
    }
    CenterOnChild(best);
    DelChapter(grid, chapter);
    m_ChapterNumber = chapter - 1;
}

// Returns the page at a position, reusing the existing child if there is one and otherwise
// instantiating the template under the strip. Null means a bad argument, a missing child or a
// template that could not be loaded or instantiated, and the caller must check for it.
Engine::GameObject* UISceneSelect::AddChapter(Engine::Transform* father, int index)
{
    if (!father || index < 0)
        return nullptr;
    if (index < father->ChildCount()) {
        Engine::Transform* child = father->GetChild(index);
        return child ? &child->GetGameObject() : nullptr;
    }
    auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(goChapter, true);
    return original ? Engine::Instantiate(*original, father) : nullptr;
}

// Takes the number of the first chapter that was not built, not the count to keep: 4 keeps
// children 0 to 2 and removes those from index 3 on.
void UISceneSelect::DelChapter(Engine::Transform* father, int chapter)
{
    if (!father)
        return;
    const int keep = std::max(chapter - 1, 0);
    while (father->ChildCount() > keep) {
        Engine::Transform* child = father->GetChild(keep);
        // Detaching the child first lowers ChildCount at once, so the loop ends whether or not
        // Destroy removes the object immediately.
        child->SetParent(nullptr);
        Engine::Destroy(&child->GetGameObject());
    }
}

// Jumps without animation by shifting the strip by the page difference. Going from chapter 1 to
// chapter 3 adds (1 - 3) * 900 = -1800 to x, which brings later pages into view. The old
// m_CurrentChapterId is needed for this, so it is overwritten only afterwards.
void UISceneSelect::CenterOnChild(int chapterIndex)
{
    if (Engine::Transform* grid = Grid())
        grid->SetLocalPosition(
            grid->LocalPosition() +
            Engine::Vector3(static_cast<float>((m_CurrentChapterId - chapterIndex) * C_ChapterLength), 0.0f, 0.0f));
    m_CurrentChapterId = chapterIndex;
    SetCurrentChapter(chapterIndex);
}

void UISceneSelect::SetArrow(Ui::UIButton* arrow, bool shown, bool enabled)
{
    if (!arrow)
        return;
    arrow->GetGameObject().SetActive(shown);
    arrow->SetIsEnabled(enabled);
}

void UISceneSelect::SetCurrentChapter(int chapterIndex)
{
    m_CurrentChapterId = chapterIndex;
    if (Ui::UIButton* left = leftButton.Resolve(*this))
        left->GetGameObject().SetActive(chapterIndex != 1);
    if (Ui::UIButton* right = rightButton.Resolve(*this))
        right->GetGameObject().SetActive(chapterIndex != m_UnlockChapterMax);
    SetChapterName(chapterIndex);
}

// Searches by chapter id rather than by index. The references are tested because a page object can
// be destroyed while the list still refers to it.
UICurrentChapter* UISceneSelect::FindPage(int chapterId)
{
    for (const auto& ref : m_ChapterList)
        if (UICurrentChapter* page = ref.Get(); page && page->ChapterId() == chapterId)
            return page;
    return nullptr;
}

void UISceneSelect::SetChapterName(int chapterId)
{
    UICurrentChapter* page = FindPage(chapterId);
    if (!page)
        return;
    // The chapter name is stored on the stage rows, so the first node holding a stage supplies it.
    // If no node or no row is found, the label keeps its previous text.
    for (int i = 0; i < c_ScenePerChapter; ++i) {
        UIScene* node = page->Scene(i);
        if (!node || node->GetSceneId() == -1)
            continue;
        const Data_SceneConfig* row = SceneConfigProvider::Instance().GetSceneConfigById(node->GetSceneId());
        if (!row)
            return;
        if (Ui::UILabel* label = lblName.Resolve(*this))
            label->SetText(row->m_ChapterName);
        return;
    }
}

// ---- opening at a stage, highlight, sub-types

void UISceneSelect::StartChapter(int sceneId)
{
    const Data_SceneConfig* row = SceneConfigProvider::Instance().GetSceneConfigById(sceneId);
    if (!row) {
        Engine::Console::Log("Can not get sceneconfig " + std::to_string(sceneId));
        return;
    }
    if (row->m_Type != c_SinglePVE || row->m_Chapter <= 0) {
        Engine::Console::LogError("!!!Scene type error,sceneId:" + std::to_string(sceneId));
        return;
    }
    InitChapters(SubSceneType::TYPE_COMMON);
    m_TweenSubSceneType = SubSceneType::TYPE_COMMON;
    // InitChapters has already centred its own choice, so this is a second relative shift: from
    // chapter 5 to chapter 2 it adds 2700 to x.
    CenterOnChild(row->m_Chapter);
    AddTweenOnScene(m_CurrentChapterId, sceneId);
}

void UISceneSelect::AddTweenOnScene(int chapterId, int sceneId)
{
    UICurrentChapter* page = FindPage(chapterId);
    if (!page)
        return;
    // The target is recorded only when its page exists. SwitchChapterType uses these two values to
    // restore the highlight after a rebuild.
    m_TweenChapter = chapterId;
    m_TweenScene = sceneId;
    page->SetStartScene(sceneId);
}

void UISceneSelect::DelTweenOnScene(int chapter, int sceneId)
{
    for (const auto& ref : m_ChapterList)
        if (UICurrentChapter* page = ref.Get(); page && page->ChapterId() == chapter)
            page->DelTweenOnScene(sceneId);
}

void UISceneSelect::SwitchChapterType(SubSceneType selectedType)
{
    if (Ui::UIButton* common = btnCommon.Resolve(*this))
        if (Engine::Transform* selected = common->GetTransform().Find("selected"))
            selected->GetGameObject().SetActive(selectedType == SubSceneType::TYPE_COMMON);
    // The highlight must be removed before InitChapters, which clears the list this lookup walks
    // and reuses the same page objects for the other sub-type.
    if (selectedType != m_TweenSubSceneType)
        DelTweenOnScene(m_TweenChapter, m_TweenScene);
    InitChapters(selectedType);
    if (selectedType == m_TweenSubSceneType)
        AddTweenOnScene(m_TweenChapter, m_TweenScene);
}

// ---- controls

void UISceneSelect::OnReturnBtnClick()
{
    // Removes the highlight while the target is still known, then forgets it. With the sub-type at
    // UnKnown, a later switch to the common pages does not bring the highlight back.
    DelTweenOnScene(m_TweenChapter, m_TweenScene);
    m_TweenSubSceneType = SubSceneType::UnKnown;
    m_TweenChapter = -1;
    m_TweenScene = -1;
    UIManager::Instance().HideWindowByName("SceneSelect");
}

void UISceneSelect::OnCommonBtnClick()
{
    if (!hasCommonChapter && m_SubSceneType != SubSceneType::TYPE_COMMON) {
        GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeScreenTipAligned,
                                                           std::string(c_CommonClosedTip), UIScreenTipPosEnum::AlignTop,
                                                           ScriptRuntime::Vector3());
        return;
    }
    // A rebuild shifts the strip by whole pages, so the request is ignored while a slide has the
    // strip between two pages.
    if (!IsSliding())
        SwitchChapterType(SubSceneType::TYPE_COMMON);
}

void UISceneSelect::OnForeSceneBtnClick()
{
    if (m_CurrentChapterId > 1) {
        // The chapter number changes at the click, before the strip moves, so the name and the
        // arrows already describe the destination during the slide.
        --m_CurrentChapterId;
        if (!IsSliding()) {
            m_Delta = Engine::Vector3(c_SlideStep, 0.0f, 0.0f);
            m_Offset = 0;
            m_OnClickNum = 1;
        } else {
            // A further click during a slide does not restart it; it extends the distance by one
            // more page, which StepSlide reads from m_OnClickNum.
            ++m_OnClickNum;
        }
        m_IsLeftClick = true;
        m_IsRightClick = false;
        m_IsChapterMoving = true;
        // The opposite arrow is shown but disabled until the slide ends. This keeps clicks within
        // one slide in the same direction, which m_OnClickNum relies on because it counts pages
        // without a sign.
        SetArrow(rightButton.Resolve(*this), true, false);
        SetChapterName(m_CurrentChapterId);
    }
    if (m_CurrentChapterId == 1)
        if (Ui::UIButton* left = leftButton.Resolve(*this))
            left->GetGameObject().SetActive(false);
}

void UISceneSelect::OnNextSceneBtnClick()
{
    if (m_CurrentChapterId < m_ChapterNumber) {
        ++m_CurrentChapterId;
        if (!IsSliding()) {
            // The step is negative because moving the strip left brings the next chapter into
            // view.
            m_Delta = Engine::Vector3(-c_SlideStep, 0.0f, 0.0f);
            m_Offset = 0;
            m_OnClickNum = 1;
        } else {
            ++m_OnClickNum;
        }
        m_IsLeftClick = false;
        m_IsRightClick = true;
        m_IsChapterMoving = true;
        SetArrow(leftButton.Resolve(*this), true, false);
        SetChapterName(m_CurrentChapterId);
    }
    if (m_CurrentChapterId == m_ChapterNumber)
        if (Ui::UIButton* right = rightButton.Resolve(*this))
            right->GetGameObject().SetActive(false);
}

void UISceneSelect::OnBuyCoinClick() { UIManager::Instance().ShowWindowByName("GoldBuy"); }

void UISceneSelect::OnBuyStamina() { UIManager::Instance().ShowWindowByName("TiliBuy"); }

// ---- frames

void UISceneSelect::OnFrame()
{
    RefreshHead();
    StepSlide();
}

// Moves the strip one step and counts the distance travelled as a positive number in either
// direction. One click needs 900 / 50 = 18 frames; a second click during the slide raises the
// limit to 1800, or 36 frames in total. The page length must stay a multiple of the step, or the
// strip would stop past the page.
void UISceneSelect::StepSlide()
{
    if (!IsSliding())
        return;
    if (Engine::Transform* grid = Grid())
        grid->SetLocalPosition(grid->LocalPosition() + m_Delta);
    m_Offset += static_cast<int>(c_SlideStep);
    if (m_Offset < m_OnClickNum * C_ChapterLength)
        return;
    // A zero m_Delta is what IsSliding tests, so this line ends the slide and lets the next arrow
    // click start a new one.
    m_Delta = Engine::Vector3();
    m_Offset = 0;
    m_OnClickNum = 1;
    if (m_IsRightClick)
        if (Ui::UIButton* left = leftButton.Resolve(*this))
            left->SetIsEnabled(true);
    if (m_IsLeftClick)
        if (Ui::UIButton* right = rightButton.Resolve(*this))
            right->SetIsEnabled(true);
    m_IsChapterMoving = false;
}

void UISceneSelect::RefreshHead()
{
    int money = 0, gold = 0, cur = 0, max = 0;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            money = role.m_Money;
            gold = role.m_Gold;
            cur = role.m_CurStamina;
            max = role.m_StaminaMax;
        }))
        return;
    UpdateProperty(money, gold, cur, max);
}

// The currencies print as whole numbers: a single-precision value in the
// general format shows 7 digits and an exponent from ten million up, a wrong amount.
void UISceneSelect::UpdateProperty(int money, int gold, int curStamina, int maxStamina)
{
    // Both stamina numbers are compared together because they share one label, so a change of the
    // maximum alone also rewrites it.
    if (curStamina != m_Head.CurStamina || maxStamina != m_Head.MaxStamina) {
        if (Ui::UILabel* label = lblStamina.Resolve(*this)) {
            label->SetText(std::to_string(curStamina) + "/" + std::to_string(maxStamina));
            // 0 of 0 is an empty bar, never NaN.
            if (Ui::UIProgressBar* bar = staminaBar.Resolve(*this))
                bar->SetValue(maxStamina > 0 ? static_cast<float>(curStamina) / static_cast<float>(maxStamina) : 0.0f);
        }
        m_Head.CurStamina = curStamina;
        m_Head.MaxStamina = maxStamina;
    }
    if (gold != m_Head.Gold) {
        if (Ui::UILabel* label = lblDiamond.Resolve(*this))
            label->SetText(std::to_string(gold));
        m_Head.Gold = gold;
    }
    if (money != m_Head.Money) {
        if (Ui::UILabel* label = lblMoney.Resolve(*this))
            label->SetText(std::to_string(money));
        m_Head.Money = money;
    }
}
