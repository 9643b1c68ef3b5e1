// A soft round patch.
void surface(inout Surface s)
{
    s.albedo = _Renk.rgb;
    s.alpha = _Renk.a * (1.0 - smoothstep(0.12, 0.5, length(s.uv - 0.5)));
}
