/*
 * Places copies of item models under anchor points in the window and fits them to be drawn among
 * its widgets. A placed model gets its scale, then the UI layer and optional shader over its whole
 * tree; clothes also get a position, a turn and the clip for the role's class. Book entries
 * remember their copy and, from the late update, move its render queue behind the front widget
 * once that widget has a draw call. The detail panel hands its copy to the caller and keeps no
 * reference to it.
 */
#include "frontend/bag/FashionBook.h"

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/ItemConfig.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Animation/AnimationState.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Engine/Rendering/Shader.h"
#include "Platform/Ui/UIMarkup.h"
#include "Platform/Ui/UIPanel.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/toolkitui/QORUtils.h"

namespace {

// Gives 0 when no role can be read. FashionModelClip has no clip for 0, so the model's clip is
// then cleared.
int RoleHeroId()
{
    int heroId = 0;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { heroId = role.m_HeroId; });
    return heroId;
}

// Every transform of the model (its own included) on the layer "UI", each
// renderer's material given the shader when one is named.
void ToUiLayer(Engine::GameObject& model, const std::string& shaderName)
{
    // A negative index means the layer is not defined; the nodes then keep their own layers, while
    // the shader is still applied.
    const int uiLayer = Engine::LayerMask::NameToLayer("UI");
    // Stays null for an empty name or a shader that is not found, and the materials then keep the
    // shader they came with.
    const std::shared_ptr<Engine::Shader> shader = shaderName.empty() ? nullptr : Engine::Shader::Find(shaderName);
    for (Engine::Transform* node : QORUtils::GetComponentsInAllChildren<Engine::Transform>(model.GetTransform())) {
        if (uiLayer >= 0)
            node->GetGameObject().SetLayer(uiLayer);
        if (auto* renderer = node->GetGameObject().GetComponent<Engine::Renderer>())
            if (shader)
                if (auto material = renderer->GetMaterial())
                    material->SetShader(shader);
    }
}

// The clip of that name (none clears it), then stopped and played again.
void PlayClip(Engine::GameObject& model, const char* clip)
{
    // Only the model's root is searched for the component; without one there, the model is left as
    // it was made.
    auto* animation = model.GetComponent<Engine::Animation>();
    if (!animation)
        return;
    Engine::AnimationState* state = clip ? ResourceSystem::PrepareAnimation(&model, clip) : nullptr;
    animation->SetClip(state ? state->Clip() : nullptr);
    animation->Stop();
    animation->Play();
}

// Null covers both an item that names no model and a model that fails to load, so callers need a
// single check.
Engine::GameObject* Instantiate(const ItemConfig& item, Engine::Transform& point)
{
    if (item.m_Model.empty())
        return nullptr;
    auto model = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(item.m_Model, true);
    return model ? Engine::Instantiate(*model, &point) : nullptr;
}

}

const char* FashionModelClip(int heroId) { return heroId == 1 ? "zj_jianshi_001_xuanren_02" : nullptr; }

// ---- FashionBookManager

// ---- FashionBookItemManager

void FashionBookItemManager::ReadFields(Engine::FieldReader& fields)
{
    modelPoint.Read(fields, "modelPoint");
    name.Read(fields, "name");
    lockMask.Read(fields, "lockMask");
    frontWidget.Read(fields, "frontWidget");
    fields.Read("modelUIShader", modelUIShader);
    fields.Read("needUpdate", needUpdate);
}

Engine::GameObject* FashionBookItemManager::PlaceModel(const ItemConfig& item)
{
    Engine::Transform* point = modelPoint.Resolve(*this);
    Engine::GameObject* copy = point ? Instantiate(item, *point) : nullptr;
    // Stored even when null: after a failed placement CurrentGo gives null, and UpdateRenderQueue
    // leaves at its first check.
    currentGo = copy;
    return copy;
}

void FashionBookItemManager::InitClothModel(const ItemConfig& item)
{
    Engine::GameObject* copy = PlaceModel(item);
    if (!copy)
        return;
    Engine::Transform& transform = copy->GetTransform();
    transform.SetLocalScale(clothModelScale);
    // These values are relative to modelPoint: 70 units down and half a turn about the vertical
    // axis.
    transform.SetLocalPosition(Engine::Vector3(0.0f, -70.0f, 0.0f));
    transform.SetLocalEulerAngles(Engine::Vector3(0.0f, 180.0f, 0.0f));
    ToUiLayer(*copy, modelUIShader);
    PlayClip(*copy, FashionModelClip(RoleHeroId()));
    // Book entries show clothes without their particle effects. Passing true includes inactive
    // effects, so none is left to be switched on later, and the effect's whole object goes, not
    // just the component.
    for (Engine::ParticleSystem* effect : copy->GetComponentsInChildren<Engine::ParticleSystem>(true))
        Engine::DestroyNow(&effect->GetGameObject());
}

void FashionBookItemManager::InitBackModel(const ItemConfig& item)
{
    Engine::GameObject* copy = PlaceModel(item);
    if (!copy)
        return;
    // Only the scale is set, so a back ornament keeps the position and rotation it was
    // instantiated with. No clip is played either.
    copy->GetTransform().SetLocalScale(backModelScale);
    ToUiLayer(*copy, modelUIShader);
    for (Engine::ParticleSystem* effect : copy->GetComponentsInChildren<Engine::ParticleSystem>(true))
        Engine::DestroyNow(&effect->GetGameObject());
}

