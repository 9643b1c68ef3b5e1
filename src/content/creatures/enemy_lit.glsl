// Lit, with a rim in the map's colour. A little light of its own keeps it readable in the dark.
// What comes nearer the eye than `_ZivoYakinSolma.y` thins out in a dither and is gone inside
// `_ZivoYakinSolma.x`, so that a body pressed against the player never fills the screen with its
// inside or with polygons cut by the near plane. A broad or a grown body stretches both distances
// by `_ZivoYakinOlcek`, and a scene that crowds the player by `_ZivoYakinSahne`, together by at
// most `farthestStretch`.
float ditherThreshold()
{
    ivec2 cell = ivec2(gl_FragCoord.xy) & 3;
    // A 4×4 ordered pattern: each step of the fade takes away one evenly spread pixel in sixteen.
    const float order[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0, 3.0, 11.0, 1.0,
                                      9.0, 15.0, 7.0, 13.0, 5.0);
    return (order[cell.y * 4 + cell.x] + 0.5) / 16.0;
}

void surface(inout Surface s)
{
    const float farthestStretch = 2.0;
    float stretch = clamp(_ZivoYakinOlcek * _ZivoYakinSahne, 0.01, farthestStretch);
    float range = length(uEye.xyz - s.position) / stretch;
    float shown = clamp((range - _ZivoYakinSolma.x) / (_ZivoYakinSolma.y - _ZivoYakinSolma.x),
                        0.0, 1.0);
    if (shown < ditherThreshold())
        discard;
    // The white share of the emission is a hit's flash, which lasts but a few frames on a dark
    // body: it is made to read. Glowing eyes and embers, being coloured, keep their own strength.
    const float flashGain = 2.5;
    vec3 e = s.emission;
    s.emission += vec3(min(min(e.r, e.g), e.b)) * flashGain;
    const float ownLight = 0.12;
    s.emission += s.albedo * ownLight + _ZivoRimRenk.rgb * _ZivoRimRenk.a * fresnel(s, 3.0);
}
