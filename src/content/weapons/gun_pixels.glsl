// Lit, with a grain of hard pixels that is fixed to the model, and a light edge. A little light of
// its own, from above, keeps the shapes of a gun readable in the dark.
void surface(inout Surface s)
{
    vec3 facing = abs(s.localNormal);
    vec2 plane = facing.x > max(facing.y, facing.z) ? s.localPosition.zy
               : facing.y > facing.z                ? s.localPosition.zx
                                                    : s.localPosition.xy;
    const float tilesPerUnit = 2.0;
    float grain = texture(_DetayMap, plane * _DetayOlcek * tilesPerUnit).r * 2.0;
    s.albedo *= mix(1.0, grain * grain, _DetayGuc);

    float ownLight = 0.2 + 0.14 * s.normal.y;
    s.emission += s.albedo * (ownLight + _Kenar * fresnel(s, 3.0));
}
