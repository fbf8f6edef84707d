#pragma once
// What the workshop's level-up windows share about the role's running
// upgrade: the time left, the countdown and gold price of finishing at once
// (each text rewritten only when its value changes), the gold check before
// a finish, and the fill of a stat bar.  The role is read inside
// LobbyClient::ReadRole.  Main thread only.

#include <cstdint>
#include <optional>

namespace Ui {
class Image;
class Text;
}

class UpgradeCountdown {
public:
    // The milliseconds left of the running upgrade; none while none runs.
    static std::optional<std::int64_t> MillisecondsLeft();
    // Shows the time left ("00:00:00" once it has run out) and the price of
    // finishing now; a text is written only when its value changed.
    void Show(std::int64_t millisecondsLeft, Ui::Text* timeText, Ui::Text* priceText);
    // The next Show writes both texts.
    void Forget()
    {
        m_ShownSecondsLeft = -1;
        m_ShownPrice = -1;
    }
    // Whether the role's gold covers finishing the running upgrade now;
    // otherwise the shortfall of gold with the money shop, and false.
    static bool GoldCoversFinish();
    // part / whole clamped to [0, 1] into the bar; 0 for a whole of 0 or a NaN.
    static void Fill(Ui::Image* bar, float part, float whole);

private:
    std::int64_t m_ShownSecondsLeft = -1;
    std::int64_t m_ShownPrice = -1;
};
