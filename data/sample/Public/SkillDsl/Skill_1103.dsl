// Skill 1103. Venom Blade: coats the blade and poisons the target over time.
skill(1103)
{
  section(700)
  {
    animation("Skill_03");
    charactereffect("Effect/Skill/venom_coat", 700, "Bip01 R Hand", 0, true);
    colliderdamage(300, 200, true, true, 0, 0)
    {
      sceneboxcollider(vector3(3, 2, 3), vector3(0, 1, 1.5), eular(0, 0, 0), true, false);
      stateimpact("kDefault", 100103, 0);
    };
    addimpacttotarget(350, 100202);
  };
  onmessage("hit", 1)
  {
    playsound(0, "venom", "", 300, "Sound/Skill/venom_01", false);
  };
  onstop
  {
    stopeffect(0);
  };
};
