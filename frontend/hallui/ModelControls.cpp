#include "frontend/hallui/ModelControls.h"

#include <cmath>

namespace {
bool IsTap(const Engine::Vector2& down, const Engine::Vector2& up) { return std::fabs(up.x - down.x) < c_ModelTapSlop; }
}

void ModelClick::OnPointerDown(Ui::PointerEventData& data) { mouseDownPos = data.Position; }

void ModelClick::OnPointerUp(Ui::PointerEventData& data)
{
    if (IsTap(mouseDownPos, data.Position))
        OnClick.Invoke();
}

void ModelToggle::setIsOn(bool value)
{
    _isOn = value;
    OnValueChanged.Invoke(value);
}

void ModelToggle::OnPointerDown(Ui::PointerEventData& data) { mouseDownPos = data.Position; }

void ModelToggle::OnPointerUp(Ui::PointerEventData& data)
{
    if (!IsTap(mouseDownPos, data.Position))
        return;
    ModelToggleGroup* owner = group();
    if (owner == nullptr) {
        // A toggle nobody grouped still selects itself, rather than
        // switching through a group that is not there (a crash).
        setIsOn(true);
        return;
    }
    owner->Switch(*this);
}

void ModelToggleGroup::Switch(ModelToggle& tgl)
{
    if (ModelToggle* checked = m_Checked.Get())
        checked->setIsOn(false);
    m_Checked = &tgl;
    tgl.setIsOn(true);
}

// A drag begins only once the press has moved past the event system's
// threshold: the slide is measured from where the press went down.
void ModelSliding::OnBeginDrag(Ui::PointerEventData& data) { startPos = data.PressPosition; }

void ModelSliding::OnDrag(Ui::PointerEventData& data) { (void)data; }

void ModelSliding::OnEndDrag(Ui::PointerEventData& data) { EndAt(data.Position); }

void ModelSliding::EndAt(Engine::Vector2 position)
{
    const float d = position.x - startPos.x;
    if (std::fabs(d) > slidingDis)
        SlidingEndCallBack.Invoke(d < 0.0f);
}

void ModelSliding::MovePrev()
{
    startPos = Engine::Vector2(0.0f, 0.0f);
    EndAt(Engine::Vector2(slidingDis + 1.0f, 0.0f));
}

void ModelSliding::MoveNext()
{
    startPos = Engine::Vector2(0.0f, 0.0f);
    EndAt(Engine::Vector2(-1.0f - slidingDis, 0.0f));
}
