/*
 * Carries a draw from the box click to the prize. The click covers the boxes, starts a countdown
 * and publishes a request; the subscribed result either brings the choice back or paints the strip
 * and starts the roll. From there OnFrame drives the window, stepping m_Phase through StepRoll
 * until it is Idle again. m_AwaitingFor holds a value only while a draw is pending. The strip's
 * position has no member of its own: each step reads it back from the list widget.
 */
#include "frontend/hallui/OpenBoxActivityWindow.h"

#include <string>

#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Item/LotteryConfig.h"
#include "Common/DataTable/Item/LotteryConfigProvider.h"
#include "Common/Foundation/Helper.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/Extensions.h"
#include "frontend/hallui/UIController.h"

namespace {

void OpenBoxShow(Engine::Component* widget, bool shown)
{
    if (widget)
        widget->GetGameObject().SetActive(shown);
}

template <class T>
T* OpenBoxFind(Engine::Transform& root, const char* path)
{
    Engine::Transform* node = root.Find(path);
    return node ? node->GetGameObject().GetComponent<T>() : nullptr;
}

}

std::span<const WidgetPath> OpenBoxActivityWindow::WidgetPaths() const
{
    using W = OpenBoxActivityWindow;
    constexpr WidgetNeed R = WidgetNeed::Required;
    // The returned span only points at this table, so the table must be static to outlive the
    // call.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::m_SelectPanel>("selectBoxTypePanel", R),
        Widget<&W::m_Blank>("selectBoxTypePanel/blank", R),
        Widget<&W::m_Box1>("selectBoxTypePanel/box1/Button", R),
        Widget<&W::m_Box2>("selectBoxTypePanel/box2/Button", R),
        Widget<&W::m_Box3>("selectBoxTypePanel/box3/Button", R),
        Widget<&W::m_ReturnBtn>("selectBoxTypePanel/returnBtn", R),
        Widget<&W::m_PrizePanel>("randomPrizePanel", R),
        Widget<&W::m_List>("randomPrizePanel/Content", R),
    };
    return s_Widgets;
}

void OpenBoxActivityWindow::OnInitMenu()
{
    const std::pair<Ui::WidgetRef<Ui::Button>*, BoxType> boxes[] = {
        {&m_Box1, BoxType::Basic}, {&m_Box2, BoxType::Media}, {&m_Box3, BoxType::Advance}};
    // The listeners take type by value, because the array and its bindings end with this method
    // while the listeners stay on the buttons.
    for (const auto& [ref, type] : boxes)
        if (Ui::Button* button = ref->Resolve(*this))
            button->OnClick().AddListener(
                [this, type = type] { Guarded("OnClickBoxBtn", [this, type] { OnClickBoxBtn(type); }); });
    if (Ui::Button* button = m_ReturnBtn.Resolve(*this))
        button->OnClick().AddListener([this] { Guarded("OnClickReturnBtn", [this] { OnClickReturnBtn(); }); });
    Subscribe(GfxTopics::GeLottoryResult, [this](std::int32_t result, std::int32_t dataId, std::int32_t dataIndex,
                                                 const std::optional<MerrowgateMessage::RobotDataMessage>&,
                                                 const std::optional<MerrowgateMessage::ItemDataMsg>&) {
        OnLottoryResult(result, dataId, dataIndex);
    });
}

void OpenBoxActivityWindow::OnOpened()
{
    OpenSelectPanel();
    // Closing in mid-roll leaves the prize panel showing, since OnClosed stops the roll without
    // touching that panel, so it is hidden here on the next opening.
    OpenBoxShow(m_PrizePanel.Resolve(*this), false);
}

void OpenBoxActivityWindow::OnClosed()
{
    // Neither a pending draw's cover nor a roll outlives the window.
    m_AwaitingFor.reset();
    m_Phase = RollPhase::Idle;
    OpenBoxShow(m_Blank.Resolve(*this), false);
}

