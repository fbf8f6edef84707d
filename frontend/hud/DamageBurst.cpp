/*
 * Decides whether a damage number shows, from the positions and time of those accepted before it.
 */
#include "frontend/hud/DamageBurst.h"

#include <algorithm>

bool DamageBurst::Accept(float now, const Engine::Vector3& position)
{
    if (m_Started && now - m_LastAccepted < c_Window) {
        const bool near = std::any_of(m_Positions.begin(), m_Positions.end(), [&](const Engine::Vector3& shown) {
            return (shown - position).Magnitude() < c_Distance;
        });
        if (near || static_cast<int>(m_Positions.size()) > c_MaxJoined)
            return false;
        m_Positions.push_back(position);
    } else {
        m_Positions.assign(1, position);
        m_Started = true;
    }
    // A dropped number returns earlier, so only accepted ones move the window on.
    m_LastAccepted = now;
    return true;
}
