// Skill 320104. Flare Rain: flares rain down around the target.
skill(320104)
{
  section(1400)
  {
    animation("Partner_Skill");
    facetotarget(0, 150);
    summonnpc(200, 90003, "Effect/Partner/shot_320104", 0, vector3(0, 1, 0.5), 0, 320104);
    summonnpc(420, 90003, "Effect/Partner/shot_320104", 0, vector3(0, 1, 0.5), 0, 320104);
    summonnpc(640, 90003, "Effect/Partner/shot_320104", 0, vector3(0, 1, 0.5), 0, 320104);
    summonnpc(860, 90003, "Effect/Partner/shot_320104", 0, vector3(0, 1, 0.5), 0, 320104);
    summonnpc(1080, 90003, "Effect/Partner/shot_320104", 0, vector3(0, 1, 0.5), 0, 320104);
    playsound(200, "cast", "", 600, "Sound/Partner/cast_04", false);
  };
  onstop
  {
    stopeffect(0);
  };
};
