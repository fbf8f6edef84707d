#pragma once
// Runs the controllers of the current scene once per logic tick, latest
// first, and recycles each one as soon as it reports that it is done.
// Logic thread only.

#include <memory>
#include <vector>

#include "GameObjects/Control/IController.h"

class ControlSystem {
public:
    // A controller with the id of one present takes its place in the list
    // and the old one is recycled; otherwise it is appended.  Null is ignored.
    void AddController(std::shared_ptr<IController> ctrl);
    // The first controller with that id and its index; null and -1 when none has it.
    IController* GetController(int id, int& index) const;
    // Adjusts every controller, last to first; a throwing controller ends
    // this tick's walk (logged), and the rest run again next tick.
    void Tick();
    // Recycles every controller, last to first, and empties the list.
    void Reset();

    int Count() const { return static_cast<int>(m_Controllers.size()); }

private:
    void RemoveAndRecycle(const std::shared_ptr<IController>& ctrl, std::size_t hint);

    std::vector<std::shared_ptr<IController>> m_Controllers;
};
