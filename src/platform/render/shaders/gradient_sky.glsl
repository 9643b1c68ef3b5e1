// The built-in sky: three bands, under an optional panorama whose alpha says how much it covers.
void surface(inout Surface s)
{
    float height = s.position.y;
    vec3 pole = height > 0.0 ? _Zenith.rgb : _Ground.rgb;
    float nearHorizon = 1.0 - abs(height);
    vec3 color = mix(pole, _Horizon.rgb, nearHorizon * nearHorizon * nearHorizon);
#ifdef BASE_MAP
    vec4 panorama = sampleColor(_BaseMap, s.uv);
    color = mix(color, panorama.rgb, panorama.a);
#endif
    s.albedo = color * _Tint.rgb / toLinear(vec3(0.5)) * _Exposure;
}
