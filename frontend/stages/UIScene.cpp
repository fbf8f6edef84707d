/*
 * Shows one stage as a node with number, lock, stars and a pulsing highlight, and opens the
 * stage's introduction on a click. InitScene binds the widgets, stores id, grade and sub type and
 * then draws the node; it can run again to refill it. OnClick sends the three stored values on.
 * The tween and the effect are held by object references, which are tested before use.
 */
#include "frontend/stages/UIScene.h"

#include <optional>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/TweenScale.h"
#include "Platform/Ui/UIButton.h"
#include "frontend/stages/UISceneSelect.h"
#include "frontend/toolkitui/UIManager.h"

std::span<const WidgetPath> UIScene::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&UIScene::lblName>("Label", WidgetNeed::Optional, "lblName"),
        Widget<&UIScene::spLock>("Lock", WidgetNeed::Optional, "spLock"),
    };
    return s_Widgets;
}

void UIScene::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("TweenDuration", TweenDuration);
}

void UIScene::OnInit()
{
    Subscribe(GfxTopics::GuanqiaUnlockEffect, [this] { ClearEffect(); });
}

void UIScene::InitScene(int sceneId, bool isLock, SubSceneType subType, int grade)
{
    // The page fills its nodes before they are first shown: the table's
    // paths stand until the template authors others.
    for (const WidgetPath& row : WidgetPaths())
        row.Bind(*this, GetTransform(), row.Path, true);
    // InitScene can run many times, but the handler must be added once or a click would act
    // repeatedly. The flag is set only when a button was found, so a later call tries again.
    if (!m_ClickBound) {
        if (Ui::UIButton* button = GetGameObject().GetComponent<Ui::UIButton>()) {
            button->onClick.Add([this] { Guarded("OnClick", [this] { OnClick(); }); });
            m_ClickBound = true;
        }
    }
    // An empty slot hides its node. The steps below still run, so the node does not keep an
    // earlier stage's id.
    if (sceneId == -1)
        GetGameObject().SetActive(false);
    else if (!GetGameObject().ActiveSelf())
        GetGameObject().SetActive(true);
    // Must be stored before InitStarArr, which looks up the stars by m_SceneId.
    m_SceneId = sceneId;
    m_SceneGrade = grade;
    m_SubType = subType;
    InitStarArr();
    LockScene(isLock);
    // The label shows m_Order plus one, so order 0 reads "1". Without a row the label keeps its
    // text.
    if (const Data_SceneConfig* row = SceneConfigProvider::Instance().GetSceneConfigById(sceneId))
        SetSceneName(std::to_string(row->m_Order + 1));
}

void UIScene::InitStarArr()
{
    for (int k = 0; k < c_StarCount; ++k) {
        // The children count from 1: k = 0 finds "star1". A missing one leaves an empty reference,
        // which the second loop skips.
        Engine::Transform* star = GetTransform().Find("star" + std::to_string(k + 1));
        starArr[k] = Engine::ObjectRef<Engine::GameObject>(star ? &star->GetGameObject() : nullptr);
    }
    std::optional<std::vector<bool>> stars;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { stars = role.Progress().GetSceneGrade(m_SceneId); });
    for (int k = 0; k < c_StarCount; ++k) {
        Engine::GameObject* star = starArr[k].Get();
        if (!star)
            continue;
        star->SetActive(true);
        if (Ui::UISprite* sprite = star->GetComponent<Ui::UISprite>()) {
            // The size is tested before indexing. With {true, false}, k = 0 is earned, while k = 1
            // and anything past the end are not; without a role none is.
            const bool earned = stars && stars->size() > static_cast<std::size_t>(k) && (*stars)[k];
            sprite->SetSpriteName(earned ? c_StarEarned : c_StarNotEarned);
        }
    }
}

void UIScene::LockScene(bool isLock)
{
    Ui::UISprite* lock = spLock.Resolve(*this);
    if (!lock)
        return;
    lock->GetGameObject().SetActive(isLock);
    if (Ui::UIButton* button = GetGameObject().GetComponent<Ui::UIButton>())
        button->SetIsEnabled(!isLock);
}

void UIScene::SetSceneName(const std::string& name)
{
    if (Ui::UILabel* label = lblName.Resolve(*this))
        label->SetText(name);
}

void UIScene::HightLight()
{
    Ui::TweenScale* tween = Ui::TweenScale::Begin(GetGameObject(), TweenDuration, TweenToScale);
    if (!tween)
        return;
    // Set after Begin so that the pulse starts from TweenFromScale. PingPong keeps it swinging
    // until DelTweenOnScene.
    tween->SetFrom(TweenFromScale);
    tween->SetTo(TweenToScale);
    tween->SetStyle(Ui::TweenStyle::PingPong);
    m_Tween = Engine::ObjectRef<Ui::TweenScale>(tween);
}

void UIScene::DelTweenOnScene()
{
    if (Ui::TweenScale* tween = m_Tween.Get()) {
        // Disabled first, so the scaling stops here and does not depend on when Destroy takes
        // effect.
        tween->SetEnabled(false);
        Engine::Destroy(tween);
    }
    m_Tween = {};
}

bool UIScene::IsHighlighted() const { return m_Tween.Get() != nullptr; }

void UIScene::ClearEffect()
{
    if (Engine::GameObject* effect = effectClone.Get())
        Engine::Destroy(effect);
    effectClone = {};
}

void UIScene::OnClick()
{
    // A click while the map is moving between chapters is ignored. A node with no map among its
    // parents goes on.
    if (const UISceneSelect* map = GetGameObject().GetComponentInParent<UISceneSelect>(); map && map->IsChapterMoving())
        return;
    // The window is shown before the stage is published, so that it can be listening when the
    // values arrive.
    UIManager::Instance().ShowWindowByName("SceneIntroduce");
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeInitSceneintroduce, m_SceneId, m_SceneGrade,
                                                       m_SubType);
}
