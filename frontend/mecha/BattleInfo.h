#pragma once
// The match data panel of the mecha battle window: both sides' robots (six
// each, the health fill and the robots left), the five capture flags, the
// two resource bars and the match clock.  Plain objects the battle window
// owns and drives from its frame step; every text and fill is written only
// when its value changes.  Main thread only.

#include <array>
#include <cstdint>
#include <string>

#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/Text.h"

namespace Engine {
class Transform;
}

// One robot of one side: its health as the fill of "BG", the robots it has
// left as the text "BG/Num/num".
class BattleMechaInfo {
public:
    static constexpr const char* c_Bar = "BG";
    static constexpr const char* c_Num = "BG/Num/num";

    void Init(Engine::Transform& base);
    // hp in percent; remainder in whole robots.
    void SetInfo(std::int32_t hpRatio, std::int32_t remainder);

    Ui::Image* curRobot() const { return m_CurRobot.Get(); }
    Ui::Text* leftRobotNum() const { return m_LeftRobotNum.Get(); }
    std::int32_t lastHp = 0;
    std::int32_t lastRemainder = 0;

private:
    Engine::ObjectRef<Ui::Image> m_CurRobot;
    Engine::ObjectRef<Ui::Text> m_LeftRobotNum;
};

// One capture flag: the owner's sprite and the hold fill of "Flag".
class BattleFlagInfo {
public:
    static constexpr const char* c_Flag = "Flag";
    static constexpr const char* c_OurFlag = "Battle/ourflag";
    static constexpr const char* c_OtherFlag = "Battle/otherflag";

    void Init(Engine::Transform& base);
    void SetState(std::int32_t camId, std::int32_t myCampId, std::int32_t flagValue);
    // A camp of 0 keeps the last sprite.
    void SetFlagByCamId(std::int32_t camId, std::int32_t myCampId);
    // The fill in percent; 0 while no camp holds the tower.
    void SetFlagValue(std::int32_t camId, std::int32_t flagValue);

    Ui::Image* curFlag() const { return m_CurFlag.Get(); }
    std::int32_t lastCampId = 0;
    std::int32_t lastFlagValue = 0;
    // The sprite last set ("" before the first camp).
    std::string lastSprite;

private:
    Engine::ObjectRef<Ui::Image> m_CurFlag;
};

class BattleInfo {
public:
    static constexpr int Max_Mecha_Info = 6;
    static constexpr int Max_Flag_Info = 5;
    static constexpr std::int32_t c_BlueCamp = 3;
    static constexpr std::int32_t c_RedCamp = 4;
    // Under the container "tittle/MatchData".
    static constexpr const char* c_OurRobots = "Mine/Robots";
    static constexpr const char* c_OtherRobots = "Other/Robots";
    static constexpr const char* c_Flags = "FlagData";
    static constexpr const char* c_Time = "Time";
    static constexpr const char* c_OurBar = "Mine/Bar/Fg";
    static constexpr const char* c_OtherBar = "Other/Bar/Fg";

    // Binds the panel under its container; a part the container lacks is
    // one error line and stays unbound.
    void Init(Engine::Transform& root);
    // Robots, then flags, then resources, in the player's camp.  Robots past
    // six a side and towers outside 0 to 4 have no place and are left out;
    // the first such refresh of a battle says so once.
    void Refresh(const MerrowgateMessage::Msg_RC_BattleInfo& info, std::int32_t myCampId);
    // One frame of the clock while the match runs.
    void Step(float dt);

    std::array<BattleMechaInfo, Max_Mecha_Info> ourBattleMecha;
    std::array<BattleMechaInfo, Max_Mecha_Info> otherBattleMecha;
    std::array<BattleFlagInfo, Max_Flag_Info> battleFlags;
    Ui::Text* matchTimeTxt() const { return m_MatchTimeTxt.Get(); }
    Ui::RectTransform* ourBar() const { return m_OurBar.Get(); }
    Ui::RectTransform* otherBar() const { return m_OtherBar.Get(); }
    float ResBarInitLen = 0.0f;
    bool matchStarted = false;
    float matchTime = 1800.0f;
    int matchTime_Int = 0;

private:
    void SetMechaInfo(const MerrowgateMessage::Msg_RC_BattleInfo& info, std::int32_t myCampId);
    void SetFlagInfo(const MerrowgateMessage::Msg_RC_BattleInfo& info, std::int32_t myCampId);
    void SetResource(const MerrowgateMessage::Msg_PowerResource& power, std::int32_t myCampId);
    static void SetBarLength(Ui::RectTransform* bar, float length);

    Engine::ObjectRef<Ui::Text> m_MatchTimeTxt;
    Engine::ObjectRef<Ui::RectTransform> m_OurBar;
    Engine::ObjectRef<Ui::RectTransform> m_OtherBar;
    bool m_OverflowLogged = false;
};
