// Skill 5003. Quake Slam: the boss's area slam, announced by a warning circle.
skill(5003)
{
  section(1200)
  {
    animation("Skill_Slam");
    sceneeffect("Effect/Monster/warning_circle", 1100, vector3(0, 0, 0), 0);
    sceneeffect("Effect/Monster/quake", 1500, vector3(0, 0, 0), 1000);
    shakecamera2(1000, 400, false, true, vector3(0, 0.4, 0), vector3(0, 70, 0), vector3(0, 1, 0), vector3(0, 45, 0));
    areadamage(1000, 0, 0, 0, 6, true)
    {
      stateimpact("kDefault", 500301, 0);
    };
  };
  section(600)
  {
    animation("Skill_Slam_End");
  };
  oninterrupt
  {
    stopeffect(0);
  };
};
