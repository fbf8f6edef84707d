/*
 * Drives the pages of the forge window: strengthen, star-up, evolution and transform, with their
 * material cells and guide starters. Each page resolves its widgets by path when it needs them and
 * skips work whose widget is missing. The strengthen page takes the selected slot from the shared
 * ForgeManager::currentPos, looks up the worn piece and publishes the request to the logic side. A
 * clicked material cell looks upward for its transform page and hands over its item, which the
 * page keeps for its own button. Delayed steps are started by method name, so the strings given to
 * InvokeLater have to match those in DeclareMethods.
 */
#include "frontend/bag/ForgeTabs.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/ObjectArray.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Routine.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UITweener.h"
#include "frontend/bag/ForgeManager.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/maincity/UIBeginnerGuideManager.h"
#include "frontend/toolkitui/UIManager.h"

// Click and enable handlers run through here, so a std::exception ends in the log with the name of
// its site and does not reach the UI code that called the handler. Anything thrown that is not a
// std::exception still passes through.
void ForgeTabGuarded(std::string_view site, const std::function<void()>& body)
{
    try {
        body();
    } catch (const std::exception& e) {
        LogicSystem::LogicLog("[Error]:Exception:{0}\n{1}", e.what(), std::string(site));
    }
}

namespace {
// Borrowed, not owned; null means the built-in rules are used.
const ForgeUpgradeRules* s_TestRules = nullptr;
}

// The override is looked at on each call, so a change by SetForTests counts from the next question
// on. The built-in rules are made once, at the first call.
const ForgeUpgradeRules& ForgeUpgradeRules::Current()
{
    static const ForgeUpgradeRules s_Own;
    return s_TestRules ? *s_TestRules : s_Own;
}

// The rules object must outlive its use here; pass null before it is destroyed.
void ForgeUpgradeRules::SetForTests(const ForgeUpgradeRules* rules) { s_TestRules = rules; }

// Gives a copy of the worn piece, so callers hold nothing of the role's data after the read. The
// result is empty for a position out of range, for a slot with no item, and when the read does not
// run its callback.
std::optional<WornPiece> WornAt(int position)
{
    std::optional<WornPiece> piece;
    // Has to come before the cast below, which would turn -1 into a huge index.
    if (position < 0 || position >= RoleBag::c_HeroEquipmentCount)
        return piece;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        const HeroEquipment& worn = role.Bag().m_HeroEquipments[static_cast<std::size_t>(position)];
        // An item id of zero or less marks an empty slot.
        if (worn.m_ItemId > 0)
            piece = WornPiece{worn.m_ItemId, worn.m_Level, worn.m_RandomProperty};
    });
    return piece;
}

