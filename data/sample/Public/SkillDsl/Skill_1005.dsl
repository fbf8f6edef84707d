// Skill 1005. Guard: raises the guard; a hit taken while guarding is parried.
skill(1005)
{
  section(1500)
  {
    animation("Guard_Loop");
    movecontrol(true);
    parrycheck(0, 1500, 1);
    addimpacttoself(0, 100201);
  };
  // Sent by the hit reaction when a blow lands during the guard.
  onmessage("parry")
  {
    animation("Guard_Parry");
    playsound(0, "parry", "", 500, "Sound/Skill/parry_01", false);
    charactereffect("Effect/Skill/parry_spark", 300, "Bip01 L Hand", 0, false);
  };
  onstop
  {
    parrycheckover(0);
    movecontrol(false);
  };
  oninterrupt
  {
    parrycheckover(0);
    movecontrol(false);
  };
};
