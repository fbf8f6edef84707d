// Skill 320102. Double Flare: two flares in quick succession.
skill(320102)
{
  section(700)
  {
    animation("Partner_Skill");
    facetotarget(0, 150);
    summonnpc(200, 90003, "Effect/Partner/shot_320102", 0, vector3(0, 1, 0.5), 0, 320102);
    summonnpc(400, 90003, "Effect/Partner/shot_320102", 0, vector3(0, 1, 0.5), 0, 320102);
    playsound(200, "cast", "", 600, "Sound/Partner/cast_02", false);
  };
  onstop
  {
    stopeffect(0);
  };
};