namespace {

void Activate(Engine::Transform* node, bool active)
{
    if (node)
        node->GetGameObject().SetActive(active);
}

// Plays an effect from its beginning, also when it is still active from the last time.
void Restart(Engine::Transform* node)
{
    if (!node)
        return;
    // Switching off first gives the object a fresh enable; switching on an object that is already
    // active would not restart it.
    node->GetGameObject().SetActive(false);
    node->GetGameObject().SetActive(true);
}

// The help of the star-up and evolution pages: the help window filled and
// shown, when it is loaded.
void ShowHelp(int textId)
{
    Engine::GameObject* window = UIManager::Instance().GetWindowGoByName(ForgeHelpManager::c_WindowName);
    if (!window)
        return;
    // The text goes in before the window is shown, so it does not open with the help of the page
    // that asked before. A window without the component is still shown, with its text as it was.
    if (auto* help = window->GetComponent<ForgeHelpManager>())
        help->SetInfo(StrDictionaryProvider::Instance().GetDictString(textId));
    UIManager::Instance().ShowWindowByName(ForgeHelpManager::c_WindowName);
}

// The handler owns its site name and body, since both parameters are gone by the time of a click.
// Add joins the handlers already there, so binding the same button twice would run the body twice;
// the pages bind in OnStart for that reason.
void BindClick(Ui::UIButton* button, std::string site, std::function<void()> body)
{
    if (button)
        button->onClick.Add([site = std::move(site), body = std::move(body)] { ForgeTabGuarded(site, body); });
}

void SetText(Ui::UILabel* label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

// Looks upward from the part; null when it does not sit under a forge window.
ForgeManager* ForgeOf(const Engine::Component& part) { return part.GetGameObject().GetComponentInParent<ForgeManager>(); }

void RunGuide(const Engine::Component& part, UINewbieGuideTriggerType trigger)
{
    if (ForgeManager* forge = ForgeOf(part))
        forge->RunGuide(trigger);
}

// A page enabled while the forge is made hidden is no showing: its guide waits.
bool ForgeShown() { return UIManager::Instance().IsWindowVisible(ForgeManager::c_WindowName); }

bool Finished(int guide) { return UIBeginnerGuideManager::Instance().IsGuideFinished(guide); }

// Stops at the first unfinished guide; an empty list counts as finished.
bool AllFinished(std::initializer_list<int> guides)
{
    return std::all_of(guides.begin(), guides.end(), [](int g) { return Finished(g); });
}

}  // namespace

// ---- strengthen

QiangHuaManager::QiangHuaManager()
{
    // These paths and the list in Paths() name the same nodes, so a renamed node has to be changed
    // in both.
    normalButton.SetPath("NormalButton");
    onceButton.SetPath("OnceButton");
    hammer.SetPath("Hammer");
    qianghuaFX.SetPath("QiangHuaFX");
    name.SetPath("Name");
    level.SetPath("Level");
    hint.SetPath("Hint");
}

// Copies the widget references only; click handlers are bound by the copy's own OnStart. A member
// added to the class has to be added here too, or a copy starts with its default.
QiangHuaManager::QiangHuaManager(const QiangHuaManager& other)
    : Engine::Component(other)
    , normalButton(other.normalButton)
    , onceButton(other.onceButton)
    , hammer(other.hammer)
    , qianghuaFX(other.qianghuaFX)
    , name(other.name)
    , level(other.level)
    , hint(other.hint)
{ }

std::span<const ForgeTabPath> QiangHuaManager::Paths()
{
    using K = ForgeTabPath::Kind;
    // Static storage keeps the returned span valid after the call.
    static constexpr ForgeTabPath s_Paths[] = {{"NormalButton", K::Button}, {"OnceButton", K::Button},
                                               {"Hammer", K::Object},       {"QiangHuaFX", K::Object},
                                               {"Name", K::Label},          {"Level", K::Label},
                                               {"Hint", K::Label}};
    return s_Paths;
}

// The second argument has no influence; the answer comes from the current rules alone.
bool QiangHuaManager::CanUpLevel(int pos, bool) { return ForgeUpgradeRules::Current().CanUpLevel(pos); }

void QiangHuaManager::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("QiangHuaButtonClick", &QiangHuaManager::QiangHuaButtonClick);
    methods.Add("QiangHuaBatchButtonClick", &QiangHuaManager::QiangHuaBatchButtonClick);
    methods.Add("SendUpLevelMessage", &QiangHuaManager::SendUpLevelMessage);
}

void QiangHuaManager::OnStart()
{
    BindClick(normalButton.Resolve(*this), "QiangHuaButtonClick", [this] { QiangHuaButtonClick(); });
    BindClick(onceButton.Resolve(*this), "QiangHuaBatchButtonClick", [this] { QiangHuaBatchButtonClick(); });
}

// Shows the piece worn at the selected position. With an empty slot the normal button is disabled
// and both name and level are cleared, so nothing of the slot selected before stays on the page.
void QiangHuaManager::SetInfo()
{
    const std::optional<WornPiece> piece = WornAt(ForgeManager::currentPos);
    if (Ui::UIButton* b = normalButton.Resolve(*this))
        b->SetIsEnabled(piece.has_value());
    if (Ui::UIButton* b = onceButton.Resolve(*this))
        b->SetIsEnabled(true);
    // A piece whose id has no config row shows an empty name but still its level.
    const ItemConfig* row = piece ? ItemConfigProvider::Instance().GetDataById(piece->ItemId) : nullptr;
    SetText(name.Resolve(*this), row ? row->m_ItemName : std::string());
    SetText(level.Resolve(*this), piece ? std::to_string(piece->Level) : std::string());
}

void QiangHuaManager::QiangHuaButtonClick()
{
    const int pos = ForgeManager::currentPos;
    // Read again at the click, because the slot may have changed since SetInfo filled the page. An
    // empty slot sends nothing.
    const std::optional<WornPiece> piece = WornAt(pos);
    if (!piece)
        return;
    LogicSystem::PublishLogicEvent(LogicTopics::GeUpgradeItem, pos, piece->ItemId, false);
}

