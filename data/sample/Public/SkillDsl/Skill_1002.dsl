// Skill 1002. Rising Cut: an upward cut that launches the target, then a follow-up while it is airborne.
skill(1002)
{
  section(500)
  {
    animation("Skill_02_01");
    movecontrol(true);
    playsound(0, "swing", "", 800, "Sound/Skill/swing_02", false);
    charactereffect("Effect/Skill/rising_cut", 600, "Bip01 R Hand", 60, false);
    areadamage(180, 0, 1, 1.5, 2.5, true)
    {
      stateimpact("kDefault", 100102, 0);
    };
    addlockinputtime(0, 300);
  };
  section(600)
  {
    animation("Skill_02_02");
    jump(500, 3, 0.004, 0);
    colliderdamage(100, 250, true, false, 0, 0)
    {
      sceneboxcollider(vector3(2, 2, 2), vector3(0, 1, 1), eular(0, 0, 0), true, false);
      stateimpact("kDefault", 100101, 0);
    };
    facetotarget(0, 200);
  };
  onmessage("hit")
  {
    lockframe(0, "Skill_02_02", true, 0.1, 60, 1, 100, false);
  };
  onstop
  {
    movecontrol(false);
  };
  oninterrupt
  {
    stopeffect(0);
    movecontrol(false);
  };
};
