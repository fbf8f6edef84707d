#pragma once
// The toolkit fixture with the bag's and the skill windows' component types
// registered, the dictionary texts the skill windows show, the skill
// windows' rows, and a role with skills when a test enters one.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../Support/WindowDriver.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Support/FreshDataTables.h"
#include "GameObjects/Skills/SkillInfo.h"
#include "frontend/bag/BagComponents.h"
#include "frontend/skills/NewSkillCells.h"
#include "frontend/skills/SkillComponents.h"

namespace FrontendTests {

// A skill of the test role: id, level, category, and its place in preset 0.
struct TestSkill {
    int Id;
    int Level;
    SkillCategory Category;
    SlotPosition Slot = SlotPosition::SP_None;
    int SubPos = 0;
};

class SkillFixture : public ToolkitFixture {
protected:
    static constexpr const char* c_SkillRows =
        "691\tSkillInfoUI\tUI/SkillPanel/SkillInfoUI\t\t\t\t\t\t\t\t0\t1\t\n"
        "692\tNewSkillLevelUpUI\tUI/SkillPanel/NewSkillLevelUpUI\t\t\t\t\t\t\t\t0\t1\t\n"
        "690\tNewSkillUI\tUI/SkillPanel/NewSkillUI\t\t\t\t\ttrue\t\t\t0\t1\t\n";

    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterBagComponents();
        RegisterSkillComponents();
        SetUpDriverCamera(*UICameraObject());
        std::istringstream texts(
            "Id\tString\n360\t级\n365\tfailed\n369\tno money\n370\tlevel too low\n"
            "371\tno vigor\n373\tcannot swap\n374\tunmount the next first\n381\tRage\n382\tNormal\n");
        StrDictionaryProvider::Instance().Load(&texts);
    }
    void TearDown() override
    {
        SkillSelection::Reset();
        LobbyClient::Instance().Reset();
        ToolkitFixture::TearDown();
    }
    static RoleInfo& EnterRole(const std::vector<TestSkill>& skills, int level = 10)
    {
        auto role = std::make_unique<RoleInfo>();
        role->m_Level = level;
        for (const TestSkill& s : skills) {
            auto skill = std::make_shared<SkillInfo>(s.Id, s.Level);
            skill->Category = s.Category;
            skill->Postions.Presets[0] = s.Slot;
            skill->Postions.SubPos[0] = s.SubPos;
            role->Skills().m_AllSkillInfos.push_back(skill);
        }
        return LobbyClient::Instance().SetCurrentRole(std::move(role));
    }

    FreshDataTables m_Tables;
};

}