// Ends the hammer's swing and starts the strengthen effect in its place.
void QiangHuaManager::SendUpLevelMessage()
{
    if (Engine::Transform* h = hammer.Resolve(*this)) {
        // Reset before hiding, so the next showing of the hammer begins at the start of its tween.
        if (auto* tween = h->GetGameObject().GetComponent<Ui::UITweener>())
            tween->ResetToBeginning();
        h->GetGameObject().SetActive(false);
    }
    Restart(qianghuaFX.Resolve(*this));
}

// Without this the effect would still be marked active and would show again when the page is next
// enabled.
void QiangHuaManager::OnDisable() { Activate(qianghuaFX.Resolve(*this), false); }

// ---- star-up

ShengXingManager::ShengXingManager()
{
    helpButton.SetPath("HelpButton");
    helpLabel.SetPath("HelpLabel");
    bar.SetPath("Bar");
    barLabel.SetPath("BarLabel");
    fore.SetPath("Bar/Fore");
    startFXPos.SetPath("Bar/Fore/StartFX");
    moveFXPos.SetPath("Bar/Fore/MoveFX");
    endFXPos.SetPath("Bar/Fore/EndFX");
}

// The two effect pools are left out on purpose of ownership: a copy that shared them would hide
// and move the effect objects of the page it came from. The copy builds its own at its first
// success.
ShengXingManager::ShengXingManager(const ShengXingManager& other)
    : Engine::Component(other)
    , helpButton(other.helpButton)
    , helpLabel(other.helpLabel)
    , bar(other.bar)
    , barLabel(other.barLabel)
    , fore(other.fore)
    , startFXPos(other.startFXPos)
    , moveFXPos(other.moveFXPos)
    , endFXPos(other.endFXPos)
    , starMoveDuration(other.starMoveDuration)
    , foreWidth(other.foreWidth)
    , currentExp(other.currentExp)
{ }

std::span<const ForgeTabPath> ShengXingManager::Paths()
{
    using K = ForgeTabPath::Kind;
    static constexpr ForgeTabPath s_Paths[] = {
        {"HelpButton", K::Button},     {"HelpLabel", K::Label},      {"Bar", K::Bar},
        {"BarLabel", K::Label},        {"Bar/Fore", K::Sprite},      {"Bar/Fore/StartFX", K::Object},
        {"Bar/Fore/MoveFX", K::Object}, {"Bar/Fore/EndFX", K::Object}};
    return s_Paths;
}

bool ShengXingManager::CanUpStar(int pos, bool) { return ForgeUpgradeRules::Current().CanUpStar(pos); }

void ShengXingManager::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("RecycleFX", &ShengXingManager::RecycleFX);
    methods.Add("PlaySuccessFX", &ShengXingManager::PlaySuccessFX);
    methods.Add("DisableFX", &ShengXingManager::DisableFX);
    methods.Add("ShengXingButtonClick", &ShengXingManager::ShengXingButtonClick);
}

void ShengXingManager::OnStart()
{
    // TargetPoint scales this width by the bar's value, so it has to be read before an effect is
    // placed.
    if (Ui::UISprite* f = fore.Resolve(*this))
        foreWidth = f->Width();
    BindClick(helpButton.Resolve(*this), "ShengXingManager.Help", [] { ShowHelp(1921); });
}

// Does nothing unless this page's toggle is on, so a refresh of all pages does not publish an
// update for a hidden one. A missing toggle counts as off.
void ShengXingManager::SetInfo()
{
    Ui::UIToggle* t = toggle.Resolve(*this);
    if (!t || !t->Value())
        return;
    GfxSystem::PublishGfxEvent(GfxTopics::GeXsoulUpdateEquip);
    if (Ui::UILabel* label = helpLabel.Resolve(*this))
        label->SetText(StrDictionaryProvider::Instance().Format(1913, ObjectArray{std::int32_t{5}}));
}

void ShengXingManager::CallBack(int, int)
{
    // Reads the role and shows nothing yet.
    LobbyClient::Instance().ReadRole([](const RoleInfo&) {});
}

// The point on the bar where the filled part ends, measured from the bar's middle; height and
// depth come from the end marker. With a width of 301 the half is 150, so a value of 0 gives x =
// -150, 0.5 gives 0.5 and 1 gives 151. Without a bar the value counts as 0, the left end.
Engine::Vector3 ShengXingManager::TargetPoint()
{
    Engine::Vector3 point;
    if (Engine::Transform* end = endFXPos.Resolve(*this))
        point = end->LocalPosition();
    const float value = bar.Resolve(*this) ? bar.Resolve(*this)->Value() : 0.0f;
    // Half the width in whole pixels, the remainder dropped.
    const int half = foreWidth / 2;
    point.x = value * static_cast<float>(foreWidth) - static_cast<float>(half);
    return point;
}

