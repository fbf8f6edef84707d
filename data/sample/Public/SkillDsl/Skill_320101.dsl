// Skill 320101. Flare Shot: the partner fires one flare at the target.
skill(320101)
{
  section(500)
  {
    animation("Partner_Skill");
    facetotarget(0, 150);
    summonnpc(200, 90003, "Effect/Partner/shot_320101", 0, vector3(0, 1, 0.5), 0, 320101);
    playsound(200, "cast", "", 600, "Sound/Partner/cast_01", false);
  };
  onstop
  {
    stopeffect(0);
  };
};
