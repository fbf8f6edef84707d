// Skill 320301. Ember: a small fire ball.
skill(320301)
{
  section(450)
  {
    animation("Partner_Skill");
    facetotarget(0, 150);
    summonnpc(200, 90003, "Effect/Partner/shot_320301", 0, vector3(0, 1, 0.5), 0, 320301);
    playsound(200, "cast", "", 600, "Sound/Partner/cast_01", false);
  };
  onstop
  {
    stopeffect(0);
  };
};
