/*
 * Puts the singletons the arena windows read into a known state before a test and back afterwards.
 * SetUp runs the base fixture first, then loads window rows, texts, NPCs, partners and level
 * colours from in-memory tables, so the expected strings in the tests come from here. A test then
 * calls EnterWithPartners to shape the role, ShowArena to open a window, and TopTips or
 * ConnectHints to read what was published since the recorder was last cleared. The role has to be
 * set before the window is shown, since the tests expect an opening to paint what the role holds
 * at that moment.
 */
#pragma once
// What the arena window tests share: the PvP fixture with the arena's
// window rows, partners 1 to 4 (figures 2001 to 2004, rank colours by
// level), and a role that owns some of them.

#include <sstream>
#include <string>
#include <vector>

#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Partner/PartnerConfigProvider.h"
#include "Common/DataTable/Partner/PartnerLevelUpConfigProvider.h"
#include "PvpTestSupport.h"
#include "frontend/hallui/UIDataCache.h"
#include "frontend/pvp/ArenaRecordStore.h"
#include "frontend/pvp/NullArenaService.h"
#include "frontend/pvp/UIPartnerPvpRightInfo.h"

namespace FrontendTests {

// Tab-separated rows without a header line, meant to be appended to c_PvpRows. Each row ends in a
// line break, so the two strings join without a separator.
inline constexpr const char* c_ArenaRows =
    "3630\tPartnerPvp\tUI/PartnerPvp/PartnerPvp\t\t\t\t\ttrue\t\t\t0\t1\t2\n"
    "3631\tRecord\tUI/PartnerPvp/Record\t\t\t\t\t\t\t\t0\t1\t3\n"
    "3632\tPPVPRecordData\tUI/PartnerPvp/PPVPRecordData\t\t\t\t\t\t\t\t0\t1\t3\n"
    "3633\tPPVPFighterIntro\tUI/PartnerPvp/PPVPFighterIntro\t\t\t\t\t\t\t\t0\t1\t3\n"
    "3634\tPPVPRuleIntro\tUI/PartnerPvp/PPVPRuleIntro\t\t\t\t\t\t\t\t0\t1\t3\n"
    "7\tItemProperty\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\t\t\t0\t1\t3\n";

class ArenaFixture : public PvpFixture {
protected:
    void SetUp() override
    {
        PvpFixture::SetUp();
        UseRows(std::string(c_PvpRows) + c_ArenaRows);
        std::string texts = "Id\tString\n";
        // These ids get T plus their number as text, so a test can expect "T1109" and know which
        // entry was used.
        for (int id : {1101, 1102, 1109, 1110, 1114, 1118, 1119, 1120})
            texts += std::to_string(id) + "\tT" + std::to_string(id) + "\n";
        // Entry 1107 is the prefix of the lock labels, as in "Lv10". Entry 1116 holds a backslash
        // and an n, not a real line break, which would split the table row.
        texts += "1100\tT1100 {0}.\n1107\tLv\n1116\tline one\\nline two\n";
        std::istringstream dictionary(texts);
        StrDictionaryProvider::Instance().Load(&dictionary);
        std::istringstream npcs("Id\tName\tPortrait\n2001\tAria\tnpc_aria\n2002\tBolt\tnpc_bolt\n"
                                "2003\tCinder\tnpc_cinder\n2004\tDawn\tnpc_dawn\n");
        NpcConfigProvider::Instance().LoadNpcConfig(&npcs);
        std::istringstream partners("Id\tName\tLinkId\n1\tAria\t2001\n2\tBolt\t2002\n3\tCinder\t2003\n4\tDawn\t2004\n");
        PartnerConfigProvider::Instance().Load(&partners);
        std::istringstream levels("Id\tLevel\tPartnerRankColor\n1\t1\tframe_green\n2\t2\tframe_blue\n");
        PartnerLevelUpConfigProvider::Instance().Load(&levels);
        UIPartnerPvpRightInfo::SetCurrentChallengeGroupIndex(0);
        UIDataCache::Instance().masterRecord = true;
        ArenaRecordStore::Instance().Clear();
    }
    void TearDown() override
    {
        // The service and the store are detached before the store is cleared and before the base
        // fixture goes down. This also runs for tests that installed neither.
        NullArenaService::Instance().Uninstall();
        ArenaRecordStore::Instance().Uninstall();
        ArenaRecordStore::Instance().Clear();
        UIDataCache::Instance().masterRecord = true;
        UIPartnerPvpRightInfo::SetCurrentChallengeGroupIndex(0);
        PvpFixture::TearDown();
    }
    // The role at a level, owning the partners (each at addition level 1).
    static void EnterWithPartners(int level, const std::vector<int>& partners, float fightingScore = 0.0f)
    {
        // The partner state is reset before the ids are added, so a second call replaces the
        // earlier partners. Partner 2 gets 2 as its last argument and the others 1, which matches
        // the blue frame expected for it and the green ones elsewhere.
        EnterRole([&](RoleInfo& role) {
            role.m_Level = level;
            role.m_FightingScore = fightingScore;
            role.m_PartnerStateInfo.Reset();
            for (int id : partners)
                role.m_PartnerStateInfo.AddPartner(id, 1, id == 2 ? 2 : 1);
        });
    }
    // Shows a window of the arena's rows by name (made hidden first, as the
    // main city makes them) and runs a frame.
    template <class W>
    W* ShowArena(const std::string& name)
    {
        // EXPECT is used because ASSERT cannot return from a function with a result. Callers check
        // the returned pointer, which is null without the window or its component.
        EXPECT_NE(Windows().TryGetWindowGameObject(name), nullptr) << name;
        Windows().ShowWindowByName(name);
        RunFrames(1);
        Engine::GameObject* object = Windows().GetWindowGoByName(name);
        return object ? object->GetComponent<W>() : nullptr;
    }
    std::vector<std::string> TopTips()
    {
        std::vector<std::string> tips;
        for (const RecordedEvent* tip : Recorder().Of(GfxTopics::GeScreenTipAligned))
            tips.push_back(tip->Arg<std::string>(0));
        return tips;
    }
    // The connect window's switches, in order: true while shown.
    std::vector<bool> ConnectHints()
    {
        std::vector<bool> hints;
        for (const RecordedEvent* hint : Recorder().Of(GfxTopics::GeUiConnectHint))
            hints.push_back(hint->Arg<bool>(1));
        return hints;
    }
    // A path that is not found counts as inactive, and so does an object whose own switch is on
    // under a hidden parent.
    static bool Active(Engine::Component& window, const std::string& path)
    {
        Engine::GameObject* object = At(window, path);
        return object && object->ActiveInHierarchy();
    }
};

}