void FashionBookItemManager::OnLateUpdate()
{
    // A failure is logged and kept from leaving the update. needUpdate is cleared last, so after
    // an exception the next late update tries again.
    try {
        UpdateRenderQueue();
    } catch (const std::exception& e) {
        LogicSystem::LogicErrorLog("[Error]:Exception:{0}\n{1}", e.what(), "FashionBookItemManager.LateUpdate");
    }
}

void FashionBookItemManager::UpdateRenderQueue()
{
    Engine::GameObject* model = currentGo.Get();
    const Ui::UIWidget* front = frontWidget.Resolve(*this);
    const Ui::UIDrawCall* drawCall = front ? front->DrawCall() : nullptr;
    // The draw call is null until the front widget has been drawn, so this can return for several
    // frames; needUpdate stays true meanwhile and the work is retried.
    if (!model || !drawCall || !needUpdate)
        return;
    // Lower queues are drawn first: a front widget at 3005 puts the model at 3004, so the widget
    // is painted over it.
    const int queue = drawCall->RenderQueue - 1;
    particles.clear();
    // Passing false takes active objects only. The renderer of a particle system is met again in
    // the loop below and given the same queue.
    for (Engine::ParticleSystem* effect : model->GetComponentsInChildren<Engine::ParticleSystem>(false)) {
        particles.emplace_back(effect);
        if (auto* renderer = effect->GetGameObject().GetComponent<Engine::Renderer>())
            if (auto material = renderer->GetMaterial())
                material->SetRenderQueue(queue);
    }
    renderers.clear();
    for (Engine::Renderer* renderer : model->GetComponentsInChildren<Engine::Renderer>(false)) {
        renderers.emplace_back(renderer);
        if (auto material = renderer->GetMaterial())
            material->SetRenderQueue(queue);
    }
    // From here on the late update returns early, so the tree is not searched again every frame.
    needUpdate = false;
}

// ---- FashionDetailManager

void FashionDetailManager::ReadFields(Engine::FieldReader& fields)
{
    backModelPoint.Read(fields, "backModelPoint");
    clothModelPoint.Read(fields, "clothModelPoint");
    icon.Read(fields, "icon");
    name.Read(fields, "name");
    quality.Read(fields, "quality");
    description.Read(fields, "description");
    acquire.Read(fields, "acquire");
    property.Read(fields, "property");
    fields.Read("modelUIShader", modelUIShader);
}

void FashionDetailManager::InitInfo(const ItemConfig& item)
{
    QORItemIconUtils& painter = QORItemIconUtils::Instance();
    if (Engine::Transform* cell = icon.Resolve(*this))
        painter.SetItemInfo(ItemIconType::Equip_Cell, &cell->GetGameObject(), item.m_ItemId, -1);
    // Table texts are escaped so that characters with a meaning in label markup appear as written.
    // The quality name below comes from the painter and is set as it is.
    if (Ui::UILabel* label = name.Resolve(*this))
        label->SetText(Ui::Markup::Escape(item.m_ItemName));
    if (Ui::UILabel* label = quality.Resolve(*this)) {
        label->SetText(painter.GetQualityName(item.m_PropertyRank));
        QORItemIconUtils::SetLabelColor(label, item.m_PropertyRank);
    }
    if (Ui::UILabel* label = description.Resolve(*this))
        label->SetText(Ui::Markup::Escape(item.m_Description));
    // Clears whatever text the template put in this label.
    if (Ui::UILabel* label = acquire.Resolve(*this))
        label->SetText("");
}

// Differs from the book entry in three ways: the scale is modelScale, particle effects stay, and
// the copy is returned without being stored, so the caller has to keep track of it.
Engine::GameObject* FashionDetailManager::InitClothModel(const ItemConfig& item)
{
    Engine::Transform* point = clothModelPoint.Resolve(*this);
    Engine::GameObject* copy = point ? Instantiate(item, *point) : nullptr;
    if (!copy)
        return nullptr;
    Engine::Transform& transform = copy->GetTransform();
    transform.SetLocalScale(modelScale);
    transform.SetLocalPosition(Engine::Vector3(0.0f, -70.0f, 0.0f));
    transform.SetLocalEulerAngles(Engine::Vector3(0.0f, 180.0f, 0.0f));
    ToUiLayer(*copy, modelUIShader);
    PlayClip(*copy, FashionModelClip(RoleHeroId()));
    return copy;
}

// Null means no anchor, no model name or no loaded model. The template's own position and rotation
// are kept, and no clip is started.
Engine::GameObject* FashionDetailManager::InitBackModel(const ItemConfig& item)
{
    Engine::Transform* point = backModelPoint.Resolve(*this);
    Engine::GameObject* copy = point ? Instantiate(item, *point) : nullptr;
    if (!copy)
        return nullptr;
    copy->GetTransform().SetLocalScale(modelScale);
    ToUiLayer(*copy, modelUIShader);
    return copy;
}
