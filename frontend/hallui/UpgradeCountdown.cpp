/*
 * Works out how long the running upgrade still takes and what finishing it now costs.
 * MillisecondsLeft reads the role, and its result feeds both Show and the gold check. Show
 * remembers the last second and price it displayed, so it can be called often without touching the
 * texts.
 */
#include "frontend/hallui/UpgradeCountdown.h"

#include <chrono>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/Extensions.h"
#include "frontend/hallui/HallShortfall.h"

std::optional<std::int64_t> UpgradeCountdown::MillisecondsLeft()
{
    std::optional<std::int64_t> left;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        if (!role.GetCurIsHaveUpGradeItem())
            return;
        const auto remaining = role.GetCurUpGradeItemFinishedTime() - RoleInfo::Clock::now();
        // This can be negative when the finish time has passed but the role still lists the
        // upgrade; Show treats that as run out.
        left = std::chrono::duration_cast<std::chrono::milliseconds>(remaining).count();
    });
    return left;
}

void UpgradeCountdown::Show(std::int64_t millisecondsLeft, Ui::Text* timeText, Ui::Text* priceText)
{
    const bool ticking = millisecondsLeft > 0;
    // Whole seconds are compared, so 5,900 and 5,100 milliseconds both count as 5 and the text is
    // written once.
    const std::int64_t seconds = ticking ? millisecondsLeft / 1000 : 0;
    const std::int64_t price =
        ticking ? static_cast<std::int64_t>(RoleInfo::GetUpgradeNeedMoney(static_cast<double>(millisecondsLeft))) : 0;
    if (seconds != m_ShownSecondsLeft) {
        // Remembered even when the text is null, so a text supplied later waits for the next
        // change or for Forget.
        m_ShownSecondsLeft = seconds;
        if (timeText != nullptr)
            Extensions::SetText(*timeText,
                                ticking ? Extensions::TimeSpanToString(std::chrono::milliseconds(millisecondsLeft))
                                        : "00:00:00");
    }
    if (price != m_ShownPrice) {
        m_ShownPrice = price;
        if (priceText != nullptr)
            Extensions::SetText(*priceText, Extensions::ToNumString(static_cast<int>(price)));
    }
}

bool UpgradeCountdown::GoldCoversFinish()
{
    // With no upgrade running, the price is asked for a time of zero.
    const std::int64_t left = MillisecondsLeft().value_or(0);
    const double price = RoleInfo::GetUpgradeNeedMoney(static_cast<double>(left));
    constexpr int gold = static_cast<int>(MoneyItemId::gold);
    int held = 0;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { held = role.Bag().GetItemNumByItemId(gold); });
    if (static_cast<double>(held) >= price)
        return true;
    HallShortfall::Show(gold);
    return false;
}

void UpgradeCountdown::Fill(Ui::Image* bar, float part, float whole)
{
    if (bar == nullptr)
        return;
    float ratio = whole != 0.0f ? part / whole : 0.0f;
    // Only a NaN differs from itself; it would slip through both comparisons of the clamp below
    // and reach the bar.
    if (!(ratio == ratio))
        ratio = 0.0f;
    bar->SetFillAmount(ratio < 0.0f ? 0.0f : (ratio > 1.0f ? 1.0f : ratio));
}
