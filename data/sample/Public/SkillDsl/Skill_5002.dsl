// Skill 5002. Spit: the monsters' ranged shot.
skill(5002)
{
  section(900)
  {
    animation("Attack_Range");
    facetotarget(0, 200);
    summonnpc(450, 90002, "Effect/Monster/spit", 0, vector3(0, 1.2, 0.8), 0, 5002);
  };
};
