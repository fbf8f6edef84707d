// Skill 1004. Dash: a short forward dash that passes through enemies.
skill(1004)
{
  section(350)
  {
    animation("Skill_04");
    movecontrol(true);
    startcurvemove(0, true, false, 0.25, 0, 0, 20, 0, 0, -40);
    charactereffect("Effect/Skill/dash_trail", 400, "Bip01", 0, true);
    setenable(0, "CharacterController", false);
  };
  onstop
  {
    setenable(0, "CharacterController", true);
    movecontrol(false);
  };
  oninterrupt
  {
    setenable(0, "CharacterController", true);
    movecontrol(false);
  };
};
