// What a shader's `void surface(inout Surface s)` reads and changes. Colours are linear.
struct Surface {
    vec3 albedo;
    float alpha;
    vec3 emission;
    vec3 normal;
    float metallic;
    float smoothness;

    vec2 uv;
    vec3 position;
    vec3 localPosition;
    vec3 localNormal;
    vec3 toEye;
    float time;
};

vec4 sampleColor(sampler2D map, vec2 uv)
{
#ifdef SKY
    vec4 texel = textureLod(map, uv, 0.0);  // Mipmaps would show the seam of a panorama.
#else
    vec4 texel = texture(map, uv, -0.75);  // The bias keeps the pixels of a floor crisp.
#endif
    return vec4(toLinear(texel.rgb), texel.a);
}

float fresnel(Surface s, float power)
{
    return pow(clamp(1.0 - dot(s.normal, s.toEye), 0.0001, 1.0), power);
}

float hash(vec2 cell)
{
    uvec2 bits = uvec2(ivec2(floor(cell))) * uvec2(1597334673u, 3812015801u);
    return float(((bits.x ^ bits.y) * 1597334673u) >> 8) / 16777216.0;
}

float valueNoise(vec2 p)
{
    vec2 t = smoothstep(0.0, 1.0, fract(p));
    return mix(mix(hash(p), hash(p + vec2(1, 0)), t.x),
               mix(hash(p + vec2(0, 1)), hash(p + vec2(1, 1)), t.x), t.y);
}
