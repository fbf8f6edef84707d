#pragma once
// The record detail, the window "PPVPRecordData": one past arena challenge
// laid out as the arena result panel shows it (the player on the left, the
// heads, names and a damage bar per fighter, each at its share of the
// largest damage at once), with one sprite for the outcome.  The records
// window shows it and calls ShowRecord; its close button hides it.  Main
// thread.

#include <span>
#include <string>
#include <vector>

#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

struct ChallengeInfo;
namespace Engine {
class GameObject;
}

class UIRecordData final : public WindowBase {
public:
    static constexpr const char* c_WindowName = "PPVPRecordData";
    static constexpr const char* c_LeftItems = "Left/Items";
    static constexpr const char* c_RightItems = "Right/Items";
    static constexpr const char* c_WinSprite = "win";
    static constexpr const char* c_LoseSprite = "lose";

    UIRecordData()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UIRecordData(const UIRecordData& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;
    static void DeclareMethods(Engine::MethodTable& methods);

    void ShowRecord(const ChallengeInfo& cInfo);
    void OnClickClose();
    void UpdateItem(Engine::GameObject& go, int id, int damage, bool isHero);

    int MaxDamage() const { return m_MaxDamage; }

    Ui::WidgetRef<Ui::UISprite> spHeadL;
    Ui::WidgetRef<Ui::UISprite> spHeadR;
    Ui::WidgetRef<Ui::UILabel> lblNameL;
    Ui::WidgetRef<Ui::UILabel> lblNameR;
    Ui::WidgetRef<Ui::UISprite> spWinOrLose;
    Ui::WidgetRef<Ui::UIButton> btnClose;

protected:
    void OnInit() override;

private:
    std::vector<Engine::ObjectRef<Engine::GameObject>> leftItemList;
    std::vector<Engine::ObjectRef<Engine::GameObject>> rightItemList;
    int m_MaxDamage = 0;
};