// Moves the star in a straight line from where it stands to TargetPoint, one step per wait.
void ShengXingManager::StartFlight(Engine::GameObject& star)
{
    Engine::ObjectRef<Engine::GameObject> flying(&star);
    // The page and the star come in as parameters, not captures: a coroutine keeps its parameters
    // in its own frame, while the lambda object is gone once this call returns. The star is held
    // by a reference that turns null if it is destroyed during a wait.
    StartRoutine([](ShengXingManager& self, Engine::ObjectRef<Engine::GameObject> ref) -> Engine::Routine {
        Engine::GameObject* object = ref.Get();
        if (!object)
            co_return;
        float time = 0.0f;
        Engine::Vector3 to = self.TargetPoint();
        const Engine::Vector3 from = object->GetTransform().LocalPosition();
        Engine::Vector3 current = from;
        // Only the height decides when the flight is over, so a star that starts level with the
        // target or above it does not move.
        while (current.y < to.y) {
            object = ref.Get();
            if (!object)
                co_return;
            object->GetTransform().SetLocalPosition(current);
            time += 0.01f;
            // Asked again at each step, because the bar may still be filling and its end moves
            // along.
            to = self.TargetPoint();
            const float d = (to - from).Magnitude();
            // A flight over no distance, or of no duration, ends at once.
            if (d <= 0.0f || self.starMoveDuration <= 0.0f) {
                object->GetTransform().SetLocalPosition(to);
                co_return;
            }
            // The distance cancels out, leaving time / starMoveDuration: with a duration of 0.5,
            // time 0.1 gives t = 0.2, a fifth of the way. The distance still has to be non-zero,
            // which the check above ensures. Time grows by a fixed 0.01 per step, so long frames
            // make the flight last longer than the duration.
            const float t = std::clamp(time * (d / self.starMoveDuration) / d, 0.0f, 1.0f);
            current = from + (to - from) * t;
            co_await Engine::Wait::Seconds{0.01f};
        }
    }(*this, flying));
}

// Plays the three star-up effects: one at the bar's start, one flying, one at the end of the
// filled part. The triple comes from the pool or is made new, then waits in the queue until
// RecycleFX returns it.
void ShengXingManager::PlaySuccessFX()
{
    Ui::UISprite* f = fore.Resolve(*this);
    if (!bar.Resolve(*this) || !f)
        return;
    Engine::Transform* parent = &f->GetGameObject().GetTransform();
    auto place = [&](Engine::GameObject* object, const Engine::Vector3& at) {
        if (!object)
            return;
        object->GetTransform().SetParent(parent, false);
        object->GetTransform().SetLocalPosition(at);
        // Switched on after it is placed, so the effect does not begin at its old position.
        object->SetActive(true);
    };
    auto local = [](Engine::Transform* node) { return node ? node->LocalPosition() : Engine::Vector3(); };
    Triple triple;
    // New objects are made only when no idle triple is left, so the pool grows no larger than the
    // number of plays that overlapped.
    if (fxContainer.empty()) {
        for (std::size_t i = 0; i < triple.size(); ++i) {
            auto model = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_EffectTemplates[i], true);
            if (!model)
                LogicSystem::LogicLog("ShengXingManager.PlaySuccessFX: no effect {0}", std::string(c_EffectTemplates[i]));
            // A template that fails to load leaves a null in the triple; the other effects still
            // play, since placing and recycling both skip nulls.
            triple[i] = model ? Engine::Instantiate(*model, parent) : nullptr;
        }
    } else {
        triple = fxContainer.back();
        fxContainer.pop_back();
    }
    place(triple[0].Get(), local(startFXPos.Resolve(*this)));
    place(triple[1].Get(), local(moveFXPos.Resolve(*this)));
    if (Engine::GameObject* star = triple[1].Get())
        StartFlight(*star);
    place(triple[2].Get(), TargetPoint());
    fxUsingQueue.push_back(triple);
    // Each play asks for one recycle after the same delay, so the oldest triple in the queue is
    // the one that comes due first.
    InvokeLater("RecycleFX", 3.0f);
}

// Index 0 is the triple played longest ago. An index past the queue gives three nulls, and an
// effect already destroyed gives a null in its place.
std::array<Engine::GameObject*, 3> ShengXingManager::InUse(std::size_t index) const
{
    std::array<Engine::GameObject*, 3> objects{};
    if (index < fxUsingQueue.size())
        for (std::size_t i = 0; i < objects.size(); ++i)
            objects[i] = fxUsingQueue[index][i].Get();
    return objects;
}

