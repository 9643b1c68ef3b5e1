// Plates of crust adrift on molten rock. It is laid out in world space, so that pieces join up.
void surface(inout Surface s)
{
    const float pixelsPerMetre = 10.0;
    vec2 metres = vec2(s.position.x, s.position.z + s.position.y);
    vec2 p = floor(metres * pixelsPerMetre) / pixelsPerMetre * _Grain;
    vec2 drift = vec2(0.0, s.time * _Flow);
    float swirl = 0.65 * valueNoise(p + drift) + 0.35 * valueNoise(p * 2.7 + drift * 1.6);
    float heat = clamp(1.0 - abs(swirl - 0.5) * _Crust, 0.0, 1.0);
    heat = ceil(heat * 5.0) / 5.0;

    // Past a comfortable glow the brightness grows as a square root: a hotter flow still reads
    // hotter, and a very bright one does not burn out to white.
    vec3 glow = _LavaColor.rgb + s.emission;
    float peak = max(glow.r, 0.001);
    glow *= (peak <= 1.5 ? peak : sqrt(1.5 * peak)) / peak;
    s.emission = glow * (0.03 + heat * heat) + vec3(0.3, 0.3, 0.02) * pow(heat, 6.0);
    s.albedo = vec3(0.03, 0.015, 0.012);
}
