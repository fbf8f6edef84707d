/*
 * Binds five choice views to the window's widgets, fills them from the battle snapshot and turns a
 * tap into a select event. The views are attached when the container is set up, and opening the
 * window refreshes them by their position in the mecha list. A positive delay registers a step
 * with the controller, which counts down by frame time and then opens the window. Opening at once,
 * closing and destroying the container each end that wait.
 */
#include "frontend/mecha/SelectRobotsWindow.h"

#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/MechaBattleState.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Rendering/RenderTexture.h"
#include "frontend/hallui/Extensions.h"
#include "frontend/hallui/ModelShowManager.h"
#include "frontend/hallui/UIController.h"

namespace {

Engine::GameObject* ChildObject(Engine::Transform& parent, const char* path)
{
    Engine::Transform* child = parent.Find(path);
    return child != nullptr ? &child->GetGameObject() : nullptr;
}

// Null both when the path finds no child and when the child lacks the component, so callers need
// one test.
template <class T>
T* ChildComponent(Engine::Transform& parent, const char* path)
{
    Engine::GameObject* child = ChildObject(parent, path);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

void SetShown(Engine::GameObject* obj, bool shown)
{
    if (obj != nullptr)
        obj->SetActive(shown);
}

}

// ---- RobotView ----

void SelectRobotsWindow::RobotView::Init()
{
    Engine::Transform& own = GetTransform();
    m_Bg = ChildComponent<Ui::Image>(own, "bg");
    m_Photo = ChildComponent<Ui::RawImage>(own, "bg/RawImage");
    m_PhotoButton = ChildComponent<Ui::Button>(own, "bg/RawImage");
    m_Num = ChildObject(own, "bg/num");
    m_Dead = ChildObject(own, "bg/Dead");
    m_NotBuy = ChildObject(own, "NoBuy");
    // The index picks the picture, so it has to be set before Init runs.
    if (Ui::RawImage* photo = m_Photo.Get())
        photo->SetTexture(ModelShowManager::GetBakedTexture(index));
    if (Ui::Button* button = m_PhotoButton.Get())
        Extensions::SetListener(button->OnClick(), [this] { Onclick(); });
}

void SelectRobotsWindow::RobotView::Refresh(const MechaBattleChoice* entry)
{
    Ui::Image* bg = m_Bg.Get();
    Ui::RawImage* photo = m_Photo.Get();
    if (entry == nullptr) {
        // Blocks Onclick, since an empty slot has no mecha to ask for.
        robotDie = true;
        SetShown(bg != nullptr ? &bg->GetGameObject() : nullptr, false);
        SetShown(photo != nullptr ? &photo->GetGameObject() : nullptr, false);
        SetShown(m_NotBuy.Get(), true);
        return;
    }
    SetShown(bg != nullptr ? &bg->GetGameObject() : nullptr, true);
    SetShown(photo != nullptr ? &photo->GetGameObject() : nullptr, true);
    SetShown(m_NotBuy.Get(), false);
    // Health 1 still counts as alive; 0 and negative values are dead.
    const bool dead = entry->Hp < 1;
    // Only ever set: a choice once marked stays unpickable until the
    // template is rebuilt.
    if (dead)
        robotDie = true;
    if (bg != nullptr)
        Extensions::SetSprite(*bg, dead ? c_DeadBackground : c_LiveBackground, false);
    SetShown(m_Dead.Get(), dead);
}

void SelectRobotsWindow::RobotView::Onclick() const
{
    if (robotDie)
        return;
    LogicSystem::PublishLogicEvent(LogicTopics::GeSelectMecha, static_cast<std::int32_t>(index));
}

// ---- SelectRobotsWindow ----

std::span<const WidgetPath> SelectRobotsWindow::WidgetPaths() const
{
    using W = SelectRobotsWindow;
    constexpr WidgetNeed R = WidgetNeed::Required;
    // Static, because the returned span points into this array after the call ends.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::m_Robot0>("robots/robotItem0", R), Widget<&W::m_Robot1>("robots/robotItem1", R),
        Widget<&W::m_Robot2>("robots/robotItem2", R), Widget<&W::m_Robot3>("robots/robotItem3", R),
        Widget<&W::m_Robot4>("robots/robotItem4", R),
    };
    return s_Widgets;
}

