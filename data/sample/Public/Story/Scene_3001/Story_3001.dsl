// Stories of the training grounds (scene 3001).  The offline battle starts
// story 1 once the player's mecha is fielded.  It sends the raiders in
// waves and moves the camera; the ground's scene logics tell it when: a
// timer (row 2), a pilot at the centre tower (row 3) and a watch on the
// centre (row 4).  A raider is born with its AI off; once its birth (0.8 s)
// is over the story switches its AI on and sends it after the pilot.
story(1)
{
  local
  {
    @wave(0);
  };
  onmessage("start")
  {
    log("training: the raiders are coming");
    publishgfxevent("show_ui", "ui", "JoyStickPanel");
    cameralookat(30, 0, 30);
    wait(2000);
    @wave = 1;
    createnpc(101, vector3(28, 0, 37), 3.14)objid("@a");
    createnpc(101, vector3(30, 0, 37), 3.14)objid("@b");
    createnpc(101, vector3(32, 0, 37), 3.14)objid("@c");
    wait(800);
    foreach(@a, @b, @c)
    {
      objenableai($$, "true");
      objpursuit($$, playerselfid());
    };
    camerafollow();
  };
  onmessage("timeout", 2)
  {
    @wave = @wave + 1;
    log("training: wave {0} after {1} ms", @wave, $0);
    if (@wave < 3)
    {
      cameralookat(37, 0, 30);
      createnpc(102, vector3(37, 0, 28), 4.71)objid("@a");
      createnpc(102, vector3(37, 0, 32), 4.71)objid("@b");
      restarttimeout(2, 15000);
    }
    else
    {
      // The last wave comes round the east tower.
      cameralookat(42, 0, 24);
      createnpc(102, vector3(42, 0, 22), 3.93)objid("@a");
      createnpc(102, vector3(44, 0, 26), 3.93)objid("@b");
    };
    wait(800);
    foreach(@a, @b)
    {
      objenableai($$, "true");
      objpursuit($$, playerselfid());
    };
    wait(200);
    camerafollow();
  };
  onmessage("anyuserenterarea", 3)
  {
    log("training: pilot {0} reached the centre tower", $0);
    startstory(2);
  };
  onmessage("areadetect", 4)
  {
    log("training: {0} raiders hold the centre", $$);
  };
};

// A close look at the centre tower when a pilot first reaches it.
story(2)
{
  onmessage("start")
  {
    cameraheight(12, 500);
    cameradistance(14, 500);
    wait(1500);
    cameraheight(10, 500);
    cameradistance(12, 500);
    terminate();
  };
};
