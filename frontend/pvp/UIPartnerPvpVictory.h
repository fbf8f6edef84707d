#pragma once
// The arena result panel "PPVPVictoryPanel": the player on the left, the
// opponent on the right, each with the hero's head and name and one damage
// bar for the hero and one per partner (the bars grow from empty to their
// share of the record's largest damage); a mark for the win or the loss.
// Showing it stops the player's running attack; AutoClose goes back to the
// main city.  It fills itself on "ge_partnerpvp_result", so it must be
// loaded (hidden) before the result arrives.  Main thread.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

struct ChallengeInfo;
namespace Engine {
class GameObject;
class Transform;
}

class UIPartnerPvpVictory final : public WindowBase {
public:
    static constexpr const char* c_WindowName = "PPVPVictoryPanel";
    static constexpr const char* c_LeftItems = "Left/Items";
    static constexpr const char* c_RightItems = "Right/Items";

    UIPartnerPvpVictory()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UIPartnerPvpVictory(const UIPartnerPvpVictory& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;
    static void DeclareMethods(Engine::MethodTable& methods);

    void InitVictoryPanel(const ChallengeInfo& cInfo);
    void AutoClose();

    static std::string GetHeadSpName(int heroId);
    // The head of a partner: its figure's NPC portrait, empty without a row.
    static std::string GetPartnerHeadSpName(int partnerId);
    static int GetMaxDamage(const ChallengeInfo& cInfo);
    void UpdateItem(Engine::GameObject& go, int id, int damage, bool isHero);

    int MaxDamage() const { return m_MaxDamage; }
    // True while a bar still grows.
    bool BarsGrowing() const { return !m_Growing.empty(); }

    Ui::WidgetRef<Ui::UISprite> spHeadL;
    Ui::WidgetRef<Ui::UISprite> spHeadR;
    Ui::WidgetRef<Ui::UILabel> lblNameL;
    Ui::WidgetRef<Ui::UILabel> lblNameR;
    Ui::WidgetRef<Ui::UISprite> win;
    Ui::WidgetRef<Ui::UISprite> lose;
    Ui::WidgetRef<Engine::Transform> btnClose;
    // The share a bar gains each frame.
    float barStep = 0.05f;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnFrame() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    struct Growing {
        Engine::ObjectRef<Ui::UIProgressBar> Bar;
        float Target = 0.0f;
    };
    std::vector<Engine::ObjectRef<Engine::GameObject>> leftItemList;
    std::vector<Engine::ObjectRef<Engine::GameObject>> rightItemList;
    std::vector<Growing> m_Growing;
    int m_MaxDamage = 0;
};
