// Skill 1101. Twin Fangs: two fast dagger cuts.
skill(1101)
{
  section(300)
  {
    animation("Attack_01");
    playsound(30, "cut1", "", 400, "Sound/Skill/dagger_01", false);
    areadamage(120, 0, 1, 1, 2, true)
    {
      stateimpact("kDefault", 100101, 0);
    };
  };
  section(350)
  {
    animation("Attack_02");
    playsound(30, "cut2", "", 400, "Sound/Skill/dagger_02", false);
    areadamage(140, 0, 1, 1, 2, true)
    {
      stateimpact("kDefault", 100103, 0);
    };
  };
  onstop
  {
    stopeffect(0);
  };
};
