# A GM script: story 1 runs once when the script is started from the debug
# console.  It raises the player for testing and reports what it did.
script(1)
{
  onmessage("start")
  {
    levelto(30);
    full();
    lobbyaddassets(10000, 500, 0, 100);
    lobbyadditem(2001);
    clearskills();
    addskill(1001);
    addbuff(100201);
    sethd(1);
    showhd();
    allocmemory("block", 1024);
    freememory("block");
    log("gm script done at level {0}", 30);
    terminate();
  };
};