void SelectRobotsWindow::OnInitMenu()
{
    Ui::WidgetRef<Ui::RectTransform>* roots[MaxRobotSlot] = {&m_Robot0, &m_Robot1, &m_Robot2, &m_Robot3, &m_Robot4};
    for (int i = 0; i < MaxRobotSlot; ++i) {
        RobotView* view = nullptr;
        // A root that does not resolve leaves null in its slot, which Refresh skips and Choice
        // passes on.
        if (Ui::RectTransform* root = roots[i]->Resolve(*this)) {
            view = root->GetGameObject().GetOrAddComponent<RobotView>();
            view->index = i;
            view->Init();
        }
        robotShows[static_cast<std::size_t>(i)] = view;
    }
}

SelectRobotsWindow::RobotView* SelectRobotsWindow::Choice(int index) const
{
    return index >= 0 && index < MaxRobotSlot ? robotShows[static_cast<std::size_t>(index)] : nullptr;
}

void SelectRobotsWindow::Show(float delayTime)
{
    if (delayTime <= 0.0f) {
        // Ends a running wait first, or it would open the window again later.
        StopDelay();
        Open();
        return;
    }
    // The container exists while the wait runs, so a close or a map change
    // (which destroys it) ends the wait through the window's hooks.
    if (TransUIContainer() == nullptr && !LoadUIContainer())
        return;
    _delayTime = delayTime;
    // While a wait runs, only the time is rewritten and the step is not registered twice: Show(3)
    // followed two seconds later by Show(3) opens about five seconds after the first call.
    if (!m_Waiting) {
        m_Waiting = true;
        // One delegate for adding and removing, so the controller finds it;
        // it holds the window weakly.
        if (m_DelayStep.IsEmpty())
            m_DelayStep = MyAction<>([self = Engine::ObjectRef<SelectRobotsWindow>(this)] {
                if (SelectRobotsWindow* window = self.Get())
                    window->StepDelay();
            });
        UIController::Instance().AddUpdate(m_DelayStep);
    }
}

void SelectRobotsWindow::StepDelay()
{
    if (_delayTime <= 0.0f)
        return;
    _delayTime -= Engine::Time::DeltaTime();
    if (_delayTime <= 0.0f) {
        // The step is unregistered before opening. With 0.01 left and a frame of 0.02 the time
        // reaches -0.01, and the window opens in that frame.
        StopDelay();
        Open();
    }
}

void SelectRobotsWindow::StopDelay()
{
    _delayTime = 0.0f;
    // The flag makes repeated calls harmless, as opening, closing and destroying may all come
    // here.
    if (m_Waiting) {
        m_Waiting = false;
        UIController::Instance().RemoveUpdate(m_DelayStep);
    }
}

void SelectRobotsWindow::OnOpened() { Refresh(); }

void SelectRobotsWindow::Refresh()
{
    // The world's copy on this thread, never its records.
    const MechaBattleSnapshot& battle = MechaBattleState::Instance().Current();
    for (int i = 0; i < MaxRobotSlot; ++i) {
        RobotView* view = robotShows[static_cast<std::size_t>(i)];
        if (view == nullptr)
            continue;
        const auto at = static_cast<std::size_t>(i);
        // With three mechas in the list, slots 3 and 4 get null and show as not bought.
        view->Refresh(at < battle.Mechas.size() ? &battle.Mechas[at] : nullptr);
    }
}

void SelectRobotsWindow::OnClosed() { StopDelay(); }

void SelectRobotsWindow::OnDestroyUIContainer()
{
    StopDelay();
    // The views sit on the container's objects and are held as raw pointers, so they must not
    // outlast it.
    robotShows = {};
}
