#include "GameObjects/Control/ControlSystem.h"
#include "Common/Foundation/ExceptionBoundary.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/LogSystem.h"

void ControlSystem::AddController(std::shared_ptr<IController> ctrl)
{
    if (!ctrl)
        return;
    int index = -1;
    IController* present = GetController(ctrl->Id(), index);
    if (!present) {
        m_Controllers.push_back(std::move(ctrl));
        return;
    }
    // Adding the controller that is already there must not hand it back to its pool.
    if (present == ctrl.get())
        return;
    std::shared_ptr<IController> old = std::exchange(m_Controllers[static_cast<std::size_t>(index)], std::move(ctrl));
    old->Recycle();
}

IController* ControlSystem::GetController(int id, int& index) const
{
    for (std::size_t i = 0; i < m_Controllers.size(); ++i) {
        if (m_Controllers[i]->Id() == id) {
            index = static_cast<int>(i);
            return m_Controllers[i].get();
        }
    }
    index = -1;
    return nullptr;
}

void ControlSystem::Tick()
{
    try {
        for (std::size_t i = m_Controllers.size(); i-- > 0;) {
            // An Adjust may add or replace controllers: i is checked again
            // and the controller kept alive for the call.
            if (i >= m_Controllers.size())
                continue;
            std::shared_ptr<IController> ctrl = m_Controllers[i];
            ctrl->Adjust();
            if (ctrl->IsTerminated())
                RemoveAndRecycle(ctrl, i);
        }
    } catch (const std::exception& e) {
        Boundary::LogCaught(e, "ControlSystem Exception:{0}\n{1}");
    }
}

void ControlSystem::RemoveAndRecycle(const std::shared_ptr<IController>& ctrl, std::size_t hint)
{
    auto at = m_Controllers.end();
    if (hint < m_Controllers.size() && m_Controllers[hint] == ctrl)
        at = m_Controllers.begin() + static_cast<std::ptrdiff_t>(hint);
    else
        at = std::find(m_Controllers.begin(), m_Controllers.end(), ctrl);
    // A controller replaced during its own Adjust was recycled already.
    if (at == m_Controllers.end())
        return;
    m_Controllers.erase(at);
    ctrl->Recycle();
}

void ControlSystem::Reset()
{
    std::vector<std::shared_ptr<IController>> controllers;
    controllers.swap(m_Controllers);
    for (auto it = controllers.rbegin(); it != controllers.rend(); ++it)
        (*it)->Recycle();
}
