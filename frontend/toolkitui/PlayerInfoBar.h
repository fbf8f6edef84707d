#pragma once
// What the player info bars (the toolkit's and the main city's) read from
// the role and the level table alike.  Main thread.

#include <string>

class RoleInfo;
namespace Ui {
class UIButton;
class UISprite;
}

namespace PlayerInfoBar {

// The counts a bar shows, copied out of the role.
struct Counts {
    int Level = 0;
    int Exp = 0;
    int Stamina = 0;
    int StaminaMax = 0;
    int Money = 0;
    int Gold = 0;
    int Vip = 0;
};
void ReadCounts(const RoleInfo& role, Counts& counts);

// The role's fight score as a whole number (truncated towards zero); false
// without a current role.
bool RoleFightScore(int& score);

// The experience the level starts at (0 at level 1 or without the row
// before) and what the level spans up to the next (0 without its row).
void LevelExp(int level, int& previous, int& span);

// The portrait sprite and the button's normal sprite, each when present.
void SetPortrait(Ui::UISprite* portrait, Ui::UIButton* button, const std::string& name);

}
