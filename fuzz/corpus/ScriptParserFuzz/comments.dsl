/* block */ # hash
// line
story(1){local{@a(1);};onmessage("x",1){@@g = @a;};};