/*
 * Drives a sweep from request to closed window. SendWipeOut starts a countdown in m_AnswerWait
 * that OnFrame runs down, and an answer, a refusal or the timeout sets it back to zero. An answer
 * goes through BackWipeoutInfo into the WipeBegin routine, which calls AddItem per result while a
 * separately timed WipeComplete waits to reveal the button, title and effect. isWipeing is set
 * when the routine begins and cleared by WipeComplete, and OnclickButton does nothing while it is
 * set. itemDic owns the list's rows; golist refers only to the cells of the row built last.
 */
#include "frontend/stages/WipeoutAward.h"

#include <algorithm>

#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Animation/CurveField.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UITools.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/stages/UISceneIntroduce.h"
#include "frontend/toolkitui/ErrorTipHelper.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

constexpr const char* c_WindowName = "WipeoutAward";

// A missing child or one without a label is skipped silently, so a row template may leave out any
// of these texts.
void SetChildText(Engine::GameObject& row, const char* path, const std::string& text)
{
    if (Engine::Transform* node = row.GetTransform().Find(path))
        if (auto* label = node->GetGameObject().GetComponent<Ui::UILabel>())
            label->SetText(text);
}

std::shared_ptr<Engine::ObjectTemplate> Template(const std::string& path)
{
    return ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(path, true);
}

}

void WipeoutAward::DeclareMethods(Engine::MethodTable& methods)
{
    // InvokeLater and CancelInvoke use this same string, so renaming it here means renaming it in
    // BackWipeoutInfo and WipeBegin too.
    methods.Add("WipeComplete", &WipeoutAward::WipeComplete);
    methods.Add("OnclickButton", &WipeoutAward::OnclickButton);
}

std::span<const WidgetPath> WipeoutAward::WidgetPaths() const
{
    // Two nodes are bound twice: "Button" as the sprite to show and hide and as the clickable
    // button, "Title" as a sprite and as the transform that places the effect. Only the scroll
    // view and grid are required; uses of the others check for null.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&WipeoutAward::button>("Button", WidgetNeed::Optional, "button"),
        Widget<&WipeoutAward::btnConfirm>("Button", WidgetNeed::Optional, "btnConfirm"),
        Widget<&WipeoutAward::title>("Title", WidgetNeed::Optional, "title"),
        Widget<&WipeoutAward::goTitle>("Title", WidgetNeed::Optional, "goTitle"),
        Widget<&WipeoutAward::scrollView>(c_ScrollViewPath, WidgetNeed::Required, "scrollView"),
        Widget<&WipeoutAward::dragScrollview>("sp_heikuang/Drag", WidgetNeed::Optional, "dragScrollview"),
        Widget<&WipeoutAward::grid>(c_GridPath, WidgetNeed::Required, "grid"),
    };
    return s_Widgets;
}

void WipeoutAward::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("DeltaForWipeout", DeltaForWipeout);
    fields.Read("DurationForUp", DurationForUp);
    Engine::ReadCurveField(fields, "CurveForUp", CurveForUp);
    fields.Read("goEffectTitle", goEffectTitle);
    fields.Read("goTweenContainer", goTweenContainer);
    fields.Read("rowTemplate", rowTemplate);
    fields.Read("cellTemplate", cellTemplate);
}

void WipeoutAward::OnInit()
{
    Subscribe(GfxTopics::GeSyncWipeoutBackInfo,
              [this](std::int32_t money, std::int32_t exp, const std::vector<std::int32_t>& ids,
                     const std::vector<std::int32_t>& nums) { BackWipeoutInfo(money, exp, ids, nums); });
    Subscribe(GfxTopics::GeSweepStageFailed, [this](std::int32_t result) {
        // A refusal counts only while an answer is awaited, so one that arrives after the timeout
        // shows no second tip.
        if (!IsWaitingForAnswer())
            return;
        m_AnswerWait = 0.0f;
        ErrorTipHelper::Instance().PublishErrorTip(result);
        UIManager::Instance().HideWindowByName(c_WindowName);
        HideWipeTile();
    });
    if (Ui::UIButton* confirm = btnConfirm.Resolve(*this))
        confirm->onClick.Add([this] { Guarded("OnclickButton", [this] { OnclickButton(); }); });
    if (!goEffectTitle.empty()) {
        // The effect is made once, put at the title's world position and kept inactive;
        // WipeComplete and HideWipeTile then only switch it on and off.
        Engine::GameObject* effect = ResourceSystem::NewObject(goEffectTitle);
        runtimeEffect = effect;
        if (effect) {
            if (Engine::Transform* at = goTitle.Resolve(*this))
                effect->GetTransform().SetPosition(at->Position());
            effect->SetActive(false);
        }
    }
    HideWipeTile();
}

