/*
 * Scrolls queued notices across a clipped panel, one tween run at a time. A notice arrives over
 * the topic subscribed in OnInit, enters tipStrDic with its remaining runs and starts the label
 * moving. The end of the tween calls OnceEnd, which rebuilds the label from what is still due and
 * runs it again until the queue is empty. Label text and strcount change together, since a run's
 * target and duration derive from them.
 */
#include "frontend/toolkitui/ScreenScrollTip.h"

#include <algorithm>

#include "Common/Foundation/Format.h"
#include "Common/Foundation/Utf8.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/UICamera.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIMarkup.h"
#include "Platform/Ui/UIPanel.h"

namespace {

// Counts UTF-16 units, so a character above U+FFFF counts as two and adds 0.6 seconds to a run.
int CharacterCount(const std::string& text) { return static_cast<int>(Utf8::Utf16Length(text)); }

}

std::span<const WidgetPath> ScreenScrollTip::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&ScreenScrollTip::TweenLabel>("Label", WidgetNeed::Required, "TweenLabel"),
    };
    return s_Widgets;
}

std::string ScreenScrollTip::SpliceNickname(std::string_view format, std::string_view nickname)
{
    return StringFormat(format, Ui::Markup::Escape(nickname));
}

void ScreenScrollTip::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("ScrollViewOffsetRight", ScrollViewOffsetRight);
    fields.Read("DelayTime", DelayTime);
}

void ScreenScrollTip::OnInit()
{
    // Comes before the subscription because a notice starts a run, and RestartRun begins each run
    // at m_TweenPosFrom.
    PlaceLabel();
    tipStrDic.clear();
    GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
    m_NoticeReceipts.Clear();
    m_NoticeReceipts.Add(channel, channel.Subscribe(
                                      GfxTopics::GeNotice,
                                      [this](const std::string& text, std::int32_t count) {
                                          Guarded("GetScreenScrollTip", [&] { GetScreenScrollTip(text, count); });
                                      },
                                      m_NoticeLifetime));
    Engine::Transform* label = TweenLabel.Resolve(*this);
    if (!label)
        return;
    label->GetGameObject().SetActive(true);
    if (auto* tween = label->GetGameObject().GetComponent<Ui::TweenPosition>())
        tween->OnFinished().Add([this] { Guarded("OnceEnd", [this] { OnceEnd(); }); });
}

void ScreenScrollTip::PlaceLabel()
{
    const Ui::UIPanel* panel = GetGameObject().GetComponent<Ui::UIPanel>();
    if (!panel)
        return;
    const float clipCentreY = panel->FinalClipRegion().y;
    Engine::Transform* label = TweenLabel.Resolve(*this);
    if (!label)
        return;
    // The horizontal place comes from the screen: at a width of 1280 and an offset of 44 the label
    // starts at pixel 1236. The local y is then replaced by the clip centre. Without a camera the
    // label keeps its own x.
    if (Engine::Camera* camera = Ui::UICamera::MainCamera()) {
        const Engine::Vector3 screen(static_cast<float>(Engine::Screen::Width() - ScrollViewOffsetRight),
                                     static_cast<float>(Engine::Screen::Height()), 0.0f);
        label->SetPosition(camera->ScreenToWorldPoint(screen));
    }
    Engine::Vector3 local = label->LocalPosition();
    local.y = clipCentreY;
    label->SetLocalPosition(local);
    m_TweenPosFrom = local;
}

void ScreenScrollTip::GetScreenScrollTip(const std::string& text, int count)
{
    // A count below 1 would never run out (each run lowers it by one until
    // it reaches 0): it is ignored like 0.
    if (text.empty() || count <= 0)
        return;
    auto due = std::find_if(tipStrDic.begin(), tipStrDic.end(), [&](const auto& entry) { return entry.first == text; });
    if (due != tipStrDic.end()) {
        // A text already queued just gains runs; the run in progress goes on undisturbed.
        due->second.count += count;
        return;
    }
    Engine::Transform* label = TweenLabel.Resolve(*this);
    if (tipStrDic.empty()) {
        // The run started below is already counted: a count of 3 is stored as 2, falls to 1 and
        // then 0 at the next two run ends, and the third end removes the entry.
        tipStrDic.emplace_back(text, TipCount(count - 1));
        if (Ui::UILabel* widget = label ? label->GetGameObject().GetComponent<Ui::UILabel>() : nullptr) {
            widget->SetText(text);
            strcount = CharacterCount(text);
        }
    } else {
        // Keeps the full count, as the label does not show this text until CheckAndDeleteStr joins
        // it in.
        tipStrDic.emplace_back(text, TipCount(count));
    }
    if (label && !label->GetGameObject().ActiveSelf())
        label->GetGameObject().SetActive(true);
    RestartRun();
}

void ScreenScrollTip::RestartRun()
{
    Engine::Transform* label = TweenLabel.Resolve(*this);
    Ui::TweenPosition* tween = label ? label->GetGameObject().GetComponent<Ui::TweenPosition>() : nullptr;
    if (!tween)
        return;
    tween->SetFrom(m_TweenPosFrom);
    tween->SetTo(Engine::Vector3(GetOffsetWidth(), m_TweenPosFrom.y, tween->To().z));
    // Longer text gets more time: 20 characters with a DelayTime of 5 take 11 seconds.
    tween->SetDuration(DelayTime + 0.3f * static_cast<float>(strcount));
    tween->ResetToBeginning();
    tween->PlayForward();
}

float ScreenScrollTip::GetOffsetWidth()
{
    const Ui::UIPanel* panel = GetGameObject().GetComponent<Ui::UIPanel>();
    const Engine::Transform* label = TweenLabel.Resolve(*this);
    const Ui::UILabel* widget = label ? label->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
    if (!panel || !widget)
        return 0.0f;
    // Panel and label widths add up, so a longer text ends further left: 800 and 300 give -1100.
    return -panel->Width() - static_cast<float>(widget->Width());
}

void ScreenScrollTip::OnceEnd()
{
    if (TweenLabel.Resolve(*this)) {
        // Has to come before RestartRun, which reads the new text's width and strcount.
        CheckAndDeleteStr();
        RestartRun();
    }
    // An entry at 0 stays queued while its last run is on screen, so the label is hidden only
    // after that run has ended.
    if (tipStrDic.empty())
        if (Engine::Transform* label = TweenLabel.Resolve(*this))
            label->GetGameObject().SetActive(false);
}

void ScreenScrollTip::CheckAndDeleteStr()
{
    Engine::Transform* label = TweenLabel.Resolve(*this);
    Ui::UILabel* widget = label ? label->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
    if (!widget || widget->Text().empty())
        return;
    // A text whose count is spent goes; every other runs once more.
    std::string joined;
    std::vector<std::pair<std::string, TipCount>> kept;
    kept.reserve(tipStrDic.size());
    for (auto& entry : tipStrDic) {
        if (entry.second.count == 0)
            continue;
        --entry.second.count;
        // The text is read before the move below empties the entry.
        joined += entry.first;
        kept.push_back(std::move(entry));
    }
    tipStrDic = std::move(kept);
    widget->SetText(joined);
    strcount = CharacterCount(joined);
}
