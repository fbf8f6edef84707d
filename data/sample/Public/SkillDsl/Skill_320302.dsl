// Skill 320302. Blaze: a stream of fire.
skill(320302)
{
  section(1000)
  {
    animation("Partner_Skill");
    facetotarget(0, 150);
    summonnpc(200, 90003, "Effect/Partner/shot_320302", 0, vector3(0, 1, 0.5), 0, 320302);
    summonnpc(433, 90003, "Effect/Partner/shot_320302", 0, vector3(0, 1, 0.5), 0, 320302);
    summonnpc(666, 90003, "Effect/Partner/shot_320302", 0, vector3(0, 1, 0.5), 0, 320302);
    playsound(200, "cast", "", 600, "Sound/Partner/cast_02", false);
  };
  onstop
  {
    stopeffect(0);
  };
};