void WipeoutAward::OnUnsubscribe() { m_AnswerWait = 0.0f; }

void WipeoutAward::SendWipeOut(int sceneId, int times)
{
    // Set before publishing, so that an answer delivered during the publish call can clear it; set
    // afterwards, the countdown would run on after the answer.
    m_AnswerWait = c_AnswerTimeout;
    LogicSystem::PublishLogicEvent(LogicTopics::GeSweepStage, sceneId, times);
}

void WipeoutAward::OnFrame()
{
    if (!IsWaitingForAnswer())
        return;
    // Unscaled time keeps the timeout running at real speed when the game is slowed or paused.
    m_AnswerWait -= Engine::Time::UnscaledDeltaTime();
    if (m_AnswerWait <= 0.0f) {
        m_AnswerWait = 0.0f;
        LogicSystem::LogicLog("WipeoutAward: no sweep answer within {0} s", c_AnswerTimeout);
        CloseWithDialog();
    }
}

// Shared ending for a timeout and for an answer without any items.
void WipeoutAward::CloseWithDialog()
{
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeShowDialog, Dict::Get(c_EmptyResultText),
                                                       Dict::Get(c_OkText), std::any(), std::any(),
                                                       MyAction<std::int32_t>(), false);
    UIManager::Instance().HideWindowByName(c_WindowName);
    HideWipeTile();
}

void WipeoutAward::BackWipeoutInfo(int money, int exp, const std::vector<std::int32_t>& ids,
                                   const std::vector<std::int32_t>& nums)
{
    m_AnswerWait = 0.0f;
    // A second answer replaces the first. Both the routine and the pending WipeComplete must go,
    // or the old timer would unlock the button while the new list is still filling.
    if (m_Sequence.IsValid())
        StopRoutine(m_Sequence);
    CancelInvoke("WipeComplete");
    m_Sequence = StartRoutine(WipeBegin(DeltaForWipeout, money, exp, ids, nums));
}

// ids and nums are taken by value because the routine suspends between rows and may outlive the
// caller's vectors. money and exp are not split up: each row shows the full amounts.
Engine::Routine WipeoutAward::WipeBegin(float delta, int money, int exp, std::vector<std::int32_t> ids,
                                        std::vector<std::int32_t> nums)
{
    ClearItemDic();
    if (Ui::UIGrid* list = grid.Resolve(*this))
        list->GetTransform().SetLocalPosition(Engine::Vector3(12.0f, -c_RowHeight, 0.0f));
    isWipeing = true;
    // A nums list shorter than ids gives the remaining items a count of 0 instead of reading past
    // its end.
    auto countAt = [&nums](std::size_t i) { return i < nums.size() ? nums[i] : 0; };
    if (ids.size() == 1) {
        // A single result needs no gap between rows, so completion waits only as long as the row's
        // upward move.
        InvokeLater("WipeComplete", DurationForUp);
        Guarded("AddItem", [&] { AddItem(money, exp, ids[0], countAt(0), 0, true); });
        co_return;
    }
    if (ids.size() > 1) {
        // Dragging is off while rows arrive, so the player's scrolling does not compete with the
        // automatic move; WipeComplete turns it on again.
        if (Ui::UIDragScrollView* drag = dragScrollview.Resolve(*this))
            drag->SetEnabled(false);
        // With three items and a delta of 0.4, rows appear at about 0, 0.4 and 0.8 s and
        // completion comes at 1.2 s, one delta after the last row.
        InvokeLater("WipeComplete", DeltaForWipeout * static_cast<float>(ids.size()));
        for (std::size_t i = 0; i < ids.size(); ++i) {
            Guarded("AddItem", [&] { AddItem(money, exp, ids[i], countAt(i), static_cast<int>(i), false); });
            co_await Engine::Wait::Seconds{delta};
        }
        co_return;
    }
    CloseWithDialog();
}

