// Skill 1202. Frost Nova: a ring of frost that freezes nearby enemies.
skill(1202)
{
  section(300)
  {
    animation("Cast_02");
    movecontrol(true);
  };
  section(800)
  {
    sceneeffect("Effect/Skill/frost_nova", 1200, vector3(0, 0, 0), 0);
    playsound(0, "nova", "", 900, "Sound/Skill/frost_01", false);
    areadamage(100, 0, 0, 0, 5, true)
    {
      stateimpact("kDefault", 100104, 0);
    };
    shadercolor(100, 500, "Body", "Mecha/Body", Color(0.6, 0.8, 1, 1), Color(0.8, 0.4, 0, 0));
  };
  onstop
  {
    movecontrol(false);
  };
  oninterrupt
  {
    movecontrol(false);
  };
};
