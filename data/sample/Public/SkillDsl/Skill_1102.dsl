// Skill 1102. Shadow Step: vanishes and reappears behind the target.
skill(1102)
{
  section(200)
  {
    animation("Skill_Vanish");
    findmovetarget(0, vector3(0, 0, 1), 8, 120, 0.5, 0.5, 0, -1);
    setchildvisible(100, "Body", false);
    charactereffect("Effect/Skill/smoke_puff", 600, "Bip01", 0, false);
  };
  section(300)
  {
    settransform(0, " ", vector3(0, 0, -1.2), eular(0, 0, 0), "RelativeTarget", false, true);
    setchildvisible(100, "Body", true);
    facetotarget(100, 100);
    animation("Skill_Appear", 100);
  };
  onstop
  {
    setchildvisible(0, "Body", true);
  };
  oninterrupt
  {
    setchildvisible(0, "Body", true);
  };
};
