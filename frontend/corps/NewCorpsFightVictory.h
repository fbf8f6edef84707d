#pragma once
// The end of a single corps battle:
//
//   NewCorpsFightVictory      the window "CorpsFightVectory": each of the six
//                             rooms' result (5209 green won, 5210 red lost,
//                             5211 yellow drawn, 5212 white not fought;
//                             another value leaves the label as it was) over
//                             its background, the player's room marked; the
//                             return button sends "ge_return_maincity".  A
//                             result list shorter than six leaves the rooms
//                             past it as they were, with one log line.
// (The boss bars of a corps battle, NewCorpsBattleBossHpBar, are the HUD's.)
//
// Holds no subscription.  Main thread.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/Interfaces/ICorpsWarResult.h"
#include "frontend/hud/NewCorpsBattleBossHpBar.h"
#include "frontend/windows/WindowBase.h"

class SharedGameObjectInfo;

class NewCorpsFightVictory final : public WindowBase {
public:
    static constexpr const char* c_WindowName = "CorpsFightVectory";
    static constexpr int c_Rooms = 6;
    static constexpr const char* c_RoomSprite = "备选名称底框2";
    static constexpr const char* c_MyRoomSprite = "备选名称底框1";
    static constexpr int c_WonText = 5209;
    static constexpr int c_LostText = 5210;
    static constexpr int c_DrawnText = 5211;
    static constexpr int c_NotFoughtText = 5212;

    NewCorpsFightVictory();
    NewCorpsFightVictory(const NewCorpsFightVictory& other);

    std::span<const WidgetPath> WidgetPaths() const override;

    void SetBattleResult(std::int32_t myBattleRoom, const std::vector<std::int32_t>& battleResultList);
    void OnReturnClick();

    std::array<Ui::WidgetRef<Ui::UILabel>, c_Rooms> resultLabel;
    std::array<Ui::WidgetRef<Ui::UISprite>, c_Rooms> roomBg;
    Ui::WidgetRef<Ui::UIButton> returnButton;

protected:
    void OnInit() override;
};

// The window root's call for a finished corps battle.
class CorpsWarResultEntry final : public ICorpsWarResult {
public:
    static CorpsWarResultEntry& Instance();
    void SetBattleResult(Engine::GameObject& window, std::int32_t myRoom,
                         const std::vector<std::int32_t>& results) override;
};
