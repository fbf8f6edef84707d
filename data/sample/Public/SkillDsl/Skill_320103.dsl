// Skill 320103. Flare Burst: a burst of three flares.
skill(320103)
{
  section(900)
  {
    animation("Partner_Skill");
    facetotarget(0, 150);
    summonnpc(200, 90003, "Effect/Partner/shot_320103", 0, vector3(0, 1, 0.5), 0, 320103);
    summonnpc(400, 90003, "Effect/Partner/shot_320103", 0, vector3(0, 1, 0.5), 0, 320103);
    summonnpc(600, 90003, "Effect/Partner/shot_320103", 0, vector3(0, 1, 0.5), 0, 320103);
    playsound(200, "cast", "", 600, "Sound/Partner/cast_03", false);
  };
  onstop
  {
    stopeffect(0);
  };
};
