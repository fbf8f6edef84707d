/*
 * Turns combat events into pooled text objects. The public calls choose pool, lift and wording,
 * and Show borrows the object, attaches, places and writes it; the caller then starts its motion.
 * Damage passes a burst limiter and a pool check before it takes the shared lift, so a dropped
 * text does not disturb the alternation. SellAward bypasses Show and builds its object from a
 * resource path. Each event leaves its result, or null, in m_LastShown.
 */
#include "frontend/hud/FloatingCombatTexts.h"

#include <optional>
#include <string>

#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/UICamera.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/hud/BloodAnimation.h"
#include "frontend/hud/BloodAnimationScript.h"
#include "frontend/hud/CriticalDamage.h"
#include "frontend/hud/HeroNumber.h"
#include "frontend/toolkitui/GameObjectManager.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// The root is read at each call, so a changed timeRecycle applies from the next text on.
float RecycleTime()
{
    const QORUiRoot* root = QORUiRoot::Instance();
    return root ? root->timeRecycle : FloatingCombatTexts::c_DefaultRecycle;
}

// The world point under the UI camera that shows over `world`, lifted by
// `lift` screen pixels.  Without a scene camera the point's x and y serve as
// the screen point; without a UI camera the screen point is used as it is.
Engine::Vector3 OverWorldPoint(const Engine::Vector3& world, int lift)
{
    const Engine::Camera* scene = Engine::Camera::Main();
    Engine::Vector3 screen = scene ? scene->WorldToScreenPoint(world) : world;
    screen.y += static_cast<float>(lift);
    // The depth came from the scene camera and has no meaning for the UI camera, so it is cleared
    // before the point is converted back.
    screen.z = 0.0f;
    const Engine::Camera* ui = Ui::UICamera::MainCamera();
    return ui ? ui->ScreenToWorldPoint(screen) : screen;
}

// A missing node or label is skipped, and the rest of the award still shows.
void SetLabel(Engine::GameObject& award, std::string_view path, std::int32_t value)
{
    Engine::Transform* node = award.GetTransform().Find(path);
    if (Ui::UILabel* label = node ? node->GetGameObject().GetComponent<Ui::UILabel>() : nullptr)
        label->SetText(std::to_string(value));
}

void SetRowActive(Engine::GameObject& award, std::string_view path, bool active)
{
    if (Engine::Transform* node = award.GetTransform().Find(path))
        node->GetGameObject().SetActive(active);
}

}

FloatingCombatTexts& FloatingCombatTexts::Instance()
{
    static FloatingCombatTexts s_Instance;
    return s_Instance;
}

// Texts already on screen are left to run out; only the bookkeeping for the next ones is reset.
void FloatingCombatTexts::Reset()
{
    m_BloodFly = {};
    m_CriticalDamage = {};
    m_OffsetHeight = 20;
    m_LastShown = nullptr;
}

// The sign flips after each use: 20 + 100 = 120, then -20 + 100 = 80, then 120 again.
int FloatingCombatTexts::TakeAlternatingLift()
{
    const int lift = m_OffsetHeight + c_BaseLift;
    m_OffsetHeight = -m_OffsetHeight;
    return lift;
}

Engine::GameObject* FloatingCombatTexts::Show(std::string_view kind, const Engine::Vector3& world, int lift,
                                              const std::string& text)
{
    Engine::GameObject* number = GameObjectManager::Instance().NewObject(kind, RecycleTime());
    // Stored before the null check, so an empty pool also clears the previous result.
    m_LastShown = number;
    if (!number)
        return nullptr;
    const QORUiRoot* root = QORUiRoot::Instance();
    Engine::GameObject* panel = root ? root->DynamicWidgetPanel() : nullptr;
    // A reused object may still hang under the panel from its last showing, and is then not
    // attached again.
    if (panel && number->GetTransform().Parent() != &panel->GetTransform())
        number->GetTransform().SetParent(&panel->GetTransform());
    // Placed after attaching, so a change of parent cannot shift the final position.
    number->GetTransform().SetPosition(OverWorldPoint(world, lift));
    if (auto* pooled = number->GetComponent<BloodAnimationScript>())
        pooled->SetText(text);
    return number;
}

// The caller passes the limiter of its own kind. A refused hit returns before the pool or the lift
// is touched.
void FloatingCombatTexts::ShowDamage(std::string_view kind, DamageBurst& burst, float x, float y, float z,
                                     std::int32_t damage, bool isOrdinaryDamage)
{
    const Engine::Vector3 world{x, y, z};
    if (!burst.Accept(Engine::Time::GameTime(), world)) {
        m_LastShown = nullptr;
        return;
    }
    // The pool is asked before the lift is taken: an empty pool leaves the
    // alternation where it was.
    if (GameObjectManager::Instance().Count(kind) == 0) {
        m_LastShown = nullptr;
        return;
    }
    Engine::GameObject* number = Show(kind, world, TakeAlternatingLift(), std::to_string(damage));
    if (!number)
        return;
    auto* pooled = number->GetComponent<BloodAnimationScript>();
    if (!pooled)
        return;
    // Set on every showing, because a reused object may still carry the colour of its last hit.
    pooled->SetTextColor(isOrdinaryDamage ? c_White : c_Gold);
    pooled->PlayAnimation();
    if (auto* critical = number->GetComponent<CriticalDamage>())
        critical->Restart();
}

