#pragma once
// What the hall's global event routing calls of the mecha battle window
// (BattleWindow, with the observer camera of BattlePlayerUpdate).  Main
// thread.  Until the mecha windows are wired the null implementation
// does nothing.

#include <cstdint>
#include <string>

class GfxUserInfo;
namespace MerrowgateMessage {
class Msg_RC_BattleInfo;
}

class IBattleWindow {
public:
    virtual ~IBattleWindow() = default;
    virtual void Show(bool showExit) = 0;
    virtual void OnMechaSelected(float hp) = 0;
    virtual void OnSetBattleTime(std::int32_t startTime, std::int32_t endTime, std::int32_t mode) = 0;
    virtual void OnMatchStart() = 0;
    virtual void OnKillTip(const std::string& attacker, const std::string& player) = 0;
    virtual void OnNewUser(const GfxUserInfo& user) = 0;
    virtual void OnUserDead(std::int32_t actorId) = 0;
    virtual void OnCurUserDead() = 0;
    virtual void OnBattleInfoMsg(const MerrowgateMessage::Msg_RC_BattleInfo& info) = 0;
    // The observer's exit button; with SetObCamera the delayed step of
    // "ge_ShowObserverUI".
    virtual void ShowBattleExit(bool show) = 0;
    virtual void SetObCamera() = 0;

    static IBattleWindow& Null();
};

class NullBattleWindow : public IBattleWindow {
public:
    void Show(bool) override { }
    void OnMechaSelected(float) override { }
    void OnSetBattleTime(std::int32_t, std::int32_t, std::int32_t) override { }
    void OnMatchStart() override { }
    void OnKillTip(const std::string&, const std::string&) override { }
    void OnNewUser(const GfxUserInfo&) override { }
    void OnUserDead(std::int32_t) override { }
    void OnCurUserDead() override { }
    void OnBattleInfoMsg(const MerrowgateMessage::Msg_RC_BattleInfo&) override { }
    void ShowBattleExit(bool) override { }
    void SetObCamera() override { }
};

inline IBattleWindow& IBattleWindow::Null()
{
    static NullBattleWindow s_Null;
    return s_Null;
}
