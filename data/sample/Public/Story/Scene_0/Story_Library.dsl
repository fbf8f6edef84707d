// A story that uses only the built-in commands and values: a countdown with
// waits, a patrol over a list of points and a reply to a detection message.
story(1)
{
  local
  {
    @count(3);
    @route(vector3list("0 0 0 3 0 4 6 0 8"));
    @visited(list());
  };
  onmessage("start")
  {
    while(@count > 0)
    {
      log("countdown {0}", @count);
      dec(@count);
      wait(100);
    };
    looplist(@route)
    {
      listset(@visited, -1, vector3dist($$, vector3(0, 0, 0)));
    };
    @@distance = listget(@visited, -1);
    localmessage("areadetect:7", format("gate {0}", 7));
  };
  onmessage("areadetect", 7)
  {
    if(isnull(@opened))
    {
      @opened = $0;
      log("{0} opened after {1} stops", $0, listsize(@visited));
    }
    else
    {
      log("already open");
    };
    terminate();
  };
};
