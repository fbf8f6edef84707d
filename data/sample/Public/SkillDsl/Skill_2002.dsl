// Skill 2002. Arc Wave: a wave of arcing current in front of the blade.
// A weapon's shot: every enemy within 8 of the point 8 ahead of the
// weapon is hit once, 200 ms into the shot.
skill(2002)
{
  section(600)
  {
    playsound(0, "shot", "", 600, "Sound/Weapon/shot_2002", false);
    areadamage(200, 0, 1, 8, 8, true)
    {
      stateimpact("kDefault", 200201, 0);
    };
  };
  onstop
  {
    stopsound(0, "shot");
  };
};
