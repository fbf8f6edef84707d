/*
 * Lets a test drive the skill panel without a real lobby behind it. Setup adds the panel's
 * components, window rows and texts to those of the base fixture. Open then puts a role in the
 * lobby client, creates and shows the window, and plays the logic side's reply. Tests feed later
 * results through Publish and aim injected input with the two path helpers. The guide, the text
 * provider and the player table are singletons, so what a test leaves in them can reach the next
 * one.
 */
#pragma once
// The older skill panel ("SkillPanel") opened over a test role: the window
// table rows it and its hand templates need, the dictionary texts, the
// guide's stored step cleared around each test.

#include <sstream>
#include <string>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/Preferences.h"
#include "Platform/Engine/Core/Transform.h"
#include "SkillFixture.h"
#include "frontend/maincity/MainCityComponents.h"
#include "frontend/skills/UISkillGuide.h"
#include "frontend/skills/UISkillInfo.h"
#include "frontend/skills/UISkillPanel.h"
#include "frontend/skills/UISkillSetting.h"
#include "frontend/skills/UISkillSlot.h"

namespace FrontendTests {

class SkillPanelFixture : public SkillFixture {
protected:
    // A test that resets the window manager has to pass these rows to UseRows again before it
    // calls Open.
    static constexpr const char* c_PanelRows = "8\tSkillPanel\tUI/Skill/SkillPanel\t\t\t\t\t\t\t\t0\t1\t\n"
                                               "16\tGuideHand\tUI/Guide/GuideHand\t\t\t\t\t\t\t\t-1\t\t\n"
                                               "17\tPointing\tUI/Guide/Pointing\t\t\t\t\t\t\t\t-1\t\t\n";
    static constexpr const char* c_PanelPath = "UIRoot/SkillPanel(Clone)";

    void SetUp() override
    {
        SkillFixture::SetUp();
        // The guide hand's.
        RegisterMainCityComponents();
        UseRows(c_PanelRows);
        std::istringstream texts("Id\tString\n363\tmount failed\n364\tswap failed\n366\tunlock failed\n"
                                 "367\tlift failed\n404\tLevel up\n");
        // Adds to the texts loaded by the base SetUp: tests expect both "mount failed" from here
        // and "no money" from there.
        StrDictionaryProvider::Instance().Load(&texts);
        Engine::Preferences::DeleteKey(UISkillGuide::c_StepsKey);
    }
    void TearDown() override
    {
        Engine::Preferences::DeleteKey(UISkillGuide::c_StepsKey);
        // The guide outlives the panel, so its skill id and handlers are cleared here, or the next
        // test would start with them.
        UISkillGuide::Instance().m_CouldEquipSkillId = -1;
        UISkillGuide::Instance().InstallHandlers(nullptr, nullptr, nullptr);
        SkillFixture::TearDown();
    }
    // Braced lists can't be deduced for these parameters, so callers spell out the type, as Open
    // does with its vector.
    static void Publish(auto topic, auto... values) { LogicSystem::EventChannelForGfx().Publish(topic, values...); }
    static void LoadHero(int heroId, int blockSkill)
    {
        std::istringstream rows("Id\tBlockSkill\tPortrait\n" + std::to_string(heroId) + "\t" +
                                std::to_string(blockSkill) + "\thero_portrait\n");
        PlayerConfigProvider::Instance().LoadPlayerConfig(&rows);
    }
    // The role, then the panel made and shown; the logic's answer to its
    // request for the skills is published as the lobby client would.
    UISkillPanel* Open(const std::vector<TestSkill>& skills, int level = 10)
    {
        RoleInfo& role = EnterRole(skills, level);
        // Matches the id that tests pass to LoadHero, as in LoadHero(1, 2009).
        role.m_HeroId = 1;
        Engine::GameObject* object = Windows().TryGetWindowGameObject(UISkillPanel::c_WindowName);
        // ASSERT_NE needs a void function, so a missing window gives a null return that callers
        // must check.
        EXPECT_NE(object, nullptr);
        UISkillPanel* panel = object ? object->GetComponent<UISkillPanel>() : nullptr;
        Windows().ShowWindowByName(UISkillPanel::c_WindowName);
        RunFrames(1);
        // The list is empty, yet the strip fills, because the panel takes its skills from the
        // current role.
        Publish(GfxTopics::GeInitSkills, std::vector<std::shared_ptr<SkillInfo>>{});
        RunFrames(2);
        return panel;
    }
    static std::string SlotPath(char place) { return std::string(c_PanelPath) + "/Setting/Slot" + place; }
    static std::string StoragePath(int skillId)
    {
        // Storage slots are named by skill id, not by index: 2003 gives
        // ".../Storage/Grid/Slot2003".
        return std::string(c_PanelPath) + "/Storage/Grid/Slot" + std::to_string(skillId);
    }
};

}
