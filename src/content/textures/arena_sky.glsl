// A gradient that starts from the fog's colour, under a drifting ceiling of clouds lit from below.
// Where clouds are drawn, the low sky glows as if over fire, so that what stands on the horizon,
// a far volcano above all, stays a dark outline against it rather than fading into the fog.
void surface(inout Surface s)
{
    float height = max(s.position.y, 0.0);
    vec3 color = mix(_Ufuk.rgb, _Ust.rgb, smoothstep(0.0, 0.6, height));

    vec2 p = s.position.xz / (height + 0.22) * 1.6 + s.time * vec2(0.02, 0.008);
    float cloud = 0.55 * valueNoise(p) + 0.3 * valueNoise(p * 2.3) + 0.15 * valueNoise(p * 5.7);
    cloud = floor(cloud * 14.0) / 14.0;
    float rift = 1.0 - smoothstep(0.2, 0.52, cloud);
    vec3 fire = vec3(0.55, 0.11, 0.02) * rift * rift * _PanoTon.rgb;
    vec3 clouds = color * mix(1.3, 0.25, smoothstep(0.35, 0.7, cloud)) + fire;
    s.albedo = mix(color, clouds, _PanoAgirlik * smoothstep(0.02, 0.22, height));
    float low = 1.0 - smoothstep(0.0, 0.42, height);
    s.albedo += vec3(0.46, 0.2, 0.08) * (_PanoAgirlik * low * low);
}
