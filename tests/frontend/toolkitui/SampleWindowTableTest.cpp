// The sample window table: every row's template loads and carries what the
// toolkit needs of it; and every window the code asks for by name has a row
// whose template loads.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "../Support/WindowDriver.h"
#include "Common/DataTable/Ui/UiConfigProvider.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/Graphic.h"
#include "Platform/Ui/UITweener.h"
#include "TestPaths.h"
#include "ToolkitFixture.h"
#include "WindowNameScan.h"
#include "frontend/bag/BagComponents.h"
#include "frontend/corps/CorpsComponents.h"
#include "frontend/hallui/HallComponents.h"
#include "frontend/hallui/UIController.h"
#include "frontend/hud/DamageForAddHero.h"
#include "frontend/hud/DamageForCutHero.h"
#include "frontend/hud/HeroChange.h"
#include "frontend/hud/HudComponents.h"
#include "frontend/input/binding/BindingComponents.h"
#include "frontend/input/gestures/GestureComponents.h"
#include "frontend/maincity/MainCityComponents.h"
#include "frontend/pvp/PvpComponents.h"
#include "frontend/shops/RechargeComponents.h"
#include "frontend/shops/ShopsComponents.h"
#include "frontend/shops/WelfareComponents.h"
#include "frontend/skills/SkillComponents.h"
#include "frontend/social/SocialComponents.h"
#include "frontend/stages/StageComponents.h"
#include "frontend/toolkitui/LoadTweens.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/windows/WindowBase.h"
#include <nlohmann/json.hpp>