// Hides the oldest playing triple and puts it back in the pool; the objects stay under the bar for
// the next play.
void ShengXingManager::RecycleFX()
{
    // DisableFX and OnDisable can empty the queue before a delayed call arrives.
    if (fxUsingQueue.empty())
        return;
    Triple triple = fxUsingQueue.front();
    fxUsingQueue.pop_front();
    for (auto& ref : triple)
        if (Engine::GameObject* object = ref.Get())
            object->SetActive(false);
    fxContainer.push_back(triple);
}

// Acts only when the toggle has gone off; while the page is selected its effects play on.
void ShengXingManager::DisableFX()
{
    Ui::UIToggle* t = toggle.Resolve(*this);
    if (!t || t->Value())
        return;
    // The count is taken first because each call removes one triple from the queue.
    for (std::size_t n = fxUsingQueue.size(); n > 0; --n)
        RecycleFX();
}

// Raises the bar by 0.01 and the shown experience by 1 per frame. From 0.25 to 0.5 it stops once
// the value is within 0.01 of the end, after about 24 frames, and SetInfo then refreshes the page.
// With a start at or past the end it goes straight to SetInfo.
Engine::Routine ShengXingManager::BarAnimation(float start, float end, int endExp, int totalExp)
{
    float current = start;
    int count = currentExp;
    while (current < end - 0.01f) {
        current += 0.01f;
        ++count;
        BarStep(current, count, endExp, totalExp);
        co_await Engine::Wait::EndOfFrame{};
    }
    SetInfo();
}

void ShengXingManager::BarStep(float value, int count, int endExp, int totalExp)
{
    if (Ui::UIProgressBar* b = bar.Resolve(*this))
        b->SetValue(value);
    // The counter stays below endExp while the bar may go on filling: from 10 towards 13 the label
    // shows 11 and 12, then keeps 12.
    if (count < endExp)
        SetText(barLabel.Resolve(*this), std::to_string(count) + "/" + std::to_string(totalExp));
}

// Unlike DisableFX this does not ask the toggle: a page that goes away with its tab selected must
// give its effects back too.
void ShengXingManager::OnDisable()
{
    for (std::size_t n = fxUsingQueue.size(); n > 0; --n)
        RecycleFX();
}

// ---- evolution

JinJieManager::JinJieManager()
{
    evolutionButton.SetPath("EvolutionButton");
    jinjieFX.SetPath("JinJieFX");
    helpButton.SetPath("HelpButton");
}

JinJieManager::JinJieManager(const JinJieManager& other)
    : Engine::Component(other)
    , evolutionButton(other.evolutionButton)
    , jinjieFX(other.jinjieFX)
    , helpButton(other.helpButton)
{ }

std::span<const ForgeTabPath> JinJieManager::Paths()
{
    using K = ForgeTabPath::Kind;
    static constexpr ForgeTabPath s_Paths[] = {
        {"EvolutionButton", K::Button}, {"JinJieFX", K::Object}, {"HelpButton", K::Button}};
    return s_Paths;
}

bool JinJieManager::CanEvolution(int pos, bool) { return ForgeUpgradeRules::Current().CanEvolution(pos); }

void JinJieManager::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("JinJieButtonClick", &JinJieManager::JinJieButtonClick);
}

void JinJieManager::OnStart()
{
    BindClick(helpButton.Resolve(*this), "JinJieManager.Help", [] { ShowHelp(1922); });
}

// The button is enabled whichever tab is on, but the update is published only for the selected
// page.
void JinJieManager::SetInfo()
{
    if (Ui::UIButton* b = evolutionButton.Resolve(*this))
        b->SetIsEnabled(true);
    Ui::UIToggle* t = toggle.Resolve(*this);
    if (t && t->Value())
        GfxSystem::PublishGfxEvent(GfxTopics::GeXsoulUpdateEquip);
}

void JinJieManager::OnDisable() { Activate(jinjieFX.Resolve(*this), false); }

// ---- transform

HuanHuaManager::HuanHuaManager()
{
    button.SetPath("Button");
    currentName.SetPath("CurrentName");
    previewName.SetPath("PreviewName");
    currentInfo.SetPath("CurrentInfo");
    previewInfo.SetPath("PreviewInfo");
    materialUseSlot.SetPath("MaterialUseSlot");
    huanhuaFX01.SetPath("FX01");
    huanhuaFX02.SetPath("FX02");
    materialGrid.SetPath("MaterialGrid");
    previewEquipPoint.SetPath("PreviewEquipPoint");
}

