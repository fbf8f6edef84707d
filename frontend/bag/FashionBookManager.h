/*
 * Declares a window that empties its two cell lists and lays out its two tables again each time it
 * is shown.
 */
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UITable.h"
#include "Platform/Ui/UIWidget.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class ParticleSystem;
class Renderer;
class Shader;
}

class FashionBookManager : public WindowBase {
public:
    static constexpr const char* c_WindowName = "FashionBook";
    static constexpr const char* c_ItemTemplate = "UI/FashionEquip/FashionBookItem";

    FashionBookManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    FashionBookManager(const FashionBookManager& other);

    void InitBookItem();

    std::span<const WidgetPath> WidgetPaths() const override;

    Ui::WidgetRef<Ui::UITable> clothTable;
    Ui::WidgetRef<Ui::UITable> backTable;
    Ui::WidgetRef<Ui::UILabel> currentClothBookProperty;
    Ui::WidgetRef<Ui::UILabel> allClothBookProperty;
    Ui::WidgetRef<Ui::UILabel> currentBackBookProperty;
    Ui::WidgetRef<Ui::UILabel> allBackBookProperty;
    /* InitBookItem destroys whatever these two lists still reach, so an object put into either of
       them lasts until the next showing at most. */
    std::vector<Engine::ObjectRef<Engine::GameObject>> cloths;
    std::vector<Engine::ObjectRef<Engine::GameObject>> backs;

protected:
    void OnInit() override;
    void OnShow() override { InitBookItem(); }

private:
    /* Loaded in OnInit and null when that load fails, so test it before making a cell from it. */
    std::shared_ptr<Engine::ObjectTemplate> m_ItemTemplate;
};