// The common way back to the choice after a failed draw, a time-out or a finished roll. The
// countdown is cleared together with the cover; left running after a failure, it would later
// report a time-out for a draw that had already ended.
void OpenBoxActivityWindow::OpenSelectPanel()
{
    m_AwaitingFor.reset();
    OpenBoxShow(m_SelectPanel.Resolve(*this), true);
    OpenBoxShow(m_Blank.Resolve(*this), false);
}

void OpenBoxActivityWindow::OnClickBoxBtn(BoxType type)
{
    m_BoxType = type;
    // The countdown and the cover are in place before the request goes out, so a result finds both
    // there to clear, however soon it comes.
    m_AwaitingFor = c_ResultTimeout;
    OpenBoxShow(m_Blank.Resolve(*this), true);
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestLottory, static_cast<std::int32_t>(type));
}

void OpenBoxActivityWindow::OnClickReturnBtn()
{
    Close();
    UIController& controller = UIController::Instance();
    controller.OpenUI("MainWindow");
    controller.OpenUI("SlotShowWindow");
}

void OpenBoxActivityWindow::OnLottoryResult(std::int32_t result, std::int32_t dataId, std::int32_t dataIndex)
{
    if (result != 0) {
        OpenSelectPanel();
        return;
    }
    m_AwaitingFor.reset();
    OpenBoxShow(m_SelectPanel.Resolve(*this), false);
    // The lobby client has added the prize to the role on the logic thread.
    StartRoll(dataId, dataIndex);
}

float OpenBoxActivityWindow::StripX()
{
    Ui::RectTransform* list = m_List.Resolve(*this);
    return list ? list->AnchoredPosition().x : 0.0f;
}

void OpenBoxActivityWindow::SetStripX(float x)
{
    if (Ui::RectTransform* list = m_List.Resolve(*this))
        list->SetAnchoredPosition({x, list->AnchoredPosition().y});
}

void OpenBoxActivityWindow::SetDataInfo(std::int32_t dataId, std::int32_t index)
{
    const LotteryConfig* row = LotteryConfigProvider::Instance().GetDataById(dataId);
    Ui::RectTransform* list = m_List.Resolve(*this);
    // Without the row no cell is repainted, but StartRoll still runs the roll over the cells as
    // they stand.
    if (!row || !list) {
        LogicSystem::LogicLog("OpenBoxActivityWindow: no lottery row {0}; the strip keeps its cells", dataId);
        return;
    }
    Engine::Transform& strip = list->GetGameObject().GetTransform();
    const std::size_t count = row->m_RewardId.size();
    int skipped = 0;
    for (std::size_t k = 0; k < count; ++k) {
        // Shifts the row so that the won reward, k == index, lands on c_WonCell: with index 2,
        // reward 0 goes to cell 36, reward 2 to 38 and reward 5 to 41. The sum is made in long
        // long so that an extreme index cannot overflow it.
        const long long cell = static_cast<long long>(k) + c_WonCell - index;
        if (cell < 0 || cell >= strip.ChildCount()) {
            ++skipped;
            continue;
        }
        Engine::Transform& node = *strip.GetChild(static_cast<int>(cell));
        if (Ui::Image* icon = OpenBoxFind<Ui::Image>(node, "icon")) {
            const ItemConfig* item = ItemConfigProvider::Instance().GetDataById(row->m_RewardId[k]);
            Extensions::SetSprite(*icon, item ? item->m_ItemTrueName : std::string(), false);
            // The type and number lists may be shorter than the reward list: a missing type gives
            // kind 0, which leaves the icon's height alone, and a missing number blanks the text.
            const int kind = k < row->m_RewardType.size() ? row->m_RewardType[k] : 0;
            if (auto* rect = icon->GetGameObject().GetComponent<Ui::RectTransform>(); rect && (kind == 1 || kind == 2))
                rect->SetSizeDelta({rect->SizeDelta().x, kind == 2 ? 40.0f : 180.0f});
        }
        if (Ui::Text* text = OpenBoxFind<Ui::Text>(node, "Text"))
            text->SetText(k < row->m_RewardNum.size() ? std::to_string(row->m_RewardNum[k]) : std::string());
    }
    if (skipped > 0)
        LogicSystem::LogicLog("OpenBoxActivityWindow: reward index {0} of lottery row {1} puts {2} rewards outside "
                              "the strip; they are skipped",
                              index, dataId, skipped);
}

