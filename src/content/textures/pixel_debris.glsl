// A cube lit from above by a light of its own.
void surface(inout Surface s)
{
    s.albedo *= 0.8 + 0.5 * dot(s.normal, vec3(0.36, 0.88, -0.31));
}