// Takes over the widget references and the slot count only. Templates, grid objects, the chosen
// material and the preview model stay with the source, so clearing a copy's grid cannot destroy
// the source's cells.
HuanHuaManager::HuanHuaManager(const HuanHuaManager& other)
    : Engine::Component(other)
    , button(other.button)
    , currentName(other.currentName)
    , previewName(other.previewName)
    , currentInfo(other.currentInfo)
    , previewInfo(other.previewInfo)
    , materialUseSlot(other.materialUseSlot)
    , huanhuaFX01(other.huanhuaFX01)
    , huanhuaFX02(other.huanhuaFX02)
    , materialGrid(other.materialGrid)
    , previewEquipPoint(other.previewEquipPoint)
    , initSlots(other.initSlots)
{ }

std::span<const ForgeTabPath> HuanHuaManager::Paths()
{
    using K = ForgeTabPath::Kind;
    // The three children of MaterialUseSlot have no reference of their own;
    // SetMaterialUseSlotState finds them by these names.
    static constexpr ForgeTabPath s_Paths[] = {
        {"Button", K::Button},          {"CurrentName", K::Label},          {"PreviewName", K::Label},
        {"CurrentInfo", K::Label},      {"PreviewInfo", K::Label},          {"MaterialUseSlot", K::Object},
        {"MaterialUseSlot/Icon", K::Object}, {"MaterialUseSlot/IconKuang", K::Object},
        {"MaterialUseSlot/background", K::Object}, {"FX01", K::Object}, {"FX02", K::Object},
        {"MaterialGrid", K::Grid},      {"PreviewEquipPoint", K::Object}};
    return s_Paths;
}

void HuanHuaManager::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("HuanHuaButtonClick", &HuanHuaManager::HuanHuaButtonClick);
    methods.Add("SetHuanHuaMessage", &HuanHuaManager::SetHuanHuaMessage);
}

void HuanHuaManager::LoadTemplates()
{
    materialSlot = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_MaterialSlotTemplate, true);
    materialItem = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_MaterialItemTemplate, true);
}

void HuanHuaManager::OnStart()
{
    LoadTemplates();
    // Clears the texts the window's layout came with, since no material is chosen yet.
    for (auto* ref : {&currentName, &previewName, &currentInfo, &previewInfo})
        SetText(ref->Resolve(*this), "");
    BindClick(button.Resolve(*this), "HuanHuaButtonClick", [this] { HuanHuaButtonClick(); });
}

void HuanHuaManager::OnEnable()
{
    ForgeTabGuarded("HuanHuaManager.OnEnable", [this] { InitMaterialSlot(); });
}

void HuanHuaManager::OnDisable()
{
    Activate(huanhuaFX01.Resolve(*this), false);
    Activate(huanhuaFX02.Resolve(*this), false);
}

void HuanHuaManager::SetInfo()
{
    if (Ui::UIButton* b = button.Resolve(*this))
        b->SetIsEnabled(true);
}

// Shows or hides the slot's picture parts together; the slot object itself stays active.
void HuanHuaManager::SetMaterialUseSlotState(bool hasMaterial)
{
    Engine::Transform* slot = materialUseSlot.Resolve(*this);
    if (!slot)
        return;
    for (const char* child : {"Icon", "IconKuang", "background"})
        Activate(slot->Find(child), hasMaterial);
}

// Chooses the material for the next transform, or drops the choice when given null. The choice is
// stored before the role is checked, so it is kept even when nothing can be drawn.
void HuanHuaManager::SetPreviewInfo(std::shared_ptr<ItemDataInfo> info)
{
    currentUseMaterial = std::move(info);
    if (!LobbyClient::Instance().HasCurrentRole())
        return;
    if (currentUseMaterial) {
        SetMaterialUseSlotState(true);
        if (Engine::Transform* slot = materialUseSlot.Resolve(*this))
            QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Equip_Cell, &slot->GetGameObject(),
                                                     currentUseMaterial->ItemId(), -1);
        return;
    }
    // With no material the preview's name, model and text all go, so none of them can describe the
    // earlier choice.
    SetText(previewName.Resolve(*this), "");
    if (Engine::GameObject* shown = previewEquip.Get())
        Engine::DestroyNow(shown);
    previewEquip = nullptr;
    SetText(previewInfo.Resolve(*this), "");
}