void OpenBoxActivityWindow::StartRoll(std::int32_t dataId, std::int32_t index)
{
    OpenBoxShow(m_PrizePanel.Resolve(*this), true);
    SetDataInfo(dataId, index);
    m_Speed = 2000.0f;
    m_Phase = RollPhase::Left;
    // The first move happens at once, as a stepped task's first step does.
    StepRoll(Engine::Time::DeltaTime());
}

void OpenBoxActivityWindow::OnFrame()
{
    const float dt = Engine::Time::DeltaTime();
    if (m_AwaitingFor) {
        *m_AwaitingFor -= dt;
        // OpenSelectPanel empties the optional, so one lost draw is reported once and not again on
        // every later frame.
        if (*m_AwaitingFor <= 0.0f) {
            LogicSystem::LogicLog("OpenBoxActivityWindow: no draw result for box {0}; the boxes take clicks again",
                                  static_cast<int>(m_BoxType));
            OpenSelectPanel();
        }
    }
    if (m_Phase != RollPhase::Idle)
        StepRoll(dt);
}

void OpenBoxActivityWindow::StepRoll(float dt)
{
    // Each phase moves the strip once per frame; a phase whose condition no
    // longer holds hands over to the next within the same frame.
    float x = StripX();
    // A continue runs the next phase with the same x, which is still right because a phase that
    // hands over this way has not moved the strip. A return ends the step.
    for (;;) {
        switch (m_Phase) {
        case RollPhase::Idle:
            return;
        case RollPhase::Left:
            // StartRoll does not put the strip back to a starting x. If it still rests at, say,
            // -5750 from the last roll, this test fails at once and the strip sets off to the
            // right in the same step.
            if (x > -5000.0f) {
                SetStripX(x - m_Speed * dt);
                return;
            }
            m_Speed = 4000.0f;
            m_Phase = RollPhase::Right;
            continue;
        case RollPhase::Right:
            if (x < -1000.0f) {
                SetStripX(x + m_Speed * dt);
                return;
            }
            m_Speed = 2000.0f;
            m_Phase = RollPhase::LeftAgain;
            continue;
        case RollPhase::LeftAgain:
            if (x > -4000.0f) {
                SetStripX(x - m_Speed * dt);
                return;
            }
            m_Phase = RollPhase::SlowDown;
            continue;
        case RollPhase::SlowDown:
            // The speed drops by a fixed factor per frame, not per second: from 2000 it takes 152
            // frames to fall to about 98.6 and end the phase. At 60 frames per second that covers
            // some 1584 units, from -4000 to about -5584, just short of the rest range.
            if (m_Speed > 100.0f) {
                m_Speed /= 1.02f;
                SetStripX(x - m_Speed * dt);
                return;
            }
            m_Speed = 50.0f;
            m_Stop = static_cast<float>(Helper::Random::Next(c_RestMin, c_RestMax + 1));
            m_Phase = RollPhase::Creep;
            continue;
        case RollPhase::Creep:
            // A step can overshoot, so the last one writes m_Stop itself. With a stop of -5750 and
            // x at -5749.5, a sixtieth of a second at speed 50 lands near -5750.3, and the next
            // frame sets exactly -5750.
            if (m_Stop < x) {
                SetStripX(x - m_Speed * dt);
                return;
            }
            SetStripX(m_Stop);
            m_RestLeft = 3.0f;
            m_Phase = RollPhase::Rest;
            return;
        case RollPhase::Rest:
            m_RestLeft -= dt;
            if (m_RestLeft > 0.0f)
                return;
            m_Phase = RollPhase::Idle;
            OpenBoxShow(m_PrizePanel.Resolve(*this), false);
            OpenSelectPanel();
            return;
        }
    }
}