void WipeoutAward::AddItem(int money, int exp, int itemId, int itemCount, int index, bool single)
{
    Ui::UIGrid* list = grid.Resolve(*this);
    const auto original = Template(rowTemplate);
    if (!list || !original) {
        LogicSystem::LogicErrorLog("WipeoutAward: no grid or row template \"{0}\"", rowTemplate);
        return;
    }
    Engine::GameObject* row = Ui::UITools::AddChild(list->GetGameObject(), *original);
    if (!row)
        return;
    itemDic.emplace_back(row);
    SetChildText(*row, "ExpAward/exp_value", std::to_string(exp));
    // When the item is itself money, its count is added to this text only: money 100 with a count
    // of 50 reads 150, while SetSomething still gets the two amounts apart.
    const bool moneyItem = itemId == QORItemIconUtils::m_Money;
    SetChildText(*row, "MoneyAward/money_value", std::to_string(moneyItem ? money + itemCount : money));
    SetChildText(*row, "TypeDescription",
                 single ? Dict::Get(c_SingleSweepText) : Dict::Format(c_SweepNumberText, index + 1));
    // The tip appears only for a row with nothing at all to show: item, count, money and
    // experience all below 1.
    if (itemCount < 1 && itemId < 1 && money < 1 && exp < 1)
        if (Engine::Transform* tip = row->GetTransform().Find("Sprite/tip"))
            tip->GetGameObject().SetActive(true);
    SetSomething(money, 0, exp, itemId, itemCount, *row);
    list->Reposition();
    if (Engine::GameObject* container = Container()) {
        // Subtracting the scroll view's own y cancels its current offset. With y at 0, the first
        // row jumps to -238 and glides to 20; rows with index 1 and 2 then move the container to
        // 238 and 476, one row height further each.
        const float y = scrollView.Resolve(*this) ? scrollView.Resolve(*this)->GetTransform().LocalPosition().y : 0.0f;
        Ui::TweenPosition* tween = nullptr;
        if (index > 0) {
            tween = Ui::TweenPosition::Begin(*container, DurationForUp,
                                             Engine::Vector3(0.0f, static_cast<float>(index) * c_RowHeight - y, 0.0f));
        } else {
            container->GetTransform().SetLocalPosition(Engine::Vector3(0.0f, -c_RowHeight - y, 0.0f));
            tween = Ui::TweenPosition::Begin(*container, DurationForUp, Engine::Vector3(0.0f, 20.0f - y, 0.0f));
        }
        // A curve without keys is not applied, which leaves the tween with its own.
        if (tween && CurveForUp.Length() > 0)
            tween->SetCurve(CurveForUp);
    }
}

// An empty path means no object and so no list movement, "." means the window itself, and anything
// else is looked up below the window.
Engine::GameObject* WipeoutAward::Container()
{
    if (goTweenContainer.empty())
        return nullptr;
    Engine::Transform* node = goTweenContainer == "." ? &GetTransform() : GetTransform().Find(goTweenContainer);
    return node ? &node->GetGameObject() : nullptr;
}

