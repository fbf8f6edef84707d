// Skill 2004. Flak Burst: flak shells that fill the air ahead.
// A weapon's shot: every enemy within 12 of the point 12 ahead of the
// weapon is hit once, 250 ms into the shot.
skill(2004)
{
  section(700)
  {
    playsound(0, "shot", "", 700, "Sound/Weapon/shot_2004", false);
    areadamage(250, 0, 1, 12, 12, true)
    {
      stateimpact("kDefault", 200401, 0);
    };
  };
  onstop
  {
    stopsound(0, "shot");
  };
};
