// Skill 320303. Firestorm: a storm of fire around the partner.
skill(320303)
{
  section(1300)
  {
    animation("Partner_Skill");
    facetotarget(0, 150);
    summonnpc(200, 90003, "Effect/Partner/shot_320303", 0, vector3(0, 1, 0.5), 0, 320303);
    summonnpc(450, 90003, "Effect/Partner/shot_320303", 0, vector3(0, 1, 0.5), 0, 320303);
    summonnpc(700, 90003, "Effect/Partner/shot_320303", 0, vector3(0, 1, 0.5), 0, 320303);
    summonnpc(950, 90003, "Effect/Partner/shot_320303", 0, vector3(0, 1, 0.5), 0, 320303);
    playsound(200, "cast", "", 600, "Sound/Partner/cast_03", false);
  };
  onstop
  {
    stopeffect(0);
  };
};
