// Every path the combo counter, the evaluation banner, the label pulse, the
// boss bar and warning, the hero panel, the hero switch and the battle
// overlays look up exists in its template, with its widget type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "BattleHudFixture.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/hud/AttrackEffect.h"
#include "frontend/hud/BattleOverlays.h"
#include "frontend/hud/BossEncounter.h"
#include "frontend/hud/BossHealthBar.h"
#include "frontend/hud/ChainBeat.h"
#include "frontend/hud/EvaluateChain.h"
#include "frontend/hud/HeroChange.h"
#include "frontend/hud/HeroPanel.h"
#include "frontend/hud/HudComponents.h"
#include "frontend/pvp/PVPMap.h"
#include "frontend/pvp/PVPTime.h"
#include "frontend/pvp/PvpComponents.h"

namespace FrontendTests {
namespace {

class BattleHudTemplatesTest : public BattleHudFixture {
protected:
    void SetUp() override
    {
        BattleHudFixture::SetUp();
        RegisterHudComponents();
        // The count-down and map templates carry the PvP overlays' components.
        RegisterPvpComponents();
    }
    // The sprite at path under the template's root, or why not.
    static std::string SpriteAt(const std::string& templatePath, const std::string& path)
    {
        auto original = Engine::Resources::Load<Engine::ObjectTemplate>(templatePath);
        if (!original || !original->Root())
            return templatePath + ": no template";
        const Engine::Transform* node = original->Root()->GetTransform().Find(path);
        if (!node)
            return templatePath + ": no " + path;
        return node->GetGameObject().GetComponent<Ui::UISprite>() ? "" : templatePath + ": " + path + " is no sprite";
    }
};

TEST_F(BattleHudTemplatesTest, TheFightWindowHoldsTheCounterTheBossBarTheHeroPanelAndTheSwitch)
{
    const std::vector<std::string> none;
    EXPECT_EQ(CheckWindowTemplate<ChainBeat>("UI/Battle/FightUI", "ChainBeat"), none);
    EXPECT_EQ(CheckWindowTemplate<BossHealthBar>("UI/Battle/FightUI", "BossHpBar"), none);
    EXPECT_EQ(CheckWindowTemplate<HeroPanel>("UI/Battle/FightUI"), none);
    EXPECT_EQ(CheckWindowTemplate<HeroChange>("UI/Battle/FightUI", "HeroChange"), none);
    for (int i = 0; i < ChainBeat::c_EvaluateImages; ++i)
        EXPECT_EQ(SpriteAt("UI/Battle/FightUI", std::string("ChainBeat/") + ChainBeat::EvaluatePath(i)), "");
    for (int d = 0; d < ChainBeat::c_Number; ++d) {
        EXPECT_EQ(SpriteAt("UI/Battle/FightUI", std::string("ChainBeat/") + ChainBeat::OnesPath(d)), "");
        EXPECT_EQ(SpriteAt("UI/Battle/FightUI", std::string("ChainBeat/") + ChainBeat::TensPath(d)), "");
    }
}

TEST_F(BattleHudTemplatesTest, TheBannersPulsesAndPanelsOfTheirOwnTemplates)
{
    const std::vector<std::string> none;
    for (int i = 0; i < EvaluateChain::c_Images; ++i)
        EXPECT_EQ(SpriteAt(EvaluateChain::c_Template, EvaluateChain::ImagePath(i)), "");
    EXPECT_EQ(CheckWindowTemplate<BossEncounter>(BossEncounter::c_Template), none);
    // The pulse carries its label on its own object.
    EXPECT_EQ(CheckTemplate("UI/Battle/AttrackEffect", {}), none);
    auto pulse = Engine::Resources::Load<Engine::ObjectTemplate>("UI/Battle/AttrackEffect");
    ASSERT_NE(pulse, nullptr);
    EXPECT_NE(pulse->Root()->GetComponent<Ui::UILabel>(), nullptr);
    EXPECT_NE(pulse->Root()->GetComponent<AttrackEffect>(), nullptr);
    // The PvP hero panels have the panel's own rows (not the field layout's).
    auto probe = std::make_unique<HeroPanel>();
    for (const char* path : {"UI/Pvp/PVPmyHero", "UI/Pvp/PVPmyEnemy"})
        EXPECT_EQ(CheckTemplate(path, probe->CoreWidgetPaths()), none) << path;
}

TEST_F(BattleHudTemplatesTest, TheOverlayTemplatesTheRootCopies)
{
    // The PvP timer's label, the map, the palm hit, the way-finding marker,
    // the stage-clear banner and the charge bar.
    auto timer = Engine::Resources::Load<Engine::ObjectTemplate>("UI/Pvp/PVPTime");
    ASSERT_NE(timer, nullptr);
    const Engine::Transform* label = timer->Root()->GetTransform().Find("Label");
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->GetGameObject().GetComponent<Ui::UILabel>(), nullptr);
    for (const char* path : {"UI/Pvp/PVPMap", BattleOverlays::c_PalmHit, BattleOverlays::c_Wayfinding,
                             BattleOverlays::c_StageClear, "UI/MonsterPrePower"})
        EXPECT_NE(Engine::Resources::Load<Engine::ObjectTemplate>(path), nullptr) << path;
}

}
}
