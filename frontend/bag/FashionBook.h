#pragma once
// The fashion book ("FashionBook"): the catalogue of fashions and back
// ornaments, each entry a model drawn in the UI layer behind a front widget;
// and the fashion detail panel: one fashion item's cell, name, quality,
// description and model.  Which entries the book lists is not settled yet:
// each showing empties both tables.  Main thread.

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

struct ItemConfig;

namespace Engine {
class ParticleSystem;
class Renderer;
class Shader;
}

// The stand clip of a fashion model for the role's class: 1
// "zj_jianshi_001_xuanren_02", any other none.
const char* FashionModelClip(int heroId);

// One book entry.  Template fields: "modelPoint", "name", "lockMask",
// "frontWidget" (child paths), "modelUIShader" (a shader name), "needUpdate".
class FashionBookItemManager : public Engine::Component {
public:
    void InitClothModel(const ItemConfig& item);
    void InitBackModel(const ItemConfig& item);
    // The model's render queue just below the front widget's draw call, once
    // that widget is drawn.
    void UpdateRenderQueue();

    Engine::GameObject* CurrentGo() const { return currentGo.Get(); }

    Ui::WidgetRef<Engine::Transform> modelPoint;
    Ui::WidgetRef<Ui::UILabel> name;
    Ui::WidgetRef<Engine::Transform> lockMask;
    Ui::WidgetRef<Ui::UIWidget> frontWidget;
    std::string modelUIShader;
    bool needUpdate = true;
    Engine::Vector3 backModelScale{22.0f, 22.0f, 22.0f};
    Engine::Vector3 clothModelScale{50.0f, 50.0f, 50.0f};
    std::vector<Engine::ObjectRef<Engine::ParticleSystem>> particles;
    std::vector<Engine::ObjectRef<Engine::Renderer>> renderers;

    void ReadFields(Engine::FieldReader& fields) override;
    void OnLateUpdate() override;

private:
    Engine::GameObject* PlaceModel(const ItemConfig& item);

    Engine::ObjectRef<Engine::GameObject> currentGo;
};

// The detail panel of one fashion item.  Template fields: "backModelPoint",
// "clothModelPoint", "icon", "name", "quality", "description", "acquire",
// "property" (child paths), "modelUIShader".
class FashionDetailManager : public Engine::Component {
public:
    void Init(const ItemConfig& item) { InitInfo(item); }
    void InitInfo(const ItemConfig& item);
    // The model instance made, or null.
    Engine::GameObject* InitClothModel(const ItemConfig& item);
    Engine::GameObject* InitBackModel(const ItemConfig& item);

    Ui::WidgetRef<Engine::Transform> backModelPoint;
    Ui::WidgetRef<Engine::Transform> clothModelPoint;
    Ui::WidgetRef<Engine::Transform> icon;
    Ui::WidgetRef<Ui::UILabel> name;
    Ui::WidgetRef<Ui::UILabel> quality;
    Ui::WidgetRef<Ui::UILabel> description;
    Ui::WidgetRef<Ui::UILabel> acquire;
    Ui::WidgetRef<Ui::UILabel> property;
    std::string modelUIShader;
    Engine::Vector3 modelScale{320.0f, 320.0f, 320.0f};

    void ReadFields(Engine::FieldReader& fields) override;
};
