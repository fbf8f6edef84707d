#include "Platform/Ui/UIScrollBar.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Core/FieldReader.h"

namespace Ui {

void UIScrollBar::SetBarSize(float size)
{
    m_BarSize = std::isnan(size) ? 0.0f : std::clamp(size, 0.0f, 1.0f);
    ForceUpdate();
}

void UIScrollBar::ForceUpdate()
{
    UIWidget* foreground = ForegroundWidget();
    if (!foreground)
        return;
    float start = Value() * (1.0f - m_BarSize);
    ShowRange(*foreground, start, start + m_BarSize);
}

void UIScrollBar::ReadFields(Engine::FieldReader& fields)
{
    UIProgressBar::ReadFields(fields);
    float size = m_BarSize;
    if (fields.Read("barSize", size))
        m_BarSize = std::isnan(size) ? 0.0f : std::clamp(size, 0.0f, 1.0f);
}

}
