/*
 * Lets the toolkit window root call HUD code through an abstract class, with a null object that
 * accepts the same calls. Null() gives one shared instance of it, so a caller can hold a reference
 * and needs no null test. In that object each handler ignores its values and goes to Unwired,
 * which logs on the first call and then stays quiet. The flag behind this covers all handlers of
 * the instance together and has no lock, so calls must stay on one thread.
 */
#pragma once
// What the toolkit window root hands on of its topics to the HUD pieces it
// drives (floating combat texts, name plates and head bars, battle overlays),
// built with those pieces.  The root subscribes every topic of its table and
// calls the matching handler here with the topic's values.  Until the HUD
// side is wired the null implementation drops the call and says so in the
// log, once.  Main thread.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/RobotLogicSystem.h"

// Every handler is pure virtual, so a new one also needs an override in NullToolkitHudHandlers;
// without it that class turns abstract and Null() no longer compiles.
class IToolkitHudHandlers {
public:
    using UserList = std::shared_ptr<const std::vector<GfxUserInfo>>;

    virtual ~IToolkitHudHandlers() = default;

    // Floating combat texts.
    virtual void ShowAddHPForHero(float x, float y, float z, std::int32_t amount) = 0;
    virtual void ShowAddMPForHero(float x, float y, float z, std::int32_t amount) = 0;
    virtual void ShowbloodFlyTemplate(float x, float y, float z, std::int32_t damage, bool isOrdinaryDamage) = 0;
    virtual void ShowCriticalDamage(float x, float y, float z, std::int32_t damage, bool isOrdinaryDamage) = 0;
    virtual void ShowGainMoney(float x, float y, float z, std::int32_t amount) = 0;
    virtual void SellAward(std::int32_t money, std::int32_t gold) = 0;

    // Name plates, head bars and badges.
    virtual void HideHeroNickName(std::int32_t actorId) = 0;
    // The record is lent by reference for the call; an implementation that needs it later has to
    // copy what it uses.
    virtual void CreateHeroNickName(const GfxUserInfo& user) = 0;
    virtual void ShowPlayerHpBar(const GfxUserInfo& user) = 0;
    // The list is a shared pointer to const data, so a handler that works on it over later frames
    // can copy the pointer to keep it alive. The type also admits a null pointer, which is not the
    // same as an empty list.
    virtual void CreateHeroNickNames(const UserList& users) = 0;
    virtual void ShowPlayersHpBar(const UserList& users) = 0;
    virtual void CreateNpcNickName(const GfxUserInfo& user) = 0;
    virtual void ShowNpcHpBar(const GfxUserInfo& user) = 0;
    // The id arrives without a user record, so an implementation needs its own way from actor id
    // to bar.
    virtual void HideNpcHpBar(std::int32_t actorId) = 0;
    virtual void ShowPlayerCorpsInfo(const GfxUserInfo& user) = 0;
    virtual void ShowPlayerCorpsInfos(const UserList& users) = 0;
    virtual void HidePlayerCorpsInfo(std::int32_t actorId) = 0;
    virtual void HidePvpHpBar(std::int32_t actorId) = 0;
    // HideWine later gets the actor id alone, so an implementation has to remember what it shows
    // under that id and not just under the guid.
    virtual void ShowWine(std::uint64_t guid, std::int32_t actorId, bool visible) = 0;
    virtual void TavernAddExp(std::int32_t exp, std::int32_t type, std::int32_t actorId) = 0;
    virtual void HideWine(std::int32_t actorId) = 0;

    // Battle overlays.
    virtual void OnChainBeat(std::int32_t hitCount) = 0;
    virtual void ShowMonsterPrePower(float x, float y, float z, float duration, std::int32_t powerId) = 0;
    virtual void PvpCountTime(std::int32_t seconds) = 0;
    virtual void JustCountTime(std::int32_t seconds) = 0;
    virtual void SetPveFightInfo(std::int32_t type, std::int32_t num0, std::int32_t num1, std::int32_t num2) = 0;
    virtual void CreateMonestSheildBlood(std::int32_t actorId, std::int32_t type) = 0;
    virtual void ShowMarsLoading() = 0;
    virtual void ShowCountDownAnimation() = 0;
    // An integer, where ShowPalmHit and ShowWine take a bool, so values other than 0 and 1 can
    // reach an implementation.
    virtual void ShowPathFinding(std::int32_t show) = 0;
    virtual void CreatePvpMap() = 0;
    virtual void ShowPalmHit(bool visible) = 0;
    // Unlike the user lists, results carries no shared ownership, so a handler that shows them
    // over several frames has to copy the vector.
    virtual void CorpsWarStageClear(std::int32_t myRoom, const std::vector<std::int32_t>& results) = 0;

    // Only declared here: the body needs the complete null class and so follows it at the end of
    // the header.
    static IToolkitHudHandlers& Null();
};

