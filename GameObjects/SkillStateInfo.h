#pragma once
// A character's skill state: its skills and the impacts acting on it.  The
// character owns one and resets it with itself; the skill and impact records
// hang here.

class SkillStateInfo {
public:
    float CrossToRunTime() const { return m_CrossToRunTime; }
    void SetCrossToRunTime(float seconds) { m_CrossToRunTime = seconds; }
    float CrossToStandTime() const { return m_CrossToStandTime; }
    void SetCrossToStandTime(float seconds) { m_CrossToStandTime = seconds; }

    void Reset()
    {
        m_CrossToRunTime = 0;
        m_CrossToStandTime = 0;
    }

private:
    float m_CrossToRunTime = 0;
    float m_CrossToStandTime = 0;
};
