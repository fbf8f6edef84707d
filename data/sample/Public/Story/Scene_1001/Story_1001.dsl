// Stories of the first PvE stage (scene 1001).  Story 1 starts with the
// scene; story 2 is started by story 1 when the first wave is cleared.  A
// raider is born with its AI off; once its birth (0.8 s) is over the story
// switches its AI on and sends it after the pilot.
story(1)
{
  local
  {
    @wave(0);
    @killed(0);
    @bossHp(0x7FFFFFFF);
    @spawnPoints(vector3list("10 0 12 14 0 12 18 0 12"));
    @title("Stage 1");
  };
  onmessage("start")
  {
    log("story {0} starts on {1}", 1, @title);
    // The count-down before the fight, the stage's check-point banner, and
    // the skip button while the opening plays.
    publishgfxevent("ge_count_down_animation", "ui_effect");
    publishgfxevent("pve_checkpoint_type", "ui_effect", 1);
    publishgfxevent("ge_show_skip", "ui", 1);
    showui(false);
    cameralookat(vector3(10, 0, 12));
    wait(500);
    @wave = 1;
    foreach(1, 2, 3)
    {
      createnpc($$);
    };
    wait(800);
    foreach(1, 2, 3)
    {
      enableai($$, "true");
      objpursuit(unitid2objid($$), playerselfid());
    };
    showui(true);
    publishgfxevent("ge_show_skip", "ui", 0);
    publishgfxevent("show_ui", "ui", "JoyStickPanel");
  };
  onmessage("npckilled")
  {
    inc(@killed);
    if (@killed >= 3 && @wave == 1)
    {
      @wave = @wave + 1;
      localmessage("wavecleared", @wave);
    }
    else
    {
      log("killed {0} of {1}", @killed, 3);
    };
  };
  onmessage("wavecleared")
  {
    log("wave {0} cleared", $0);
    createnpc(1, vector3(12, 0, 20), 180)objid("@a");
    sleep(200);
    createnpc(1, vector3(14, 0, 20), 180)objid("@b");
    sleep(200);
    createnpc(1, vector3(16, 0, 20), 180)objid("@c");
    wait(800);
    foreach(@a, @b, @c)
    {
      objenableai($$, "true");
      objpursuit($$, playerselfid());
    };
    startstory(2);
  };
  onmessage("areadetect", 1001)
  {
    publishgfxevent("ge_screen_tip", "ui", format("area {0}", $0));
    clearmessage("npckilled");
  };
  onmessage("allnpckilled")
  {
    missioncompleted(0);
    terminate();
  };
};

script(2)
{
  local
  {
    @count(0);
    @marks(intlist("1 2 3"));
  };
  onmessage("start")
  {
    while(@count < 5)
    {
      @count = @count + 1;
      wait(100);
    };
    @@stageScore = @count * 100 - -5;
    propset(format("@{0}", "done"), true);
    listset(@marks, 0, @count);
    terminate();
  };
  onmessage("playerselfarrived")
  {
    log("arrived at {0}", getposition(playerselfid()));
  };
};