// No HUD side yet: every call is dropped, and the first one writes a warning
// naming the handler, so the gap shows in the log instead of passing in
// silence.
class NullToolkitHudHandlers : public IToolkitHudHandlers {
public:
    // The name passed on is used only when this is the object's first call. ShowAddHPForHero
    // followed by ShowWine logs one line, and it names ShowAddHPForHero.
    void ShowAddHPForHero(float, float, float, std::int32_t) override { Unwired("ShowAddHPForHero"); }
    void ShowAddMPForHero(float, float, float, std::int32_t) override { Unwired("ShowAddMPForHero"); }
    void ShowbloodFlyTemplate(float, float, float, std::int32_t, bool) override { Unwired("ShowbloodFlyTemplate"); }
    void ShowCriticalDamage(float, float, float, std::int32_t, bool) override { Unwired("ShowCriticalDamage"); }
    void ShowGainMoney(float, float, float, std::int32_t) override { Unwired("ShowGainMoney"); }
    void SellAward(std::int32_t, std::int32_t) override { Unwired("SellAward"); }
    void HideHeroNickName(std::int32_t) override { Unwired("HideHeroNickName"); }
    void CreateHeroNickName(const GfxUserInfo&) override { Unwired("CreateHeroNickName"); }
    void ShowPlayerHpBar(const GfxUserInfo&) override { Unwired("ShowPlayerHpBar"); }
    void CreateHeroNickNames(const UserList&) override { Unwired("CreateHeroNickName"); }
    void ShowPlayersHpBar(const UserList&) override { Unwired("ShowPlayersHpBar"); }
    void CreateNpcNickName(const GfxUserInfo&) override { Unwired("CreateNpcNickName"); }
    void ShowNpcHpBar(const GfxUserInfo&) override { Unwired("ShowNpcHpBar"); }
    void HideNpcHpBar(std::int32_t) override { Unwired("HideNpcHpBar"); }
    void ShowPlayerCorpsInfo(const GfxUserInfo&) override { Unwired("ShowPlayerCorpsInfo"); }
    void ShowPlayerCorpsInfos(const UserList&) override { Unwired("ShowPlayerCorpsInfos"); }
    void HidePlayerCorpsInfo(std::int32_t) override { Unwired("HidePlayerCorpsInfo"); }
    void HidePvpHpBar(std::int32_t) override { Unwired("HidePvpHpBar"); }
    void ShowWine(std::uint64_t, std::int32_t, bool) override { Unwired("ShowWine"); }
    void TavernAddExp(std::int32_t, std::int32_t, std::int32_t) override { Unwired("TavernAddExp"); }
    void HideWine(std::int32_t) override { Unwired("HideWine"); }
    void OnChainBeat(std::int32_t) override { Unwired("OnChainBeat"); }
    void ShowMonsterPrePower(float, float, float, float, std::int32_t) override { Unwired("ShowMonsterPrePower"); }
    void PvpCountTime(std::int32_t) override { Unwired("PvpCountTime"); }
    void JustCountTime(std::int32_t) override { Unwired("JustCountTime"); }
    void SetPveFightInfo(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override
    {
        Unwired("SetPveFightInfo");
    }
    void CreateMonestSheildBlood(std::int32_t, std::int32_t) override { Unwired("CreateMonestSheildBlood"); }
    void ShowMarsLoading() override { Unwired("ShowMarsLoading"); }
    void ShowCountDownAnimation() override { Unwired("ShowCountDownAnimation"); }
    void ShowPathFinding(std::int32_t) override { Unwired("ShowPathFinding"); }
    void CreatePvpMap() override { Unwired("CreatePvpMap"); }
    void ShowPalmHit(bool) override { Unwired("ShowPalmHit"); }
    void CorpsWarStageClear(std::int32_t, const std::vector<std::int32_t>&) override { Unwired("CorpsWarStageClear"); }

    // Whether the warning was written (tests).
    bool Warned() const { return m_Warned; }
    // Rearms the warning, so the next handler call on this object logs again. Null() returns the
    // base type, which has neither this method nor Warned(); a caller needs the null class itself
    // to reach them.
    void ResetWarning() { m_Warned = false; }

private:
    // One flag for all handlers keeps frequent topics from flooding the log. In return, later
    // calls leave no trace, so a quiet log does not mean that topics stopped arriving.
    void Unwired(std::string_view handler)
    {
        if (m_Warned)
            return;
        // Set before the log call, so a handler reached again from within the logging returns
        // above instead of warning twice.
        m_Warned = true;
        LogSystem::Warn("QORUiRoot: IToolkitHudHandlers is not wired; {0} and the other HUD handlers drop their topics",
                        handler);
    }
    // Kept per object: a separately built instance starts unwarned and leaves the one from Null()
    // as it was.
    bool m_Warned = false;
};

inline IToolkitHudHandlers& IToolkitHudHandlers::Null()
{
    // Built on the first call and shared by every source file that includes this header, because
    // the function is inline.
    static NullToolkitHudHandlers s_Null;
    return s_Null;
}