// Needs both a role and a chosen material. The first effect starts at once and the second follows
// 1.5 seconds later through SetHuanHuaMessage.
void HuanHuaManager::HuanHuaButtonClick()
{
    if (!LobbyClient::Instance().HasCurrentRole() || !currentUseMaterial)
        return;
    Restart(huanhuaFX01.Resolve(*this));
    InvokeLater("SetHuanHuaMessage", 1.5f);
}

void HuanHuaManager::SetHuanHuaMessage() { Restart(huanhuaFX02.Resolve(*this)); }

Engine::GameObject* HuanHuaManager::Slot(std::size_t index) const
{
    return index < materialSlotList.size() ? materialSlotList[index].Get() : nullptr;
}

// Counts the cells that were made; it matches the slot index only as long as no cell was skipped
// while filling.
Engine::GameObject* HuanHuaManager::Cell(std::size_t index) const
{
    return index < materialItemList.size() ? materialItemList[index].Get() : nullptr;
}

// Cells go before the slots that hold them. They are destroyed at once, not at the end of the
// frame, so the grid does not lay out old slots among new ones.
void HuanHuaManager::ClearList()
{
    for (auto* list : {&materialItemList, &materialSlotList}) {
        for (auto& ref : *list)
            if (Engine::GameObject* object = ref.Get())
                Engine::DestroyNow(object);
        list->clear();
    }
}

void HuanHuaManager::InitMaterialSlot(const std::vector<std::shared_ptr<ItemDataInfo>>& list)
{
    // The forge may fill the grid before the page has first been shown.
    if (!materialSlot)
        LoadTemplates();
    // Checked before the old content is cleared: without a grid or slot template the last filling
    // stays as it is.
    Ui::UIGrid* grid = materialGrid.Resolve(*this);
    if (!grid || !materialSlot)
        return;
    // A refilled grid replaces what the last filling made.
    ClearList();
    // At least initSlots slots, more when the list is longer: with initSlots 12, 5 materials give
    // 12 slots, 7 of them empty, and 20 materials give 20. A negative initSlots counts as 0, since
    // the cast would make it huge.
    const std::size_t n = std::max<std::size_t>(static_cast<std::size_t>(std::max(initSlots, 0)), list.size());
    for (std::size_t i = 0; i < n; ++i)
        materialSlotList.emplace_back(Engine::Instantiate(*materialSlot, &grid->GetGameObject().GetTransform()));
    if (materialItem && materialSlotList.size() >= list.size()) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            Engine::GameObject* slot = materialSlotList[i].Get();
            Engine::GameObject* cell = slot ? Engine::Instantiate(*materialItem, &slot->GetTransform()) : nullptr;
            // A cell that could not be made leaves its slot empty and the rest of the list goes
            // on.
            if (!cell)
                continue;
            if (auto* item = cell->GetComponent<MaterialItemManager>())
                item->SetInfo(list[i]);
            materialItemList.emplace_back(cell);
        }
    }
    // Laid out once, after all slots exist.
    grid->Reposition();
}

// Replaces the model at the preview point. The old model goes first, so an empty path or a failed
// load leaves the point empty.
void HuanHuaManager::SetPreviewEquip(const std::string& path)
{
    if (Engine::GameObject* shown = previewEquip.Get())
        Engine::DestroyNow(shown);
    previewEquip = nullptr;
    auto model = path.empty() ? nullptr : ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(path, true);
    Engine::Transform* point = previewEquipPoint.Resolve(*this);
    if (!model || !point)
        return;
    Engine::GameObject* copy = Engine::Instantiate(*model, point);
    if (!copy)
        return;
    const int uiLayer = Engine::LayerMask::NameToLayer("UI");
    // The copy first, then each child with everything below it.
    std::function<void(Engine::Transform&)> toUi = [&](Engine::Transform& node) {
        node.GetGameObject().SetLayer(uiLayer);
        for (Engine::Transform* child : node.Children())
            toUi(*child);
    };
    // NameToLayer gives a negative number for an unknown layer; the copy then keeps the layers of
    // its template.
    if (uiLayer >= 0)
        toUi(copy->GetTransform());
    Engine::Transform& transform = copy->GetTransform();
    // Overwrites the template's own scale, position and rotation, so each model stands at the
    // point in the same pose.
    transform.SetLocalScale(Engine::Vector3(c_EquipScale, c_EquipScale, c_EquipScale));
    transform.SetLocalPosition(Engine::Vector3());
    transform.SetLocalRotation(Engine::Quaternion::Euler(45.0f, 90.0f, 0.0f));
    previewEquip = copy;
}