// Has a limiter apart from the critical one, so neither kind thins out the other. The flag only
// selects white or gold; it does not change the pool.
void FloatingCombatTexts::ShowbloodFlyTemplate(float x, float y, float z, std::int32_t damage, bool isOrdinaryDamage)
{
    ShowDamage("AttackEffect", m_BloodFly, x, y, z, damage, isOrdinaryDamage);
}

void FloatingCombatTexts::ShowCriticalDamage(float x, float y, float z, std::int32_t damage, bool isOrdinaryDamage)
{
    ShowDamage("CriticalDamage", m_CriticalDamage, x, y, z, damage, isOrdinaryDamage);
}

// Zero counts as a cut: it comes from "DamageForCutHero" at lift -50 with the text "0". Gains get
// no plus sign, so 25 reads "25". The lift is fixed, so no pool check is needed before Show.
void FloatingCombatTexts::ShowAddHPForHero(float x, float y, float z, std::int32_t amount)
{
    const bool gain = amount >= 1;
    Engine::GameObject* number = Show(gain ? "DamageForAddHero" : "DamageForCutHero", {x, y, z},
                                      gain ? c_BaseLift : c_CutLift, std::to_string(amount));
    if (!number)
        return;
    if (auto* pooled = number->GetComponent<BloodAnimationScript>())
        pooled->PlayAnimation();
    if (auto* motion = number->GetComponent<HeroNumber>())
        motion->Restart();
}

// Splits at 1 as the HP texts do, but starts no HeroNumber motion.
void FloatingCombatTexts::ShowAddMPForHero(float x, float y, float z, std::int32_t amount)
{
    const bool gain = amount >= 1;
    Engine::GameObject* number =
        Show(gain ? "EnergyAdd" : "EnergyCut", {x, y, z}, gain ? c_BaseLift : c_CutLift, std::to_string(amount));
    if (!number)
        return;
    if (auto* pooled = number->GetComponent<BloodAnimationScript>())
        pooled->PlayAnimation();
}

void FloatingCombatTexts::ShowGainMoney(float x, float y, float z, std::int32_t amount)
{
    // TakeAlternatingLift is evaluated as an argument before Show can find the pool empty, hence
    // this earlier check.
    if (GameObjectManager::Instance().Count("GainMoney") == 0) {
        m_LastShown = nullptr;
        return;
    }
    // Only gains need a sign added: 5 gives "+5", 0 gives "0" and -3 gives "-3".
    const std::string text = amount >= 1 ? "+" + std::to_string(amount) : std::to_string(amount);
    Engine::GameObject* number = Show("GainMoney", {x, y, z}, TakeAlternatingLift(), text);
    if (!number)
        return;
    if (auto* pooled = number->GetComponent<BloodAnimationScript>())
        pooled->PlayAnimation();
}

void FloatingCombatTexts::SellAward(std::int32_t money, std::int32_t gold)
{
    // Cleared first, so both early returns below report that nothing was shown.
    m_LastShown = nullptr;
    const std::optional<std::string> path = UIManager::Instance().GetPathByName("SellAward");
    if (!path)
        return;
    Engine::GameObject* award = ResourceManager::Instance().NewObject(*path, RecycleTime());
    if (!award)
        return;
    m_LastShown = award;
    SetLabel(*award, "Label/Money/MLabel", money);
    SetLabel(*award, "Label/Diamond/DLabel", gold);
    const QORUiRoot* root = QORUiRoot::Instance();
    if (Engine::GameObject* panel = root ? root->ScreenTipPanel() : nullptr) {
        Engine::Transform& at = award->GetTransform();
        // Attached without keeping the world placement; the local values are then set outright, so
        // the award sits at the panel's origin at normal size. The layer follows the panel's.
        at.SetParent(&panel->GetTransform(), false);
        at.SetLocalPosition(Engine::Vector3::Zero());
        at.SetLocalRotation(Engine::Quaternion::Identity());
        at.SetLocalScale(Engine::Vector3::One());
        award->SetLayer(panel->Layer());
    }
    // A row with a zero amount is hidden: money 0 and gold 50 leave only the diamond row. The
    // active state is written both ways, as a reused award may have had the row hidden.
    SetRowActive(*award, "Label/Money", money != 0);
    SetRowActive(*award, "Label/Diamond", gold != 0);
    if (auto* pop = award->GetComponent<BloodAnimation>())
        pop->PlayAnimation();
}
