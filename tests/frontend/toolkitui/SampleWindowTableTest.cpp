// The sample window table: every row's template loads and carries what the
// toolkit needs of it, or the row's window is one not built yet (later
// windows take their names off the list).
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "Common/DataTable/Ui/UiConfigProvider.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UITweener.h"
#include "ToolkitFixture.h"
#include "frontend/corps/CorpsComponents.h"
#include "frontend/bag/BagComponents.h"
#include "frontend/input/binding/BindingComponents.h"
#include "frontend/input/gestures/GestureComponents.h"
#include "frontend/maincity/MainCityComponents.h"
#include "frontend/skills/SkillComponents.h"
#include "frontend/pvp/PvpComponents.h"
#include "frontend/shops/RechargeComponents.h"
#include "frontend/shops/ShopsComponents.h"
#include "frontend/shops/WelfareComponents.h"
#include "frontend/social/SocialComponents.h"
#include "frontend/stages/StageComponents.h"
#include "frontend/toolkitui/LoadTweens.h"

namespace FrontendTests {
namespace {

const std::set<std::string>& NotBuiltYet()
{
    static const std::set<std::string> s_Names = {
        "SceneListenUI",
    };
    return s_Names;
}

class SampleWindowTableTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        // The battle feedback windows' components ("Direction", "TouchCircle")
        // and the joystick's ("ScreenJoyStick").
        RegisterGestureComponents();
        RegisterBindingComponents();
        // The login windows' components.
        RegisterMainCityComponents();
        // The team windows' components.
        RegisterSocialComponents();
        // The bag windows'.
        RegisterBagComponents();
        // The skill windows'.
        RegisterSkillComponents();
        // The PvP windows'.
        RegisterPvpComponents();
        // The chapter map's.
        RegisterStageComponents();
        // The corps windows'.
        RegisterCorpsComponents();
        // The recharge windows'.
        RegisterRechargeComponents();
        // The store, mall, stamina and rank windows'.
        RegisterShopsComponents();
        // The welfare window's.
        RegisterWelfareComponents();
        std::ifstream file(CLIENT_SOURCE_DIR "/data/sample/Client/UiConfig.txt");
        ASSERT_TRUE(file.good());
        m_Table.Load(&file);
        Windows().UseTable(m_Table);
    }
    UiConfigProvider m_Table;
};

TEST_F(SampleWindowTableTest, EveryRowsTemplateLoadsOrItsWindowIsNotBuiltYet)
{
    std::set<std::string> names;
    for (const auto& entry : m_Table.GetData()) {
        const UiConfig& row = *entry.Value;
        names.insert(row.m_WindowName);
        const auto original = Engine::Resources::Load<Engine::ObjectTemplate>(row.m_WindowPath);
        if (NotBuiltYet().count(row.m_WindowName)) {
            EXPECT_EQ(original, nullptr) << row.m_WindowName << " has a template now: take it off the list";
            continue;
        }
        EXPECT_NE(original, nullptr) << row.m_WindowName << " at " << row.m_WindowPath;
    }
    for (const std::string& name : NotBuiltYet())
        EXPECT_TRUE(names.count(name)) << name << " is on the list but not in the table";
    for (const char* name :
         {"Dialog", "YesOrNot", "ScreenTip", "AttackEffect", "CriticalDamage", "DamageForAddHero", "DamageForCutHero",
          "EnergyAdd", "EnergyCut", "GainMoney", "TopTempUI", "GuideHand", "GuideDlg", "GuideDlgRight", "GuideDialog"})
        EXPECT_TRUE(names.count(name)) << name;
}

TEST_F(SampleWindowTableTest, TopTempUIHoldsEverySharedSet)
{
    Engine::GameObject* root = Windows().TryGetWindowGameObject("TopTempUI");
    ASSERT_NE(root, nullptr);
    for (LoadType type : {LoadType::BlackBg, LoadType::MainCityTop, LoadType::PanelSmall, LoadType::PanelBig}) {
        Engine::Transform* set = root->GetTransform().Find(LoadTweens::SetPath(type));
        ASSERT_NE(set, nullptr) << LoadTweens::SetPath(type);
        EXPECT_FALSE(set->GetGameObject().GetComponents<Ui::UITweener>().empty()) << LoadTweens::SetPath(type);
    }
}

}
}
