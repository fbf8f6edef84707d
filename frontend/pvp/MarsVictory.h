#pragma once
// The ranked PvP result panel "MarsVictory" and the battle's delay readout.
//
//   MarsVictory  fills itself on "ge_pvp_result" and shows itself: the
//                victory or defeat banner, both names and portraits, both
//                scores before the battle with their changes ("+32", "+0",
//                "-15"), both damage totals and best combos.  The on-screen
//                joystick is off while it shows and back on when it hides.
//                Its button hides it and sends the player to the main city.
//                It must be loaded (hidden) before the result arrives.
//   UIPvpDelay   a label showing the room server's average answer time to a
//                ping in milliseconds, written on its first frame and then
//                once every RefreshTime seconds of game time.
//
// Main thread.

#include <cstdint>
#include <span>
#include <string>

#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class MarsVictory final : public WindowBase {
public:
    static constexpr const char* c_WindowName = "MarsVictory";

    MarsVictory()
        : WindowBase(WindowFamily::Toolkit)
    { }
    MarsVictory(const MarsVictory& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;
    static void DeclareMethods(Engine::MethodTable& methods);

    void PvpResult(std::int32_t result, std::int32_t enemyheroid, std::int32_t oldelo, std::int32_t elo,
                   std::int32_t enemyoldelo, std::int32_t enemyelo, std::int32_t damage, std::int32_t enemydamage,
                   std::int32_t maxhitcount, std::int32_t enemyhitcount, const std::string& enemynickname);
    void ReturnMainCity();

    // A score change: "+" and the value from 0 up, the value with its sign below.
    static std::string ChangeText(std::int32_t oldScore, std::int32_t newScore);

    Ui::WidgetRef<Ui::UISprite> win;
    Ui::WidgetRef<Ui::UISprite> lose;
    Ui::WidgetRef<Ui::UILabel> lblNameMe;
    Ui::WidgetRef<Ui::UISprite> spHeadMe;
    Ui::WidgetRef<Ui::UISprite> spHeadYou;
    Ui::WidgetRef<Ui::UILabel> lblNameYou;
    Ui::WidgetRef<Ui::UILabel> lblScoreMe;
    Ui::WidgetRef<Ui::UILabel> lblScoreMeChange;
    Ui::WidgetRef<Ui::UILabel> lblScoreYou;
    Ui::WidgetRef<Ui::UILabel> lblScoreYouChange;
    Ui::WidgetRef<Ui::UILabel> lblHurtMe;
    Ui::WidgetRef<Ui::UILabel> lblHurtYou;
    Ui::WidgetRef<Ui::UILabel> lblComboMe;
    Ui::WidgetRef<Ui::UILabel> lblComboYou;
    Ui::WidgetRef<Ui::UIButton> btnReturn;

protected:
    void OnInit() override;
    void OnHide() override;

private:
    // The joystick was on when the result came and is to come back on.
    bool m_JoyStickOff = false;
};
