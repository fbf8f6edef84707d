// Skill 2005. Ion Beam: a long beam of ionised plasma.
// A weapon's shot: every enemy within 14 of the point 18 ahead of the
// weapon is hit once, 300 ms into the shot.
skill(2005)
{
  section(800)
  {
    playsound(0, "shot", "", 800, "Sound/Weapon/shot_2005", false);
    areadamage(300, 0, 1, 18, 14, true)
    {
      stateimpact("kDefault", 200501, 0);
    };
  };
  onstop
  {
    stopsound(0, "shot");
  };
};
