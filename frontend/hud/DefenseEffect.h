#pragma once
// The checkpoint-type banner: the two character sprites and a label announce
// the kind of a PvE checkpoint (defend or raid), then the banner flies to the
// time group of the PvE fight info in "FightUI".  The scene listener makes it
// under "FightUI"'s "UIPanel_3/UIAnchor-Center" and calls InitType; the
// template's animation calls DestroyEffect at its end.
//
//   type   character1   character2   label
//   0, 2   zd_fsan1     zd_fsan2     none
//   1      zd_fsan1     zd_fsan2     fangyuLabel
//   3      zd_txan1     zd_txan2     tuxiLabel
//   other  unchanged    unchanged    none
//
// Template fields (paths from the banner's object): "character1",
// "character2", "fangyuLabel", "tuxiLabel", "tweenContainer" (the object
// with the position tween) and "pos" (the node that computes its end).
// Missing widgets are skipped.  Main thread.

#include <span>
#include <string>

#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class MethodTable;
}

class DefenseEffect final : public WindowBase {
public:
    static constexpr const char* c_Template = "UI/DefenseEffect/DefenseEffect";
    // The kind icon of the fight info's time group, under "FightUI".
    static constexpr const char* c_TargetPath = "UIPanel_3/UIAnchor-TopRight/PveFightInfo/TimeOrSome/Sprite/pos";

    DefenseEffect()
        : WindowBase(WindowFamily::Hud)
    { }
    DefenseEffect(const DefenseEffect& other)
        : WindowBase(other)
        , character1(other.character1)
        , character2(other.character2)
        , fangyuLabel(other.fangyuLabel)
        , tuxiLabel(other.tuxiLabel)
        , tweenContainer(other.tweenContainer)
        , m_PosPath(other.m_PosPath)
    { }

    static void DeclareMethods(Engine::MethodTable& methods);
    std::span<const WidgetPath> WidgetPaths() const override;

    void InitType(int type);
    // Aims the tween at the fight info's time group; nothing when "FightUI"
    // or the node is missing, or the container carries no position tween.
    void TweenRightLeft();
    void DestroyEffect();

    Ui::WidgetRef<Ui::UISprite> character1;
    Ui::WidgetRef<Ui::UISprite> character2;
    Ui::WidgetRef<Ui::UILabel> fangyuLabel;
    Ui::WidgetRef<Ui::UILabel> tuxiLabel;
    Ui::WidgetRef<Ui::TweenPosition> tweenContainer;

protected:
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    std::string m_PosPath = "pos";
};