// Spreads cells evenly around 0. Four cells lie at 60, -60, 180 and -180; three lie at 0, 170 and
// -170. An invalid index or count gives 0.
float WipeoutAward::CellX(int index, int count)
{
    if (index < 0 || count <= 0)
        return 0.0f;
    int step = index;
    float first = 60.0f;
    if (count % 2 == 1) {
        if (index == 0)
            return 0.0f;
        // With an odd count, cell 0 takes the centre, so the pairs are counted from cell 1 and
        // begin further out.
        step = index - 1;
        first = 170.0f;
    }
    // Pairs of cells, one right and one left, move out by 120 each.
    const int pair = step / 2;
    const float x = first + 120.0f * static_cast<float>(pair);
    return step % 2 == 0 ? x : -x;
}

void WipeoutAward::SetSomething(int money, int diamond, int exp, int itemId, int itemCount, Engine::GameObject& row)
{
    // Drops only the references to the previous row's cells; the cells stay on screen under that
    // row.
    golist.clear();
    Engine::Transform* back = row.GetTransform().Find("back");
    const auto cell = Template(cellTemplate);
    if (!back || !cell)
        return;
    const QORItemIconUtils& painter = QORItemIconUtils::Instance();
    auto add = [&](int id, int count) {
        Engine::GameObject* made = Ui::UITools::AddChild(back->GetGameObject(), *cell);
        if (!made)
            return;
        painter.SetItemInfo(ItemIconType::Task_Award, made, id, count);
        golist.emplace_back(made);
    };
    if (money > 0)
        add(QORItemIconUtils::m_Money, money);
    if (diamond > 0)
        add(QORItemIconUtils::m_Diamond, diamond);
    if (exp > 0)
        add(QORItemIconUtils::m_Exp, exp);
    // An item id without a configuration entry gets no cell, whereas a known item gets one even
    // with a count of 0.
    if (ItemConfigProvider::Instance().GetDataById(itemId))
        add(itemId, itemCount);
    // Placing waits until all cells exist, because each x depends on the final count.
    const int count = static_cast<int>(golist.size());
    for (int i = 0; i < count; ++i)
        if (Engine::GameObject* made = golist[static_cast<std::size_t>(i)].Get())
            made->GetTransform().SetLocalPosition(Engine::Vector3(CellX(i, count), 10.0f, 0.0f));
}

void WipeoutAward::WipeComplete()
{
    if (Ui::UISprite* sprite = button.Resolve(*this))
        sprite->GetGameObject().SetActive(true);
    if (Ui::UISprite* sprite = title.Resolve(*this))
        sprite->GetGameObject().SetActive(true);
    if (Ui::UIDragScrollView* drag = dragScrollview.Resolve(*this))
        drag->SetEnabled(true);
    isWipeing = false;
    // If the stage introduction window exists, its sweep numbers are set up anew now that the
    // sweep is over.
    if (Engine::GameObject* window = UIManager::Instance().GetWindowGoByName("SceneIntroduce"))
        if (auto* introduce = window->GetComponent<UISceneIntroduce>())
            introduce->InitWipeNum();
    if (Engine::GameObject* effect = runtimeEffect.Get())
        effect->SetActive(true);
}

void WipeoutAward::OnclickButton()
{
    // isWipeing also starts out true, so a click before the first list has completed is ignored as
    // well.
    if (isWipeing)
        return;
    if (Engine::GameObject* container = Container())
        container->GetTransform().SetLocalPosition(Engine::Vector3());
    if (Ui::UIScrollView* view = scrollView.Resolve(*this))
        view->ResetPosition();
    ClearItemDic();
    HideWipeTile();
    UIManager::Instance().HideWindowByName(c_WindowName);
}

// Undoes what WipeComplete shows but leaves isWipeing and the rows alone.
void WipeoutAward::HideWipeTile()
{
    if (Ui::UISprite* sprite = button.Resolve(*this))
        sprite->GetGameObject().SetActive(false);
    if (Ui::UISprite* sprite = title.Resolve(*this))
        sprite->GetGameObject().SetActive(false);
    if (Engine::GameObject* effect = runtimeEffect.Get())
        effect->SetActive(false);
}

void WipeoutAward::ClearItemDic()
{
    for (auto& row : itemDic)
        if (Engine::GameObject* object = row.Get())
            Engine::DestroyNow(object);
    itemDic.clear();
    golist.clear();
}
