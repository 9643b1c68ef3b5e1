// Fills in a Surface, hands it to the shader's own code, then lights, fogs and blends it.
in vec3 vPosition;
in vec3 vNormal;
in vec3 vUvGlow;
in vec4 vColor;
flat in vec3 vEmission;
#ifdef CUSTOM
in vec3 vLocalPosition;
in vec3 vLocalNormal;
#endif

// x: alpha is ignored, y: coverage per alpha, z: coverage per squared alpha, w: share of fog colour
uniform vec4 uBlend;
uniform float uFogged;

out vec4 oColor;

#ifdef LIT
uniform highp sampler2DShadow uShadowMap;
uniform int uLightCount;
uniform vec4 uLightPlace[MAX_LIGHTS];  // w: 1 / range²
uniform vec4 uLightColor[MAX_LIGHTS];  // w: offset of the cone's ramp
uniform vec3 uLightCone[MAX_LIGHTS];   // the axis, scaled by the slope of the ramp

struct Shading {
    vec3 diffuse;
    vec3 specular;
    vec3 mirrored;  // The direction from which a mirror would show the light.
    float sharpness;
};

vec3 reflected(Surface s, Shading shading, vec3 toLight)
{
    // A rational stand-in for pow(alignment, sharpness), with a longer tail.
    float alignment = max(dot(shading.mirrored, toLight), 0.0);
    float highlight = alignment / (shading.sharpness * (1.0 - alignment) + 1.0);
    float facing = max(dot(s.normal, toLight), 0.0);
    return (shading.diffuse + shading.specular * highlight * highlight) * facing;
}

vec3 ambientFrom(vec3 direction)
{
    vec3 pole = direction.y > 0.0 ? uAmbientSky.rgb : uAmbientGround.rgb;
    return mix(uAmbientEquator.rgb, pole, abs(direction.y));
}

float sunVisibility(Surface s)
{
#ifdef SHADOWED
    vec3 at = (uWorldToShadow * vec4(s.position + s.normal * uSunDirection.w, 1.0)).xyz;
    vec3 fromCentre = at * 2.0 - 1.0;
    float inside = clamp((1.0 - max(dot(fromCentre.xy, fromCentre.xy), fromCentre.z)) * 5.0, 0.0, 1.0);
    return mix(1.0, texture(uShadowMap, at), inside * uSunColor.w);
#else
    return 1.0;
#endif
}

vec3 lamp(Surface s, Shading shading, int i)
{
    vec4 place = uLightPlace[i];
    vec4 color = uLightColor[i];
    vec3 offset = place.xyz - s.position;
    float distanceSquared = max(dot(offset, offset), 1e-4);
    vec3 toLight = offset * inversesqrt(distanceSquared);
    float reach = distanceSquared * place.w;
    float window = max(1.0 - reach * reach, 0.0);
    window *= clamp(color.w - dot(uLightCone[i], toLight), 0.0, 1.0);
    float falloff = window * window / (1.0 + 0.5 * distanceSquared);
    return color.rgb * falloff * reflected(s, shading, toLight);
}

vec3 shade(Surface s)
{
    float gloss = s.smoothness * s.smoothness;
    vec3 reflectance = mix(vec3(0.04), s.albedo, s.metallic);
    // With no surroundings to mirror, metal keeps some diffuse colour or it would be black.
    Shading shading = Shading(s.albedo * (1.0 - 0.6 * s.metallic), reflectance * gloss * 8.0,
                              reflect(-s.toEye, s.normal), 2.0 + gloss * gloss * 90.0);

    vec3 color = shading.diffuse * ambientFrom(s.normal);
    color += reflectance * s.smoothness * ambientFrom(shading.mirrored);
    color += uSunColor.rgb * sunVisibility(s) * reflected(s, shading, uSunDirection.xyz);
    for (int i = 0; i < uLightCount; ++i)
        color += lamp(s, shading, i);
    return color;
}
#else
vec3 shade(Surface s) { return s.albedo; }
#endif

Surface standardSurface(vec3 toEye)
{
    vec4 base = vColor;
    vec3 emission = vEmission;
#ifdef BASE_MAP
    base *= sampleColor(_BaseMap, vUvGlow.xy);
#endif
#ifdef EMISSION_MAP
    emission *= sampleColor(_EmissionMap, vUvGlow.xy).rgb;
#endif
    Surface s;
    s.albedo = base.rgb;
    s.alpha = base.a;
    s.emission = emission + base.rgb * vUvGlow.z;
    s.normal = vNormal * inversesqrt(max(dot(vNormal, vNormal), 1e-8)) * (gl_FrontFacing ? 1.0 : -1.0);
    s.metallic = _Metallic;
    s.smoothness = _Smoothness;
    s.uv = vUvGlow.xy;
    s.position = vPosition;
    s.toEye = toEye;
    s.time = uEye.w;
#ifdef CUSTOM
    s.localPosition = vLocalPosition;
    s.localNormal = vLocalNormal;
#endif
    return s;
}

float clearness(float range)
{
    return exp(-range * (uFog.x + uFog.y * range)) * clamp(range * uFog.z + uFog.w, 0.0, 1.0);
}

void main()
{
    vec3 toEye = uEye.xyz - vPosition;
    float range = max(length(toEye), 1e-4);
    Surface s = standardSurface(toEye / range);
#ifdef CUSTOM
    surface(s);
#endif
#ifdef CUTOUT
    if (s.alpha < 0.5)
        discard;
#endif
    vec3 color = mix(uFogColor.rgb * uBlend.w, shade(s) + s.emission, clearness(range * uFogged));
    float alpha = clamp(s.alpha, uBlend.x, 1.0);
    oColor = vec4(color * alpha, alpha * (uBlend.y + uBlend.z * alpha));
}