namespace FrontendTests {
namespace {

// Names the code asks for that are no window of this client, and why.
const std::map<std::string, std::string>& NoWindowHere()
{
    static const std::map<std::string, std::string> s_Names = {
        {"MainCityTavernUI", "the main city's tavern variant, looked for only when MainCityUI is not loaded"},
        {"EntrancePanel", "the entrance panel is a part of MainCityUI here, not a window of its own"},
        {"SkillBar", "the stand-in for the skill bar of FightUI, which the fight window carries"},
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
        // The hall windows'.
        RegisterHallComponents();
        std::ifstream file(ClientSourcePath("/data/sample/Client/UiConfig.txt"));
        ASSERT_TRUE(file.good());
        m_Table.Load(&file);
        Windows().UseTable(m_Table);
    }
    UiConfigProvider m_Table;
};

TEST_F(SampleWindowTableTest, EveryRowsTemplateLoads)
{
    std::set<std::string> names;
    for (const auto& entry : m_Table.GetData()) {
        const UiConfig& row = *entry.Value;
        names.insert(row.m_WindowName);
        const auto original = Engine::Resources::Load<Engine::ObjectTemplate>(row.m_WindowPath);
        EXPECT_NE(original, nullptr) << row.m_WindowName << " at " << row.m_WindowPath;
    }
    for (const char* name :
         {"Dialog", "YesOrNot", "ScreenTip", "AttackEffect", "CriticalDamage", "DamageForAddHero", "DamageForCutHero",
          "EnergyAdd", "EnergyCut", "GainMoney", "TopTempUI", "GuideHand", "GuideDlg", "GuideDlgRight", "GuideDialog"})
        EXPECT_TRUE(names.count(name)) << name;
}

TEST_F(SampleWindowTableTest, EveryWindowTheCodeAsksForByNameHasARowWhoseTemplateLoads)
{
    const WindowNameScan scan = ScanWindowNames(ClientSourceDir());
    ASSERT_FALSE(scan.Uses.empty()) << "the scan found no call under " << ClientSourceDir();
    std::set<std::string> hallWindows;
    for (const HallWindowProperty& property : UIController::WindowProperties())
        hallWindows.insert(std::string(property.WindowClass));
    std::set<std::string> asked;
    std::set<std::pair<int, std::string>> checked;
    for (const WindowNameUse& use : scan.Uses) {
        asked.insert(use.Name);
        if (!checked.insert({static_cast<int>(use.Registry), use.Name}).second)
            continue;
        if (use.Registry == WindowRegistry::Hall) {
            EXPECT_TRUE(hallWindows.count(use.Name)) << use.Where << ": no hall window \"" << use.Name << "\"";
            EXPECT_NE(Engine::Resources::Load<Engine::ObjectTemplate>("Window/" + use.Name), nullptr)
                << use.Where << ": the template of hall window \"" << use.Name << "\" does not load";
            continue;
        }
        const UiConfig* row = Windows().GetUiConfigByName(use.Name);
        if (NoWindowHere().count(use.Name)) {
            EXPECT_EQ(row, nullptr) << use.Name << " has a row now: take it off the list";
            continue;
        }
        if (!row) {
            ADD_FAILURE() << use.Where << ": no row for the window \"" << use.Name << "\"";
            continue;
        }
        EXPECT_NE(Engine::Resources::Load<Engine::ObjectTemplate>(row->m_WindowPath), nullptr)
            << use.Where << ": the template " << row->m_WindowPath << " of \"" << use.Name << "\" does not load";
    }
    for (const auto& [name, why] : NoWindowHere())
        EXPECT_TRUE(asked.count(name)) << name << " (" << why << ") is asked for no more: take it off the list";
    std::string unfollowed;
    for (const std::string& line : scan.Unfollowed)
        unfollowed += line + "\n";
    RecordProperty("not_followed", unfollowed);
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

// Every window a player can open can be shut again: each close or back
// control a window names, in its widget table or in a component's field of
// its template ("closeButton", "btnClose", "backBtn"...), takes a tap: its
// object carries an enabled collider (the toolkit) or a button of the UI
// layer that a raycast reaches.
TEST_F(SampleWindowTableTest, EveryCloseOrBackControlAWindowNamesTakesATap)
{
    const std::regex closing("(^|[^a-z])(close|back|return)", std::regex::icase);
    const std::regex closeOnly("close", std::regex::icase);
    // "background" is no way back.
    const std::regex closingField("close|return|^back$|back_?(btn|button)|(btn|button)_?back", std::regex::icase);
    const auto takesATap = [](const Engine::GameObject& object) {
        if (const auto* collider = object.GetComponent<Engine::Collider>())
            if (collider->Enabled())
                return true;
        const auto* button = object.GetComponent<Ui::Button>();
        const auto* graphic = object.GetComponent<Ui::Graphic>();
        return button != nullptr && button->Enabled() && graphic != nullptr && graphic->RaycastTarget();
    };
    int checked = 0;
    for (const auto& entry : m_Table.GetData()) {
        const UiConfig& row = *entry.Value;
        const auto original = Engine::Resources::Load<Engine::ObjectTemplate>(row.m_WindowPath);
        if (!original)
            continue;
        Engine::GameObject* window = Engine::Instantiate(*original);
        ASSERT_NE(window, nullptr) << row.m_WindowName;
        Engine::Transform& root = window->GetTransform();
        const auto check = [&](std::string_view path, const std::string& named) {
            Engine::Transform* node = path.empty() ? &root : root.Find(path);
            if (!node)
                return;  // the template check names a missing widget
            ++checked;
            EXPECT_TRUE(takesATap(node->GetGameObject()))
                << row.m_WindowName << " (" << row.m_WindowPath << "): its " << named << " \"" << path
                << "\" carries no collider or button, so the window cannot be shut";
        };
        // The widget tables of the window's own components.
        for (WindowBase* base : window->GetComponentsInChildren<WindowBase>(true))
            for (const WidgetPath& widget : base->WidgetPaths()) {
                const std::string leaf(widget.Path.substr(widget.Path.rfind('/') + 1));
                // A "Back" sprite is often a backdrop: only a button of that
                // name, or a close control of any type, is a way out.
                const bool button = widget.Type != nullptr && widget.Type().Name.find("Button") != std::string::npos;
                if (std::regex_search(leaf, closing) && (button || std::regex_search(leaf, closeOnly)))
                    check(widget.Path, "close control");
            }
        // The close controls that the template's component fields name.
        std::ifstream file(ClientSourcePath("/data/sample/Resources/" + row.m_WindowPath + ".prefab"));
        const nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
        std::vector<std::pair<const nlohmann::json*, std::string>> open{{&json, ""}};
        while (!open.empty()) {
            const auto [node, at] = open.back();
            open.pop_back();
            if (!node->is_object())
                continue;
            if (const auto components = node->find("components"); components != node->end() && components->is_array())
                for (const nlohmann::json& component : *components) {
                    const auto fields = component.find("fields");
                    if (fields == component.end() || !fields->is_object())
                        continue;
                    for (const auto& [key, value] : fields->items())
                        if (value.is_string() && std::regex_search(key, closingField))
                            check((at.empty() ? "" : at + "/") + value.get<std::string>(), "field \"" + key + "\"");
                }
            if (const auto children = node->find("children"); children != node->end() && children->is_array())
                for (const nlohmann::json& child : *children)
                    open.emplace_back(&child, (at.empty() ? "" : at + "/") + child.value("name", std::string()));
        }
        Engine::DestroyNow(window);
    }
    EXPECT_GT(checked, 0);
}

// The battle HUD is laid out about its centre: placed at the screen's centre
// (empty offsets, as the other full-screen rows), its corner buttons are on
// the screen.
TEST_F(SampleWindowTableTest, TheBattleHudsButtonsAreOnTheScreen)
{
    RegisterHudComponents();
    SetUpDriverCamera(*UICameraObject());
    Engine::Screen::SetResolution(1280, 720, false);
    auto* camera = UICameraObject()->GetComponent<Engine::Camera>();
    camera->SetOrthographicSize(360.0f);
    Engine::GameObject* hud = Windows().LoadWindowByName("FightUI", camera);
    ASSERT_NE(hud, nullptr);
    for (const char* name : {"Quit", "Auto", "Gun", "CommonSkill", "ExSkill", "HeroChange"}) {
        Engine::Transform* button = hud->GetTransform().Find(name);
        ASSERT_NE(button, nullptr) << name;
        const Engine::Vector3 screen = camera->WorldToScreenPoint(button->Position());
        EXPECT_TRUE(screen.x >= 0.0f && screen.x <= 1280.0f && screen.y >= 0.0f && screen.y <= 720.0f)
            << name << " at " << screen.x << ", " << screen.y;
    }
}
}
}