// ---- material cell

MaterialItemManager::MaterialItemManager() { num.SetPath("LabelNum"); }

// The item is not copied. A copied cell needs its own SetInfo, which also binds the click to the
// new object.
MaterialItemManager::MaterialItemManager(const MaterialItemManager& other)
    : Engine::Component(other)
    , num(other.num)
{ }

std::span<const ForgeTabPath> MaterialItemManager::Paths()
{
    using K = ForgeTabPath::Kind;
    // "Icon" is the painter's picture of an equipment cell.
    static constexpr ForgeTabPath s_Paths[] = {{"LabelNum", K::Label}, {"Icon", K::Texture}};
    return s_Paths;
}

// Draws the item and makes the cell clickable; null leaves the cell unchanged.
void MaterialItemManager::SetInfo(std::shared_ptr<ItemDataInfo> data)
{
    if (!data)
        return;
    QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Equip_Cell, &GetGameObject(), data->ItemId(), -1);
    SetText(num.Resolve(*this), std::to_string(data->ItemNum()));
    // Moved only after its last use above; the click handler reads the stored item, not the
    // parameter.
    itemData = std::move(data);
    // Set replaces the handler, so a cell filled again still answers a click once.
    Ui::UIEventListener::Get(GetGameObject())->onClick.Set([this](Engine::GameObject*) {
        ForgeTabGuarded("MaterialItemManager.OnClick", [this] {
            if (!LobbyClient::Instance().HasCurrentRole())
                return;
            if (auto* page = GetGameObject().GetComponentInParent<HuanHuaManager>())
                page->SetPreviewInfo(itemData);
        });
    });
}

// ---- guides

void QiangHuaGuide::OnEnable()
{
    // Starts the guide as long as at least one of the three is unfinished; a finished set stays
    // quiet.
    ForgeTabGuarded("QiangHuaGuide", [this] {
        if (!ForgeShown())
            return;
        if (!AllFinished({3, 4, 5}))
            RunGuide(*this, UINewbieGuideTriggerType::T_QIANGHUA);
    });
}

void ShengXingGuide::OnEnable()
{
    ForgeTabGuarded("ShengXingGuide", [this] {
        if (!ForgeShown())
            return;
        // The toggle's guide and the page's guides are checked separately, so one enabling can
        // trigger both, the toggle's first.
        if (!Finished(32))
            RunGuide(*this, UINewbieGuideTriggerType::T_SHENGXINGTOGGLE);
        if (!AllFinished({33, 34}))
            RunGuide(*this, UINewbieGuideTriggerType::T_SHENGXING);
    });
}

void HuanHuaGuide::OnEnable()
{
    ForgeTabGuarded("HuanHuaGuide", [this] {
        if (!ForgeShown())
            return;
        if (!Finished(36))
            RunGuide(*this, UINewbieGuideTriggerType::T_HUANHUATOGGLE);
        if (!AllFinished({40, 37, 38, 39}))
            RunGuide(*this, UINewbieGuideTriggerType::T_HUANHUA);
    });
}

void JinjieGuide::OnEnable()
{
    ForgeTabGuarded("JinjieGuide", [this] {
        if (!ForgeShown())
            return;
        if (!Finished(44))
            RunGuide(*this, UINewbieGuideTriggerType::T_JINJIETOGGLE);
        // With 44 finished and 47 still open, only this second trigger runs.
        if (!AllFinished({45, 46, 47, 48}))
            RunGuide(*this, UINewbieGuideTriggerType::T_JINJIE);
    });
}

// Guide is called by name after a quarter of a second, so it has to stay registered in
// DeclareMethods.
void LegacyGuide::OnEnable() { InvokeLater("Guide", 0.25f); }

void LegacyGuide::DeclareMethods(Engine::MethodTable& methods) { methods.Add("Guide", &LegacyGuide::Guide); }

// Goes straight to the guide manager with its own object, and so works without a forge window
// above it or shown.
void LegacyGuide::Guide()
{
    ForgeTabGuarded("LegacyGuide", [this] {
        if (!AllFinished({21, 22, 23}))
            UIBeginnerGuideManager::Instance().TriggerNewbieGuide(UINewbieGuideTriggerType::T_LegacyStoneEquip,
                                                                  &GetGameObject());
    });
}
