a(
) b
(a) "b" c
f(a}
{[(
a. 