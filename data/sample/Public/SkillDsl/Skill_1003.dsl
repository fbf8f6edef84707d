// Skill 1003. Ground Breaker: a leap and a slam that knocks every enemy around down.
skill(1003)
{
  section(400)
  {
    animation("Skill_03_01");
    movecontrol(true);
    charge(350, 0.012, 100);
  };
  section(900)
  {
    animation("Skill_03_02");
    sceneeffect("Effect/Skill/ground_crack", 1500, vector3(0, 0, 1.5), 0);
    playsound(0, "slam", "", 1200, "Sound/Skill/slam_01", false);
    shakecamera2(0, 300, false, true, vector3(0, 0.3, 0), vector3(0, 60, 0), vector3(0, 1, 0), vector3(0, 40, 0));
    areadamage(50, 0, 1.5, 0, 4, true)
    {
      stateimpact("kDefault", 100104, 0);
      stateimpact("kKnockDown", 100105, 0);
    };
  };
  onstop
  {
    movecontrol(false);
  };
  oninterrupt
  {
    stopsound(0, "slam");
    movecontrol(false);
  };
};
